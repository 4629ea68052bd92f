// The marks of doubtful points on the score sheet: a points field whose value lies far
// from the other judges' points of its item gets a coloured frame and a tooltip saying
// how far. The point is still taken as typed.
#pragma once

#include <QObject>

#include "ContestModel.h"
#include "OneBased.h"

class QLineEdit;

namespace qm7 {

class DoubtfulMarks : public QObject {
    Q_OBJECT
public:
    using PointFields = OneBased<OneBased<QLineEdit*, MaxJudges>, MaxItems>;

    // fields: the sheet's points fields; their parent owns this object.
    DoubtfulMarks(const PointFields& fields, QObject* parent);

    // The distance from the median of the other judges beyond which a point is marked;
    // 0 marks nothing. Marks the sheet anew.
    void setDistance(double distance);
    double distance() const { return distance_; }

    // The rows and judges the sheet shows; fields no longer shown lose their marks. The
    // rest is marked by markAll once the sheet holds the unit's points.
    void showShape(int items, int judges);
    // Marks one item row anew, after one of its fields changed.
    void markRow(int row);
    // While held, changes of the fields are not marked one by one (the sheet fills
    // every field); markAll follows.
    void hold(bool held) { held_ = held; }
    bool held() const { return held_; }
    void markAll();

private:
    void setMarked(QLineEdit* field, bool marked, const QString& tooltip);

    const PointFields& fields_;
    double distance_;
    int items_ = 0;
    int judges_ = 0;
    bool held_ = false;
    OneBased<OneBased<bool, MaxJudges>, MaxItems> marked_{};
};

}  // namespace qm7

// The club emblem of the main window's left column: a roundel with a stylised model
// aircraft, drawn in code in colour and in grey, and the picture control that shows one
// of them in its frame, draws it when first needed and reports a click on it.
#pragma once

#include <QImage>
#include <QLabel>
#include <functional>

namespace qm7 {

// The emblem on a picture of width by height pixels; grey gives it in shades of grey.
QImage DrawEmblem(int width, int height, bool grey);

class EmblemPicture : public QLabel {
    Q_OBJECT
public:
    // The picture is drawn by draw when it is first needed: painted, or asked for.
    EmblemPicture(std::function<QImage()> draw, QWidget* parent);

    // The picture, drawn now if it was not drawn yet.
    QPixmap picture();
    // Another emblem that lies over the whole picture of this one: while it is shown,
    // nothing of this one can be seen, and it is neither painted nor drawn.
    void setCoveredBy(const QWidget* cover);

signals:
    // The left button was pressed and released over the picture.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<QImage()> draw_;  // empty once the picture is drawn
    const QWidget* cover_ = nullptr;
    bool pressed_ = false;
};

}  // namespace qm7

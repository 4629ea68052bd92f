// The group "Eingabe" of the main window: seven radio buttons that choose the section and
// round shown on the score sheet, captioned after the contest's configuration.
#pragma once

#include <QList>
#include <QObject>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace qm7 {

struct TContestConfig;

class SectionChooser : public QObject {
    Q_OBJECT
public:
    explicit SectionChooser(QWidget* client);

    // Shows the buttons of the sections and rounds the configuration holds, with its titles.
    void setCaptions(const TContestConfig& config);
    // Selects the button as a click does: a change sends sectionChosen.
    void select(int section, int round);
    // Marks the button as selected without sending anything.
    void mark(int section, int round);

    QList<QWidget*> focusChain() const;

signals:
    // The user chose another section or round (round 1 for the build judging).
    void sectionChosen(int section, int round);

private:
    QRadioButton* button(int section, int round) const;

    QGroupBox* group_ = nullptr;
    QRadioButton* build_ = nullptr;
    QRadioButton* compulsory_[3] = {};
    QRadioButton* free_[3] = {};
};

}  // namespace qm7

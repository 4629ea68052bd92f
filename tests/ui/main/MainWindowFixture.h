// A main window in a fresh temporary directory of its own (made the current directory),
// with scripted dialogs, and helpers that drive its controls by objectName.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>
#include <functional>
#include <memory>

#include "AnswersUsed.h"
#include "ContestConfigReader.h"
#include "ContestFile.h"
#include "ContestModel.h"
#include "KFactorCatalogueReader.h"
#include "MainWindow.h"
#include "ScriptedDialogs.h"
#include "TempDir.h"

namespace qm7::testing {

// A contest with build judging (3 items, 5 judges, 10 % bonus, extra points), two
// compulsory rounds (2 items, 5 judges, 10 % bonus, extra points) and two free rounds
// (2 items, 4 judges, no bonus, no extra points). Texts in Windows-1252.
inline const char* const FiveJudgeConfig =
    "Testwettbewerb\n"
    "Baubewertung\n"
    "1 3 5 10 1 Bau\n"
    "Pflicht\n"
    "2 2 5 10 1 Pflicht\n"
    "K\xFCr\n"
    "2 2 4 0 0 K\xFCr\n"
    "1 2 3\n"
    "1 2\n"
    "3 4\n";

inline const char* const BuildCatalogueText =
    "Bau-Koeffizienten\n"
    "1.0\n"
    "1 10 Seitenansicht\n"
    "2 8 Draufsicht\n"
    "3 5 Farbgebung\n"
    "4 4 Detailtreue\n"
    "5 2.5 Cockpit\n";

inline const char* const FlightCatalogueText =
    "Flug-Koeffizienten\n"
    "1.0 1.0\n"
    "11 11 Start\n"
    "12 6 Platzrunde\n"
    "13 8 Achter\n"
    "14 7 Looping\n"
    "15 8 Rolle\n"
    "16 9 Landung\n";

// Writes qm7.ini and both catalogues into directory.
inline void WriteContestSetup(const TempDir& dir, const QString& subdirectory = QString(),
                              const char* config = FiveJudgeConfig) {
    const QString prefix = subdirectory.isEmpty() ? QString() : subdirectory + "/";
    if (!subdirectory.isEmpty())
        QDir(dir.path()).mkpath(subdirectory);
    dir.writeLines(prefix + "qm7.ini", config);
    dir.writeLines(prefix + "bau_koeff.ini", BuildCatalogueText);
    dir.writeLines(prefix + "flug_koeff.ini", FlightCatalogueText);
}

// Writes a contest file at path through the program's own writer, under the setup found
// in setupDirectory; fill adds the participants to the state.
inline void WriteContest(const QString& setupDirectory, const QString& path,
                         const std::function<void(ContestState&)>& fill) {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    state->Config = ReadContestConfig(setupDirectory);
    ReadKFactorCatalogues(*state, setupDirectory);
    state->SheetInput.CompulsoryRoundsFlown = 1;
    state->SheetInput.FreeRoundsFlown = 0;
    fill(*state);
    state->ContestFileName = QFile::encodeName(path).toStdString();
    state->ContestFileOpen = true;
    const FileStatus written = SaveContestFile(*state);
    if (!written)
        qFatal("cannot write the test contest: %s", written.message.c_str());
}

// Appends a participant made from the default record; points(p) may set its points.
inline void AddParticipant(ContestState& state, const char* name,
                           const std::function<void(TParticipant&)>& points = {}) {
    SetDefaultParticipant(state);
    state.CurrentParticipant.Name = name;
    if (points)
        points(state.CurrentParticipant);
    state.ParticipantCount += 1;
    state.Participants[state.ParticipantCount] = state.CurrentParticipant;
}

// Three participants; Anna's build points are j for judge j on every item, so the five
// judge sums differ (judge 1 lowest, judge 5 highest); her compulsory round 1 points are
// 7 and round 2 points 8, her free round 2 points 6.
inline void ThreeParticipants(ContestState& state) {
    AddParticipant(state, "Anna", [](TParticipant& p) {
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 5; ++j)
                p.Build.Points[i][j] = j;
        }
        for (int i = 1; i <= 2; ++i) {
            for (int j = 1; j <= 5; ++j) {
                p.Compulsory[1].Points[i][j] = 7;
                p.Compulsory[2].Points[i][j] = 8;
            }
            for (int j = 1; j <= 4; ++j)
                p.Free[2].Points[i][j] = 6;
        }
        p.Build.ExtraPoints[1] = 2;
    });
    AddParticipant(state, "Bernd");
    AddParticipant(state, "Carla");
}

inline std::string ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

class MainWindowFixture {
public:
    MainWindowFixture() : previous_(QDir::currentPath()), state_(std::make_unique<ContestState>()) {
        QDir::setCurrent(dir_.path());
        start_ = QDir::currentPath();
        // The user's settings (the zoom) live in a folder of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }
    ~MainWindowFixture() {
        form_.reset();
        QDir::setCurrent(previous_);
        VerifyAnswersUsed(*dialogs_);
    }
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    TempDir& Dir() { return dir_; }
    QString StartPath() const { return start_; }
    QString Path(const QString& name) const { return start_ + "/" + name; }
    ContestState& State() { return *state_; }
    ScriptedDialogs& Dialogs() { return *dialogs_; }
    MainWindow& Form() { return *form_; }

    // Creates the window, which runs the start-up sequence.
    MainWindow& Start() {
        form_ = std::make_unique<MainWindow>(*state_, *dialogs_);
        return *form_;
    }
    // Closes the window (writing qm7save.txt) and starts a new program from the start
    // directory, with fresh state and dialogs.
    MainWindow& Restart() {
        form_->close();
        form_.reset();
        QDir::setCurrent(start_);
        VerifyAnswersUsed(*dialogs_);
        state_ = std::make_unique<ContestState>();
        dialogs_ = std::make_unique<ScriptedDialogs>();
        return Start();
    }
    void Send(QEvent::Type type) {
        QEvent event(type);
        QApplication::sendEvent(form_.get(), &event);
    }
    // The window becomes the active one.
    void Activate() { Send(QEvent::WindowActivate); }
    // Opens the contest at path through the open dialog, as at start.
    void OpenContest(const QString& path) {
        dialogs_->QueueOpenFile(path);
        Activate();
    }

    template <typename T = QWidget>
    T* Get(const QString& name) {
        T* widget = form_->findChild<T*>(name);
        if (widget == nullptr)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QString Text(const QString& name) {
        QWidget* w = Get(name);
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text();
        qFatal("control %s has no text", qPrintable(name));
    }
    bool Shown(const QString& name) { return Get(name)->isVisibleTo(form_.get()); }
    // Replaces the field's text by typing.
    void Type(const QString& name, const QString& text) {
        auto* edit = Get<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        if (!text.isEmpty())
            QTest::keyClicks(edit, text);
    }
    // The user leaves the field for another control.
    void Leave(const QString& name) {
        QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Get(name), &event);
    }
    // Clicks the control; a radio button or check box on its indicator.
    void Click(const QString& name) {
        QWidget* w = Get(name);
        const bool indicator = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
        QTest::mouseClick(w, Qt::LeftButton, {},
                          indicator ? QPoint(6, w->height() / 2) : w->rect().center());
    }
    // The user picks entry index of the participant list.
    void Pick(int index) {
        auto* list = Get<QComboBox>("ComboBox1");
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // Shows the window and puts the keyboard into the participant list's field.
    void FocusList() {
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        Get<QComboBox>("ComboBox1")->lineEdit()->setFocus(Qt::OtherFocusReason);
    }
    // Types into the participant list as a user does: each key goes where the keyboard is,
    // to the suggestions once they are open, and what a key sets going runs before the
    // next one.
    void TypeInList(const QString& text) {
        for (const QChar c : text)
            PressInList(c.toLatin1());
    }
    template <typename Key>
    void PressInList(Key key) {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup != nullptr ? popup : Get<QComboBox>("ComboBox1")->lineEdit(), key);
        QCoreApplication::processEvents();
    }
    void Trigger(const QString& actionName) {
        auto* action = form_->findChild<QAction*>(actionName);
        if (action == nullptr)
            qFatal("no menu item %s", qPrintable(actionName));
        action->trigger();
    }
    QAction* Action(const QString& actionName) {
        auto* action = form_->findChild<QAction*>(actionName);
        if (action == nullptr)
            qFatal("no menu item %s", qPrintable(actionName));
        return action;
    }

private:
    TempDir dir_;
    TempDir settings_;
    QString previous_;
    QString start_;
    std::unique_ptr<ContestState> state_;
    std::unique_ptr<ScriptedDialogs> dialogs_ = std::make_unique<ScriptedDialogs>();
    std::unique_ptr<MainWindow> form_;
};

// The contest as it stands in the file, read under the window's configuration.
inline std::unique_ptr<ContestState> ReadBack(MainWindowFixture& f) {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    state->Config = f.State().Config;
    const FileStatus loaded = LoadContestFile(*state, f.State().ContestFileName);
    if (!loaded)
        qFatal("cannot read the contest back: %s", loaded.message.c_str());
    return state;
}

// The five-judge configuration's shape with the build switch and the compulsory and free
// round counts given as "B C F".
inline std::string ConfigWithCounts(const QString& counts) {
    const QStringList n = counts.split(' ');
    return "Test\nBaubewertung\n" + n[0].toStdString() + " 3 5 10 1 Bau\nPflicht\n" +
           n[1].toStdString() + " 2 5 10 1 Pflicht\nK\xFCr\n" + n[2].toStdString() +
           " 2 4 0 0 K\xFCr\n1 2 3\n1 2\n3 4\n";
}

}  // namespace qm7::testing

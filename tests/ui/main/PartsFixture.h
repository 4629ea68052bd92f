// A part of the main window on its own: a client area, a contest state read from the
// five-judge test configuration, and scripted dialogs; no main window around it.
#pragma once

#include <QWidget>
#include <memory>

#include "MainWindowFixture.h"
#include "ScoreSheet.h"

namespace qm7::testing {

class PartFixture {
public:
    PartFixture() : state_(std::make_unique<ContestState>()) {
        WriteContestSetup(dir_);
        AllocateParticipants(*state_);
        state_->Config = ReadContestConfig(dir_.path());
        ReadKFactorCatalogues(*state_, dir_.path());
        client_.setFixedSize(780, 485);
    }
    ~PartFixture() { VerifyAnswersUsed(dialogs_); }
    PartFixture(const PartFixture&) = delete;
    PartFixture& operator=(const PartFixture&) = delete;

    ContestState& State() { return *state_; }
    ScriptedDialogs& Dialogs() { return dialogs_; }
    QWidget& Client() { return client_; }
    TempDir& Dir() { return dir_; }

    template <typename T = QWidget>
    T* Get(const QString& name) {
        T* widget = client_.findChild<T*>(name);
        if (widget == nullptr)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    bool Shown(const QString& name) { return Get(name)->isVisibleTo(&client_); }

    // The sheet input of the section, as a section choice sets it.
    void Choose(int section, int round = 1) {
        state_->SheetInput.Section = section;
        state_->SheetInput.Round = round;
        FillSheetInput(*state_, section);
    }
    // ThreeParticipants' Anna as the selected participant.
    void SelectAnna() {
        ThreeParticipants(*state_);
        state_->CurrentNumber = 1;
        state_->CurrentParticipant = state_->Participants[1];
    }

private:
    TempDir dir_;
    std::unique_ptr<ContestState> state_;
    ScriptedDialogs dialogs_;
    QWidget client_;
};

}  // namespace qm7::testing

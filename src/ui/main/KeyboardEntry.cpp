// Fast keyboard entry: Enter in a points or extra-point field moves on to the next field,
// in the last one it computes; the participant list finds a participant by part of the
// name or by the start number and picks it on Enter.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <algorithm>

#include "ParticipantTable.h"
#include "TForm1.h"
#include "Windows1252.h"

namespace qm7 {

namespace {
constexpr int ListIndexRole = Qt::UserRole;
}  // namespace

bool TForm1::EnterInSheet(QObject* field) {
    // The entry fields in tab order: the points row by row, then the extra points.
    const TInput& input = state_.SheetInput;
    const int items = std::clamp(input.Items, 0, MaxItems);
    const int judges = std::clamp(input.Judges, 0, MaxJudges);
    QList<QLineEdit*> order;
    for (int i = 1; i <= items; ++i) {
        for (int j = 1; j <= judges; ++j)
            order.append(PointEdits[i][j]);
    }
    for (QLineEdit* extra : ExtraPointEdits) {
        if (extra->isVisibleTo(this))
            order.append(extra);
    }
    const qsizetype at = order.indexOf(static_cast<QLineEdit*>(field));
    if (at < 0)
        return false;
    if (at + 1 < order.size()) {
        order[at + 1]->setFocus(Qt::TabFocusReason);
        order[at + 1]->selectAll();
    } else {
        BitBtn4Click();
    }
    return true;
}

void TForm1::CreateParticipantFinder() {
    QLineEdit* typed = ComboBox1->lineEdit();
    participantSearch_ = new QStandardItemModel(this);
    participantFinder_.reset(new QCompleter(participantSearch_));
    participantFinder_->setObjectName(QStringLiteral("ParticipantFinder"));
    participantFinder_->setCaseSensitivity(Qt::CaseInsensitive);
    participantFinder_->setFilterMode(Qt::MatchContains);
    participantFinder_->setCompletionMode(QCompleter::PopupCompletion);
    typed->setCompleter(participantFinder_.get());
    typed->installEventFilter(this);
    // The entries follow the table whenever the user types; once the completer has shown
    // what matches, the first match is marked, so that Enter picks it.
    connect(typed, &QLineEdit::textEdited, this, [this] {
        FillParticipantFinder();
        QMetaObject::invokeMethod(
            this,
            [this] {
                QAbstractItemView* popup = participantFinder_->popup();
                if (popup->isVisible() && participantFinder_->completionCount() > 0)
                    popup->setCurrentIndex(participantFinder_->completionModel()->index(0, 0));
            },
            Qt::QueuedConnection);
    });
    // The pick waits until the completer has written its entry into the field; it then
    // puts the participant's name there.
    connect(participantFinder_.get(), qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                const int entry = index.data(ListIndexRole).toInt();
                QMetaObject::invokeMethod(
                    this, [this, entry] { PickListEntry(entry); }, Qt::QueuedConnection);
            });
    // Typed text that picked nobody gives way to the selected participant's name.
    connect(typed, &QLineEdit::editingFinished, this, [this] {
        if (!participantFinder_->popup()->isVisible())
            ShowCurrentInList();
    });
}

void TForm1::FillParticipantFinder() {
    participantSearch_->clear();
    const int count = std::min<int>(state_.ParticipantCount, ComboBox1->count());
    for (int n = 1; n <= count; ++n) {
        auto* entry = new QStandardItem(QStringLiteral("%1, Startnr. %2")
                                            .arg(ComboBox1->itemText(n - 1))
                                            .arg(state_.Participants[n].StartNumber));
        entry->setData(n - 1, ListIndexRole);
        participantSearch_->appendRow(entry);
    }
}

void TForm1::PickListEntry(int index) {
    if (index < 0 || index >= ComboBox1->count())
        return;
    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(index);
    }
    ComboBox1Change();  // asks about unsaved points, or puts the selection back
}

bool TForm1::PickTypedParticipant() {
    const QString typed = ComboBox1->lineEdit()->text().trimmed();
    participantFinder_->popup()->hide();
    int index = ComboBox1->findText(typed, Qt::MatchFixedString);
    if (index < 0 && !typed.isEmpty()) {
        FillParticipantFinder();
        participantFinder_->setCompletionPrefix(typed);
        if (participantFinder_->completionCount() > 0) {
            participantFinder_->setCurrentRow(0);
            index = participantFinder_->currentIndex().data(ListIndexRole).toInt();
        }
    }
    // Nobody found, or the one already selected: no pick, the name is put back.
    if (index < 0 || (ParticipantSelected(state_) && index == state_.CurrentNumber - 1)) {
        ShowCurrentInList();
        return false;
    }
    PickListEntry(index);
    return true;
}

bool TForm1::KeyboardEntryKey(QObject* watched, QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (watched == ComboBox1->lineEdit()) {
        PickTypedParticipant();
        return true;
    }
    return EnterInSheet(watched);
}

}  // namespace qm7

#include "ParticipantPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <algorithm>
#include <memory>

#include "Emblems.h"
#include "ParticipantTable.h"
#include "SheetGeometry.h"
#include "Windows1252.h"

namespace qm7 {

namespace {
constexpr int ListIndexRole = Qt::UserRole;

void ShowBeginning(QLineEdit* field) {
    if (field->cursorPosition() != 0 || field->hasSelectedText())
        field->setCursorPosition(0);
}

// The whole text as tool tip, for a text longer than its field.
void ShowWholeAsToolTip(QWidget* widget, const QString& text) {
    const QString whole = text.trimmed();
    if (widget->toolTip() != whole)
        widget->setToolTip(whole);
}

// Shows a text from its beginning. The same text again is left alone: setting it anew
// would lay it out and repaint the field on every refresh.
void ShowFromBeginning(QLineEdit* field, const QString& text) {
    if (field->text() != text)
        field->setText(text);
    ShowWholeAsToolTip(field, text);
    ShowBeginning(field);
}
}  // namespace

ParticipantPanel::ParticipantPanel(const ContestState& state, QWidget* client)
    : QObject(client), state_(state), client_(client) {
    setObjectName(QStringLiteral("ParticipantPanel"));
    createFields();
    createList();
    createEmblems();
}

ParticipantPanel::~ParticipantPanel() = default;

void ParticipantPanel::createFields() {
    const auto label = [this](const char* name, const QString& text, int left, int top) {
        auto* l = new QLabel(text, client_);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(left, top, left == 16 ? 64 : 170, 16);
        return l;
    };
    heading_ = label("Label24", QStringLiteral("Teilnehmerdaten"), 40, 144);
    const char* captionNames[] = {"Label25", "Label26", "Label27", "Label28",
                                  "Label29", "Label30", "Label33"};
    const QString captions[] = {QStringLiteral("Name"),     QStringLiteral("Verein"),
                                QStringLiteral("Startnr."), QStringLiteral("Modell"),
                                QStringLiteral("Kanal"),    QStringLiteral("Geräusch"),
                                QStringLiteral("Platz")};
    // What a screen reader calls each field.
    const QString spoken[] = {QStringLiteral("Name"),        QStringLiteral("Verein"),
                              QStringLiteral("Startnummer"), QStringLiteral("Modell"),
                              QStringLiteral("Kanal"),       QStringLiteral("Geräusch"),
                              QStringLiteral("Platz")};
    const int tops[] = {168, 184, 200, 216, 232, 248, 272};
    for (int n = 0; n < 7; ++n) {
        QLabel* caption = label(captionNames[n], captions[n], 16, tops[n]);
        auto* field = new QLineEdit(client_);
        caption->setBuddy(field);
        field->setObjectName(QStringLiteral("Edit%1").arg(142 + n));
        field->setAccessibleName(spoken[n]);
        field->setGeometry(80, tops[n], 105, 16);
        field->setReadOnly(true);
        field->setFrame(false);
        field->setFocusPolicy(Qt::NoFocus);
        QPalette colours = field->palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Button));
        field->setPalette(colours);
        fields_[n + 1] = field;
    }
    listCaption_ = label("Label31", QStringLiteral("Teilnehmer Auswählen"), 16, 296);
    listCaption_->setFixedWidth(170);
}

void ParticipantPanel::createList() {
    list_ = new QComboBox(client_);
    list_->setObjectName(QStringLiteral("ComboBox1"));
    list_->setFont(SheetFont());
    list_->setEditable(true);
    list_->setInsertPolicy(QComboBox::NoInsert);
    list_->setCompleter(nullptr);
    list_->setGeometry(16, 320, 145, 22);
    list_->setAccessibleName(QStringLiteral("Teilnehmer auswählen"));
    list_->lineEdit()->setAccessibleName(QStringLiteral("Teilnehmer auswählen"));
    listCaption_->setBuddy(list_);
    // Only the user's picks and typing are changes; texts set by the program are not.
    connect(list_, &QComboBox::activated, this,
            [this] { emit entryPicked(list_->currentIndex()); });

    QLineEdit* typed = list_->lineEdit();
    search_ = new QStandardItemModel(this);
    finder_ = new QCompleter(search_, this);
    finder_->setObjectName(QStringLiteral("ParticipantFinder"));
    finder_->setCaseSensitivity(Qt::CaseInsensitive);
    finder_->setFilterMode(Qt::MatchContains);
    finder_->setCompletionMode(QCompleter::PopupCompletion);
    typed->setCompleter(finder_);
    typed->installEventFilter(this);
    // The suggestions follow the table and the text whenever the user types; once the
    // completer has shown them, the first is marked, so that Enter picks it.
    connect(typed, &QLineEdit::textEdited, this, [this](const QString& text) {
        suggestions();  // made before the completer shows it
        fillFinder(text);
        QMetaObject::invokeMethod(this, &ParticipantPanel::markFirstSuggestion,
                                  Qt::QueuedConnection);
    });
    // A click on a suggestion picks it once the completer has written it into the field;
    // the pick then puts the participant's name there.
    connect(finder_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                const int entry = index.data(ListIndexRole).toInt();
                QMetaObject::invokeMethod(
                    this, [this, entry] { pickEntry(entry); }, Qt::QueuedConnection);
            });
    // Typed text that picked nobody gives way to the selected participant's name.
    connect(typed, &QLineEdit::editingFinished, this, [this] {
        if (suggestions_ == nullptr || !suggestions_->isVisible())
            showCurrentInList();
    });
}

// The two pictures lie on top of each other, the coloured one in front; a click on the
// one shown swaps them. The grey one is the logo printed in the lists' header.
void ParticipantPanel::createEmblems() {
    const auto drawer = std::make_shared<EmblemDrawer>();
    auto* grey = new EmblemPicture(true, QSize(137, 121), client_, drawer);
    grey->setObjectName(QStringLiteral("Image1"));
    grey->move(16, 352);
    auto* coloured = new EmblemPicture(false, QSize(129, 121), client_, drawer);
    coloured->setObjectName(QStringLiteral("Image2"));
    coloured->move(16, 352);
    coloured->raise();
    greyEmblem_ = grey;
    colouredEmblem_ = coloured;
    const auto swap = [this](QLabel* clicked, QLabel* other) {
        if (clicked->isVisibleTo(client_->window())) {
            clicked->hide();
            other->show();
        }
    };
    connect(grey, &EmblemPicture::clicked, this,
            [this, swap] { swap(greyEmblem_, colouredEmblem_); });
    connect(coloured, &EmblemPicture::clicked, this,
            [this, swap] { swap(colouredEmblem_, greyEmblem_); });
}

QImage ParticipantPanel::logoPicture() const {
    return greyEmblem_->picture();
}

QList<QWidget*> ParticipantPanel::focusChain() const {
    return {list_};
}

void ParticipantPanel::showHeading(int number) {
    heading_->setText(QStringLiteral("Teilnehmer Nr. %1").arg(number));
}

void ParticipantPanel::showParticipant(const TParticipant& p) {
    // A text longer than its field shows its beginning.
    ShowFromBeginning(fields_[1], FromWindows1252(p.Name));
    ShowFromBeginning(fields_[2], FromWindows1252(p.Club));
    ShowFromBeginning(fields_[3], QString::number(p.StartNumber));
    ShowFromBeginning(fields_[4], FromWindows1252(p.Model));
    ShowFromBeginning(fields_[5], QString::number(p.Channel));
    ShowFromBeginning(fields_[6], QString::number(p.Noise));
    ShowBeginning(fields_[7]);
}

void ParticipantPanel::showPlaces(const QString& places) {
    if (places.isEmpty()) {
        fields_[7]->clear();
        fields_[7]->setToolTip(QString());
        return;
    }
    ShowFromBeginning(fields_[7], places);
}

void ParticipantPanel::clearFields() {
    for (QLineEdit* field : fields_) {
        field->setText(QStringLiteral(" "));
        field->setToolTip(QString());
    }
}

void ParticipantPanel::appendListEntry(const QString& name) {
    list_->addItem(name);
}

void ParticipantPanel::fillList() {
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (int n = 1; n <= state_.ParticipantCount; ++n)
        list_->addItem(FromWindows1252(state_.Participants[n].Name));
}

void ParticipantPanel::refillList(int selectedIndex) {
    // Filled by the program, not picked by the user: no change event.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (int n = 1; n <= state_.ParticipantCount; ++n)
        list_->addItem(FromWindows1252(state_.Participants[n].Name));
    list_->setCurrentIndex(selectedIndex);
}

void ParticipantPanel::showCurrentInList() {
    // The list always has the selected participant's entry selected (none when nobody is
    // selected), so that its text never names another participant.
    const QSignalBlocker quiet(list_);
    const int index = state_.CurrentNumber - 1;
    if (!ParticipantSelected(state_) || index >= list_->count()) {
        list_->setCurrentIndex(-1);
        list_->setEditText(QString());
        ShowWholeAsToolTip(list_, QString());
        return;
    }
    const QString name = FromWindows1252(state_.CurrentParticipant.Name);
    ShowWholeAsToolTip(list_, name);
    if (list_->itemText(index) != name)
        list_->setItemText(index, name);
    list_->setCurrentIndex(index);
    // A long name shows its beginning; typed text replaces it, to find a participant.
    // Shown so already, it is left alone rather than laid out and repainted anew.
    QLineEdit* entry = list_->lineEdit();
    const bool shown = entry->text() == name && entry->cursorPosition() == 0 &&
                       entry->selectionStart() == 0 && entry->selectionLength() == name.size();
    if (!shown) {
        list_->setEditText(name);
        entry->setSelection(name.size(), -name.size());
    }
}

QList<int> ParticipantPanel::entriesFound(const QString& typed) const {
    const QString text = typed.trimmed();
    QList<int> whole, beginning, inside;
    if (text.isEmpty())
        return whole;
    const int count = std::min<int>(state_.ParticipantCount, list_->count());
    for (int n = 1; n <= count; ++n) {
        const QString name = list_->itemText(n - 1);
        const QString number = QString::number(state_.Participants[n].StartNumber);
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            whole.append(n - 1);
        else if (name.startsWith(text, Qt::CaseInsensitive) || number.startsWith(text))
            beginning.append(n - 1);
        else if (name.contains(text, Qt::CaseInsensitive) || number.contains(text))
            inside.append(n - 1);
    }
    // A name typed whole comes first; the rest begin with the text, in table order.
    whole += beginning;
    return whole.isEmpty() ? inside : whole;
}

void ParticipantPanel::fillFinder(const QString& typed) {
    search_->clear();
    for (const int index : entriesFound(typed)) {
        auto* entry = new QStandardItem(QStringLiteral("%1, Startnr. %2")
                                            .arg(list_->itemText(index))
                                            .arg(state_.Participants[index + 1].StartNumber));
        entry->setData(index, ListIndexRole);
        search_->appendRow(entry);
    }
}

QAbstractItemView* ParticipantPanel::suggestions() {
    if (suggestions_ == nullptr) {
        suggestions_ = finder_->popup();
        // While the suggestions are open they take the keys; Enter there picks the one
        // marked.
        suggestions_->installEventFilter(this);
    }
    return suggestions_;
}

void ParticipantPanel::markFirstSuggestion() {
    QAbstractItemView* popup = suggestions();
    if (!popup->isVisible() || finder_->completionCount() == 0)
        return;
    // Marked, not chosen: the completer would put the suggestion into the field, and the
    // keys typed next would be added to it.
    const QSignalBlocker quiet(finder_);
    popup->setCurrentIndex(finder_->completionModel()->index(0, 0));
}

void ParticipantPanel::pickEntry(int index) {
    if (index < 0 || index >= list_->count())
        return;
    {
        const QSignalBlocker quiet(list_);
        list_->setCurrentIndex(index);
    }
    emit entryPicked(index);  // the window asks about unsaved points, or puts the selection back
}

bool ParticipantPanel::pickTyped() {
    QAbstractItemView* popup = suggestions();
    const QModelIndex marked = popup->isVisible() ? popup->currentIndex() : QModelIndex();
    popup->hide();
    int index = -1;
    if (marked.isValid()) {
        index = marked.data(ListIndexRole).toInt();
    } else {
        const QList<int> found = entriesFound(list_->lineEdit()->text());
        if (!found.isEmpty())
            index = found.first();
    }
    // Nobody found, or the one already selected: no pick, the name is put back.
    if (index < 0 || (ParticipantSelected(state_) && index == state_.CurrentNumber - 1)) {
        showCurrentInList();
        return false;
    }
    pickEntry(index);
    return true;
}

bool ParticipantPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (watched == list_->lineEdit() || watched == suggestions_)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pickTyped();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qm7

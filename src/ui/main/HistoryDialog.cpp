/*
 * Lists the earlier versions of the contest file with their differences from the present contest,
 * and restores a whole version or a single participant of it. refill reads the list, builds the
 * tree and picks the current row. A change of that row leads to versionChosen, which loads the
 * version, fills the participant choice and sets the buttons. Both restore handlers ask first,
 * then restore, emit contestRestored and refill. Top rows hold indexes into versions_, so tree and
 * list have to be replaced together.
 */
#include "HistoryDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "ContestModel.h"
#include "Dialogs.h"
#include "Windows1252.h"

namespace qm7 {

namespace {

// The order has to match the header labels set in the constructor.
enum Column { TimeColumn, CountColumn, DifferencesColumn };
// The index into the version list of a version's row.
constexpr int VersionRole = Qt::UserRole + 1;

QString ChangeCountText(std::size_t count) {
    if (count == 0)
        return QStringLiteral("keine Änderungen");
    if (count == 1)
        return QStringLiteral("1 Änderung");
    return QStringLiteral("%1 Änderungen").arg(count);
}

// A participant of a version as the choice lists it: "Jürgen Weiß, MFC Bonn (Nr. 12)".
QString ParticipantText(const TParticipant& p) {
    // The contest's texts are held in Windows-1252 and are converted for display. An empty club
    // and a start number of 0 are left out, so a participant may show as the bare name.
    QString text = FromWindows1252(p.Name);
    if (!p.Club.empty())
        text += QStringLiteral(", ") + FromWindows1252(p.Club);
    if (p.StartNumber != 0)
        text += QStringLiteral(" (Nr. %1)").arg(p.StartNumber);
    return text;
}

// Rows a little taller than the font, so that the dots of a capital umlaut ("Özdemir")
// are not cut off at the top of a row.
class RoomyRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // A font 16 pixels high gives a row of at least 22; a taller height from the base class is
        // kept.
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + 6));
        return size;
    }
};

}  // namespace

// Every control has to exist before refill runs at the end, because refill and the methods it
// calls use the tree, the hint, the participant choice and both restore buttons. state and dialogs
// are held by reference and must outlive the dialog.
HistoryDialog::HistoryDialog(ContestState& state, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs) {
    setObjectName(QStringLiteral("HistoryDialog"));
    setWindowTitle(QStringLiteral("Frühere Stände"));
    // An explicit font, which the zoom scales for every control.
    setFont(QApplication::font(this));

    auto* caption = new QLabel(
        QStringLiteral("Jedes Speichern, das die Wettbewerbsdatei ändert, bewahrt den Stand "
                       "davor auf. Unterschiede zum jetzigen Stand:"),
        this);
    caption->setObjectName(QStringLiteral("captionLabel"));
    caption->setWordWrap(true);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("versionTree"));
    tree_->setAccessibleName(QStringLiteral("Frühere Stände"));
    tree_->setHeaderLabels({QStringLiteral("Gespeichert am"), QStringLiteral("Teilnehmer"),
                            QStringLiteral("Unterschiede zum jetzigen Stand")});
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt then takes one row's height for all of them, which suits RoomyRows: its minimum depends
    // on the font and not on the text.
    tree_->setUniformRowHeights(true);
    tree_->setItemDelegate(new RoomyRows(tree_));
    tree_->setRootIsDecorated(true);
    tree_->header()->setStretchLastSection(true);
    tree_->header()->setSectionResizeMode(TimeColumn, QHeaderView::ResizeToContents);
    tree_->header()->setSectionResizeMode(CountColumn, QHeaderView::ResizeToContents);
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { versionChosen(); });

    hint_ = new QLabel(QStringLiteral("Noch keine früheren Stände gespeichert."), this);
    hint_->setObjectName(QStringLiteral("hintLabel"));
    hint_->setWordWrap(true);

    restoreButton_ = new QPushButton(QStringLiteral("Wiederherstellen"), this);
    restoreButton_->setObjectName(QStringLiteral("restoreButton"));
    restoreButton_->setToolTip(
        QStringLiteral("Macht den gewählten Stand zum jetzigen; der jetzige bleibt im Verlauf."));
    connect(restoreButton_, &QPushButton::clicked, this, [this] { restoreClicked(); });

    auto* participantLabel = new QLabel(QStringLiteral("Teilnehmer:"), this);
    participantLabel->setObjectName(QStringLiteral("participantLabel"));
    participants_ = new QComboBox(this);
    participants_->setObjectName(QStringLiteral("participantChoice"));
    participants_->setAccessibleName(QStringLiteral("Teilnehmer des gewählten Stands"));
    participants_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    participants_->setMinimumContentsLength(24);
    participantLabel->setBuddy(participants_);
    restoreParticipantButton_ =
        new QPushButton(QStringLiteral("Teilnehmer wiederherstellen"), this);
    restoreParticipantButton_->setObjectName(QStringLiteral("restoreParticipantButton"));
    restoreParticipantButton_->setToolTip(
        QStringLiteral("Holt nur diesen Teilnehmer aus dem gewählten Stand zurück; die "
                       "übrigen bleiben, wie sie sind."));
    connect(restoreParticipantButton_, &QPushButton::clicked, this,
            [this] { restoreParticipantClicked(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(restoreButton_);
    buttons->addSpacing(24);
    buttons->addWidget(participantLabel);
    buttons->addWidget(participants_, 1);
    buttons->addWidget(restoreParticipantButton_);

    auto* box = new QDialogButtonBox(this);
    QPushButton* close = box->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(tree_, 1);
    layout->addWidget(hint_);
    layout->addLayout(buttons);
    layout->addWidget(box);
    resize(760, 480);
    refill();
}

HistoryDialog::~HistoryDialog() = default;

QString HistoryDialog::timeText(const QDateTime& time) {
    return time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

void HistoryDialog::refill() {
    const HistoryVersion* selected = selectedVersion();
    // The stamp is copied because selected points into versions_, which the next statement
    // replaces. It also identifies the version when its index has moved after a restore.
    const std::string keep = selected != nullptr ? selected->stamp : std::string();
    versions_ = ListVersions(state_.ContestFileName);

    // Clearing and filling the tree would otherwise call versionChosen while rows and versions_ do
    // not match. The direct call at the end does that work once.
    const QSignalBlocker quiet(tree_);
    tree_->clear();
    QTreeWidgetItem* current = nullptr;
    for (std::size_t v = 0; v < versions_.size(); ++v) {
        const HistoryVersion& version = versions_[v];
        auto* item = new QTreeWidgetItem(tree_);
        item->setText(TimeColumn, timeText(version.time));
        // The index by which selectedVersion finds the version again.
        item->setData(TimeColumn, VersionRole, static_cast<qulonglong>(v));
        item->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
        VersionSummary summary;
        const FileStatus read = SummarizeVersion(state_, version, summary);
        // A version that cannot be read keeps its row and shows the reason in place of the
        // differences.
        if (!read) {
            item->setText(CountColumn, QStringLiteral("–"));
            item->setText(DifferencesColumn, QString::fromStdString(read.message));
        } else {
            item->setText(CountColumn, QString::number(summary.participants));
            item->setText(DifferencesColumn, ChangeCountText(summary.differences.size()));
            for (const std::string& difference : summary.differences) {
                auto* line = new QTreeWidgetItem(item);
                line->setText(DifferencesColumn, QString::fromStdString(difference));
                // A difference line cannot be selected by itself; should it become the current
                // item, selectedVersion climbs to its version.
                line->setFlags(line->flags() & ~Qt::ItemIsSelectable);
            }
        }
        // The version selected before, else the newest.
        if (current == nullptr || (!keep.empty() && version.stamp == keep))
            current = item;
    }
    tree_->expandAll();
    // For an empty list current is null, which leaves the tree without a current item and so
    // disables the restore buttons.
    tree_->setCurrentItem(current);
    hint_->setVisible(versions_.empty());
    versionChosen();
}

// The pointer is valid until versions_ is next assigned; whoever calls refill while still needing
// the version must copy it first. Null means that no row is current.
const HistoryVersion* HistoryDialog::selectedVersion() const {
    const QTreeWidgetItem* item = tree_ != nullptr ? tree_->currentItem() : nullptr;
    // Differences are children of a version's row, so going up to the item without a parent gives
    // the version from either kind of row.
    while (item != nullptr && item->parent() != nullptr)
        item = item->parent();
    if (item == nullptr)
        return nullptr;
    const auto v = static_cast<std::size_t>(item->data(TimeColumn, VersionRole).toULongLong());
    return v < versions_.size() ? &versions_[v] : nullptr;
}

void HistoryDialog::versionChosen() {
    participants_->clear();
    if (const HistoryVersion* version = selectedVersion()) {
        // The loaded version is needed just while the choice is filled and is freed right after;
        // the items keep a text and a slot number.
        auto held = std::make_unique<ContestState>();
        if (LoadVersion(state_, *version, *held)) {
            // Slots count from 1 while the choice counts from 0: with three participants, entries
            // 0, 1 and 2 carry slots 1, 2 and 3. The second bound keeps a larger stored count from
            // reading beyond MaxParticipants.
            for (int32_t slot = 1; slot <= held->ParticipantCount && slot <= MaxParticipants;
                 ++slot)
                participants_->addItem(ParticipantText(held->Participants[slot]), slot);
        }
    }
    updateButtons();
}

void HistoryDialog::updateButtons() {
    // A version that failed to load leaves the choice empty: the participant controls are then
    // disabled, while restoring the whole version can still be tried.
    restoreButton_->setEnabled(selectedVersion() != nullptr);
    participants_->setEnabled(participants_->count() > 0);
    restoreParticipantButton_->setEnabled(participants_->count() > 0);
}

void HistoryDialog::restoreClicked() {
    const HistoryVersion* selected = selectedVersion();
    if (selected == nullptr)
        return;
    const HistoryVersion version = *selected;  // the list is read anew below
    if (!dialogs_.AskYesNo(this, QStringLiteral("Soll der Stand vom %1 wiederhergestellt werden? "
                                                "Der jetzige Stand bleibt im Verlauf.")
                                     .arg(timeText(version.time))))
        return;
    const FileStatus restored = RestoreVersion(state_, version);
    // The signal and the refill follow after a failure as well, so a receiver cannot take
    // contestRestored as proof of success.
    if (!restored)
        dialogs_.ShowMessage(this, QString::fromStdString(restored.message));
    emit contestRestored();
    refill();
}

void HistoryDialog::restoreParticipantClicked() {
    const HistoryVersion* selected = selectedVersion();
    // An empty choice has index -1, and there is no slot to restore.
    if (selected == nullptr || participants_->currentIndex() < 0)
        return;
    const HistoryVersion version = *selected;
    // The slot belongs to the chosen version and not to the present contest, where the same
    // participant may stand elsewhere. Version and slot are both read before the question and
    // before refill empties the choice.
    const int32_t slot = participants_->currentData().toInt();
    // Both texts go into one arg() call, which fills the places in a single pass; with chained
    // calls a "%2" within a participant's name would be taken for a place to fill.
    if (!dialogs_.AskYesNo(
            this, QStringLiteral("Soll der Teilnehmer %1 aus dem Stand vom %2 wiederhergestellt "
                                 "werden? Die übrigen Teilnehmer bleiben, wie sie sind; der "
                                 "jetzige Stand bleibt im Verlauf.")
                      .arg(participants_->currentText(), timeText(version.time))))
        return;
    const FileStatus restored = RestoreParticipant(state_, version, slot);
    if (!restored)
        dialogs_.ShowMessage(this, QString::fromStdString(restored.message));
    emit contestRestored();
    refill();
}

}  // namespace qm7

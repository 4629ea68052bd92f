/*
 * Previews how the rows of a list would be taken over as participants and lets the user decide
 * which field each column fills. A change of a column's box or of the handling of known
 * participants ends in replan, which computes the whole plan afresh and then refills the table,
 * the summary and the state of the import button. The controls must therefore exist before the
 * first replan. Nothing here changes a participant: the two buttons just accept or reject the
 * dialog.
 */
#include "ImportDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Windows1252.h"
#include "Zoom.h"

namespace qm7 {

namespace {

// The order of the entries in every column box. Each entry carries its enum value as item data and
// is looked up by it, so this order can change without affecting which field is chosen.
constexpr ImportColumn ChoiceOrder[] = {
    ImportColumn::Name,    ImportColumn::Club,  ImportColumn::StartNumber, ImportColumn::Model,
    ImportColumn::Channel, ImportColumn::Noise, ImportColumn::Unused,
};

// The preview's columns: what becomes of the row, its problems, then the list's columns.
constexpr int ActionColumn = 0;
constexpr int ProblemColumn = 1;
constexpr int FirstListColumn = 2;
// The problems wrap within this width (designed); the tooltip has them whole.
constexpr int ProblemWidth = 260;

// Rows that need a look: refused red, skipped grey, taken with a remark yellow.
const QColor RefusedColour(255, 205, 205);
const QColor SkippedColour(228, 228, 228);
const QColor RemarkColour(255, 241, 184);

// The horizontal header of the preview: above each of the list's columns the box that
// chooses its field, below it the column's caption.
class ColumnChoiceHeader final : public QHeaderView {
public:
    // The boxes are child widgets and not part of the painted sections, so they have to be moved
    // whenever a section changes its width.
    explicit ColumnChoiceHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setSectionsClickable(false);
        connect(this, &QHeaderView::sectionResized, this, [this] { placeChoices(); });
    }

    // The boxes for sections first, first + 1, ….
    void setChoices(const QList<QComboBox*>& boxes, int first) {
        // updateGeometry announces the new size hint, which grows by the height of the boxes once
        // there are any.
        boxes_ = boxes;
        first_ = first;
        updateGeometry();
    }

    // Lays each box over its section. The viewport position already includes the horizontal scroll
    // offset, so a box moves out of view together with its column. With first_ = 2, box 0 sits
    // above section 2 and box 1 above section 3.
    void placeChoices() {
        const int height = choiceHeight();
        for (int n = 0; n < boxes_.size(); ++n) {
            const int section = first_ + n;
            boxes_[n]->setGeometry(sectionViewportPosition(section), 0, sectionSize(section),
                                   height);
        }
    }

    // Adds the strip for the boxes to the normal caption height; without boxes the header keeps
    // its usual size.
    QSize sizeHint() const override {
        QSize size = QHeaderView::sizeHint();
        size.setHeight(size.height() + choiceHeight());
        return size;
    }

protected:
    // The base class recalculates its layout first, so that the boxes are placed by the new
    // positions.
    void updateGeometries() override {
        QHeaderView::updateGeometries();
        placeChoices();
    }

    // Sections that have a box paint their caption below it, in a rectangle whose top is lowered
    // by choiceHeight(). The sections before first_ use the full height.
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        const bool chosen = section >= first_ && section < first_ + boxes_.size();
        QHeaderView::paintSection(painter, chosen ? rect.adjusted(0, choiceHeight(), 0, 0) : rect,
                                  section);
    }

private:
    // The first box stands for all of them, since they are filled with the same entries and share
    // the header's font.
    int choiceHeight() const { return boxes_.isEmpty() ? 0 : boxes_.front()->sizeHint().height(); }

    QList<QComboBox*> boxes_;
    int first_ = 0;
};

// Any separator other than tab or comma is named as a semicolon.
QString SeparatorName(char separator) {
    switch (separator) {
        case '\t':
            return QStringLiteral("Tabulator");
        case ',':
            return QStringLiteral("Komma");
        default:
            return QStringLiteral("Semikolon");
    }
}

QString Joined(const std::vector<std::string>& texts, const QString& separator) {
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list.join(separator);
}

}  // namespace

// The columns are guessed from the member table_, because the parameter has been moved from by
// then. Members are initialised in the order of their declaration, so table_ must be declared
// before columns_.
ImportDialog::ImportDialog(const ContestState& state, ImportTable table, const QString& fileName,
                           QWidget* parent)
    : QDialog(parent), state_(state), table_(std::move(table)), columns_(GuessColumns(table_)) {
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(QStringLiteral("Teilnehmer importieren"));
    setModal(true);
    // Set on the dialog itself, so that the zoom scales it and every control follows.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    setFont(font);
    // Gives every column of the table an entry, whatever number the guess returned.
    // createControls, columnChosen, cellText and showRows index columns_ up to columnCount without
    // a further check.
    columns_.resize(static_cast<size_t>(table_.columnCount), ImportColumn::Unused);
    createControls(fileName);
    replan();
}

void ImportDialog::showEvent(QShowEvent* event) {
    // The first showing takes the designed size at the window's zoom.
    if (!event->spontaneous() && !sized_) {
        // Later showings and those caused by the window system, such as restoring a minimised
        // window, leave the size as the user set it.
        sized_ = true;
        const QSize designed = Zoomed(QSize(1080, 480), ZoomOf(this));
        const QScreen* shown = screen();
        // At a zoom of 200 % the designed size would be 2160 x 960, which may exceed the screen,
        // so it is cut to the available area.
        resize(shown != nullptr ? designed.boundedTo(shown->availableSize()) : designed);
        // The widths and heights of the rows follow the zoom's font.
        showRows();
        importButton_->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void ImportDialog::createControls(const QString& fileName) {
    auto* layout = new QVBoxLayout(this);

    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("ImportFileLabel"));
    fileLabel_->setText(
        QStringLiteral("Datei: %1  (Trennzeichen %2, %3, %4)")
            .arg(QFileInfo(fileName).fileName(), SeparatorName(table_.separator),
                 table_.utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252"),
                 table_.header.empty() ? QStringLiteral("ohne Kopfzeile")
                                       : QStringLiteral("mit Kopfzeile")));
    fileLabel_->setToolTip(QDir::toNativeSeparators(fileName));
    layout->addWidget(fileLabel_);

    auto* hint = new QLabel(
        QStringLiteral("Über jeder Spalte wählen, welches Feld sie füllt. So werden die Zeilen "
                       "übernommen:"),
        this);
    hint->setObjectName(QStringLiteral("ImportHint"));
    layout->addWidget(hint);

    const int columns = table_.columnCount;
    rows_ = new QTableWidget(this);
    rows_->setObjectName(QStringLiteral("ImportRows"));
    rows_->setAccessibleName(QStringLiteral("Vorschau der Zeilen"));
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->setSelectionMode(QAbstractItemView::NoSelection);
    auto* header = new ColumnChoiceHeader(rows_);
    rows_->setHorizontalHeader(header);
    rows_->setColumnCount(FirstListColumn + columns);
    rows_->setWordWrap(true);
    QStringList captions{QStringLiteral("Aktion"), QStringLiteral("Hinweise")};
    for (int c = 0; c < columns; ++c) {
        const auto index = static_cast<size_t>(c);
        // The header row may be shorter than the widest row or have empty cells. Such a column is
        // captioned by its number counted from 1, so c = 2 gives "Spalte 3".
        const bool named = index < table_.header.size() && !table_.header[index].empty();
        captions << (named ? QString::fromStdString(table_.header[index])
                           : QStringLiteral("Spalte %1").arg(c + 1));
    }
    rows_->setHorizontalHeaderLabels(captions);
    header->setStretchLastSection(true);
    rows_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (int c = 0; c < columns; ++c) {
        auto* box = new QComboBox(header);
        box->setObjectName(QStringLiteral("ImportColumn%1").arg(c + 1));
        box->setAccessibleName(
            QStringLiteral("Feld der Spalte %1").arg(captions[FirstListColumn + c]));
        for (const ImportColumn field : ChoiceOrder)
            box->addItem(QString::fromUtf8(ImportColumnCaption(field)), static_cast<int>(field));
        box->setCurrentIndex(box->findData(static_cast<int>(columns_[static_cast<size_t>(c)])));
        // activated reports choices of the user and not calls of setCurrentIndex. columnChosen can
        // thus reset other boxes without being called again for them.
        connect(box, &QComboBox::activated, this, [this, c] { columnChosen(c); });
        choices_ << box;
    }
    header->setChoices(choices_, FirstListColumn);
    // Scrolling changes no section width, so sectionResized stays silent and the boxes have to be
    // moved from here.
    connect(rows_->horizontalScrollBar(), &QScrollBar::valueChanged, header,
            [header] { header->placeChoices(); });
    layout->addWidget(rows_, 1);

    auto* knownRow = new QHBoxLayout;
    auto* knownLabel =
        new QLabel(QStringLiteral("Teilnehmer, die schon im Wettbewerb sind:"), this);
    knownLabel->setObjectName(QStringLiteral("ImportKnownLabel"));
    skipKnown_ = new QRadioButton(QStringLiteral("Vorhandene überspringen"), this);
    skipKnown_->setObjectName(QStringLiteral("ImportSkipKnown"));
    updateKnown_ = new QRadioButton(QStringLiteral("Vorhandene aktualisieren"), this);
    updateKnown_->setObjectName(QStringLiteral("ImportUpdateKnown"));
    // Checked before toggled is connected below. Otherwise replan would run here, while summary_
    // and importButton_ have not been created.
    skipKnown_->setChecked(true);
    auto* group = new QButtonGroup(this);
    group->addButton(skipKnown_);
    group->addButton(updateKnown_);
    // One connection is enough: the buttons exclude each other, so choosing either one toggles
    // skipKnown_ and causes a single replan.
    connect(skipKnown_, &QRadioButton::toggled, this, [this] { replan(); });
    knownRow->addWidget(knownLabel);
    knownRow->addWidget(skipKnown_);
    knownRow->addWidget(updateKnown_);
    knownRow->addStretch(1);
    layout->addLayout(knownRow);

    auto* bottom = new QHBoxLayout;
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("ImportSummary"));
    summary_->setAccessibleName(QStringLiteral("Zusammenfassung"));
    importButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                    QStringLiteral("&Importieren"), this);
    importButton_->setObjectName(QStringLiteral("ImportButton"));
    importButton_->setDefault(true);
    cancelButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                    QStringLiteral("Abbrechen"), this);
    cancelButton_->setObjectName(QStringLiteral("ImportCancelButton"));
    // Keeps this button from becoming the default when it gets the focus, so Enter stays with
    // importButton_.
    cancelButton_->setAutoDefault(false);
    connect(importButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(summary_, 1);
    bottom->addWidget(importButton_);
    bottom->addWidget(cancelButton_);
    layout->addLayout(bottom);
}

KnownParticipant ImportDialog::known() const {
    return updateKnown_->isChecked() ? KnownParticipant::Update : KnownParticipant::Skip;
}

// Takes over the field the user chose for a column, counted from 0 without the two leading preview
// columns. The plan is computed once, after all columns are consistent again.
void ImportDialog::columnChosen(int column) {
    const auto field = static_cast<ImportColumn>(choices_[column]->currentData().toInt());
    columns_[static_cast<size_t>(column)] = field;
    // Each field fills one column: another column that had it is no longer used.
    if (field != ImportColumn::Unused) {
        for (int c = 0; c < choices_.size(); ++c) {
            if (c == column || columns_[static_cast<size_t>(c)] != field)
                continue;
            // The entry and its box are changed together, since the plan reads columns_ and the
            // user sees the box. If column 0 held Name and the user picks Name for column 2,
            // column 0 becomes Unused.
            columns_[static_cast<size_t>(c)] = ImportColumn::Unused;
            choices_[c]->setCurrentIndex(
                choices_[c]->findData(static_cast<int>(ImportColumn::Unused)));
        }
    }
    replan();
}

// Must run after every change to columns_ or to the choice for known participants. The plan is
// replaced as a whole, so no result of an earlier choice remains in the table or the summary.
void ImportDialog::replan() {
    plan_ = PlanImport(state_, table_, columns_, known());
    showRows();
    summary_->setText(summaryText(plan_));
    // A plan that would just skip or refuse rows cannot be accepted with the button: with added 0
    // and updated 0 it is disabled, and one updated row enables it.
    importButton_->setEnabled(plan_.added + plan_.updated > 0);
}

// Shows a cell as the participant would receive it, so that the preview reveals what the plan made
// of the text. Cells of unused columns appear as they stand in the list. The column counts from 0
// in the list, not in the preview.
QString ImportDialog::cellText(const ImportTable::Row& row, const ImportRow& planned,
                               int column) const {
    const auto index = static_cast<size_t>(column);
    // A row may have fewer cells than the table has columns; the absent ones count as empty text.
    const QString raw =
        index < row.cells.size() ? QString::fromStdString(row.cells[index]) : QString();
    const TParticipant& p = planned.participant;
    // A refused row keeps nothing: its numbers show as the list has them.
    const auto number = [&](int32_t value) {
        return planned.action == ImportAction::Refuse ? raw : QString::number(value);
    };
    switch (columns_[index]) {
        case ImportColumn::Name:
            return FromWindows1252(p.Name);
        case ImportColumn::Club:
            return FromWindows1252(p.Club);
        case ImportColumn::Model:
            return FromWindows1252(p.Model);
        case ImportColumn::StartNumber:
            return number(p.StartNumber);
        case ImportColumn::Channel:
            return number(p.Channel);
        case ImportColumn::Noise:
            return number(p.Noise);
        case ImportColumn::Unused:
            break;
    }
    return raw;
}

// Rebuilds all rows from plan_ and table_. Both are walked with the same index, so the plan must
// hold one entry for each table row, in the same order.
void ImportDialog::showRows() {
    const int columns = table_.columnCount;
    const int count = static_cast<int>(plan_.rows.size());
    rows_->setRowCount(count);
    QStringList lines;
    for (int r = 0; r < count; ++r) {
        const ImportRow& planned = plan_.rows[static_cast<size_t>(r)];
        const ImportTable::Row& row = table_.rows[static_cast<size_t>(r)];
        // The vertical header shows the line number kept in the plan instead of the preview's own
        // row count.
        lines << QString::number(planned.line);
        const QString problems = Joined(planned.problems, QStringLiteral("\n"));
        // Stays an invalid colour for a row taken without remarks, and put then leaves the normal
        // background. Refuse and Skip are tested before the problems, so a skipped row with a
        // problem is grey, not yellow.
        QColor background;
        if (planned.action == ImportAction::Refuse)
            background = RefusedColour;
        else if (planned.action == ImportAction::Skip)
            background = SkippedColour;
        else if (!planned.problems.empty())
            background = RemarkColour;

        // Fills one cell of row r. setItem hands the item to the table, which deletes the one it
        // replaces, so repeated refills do not pile up items.
        const auto put = [&](int column, const QString& text, bool unused = false) {
            auto* item = new QTableWidgetItem(text);
            // With problems, each cell of the row explains them; otherwise the tooltip gives the
            // cell's full text, which a narrow column may cut.
            item->setToolTip(problems.isEmpty() ? text : problems);
            if (background.isValid())
                item->setBackground(background);
            if (unused)
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            rows_->setItem(r, column, item);
        };
        put(ActionColumn, actionText(planned.action));
        put(ProblemColumn, problems);
        for (int c = 0; c < columns; ++c)
            put(FirstListColumn + c, cellText(row, planned, c),
                columns_[static_cast<size_t>(c)] == ImportColumn::Unused);
    }
    rows_->setVerticalHeaderLabels(lines);
    // The order of the following steps matters: fit the columns to their contents, limit the
    // problem column, widen columns for their boxes, and fit the row heights last.
    rows_->resizeColumnsToContents();
    const int problemWidth = Zoomed(ProblemWidth, ZoomOf(this));
    if (rows_->columnWidth(ProblemColumn) > problemWidth)
        rows_->setColumnWidth(ProblemColumn, problemWidth);
    // Every box shows its whole choice.
    for (int c = 0; c < columns; ++c) {
        // A column of short values, such as start numbers, would otherwise be narrower than the
        // box above it.
        const int wide = choices_[c]->sizeHint().width();
        if (rows_->columnWidth(FirstListColumn + c) < wide)
            rows_->setColumnWidth(FirstListColumn + c, wide);
    }
    // Wrapped text needs more lines in a narrower column, so the heights can be found only after
    // the widths are final.
    rows_->resizeRowsToContents();
}

QString ImportDialog::actionText(ImportAction action) {
    switch (action) {
        case ImportAction::Add:
            return QStringLiteral("neu");
        case ImportAction::Update:
            return QStringLiteral("aktualisieren");
        case ImportAction::Skip:
            return QStringLiteral("überspringen");
        case ImportAction::Refuse:
            return QStringLiteral("abgewiesen");
    }
    // Reached only by a value that matches none of the cases above.
    return {};
}

// Lists the counts above zero in a fixed order, worded like the action column. With 12 added, 0
// updated, 3 skipped and 1 refused it gives "12 neu, 3 überspringen, 1 abgewiesen".
QString ImportDialog::summaryText(const ImportPlan& plan) {
    QStringList parts;
    const struct {
        int32_t count;
        ImportAction action;
    } counts[] = {{plan.added, ImportAction::Add},
                  {plan.updated, ImportAction::Update},
                  {plan.skipped, ImportAction::Skip},
                  {plan.refused, ImportAction::Refuse}};
    for (const auto& count : counts) {
        if (count.count > 0)
            parts << QStringLiteral("%1 %2").arg(count.count).arg(actionText(count.action));
    }
    // No parts means that all four counts are zero, which is reported as a list without rows.
    return parts.isEmpty() ? QStringLiteral("Die Liste enthält keine Zeilen.")
                           : parts.join(QStringLiteral(", "));
}

}  // namespace qm7

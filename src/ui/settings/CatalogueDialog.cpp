/*
 * Lets the user edit the build and the flight catalogue on two tabs and enables OK only while
 * neither has a problem. Each CataloguePage fills its fields and table from a CatalogueRead and
 * calls back on edits; checkValues then reads the pages through values() and shows the first
 * problem found. The widgets are the working copy: the catalogues passed in stay unchanged, and
 * the caller fetches the results with build() and flight(). A row carries the position its entry
 * had at the start, from which positions() maps old positions to new ones and removeEntry looks up
 * who uses the entry.
 */
#include "CatalogueDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <charconv>
#include <functional>

#include "CatalogueUse.h"
#include "Dialogs.h"
#include "KFactorCatalogueWriter.h"
#include "TypedNumbers.h"
#include "Windows1252.h"

namespace qm7 {

namespace {

// These are the table's column indexes, so their order has to match the header labels set in the
// constructor of CataloguePage.
enum Column { NumberColumn, NameColumn, KColumn };
// The position a row's entry had before the edit; 0 for an entry added here.
constexpr int OriginRole = Qt::UserRole + 1;
// The users named in the refusal of a removal; the rest are counted.
constexpr int MaxUsersListed = 12;

// The shortest plain text that reads back as value, as the files hold numbers.
QString NumberText(double value, bool withDecimal) {
    // Fixed notation gets long: the largest double has 309 digits before the point, and the
    // smallest ones need over 300 places after it.
    char digits[400];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    // to_chars writes no terminating zero, hence the explicit length. It also ignores the locale,
    // so the decimal sign is a point on a German system too.
    QString text = error == std::errc{} ? QString::fromLatin1(digits, end - digits) : QString();
    // With withDecimal, 2 becomes "2.0" while 1.5 stays "1.5". The multipliers are shown this way,
    // the K-factors without it, as "2".
    if (withDecimal && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

// Cell editors refuse characters the file cannot hold, as every field of the program does.
class Windows1252Delegate final : public QStyledItemDelegate {
public:
    Windows1252Delegate(Dialogs& dialogs, QObject* parent)
        : QStyledItemDelegate(parent), dialogs_(dialogs) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The cells hold strings, for which the base class makes a line edit; an editor of another
        // type would pass through unchanged.
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            RefuseUnencodableInput(edit, dialogs_);
        return editor;
    }

private:
    Dialogs& dialogs_;
};

}  // namespace

// One catalogue: its title, multipliers and entries, with adding and removing.
class CataloguePage final : public QWidget {
public:
    // read is copied into the fields and not kept. state and dialogs are held by reference and
    // must outlive the page; changed is called after edits.
    CataloguePage(const CatalogueRead& read, CatalogueKind kind, const ContestState& state,
                  Dialogs& dialogs, std::function<void()> changed);

    // The catalogue as the fields say, and the first problem of their values (empty: none).
    struct Values {
        CatalogueRead read;
        QString problem;
    };
    Values values() const;
    // Index k holds the present position of the entry that stood at position k at the start, or 0
    // if it was removed. Index 0 is not used.
    std::vector<int> positions() const;

private:
    void setRow(int row, int origin, const QString& number, const QString& name,
                const QString& kValue);
    void addEntry();
    void removeEntry();
    void updateButtons();
    bool parseReal(const QString& text, const QString& what, double& value, QString& problem) const;

    const char* fileName_;
    int maxEntries_;
    // How many entries were shown at the start. Origins run from 1 to this number, which does not
    // follow later adding and removing.
    int originalCount_;
    CatalogueKind kind_;
    const ContestState& state_;
    Dialogs& dialogs_;
    std::function<void()> changed_;
    QLineEdit* title_;
    QLineEdit* multiplier_;
    // Null on the build page, where values() leaves RoundMultiplier as a new CatalogueRead has it.
    QLineEdit* roundMultiplier_ = nullptr;
    QTableWidget* table_;
    QPushButton* addButton_;
    QPushButton* removeButton_;
};

// The count read is brought into the range 0 to MaxCatalogueEntries before it is used as an index.
// maxEntries_ does not shorten what is shown; it only stops the adding of further entries.
CataloguePage::CataloguePage(const CatalogueRead& read, CatalogueKind kind,
                             const ContestState& state, Dialogs& dialogs,
                             std::function<void()> changed)
    : fileName_(kind == CatalogueKind::Build ? BuildCatalogueFileName : FlightCatalogueFileName),
      maxEntries_(kind == CatalogueKind::Build ? MaxBuildCatalogueEntries : MaxCatalogueEntries),
      originalCount_(std::clamp(read.Catalogue.Count, 0, MaxCatalogueEntries)),
      kind_(kind),
      state_(state),
      dialogs_(dialogs),
      changed_(std::move(changed)) {
    const auto numberEdit = [this](const char* name, double value, const QString& tip) {
        auto* edit = new QLineEdit(NumberText(value, true), this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setPlaceholderText(QStringLiteral("Zahl ab 0"));
        edit->setToolTip(tip);
        edit->setMaximumWidth(120);
        // Connected after the text is set, so filling the field does not call back into a dialog
        // still being built.
        connect(edit, &QLineEdit::textChanged, this, [this] { changed_(); });
        return edit;
    };
    title_ = new QLineEdit(FromWindows1252(read.Title), this);
    title_->setObjectName(QStringLiteral("title"));
    RefuseUnencodableInput(title_, dialogs_);
    connect(title_, &QLineEdit::textChanged, this, [this] { changed_(); });
    multiplier_ = numberEdit("multiplier", read.Multiplier,
                             QStringLiteral("Faktor für die Summe aus K-Faktor \u00D7 Punkte; "
                                            "Zahl ab 0, Dezimalpunkt \u201E.\u201C"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Titel"), title_);
    form->addRow(QStringLiteral("Multiplikator"), multiplier_);
    if (kind == CatalogueKind::Flight) {
        roundMultiplier_ = numberEdit("roundMultiplier", read.RoundMultiplier,
                                      QStringLiteral("Faktor für das Ergebnis jedes "
                                                     "Flugdurchgangs; Zahl ab 0, Dezimalpunkt "
                                                     "\u201E.\u201C"));
        form->addRow(QStringLiteral("Durchgangsmultiplikator"), roundMultiplier_);
    }

    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName(QStringLiteral("entries"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Nr."), QStringLiteral("Bezeichnung"), QStringLiteral("K-Faktor")});
    table_->horizontalHeaderItem(KColumn)->setToolTip(
        QStringLiteral("Zahl ab 0, Dezimalpunkt \u201E.\u201C"));
    // The table does not take ownership of a delegate, so the table is made its parent and deletes
    // it.
    table_->setItemDelegate(new Windows1252Delegate(dialogs_, table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    header->resizeSection(NumberColumn, 60);
    header->resizeSection(KColumn, 90);
    const TKFactorCatalogue& c = read.Catalogue;
    // The catalogue counts from 1 and the table from 0: entry k goes to row k - 1 and keeps k as
    // its origin.
    for (int k = 1; k <= originalCount_; ++k) {
        setRow(k - 1, k, QString::number(c.Numbers[k]), FromWindows1252(c.Names[k]),
               NumberText(c.KValues[k], false));
    }
    // Covers only edits in the cells. addEntry and removeEntry call changed_ themselves, since
    // setRow blocks the table's signals and removing a row changes no item.
    connect(table_, &QTableWidget::itemChanged, this, [this] { changed_(); });
    connect(table_, &QTableWidget::currentCellChanged, this, [this] { updateButtons(); });

    addButton_ = new QPushButton(QStringLiteral("Hinzufügen"), this);
    addButton_->setObjectName(QStringLiteral("addButton"));
    removeButton_ = new QPushButton(QStringLiteral("Entfernen"), this);
    removeButton_->setObjectName(QStringLiteral("removeButton"));
    connect(addButton_, &QPushButton::clicked, this, [this] { addEntry(); });
    connect(removeButton_, &QPushButton::clicked, this, [this] { removeEntry(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton_);
    buttons->addWidget(removeButton_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    updateButtons();
}

void CataloguePage::setRow(int row, int origin, const QString& number, const QString& name,
                           const QString& kValue) {
    // Holds back itemChanged until the row has its three items: values() reads the text of each
    // one, and an item not yet set is a null pointer.
    const QSignalBlocker quiet(table_);
    if (row >= table_->rowCount())
        table_->setRowCount(row + 1);
    auto* numberItem = new QTableWidgetItem(number);
    // The origin is stored on the number item, so it stays with its entry when a row above is
    // removed.
    numberItem->setData(OriginRole, origin);
    numberItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* kItem = new QTableWidgetItem(kValue);
    kItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, NumberColumn, numberItem);
    table_->setItem(row, NameColumn, new QTableWidgetItem(name));
    table_->setItem(row, KColumn, kItem);
}

void CataloguePage::addEntry() {
    const int row = table_->rowCount();
    if (row >= maxEntries_)
        return;
    // The next number after the largest one given.
    int32_t number = 0;
    // Cells that do not read as an integer are passed over: 3, 7 and an unreadable one give 8. The
    // search starts at 0, so an empty table gives 1, and negative numbers have no effect.
    for (int r = 0; r < row; ++r) {
        if (const std::optional<int32_t> n =
                ParseTypedInteger(table_->item(r, NumberColumn)->text()))
            number = std::max(number, *n);
    }
    // The largest int32_t is repeated instead of counted up, as adding 1 would overflow.
    setRow(row, 0, QString::number(number < INT32_MAX ? number + 1 : number), QString(), QString());
    table_->setCurrentCell(row, NameColumn);
    table_->scrollToItem(table_->item(row, NameColumn));
    updateButtons();
    changed_();
}

// Removes the current row unless the contest still uses its entry; in that case a message names
// the users and the table stays as it is.
void CataloguePage::removeEntry() {
    const int row = table_->currentRow();
    if (row < 0 || row >= table_->rowCount())
        return;
    const int origin = table_->item(row, NumberColumn)->data(OriginRole).toInt();
    // The users are looked up by the entry's position at the start, not by its present row, which
    // shifts when rows above are removed. An entry added here has origin 0 and skips the question.
    if (origin > 0) {
        const std::vector<std::string> users = CatalogueEntryUsers(state_, kind_, origin);
        if (!users.empty()) {
            // Both texts go into one arg() call, so a "%2" typed into an entry's name is not taken
            // for a place to fill.
            QString text = QStringLiteral(
                               "Der Eintrag \u201E%1\u201C (Nr. %2) wird verwendet und "
                               "kann nicht entfernt werden:")
                               .arg(table_->item(row, NameColumn)->text(),
                                    table_->item(row, NumberColumn)->text());
            // Of 15 users, 12 are named and the last line counts the other 3.
            const int listed = std::min<int>(static_cast<int>(users.size()), MaxUsersListed);
            for (int u = 0; u < listed; ++u)
                text += QStringLiteral("\n") +
                        QString::fromStdString(users[static_cast<std::size_t>(u)]);
            if (static_cast<int>(users.size()) > listed)
                text += QStringLiteral("\n\u2026 und %1 weitere")
                            .arg(users.size() - static_cast<std::size_t>(listed));
            dialogs_.ShowMessage(window(), text);
            return;
        }
    }
    table_->removeRow(row);
    updateButtons();
    changed_();
}

// Has to run after a change in the number of rows or of the current row. Whether the entry is in
// use is not looked up here but on the click in removeEntry.
void CataloguePage::updateButtons() {
    addButton_->setEnabled(table_->rowCount() < maxEntries_);
    addButton_->setToolTip(
        QStringLiteral("Die Liste fasst höchstens %1 Einträge.").arg(maxEntries_));
    removeButton_->setEnabled(table_->currentRow() >= 0);
}

// Returns false and leaves value untouched when text is not a number. A problem already noted is
// kept, so the order of the calls in values() decides which message the user sees.
bool CataloguePage::parseReal(const QString& text, const QString& what, double& value,
                              QString& problem) const {
    if (const std::optional<double> parsed = ParseTypedReal(text)) {
        value = *parsed;
        return true;
    }
    if (problem.isEmpty()) {
        problem =
            QStringLiteral("Koeffizienten, %1: ").arg(QString::fromLatin1(fileName_)) + what +
            (text.trimmed().isEmpty()
                 ? QStringLiteral(": Bitte eine Zahl eingeben.")
                 : QStringLiteral(": \u201E%1\u201C ist keine Zahl (Dezimalpunkt \u201E.\u201C).")
                       .arg(text));
    }
    return false;
}

// Reads the widgets anew on every call and goes on after a problem, so the catalogue returned is
// complete only if problem is empty. The order is title, multipliers, then the entries row by row.
CataloguePage::Values CataloguePage::values() const {
    Values v;
    CatalogueRead& r = v.read;
    r.Complete = true;
    const QString where = QStringLiteral("Koeffizienten, %1: ").arg(QString::fromLatin1(fileName_));
    // Text that does not fit Windows-1252 yields an empty string and a message naming its first
    // such character, unless an earlier problem is already noted.
    const auto bytesOf = [&](const QString& text, const QString& what) {
        if (const std::optional<std::string> bytes = ToWindows1252(text))
            return *bytes;
        if (v.problem.isEmpty())
            v.problem = where + what + UnencodableCharacterMessage(FirstUnencodableCharacter(text));
        return std::string();
    };
    r.Title = bytesOf(title_->text(), QStringLiteral("Titel: "));
    parseReal(multiplier_->text(), QStringLiteral("Multiplikator"), r.Multiplier, v.problem);
    if (roundMultiplier_)
        parseReal(roundMultiplier_->text(), QStringLiteral("Durchgangsmultiplikator"),
                  r.RoundMultiplier, v.problem);
    TKFactorCatalogue& c = r.Catalogue;
    // The loop below fills the catalogue's arrays from index 1 up to Count, so Count is held to
    // MaxCatalogueEntries whatever the table holds.
    c.Count = std::min(table_->rowCount(), MaxCatalogueEntries);
    for (int k = 1; k <= c.Count; ++k) {
        const QString entry = QStringLiteral("Eintrag %1").arg(k);
        const QString number = table_->item(k - 1, NumberColumn)->text();
        if (const std::optional<int32_t> n = ParseTypedInteger(number)) {
            c.Numbers[k] = *n;
        } else if (v.problem.isEmpty()) {
            v.problem =
                where + entry + QStringLiteral(", Nr.: ") +
                (number.trimmed().isEmpty() ? QStringLiteral("Die Nummer fehlt.")
                                            : NotAnIntegerMessage(number) + QLatin1Char('.'));
        }
        c.Names[k] = bytesOf(table_->item(k - 1, NameColumn)->text(), entry + QStringLiteral(": "));
        parseReal(table_->item(k - 1, KColumn)->text(), entry + QStringLiteral(", K-Faktor"),
                  c.KValues[k], v.problem);
    }
    // The catalogue as a whole is checked only once its fields could be read; otherwise the check
    // would run on values left at their defaults.
    if (v.problem.isEmpty()) {
        if (const std::optional<std::string> problem = CatalogueProblem(r, fileName_))
            v.problem = QString::fromStdString(*problem).trimmed();
    }
    return v;
}

std::vector<int> CataloguePage::positions() const {
    // Starts with 0 everywhere, so removed entries need no step of their own. If the second of
    // three entries is removed and a new one added, the rows have the origins 1, 3, 0 and the
    // result is {0, 1, 0, 2}.
    std::vector<int> moved(static_cast<std::size_t>(originalCount_) + 1, 0);
    for (int row = 0; row < table_->rowCount(); ++row) {
        const int origin = table_->item(row, NumberColumn)->data(OriginRole).toInt();
        if (origin > 0 && origin <= originalCount_)
            moved[static_cast<std::size_t>(origin)] = row + 1;
    }
    return moved;
}

CatalogueDialog::CatalogueDialog(const CatalogueRead& build, const CatalogueRead& flight,
                                 const ContestState& state, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CatalogueDialog"));
    setWindowTitle(QStringLiteral("Koeffizienten"));
    // Both pages share this callback, as an edit on either one can change the message and the
    // state of OK.
    const auto changed = [this] { checkValues(); };
    pages_[0] = new CataloguePage(build, CatalogueKind::Build, state, dialogs, changed);
    pages_[0]->setObjectName(QStringLiteral("buildPage"));
    pages_[1] = new CataloguePage(flight, CatalogueKind::Flight, state, dialogs, changed);
    pages_[1]->setObjectName(QStringLiteral("flightPage"));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setUsesScrollButtons(false);  // both file names always in full
    // The pages were made without a parent; addTab hands them to the tab widget, which is deleted
    // along with the dialog.
    tabs->addTab(pages_[0], QStringLiteral("Baubewertung (bau_koeff.ini)"));
    tabs->addTab(pages_[1], QStringLiteral("Flugfiguren (flug_koeff.ini)"));

    messageLine_ = new QLabel(this);
    messageLine_->setObjectName(QStringLiteral("messageLine"));
    messageLine_->setWordWrap(true);
    messageLine_->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* box = new QDialogButtonBox(this);
    okButton_ = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    okButton_->setObjectName(QStringLiteral("okButton"));
    QPushButton* cancel = box->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // accept() does not look at the values itself; checkValues keeps OK disabled while there is a
    // problem.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(messageLine_);
    layout->addWidget(box);
    resize(620, 640);
    // The pages do not call back while they are filled, so the values passed in get their first
    // check here, once the message line and OK exist.
    checkValues();
}

CatalogueDialog::~CatalogueDialog() = default;

void CatalogueDialog::checkValues() {
    // Called while the pages are being made: wait for both.
    if (!pages_[0] || !pages_[1] || !okButton_)
        return;
    // The build page comes first: a problem on the flight page is shown only when the build page
    // has none.
    QString problem = pages_[0]->values().problem;
    if (problem.isEmpty())
        problem = pages_[1]->values().problem;
    messageLine_->setText(problem);
    okButton_->setEnabled(problem.isEmpty());
}

// Reads the fields at the time of the call. After OK they have passed checkValues; before that the
// result may hold defaults in place of unreadable values.
CatalogueRead CatalogueDialog::build() const {
    return pages_[0]->values().read;
}

CatalogueRead CatalogueDialog::flight() const {
    return pages_[1]->values().read;
}

// Follows the table as it stands now, so it belongs together with a build() fetched without an
// edit in between; the same holds for flightPositions() and flight().
std::vector<int> CatalogueDialog::buildPositions() const {
    return pages_[0]->positions();
}

std::vector<int> CatalogueDialog::flightPositions() const {
    return pages_[1]->positions();
}

}  // namespace qm7

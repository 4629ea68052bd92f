/*
 * Lets the user edit a contest's description and its three sections, one tab page per section, and
 * hands back the result as a configuration laid over the one passed in. A change to any field runs
 * the dialog's check, which gathers the first problem from the pages and the configuration writer,
 * shows it and switches the OK button. Numbers are read in two ways: as the spin box last accepted
 * them for the result, and as typed for the check. What no widget edits, and what the user leaves
 * alone, passes through unchanged.
 */
#include "ContestSetupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <vector>

#include "ContestConfigWriter.h"
#include "Windows1252.h"

namespace qm7 {

namespace {

const QString RangeDash = QStringLiteral("\u2013");

// A number field with its allowed range. A number outside the range stays as typed, so
// that the message can name it, instead of the keystroke being refused; a value passed
// in outside the range is shown as it is.
class RangeSpinBox final : public QSpinBox {
public:
    // The range is stretched to take in the value, because setValue() would otherwise clamp it.
    // With 20 passed in for 1 to 15 the box runs from 1 to 20, while the tooltip still names 1 to
    // 15.
    RangeSpinBox(int value, int low, int high, QWidget* parent) : QSpinBox(parent) {
        setRange(std::min(low, value), std::max(high, value));
        setValue(value);
        setToolTip(QStringLiteral("Erlaubt: %1%2%3").arg(low).arg(RangeDash).arg(high));
    }
    // Its text as typed, also while it is no value in range.
    QLineEdit* editor() const { return lineEdit(); }
    // The number typed; none while the field holds no number.
    std::optional<int> typed() const {
        // Reads the text rather than value(), which stays at the last accepted number while the
        // text is empty or out of range.
        bool ok = false;
        const int value = cleanText().toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    }

protected:
    QValidator::State validate(QString& text, int& pos) const override {
        const QValidator::State state = QSpinBox::validate(text, pos);
        if (state != QValidator::Invalid)
            return state;
        // Intermediate keeps the text in the field without making it the box's value. Six digits
        // at most, so that a number let through here still fits an int in typed().
        static const QRegularExpression number(QStringLiteral("^\\s*-?\\d{1,6}\\s*$"));
        return number.match(text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
    }
};

// Positions count from 1. A Count above MaxCatalogueEntries does not raise the limit, and with a
// Count of 0 no position is in the catalogue.
bool InCatalogue(const TKFactorCatalogue& catalogue, int entry) {
    return entry >= 1 && entry <= std::min(catalogue.Count, MaxCatalogueEntries);
}

// to_chars gives the shortest digits that read back as the same double, with a point whatever the
// locale: 8.0 becomes "8", 2.5 becomes "2.5".
QString KText(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? QString::fromLatin1(buffer, end - buffer) : QStringLiteral("0");
}

// "3  Looping  (K 8)", or for an entry the catalogue lacks "Eintrag 7 (nicht im Katalog)".
QString EntryText(const TKFactorCatalogue& catalogue, int entry) {
    // Must come before the lookups below, which index the catalogue's arrays with the entry.
    if (!InCatalogue(catalogue, entry))
        return QStringLiteral("Eintrag %1 (nicht im Katalog)").arg(entry);
    // The entry's own number, as the sheet shows it; the list keeps its position.
    return QStringLiteral("%1  %2  (K %3)")
        .arg(catalogue.Numbers[entry])
        .arg(FromWindows1252(catalogue.Names[entry]), KText(catalogue.KValues[entry]));
}

// The text typed, in the file's bytes; the bytes passed in while the text is unchanged.
std::string BytesOf(const QLineEdit* edit, const std::string& original) {
    // Comparing the decoded texts keeps an untouched field byte for byte, even where encoding its
    // text again would give other bytes.
    if (edit->text() == FromWindows1252(original))
        return original;
    // Text that cannot be encoded falls back to the original bytes. The dialog reports such a
    // character as a problem and keeps OK disabled meanwhile, so the fallback is not taken over
    // unnoticed.
    return ToWindows1252(edit->text()).value_or(original);
}

// A check box over a value that is on above 0: the value passed in while the box shows it.
int32_t SwitchOf(const QCheckBox* box, int32_t original) {
    // An original of 5 stays 5 while the box is checked, and -1 stays -1 while it is not. Only a
    // real change writes 1 or 0, so an untouched box leaves the configuration equal to the one
    // passed in.
    if (box->isChecked() == (original > 0))
        return original;
    return box->isChecked() ? 1 : 0;
}

// Moves the field into a new row widget that has no parent yet; the caller has to put the row into
// a layout, which then takes it over.
QWidget* WithRange(QWidget* field, const QString& range) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field);
    layout->addWidget(new QLabel(range));
    layout->addStretch();
    return row;
}

}  // namespace

// One section's tab: held or rounds, counts, bonus, extra points, texts, item entries.
class SectionSetupPage final : public QWidget {
public:
    SectionSetupPage(int32_t section, const TSectionConfig& original,
                     const TKFactorCatalogue& catalogue, const std::function<void()>& changed);

    // The fields over the configuration passed in.
    TSectionConfig config() const;
    // The same with the numbers as typed, those outside their range included.
    TSectionConfig typedConfig() const;
    // A number field without a number or a text the file cannot hold; empty when none.
    QString typingProblem() const;

private:
    // Ties a box to the configuration member it edits, so that reading the values and finding
    // problems run over one list. low and high are the allowed bounds, which can be narrower than
    // the box's own range when the value passed in lies outside them.
    struct NumberField {
        RangeSpinBox* box;
        int32_t TSectionConfig::*member;
        QString what;
        int low;
        int high;
    };

    RangeSpinBox* addNumber(QFormLayout* form, const QString& objectName, const QString& what,
                            int32_t TSectionConfig::*member, int low, int high,
                            const QString& note = QString());
    QGroupBox* createEntryRows(const TKFactorCatalogue& catalogue);
    int initialEntry(const TKFactorCatalogue& catalogue, int item) const;
    int shownRows() const;
    void followFields();

    QString name_;
    // Starts the object names of the page's widgets, which keeps them distinct between the three
    // pages; it has to be set before the first addNumber() call.
    QString prefix_;
    // The base for config(): whatever no widget edits, or the user leaves alone, is taken from
    // here.
    TSectionConfig original_;
    QCheckBox* heldBox_ = nullptr;  // the build judging only
    QWidget* details_ = nullptr;    // what matters only while the section is held
    std::vector<NumberField> numbers_;
    // Null on the build page, just as heldBox_ is null on the two others; one of the two decides
    // whether the section is held.
    RangeSpinBox* roundsBox_ = nullptr;
    RangeSpinBox* itemsBox_ = nullptr;
    QCheckBox* extraBox_ = nullptr;
    QLineEdit* titleEdit_ = nullptr;
    QLineEdit* shortNameEdit_ = nullptr;
    // Indexed by item number from 1 to MaxItems. All rows exist from the start and are only shown
    // or hidden as the count changes.
    PerItem<QComboBox*> entryBoxes_;
    PerItem<QLabel*> entryLabels_;
};

SectionSetupPage::SectionSetupPage(int32_t section, const TSectionConfig& original,
                                   const TKFactorCatalogue& catalogue,
                                   const std::function<void()>& changed)
    : original_(original) {
    const bool build = section == SectionBuild;
    name_ = build ? QStringLiteral("Baubewertung")
                  : (section == SectionCompulsory ? QStringLiteral("Pflicht")
                                                  : QStringLiteral("K\u00fcr"));
    prefix_ = build ? QStringLiteral("build")
                    : (section == SectionCompulsory ? QStringLiteral("compulsory")
                                                    : QStringLiteral("free"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);
    auto* heldForm = new QFormLayout;
    left->addLayout(heldForm);
    if (build) {
        heldBox_ = new QCheckBox(QStringLiteral("Baubewertung findet statt"));
        heldBox_->setObjectName(QStringLiteral("buildHeldBox"));
        heldBox_->setChecked(original.Rounds > 0);
        heldForm->addRow(heldBox_);
        connect(heldBox_, &QCheckBox::toggled, this, changed);
    } else {
        roundsBox_ = addNumber(heldForm, QStringLiteral("RoundsBox"), QStringLiteral("Durchgänge"),
                               &TSectionConfig::Rounds, 0, MaxRounds,
                               QStringLiteral(", 0 = findet nicht statt"));
    }
    // The held box or the rounds field stays outside this widget. Inside, it would be greyed
    // together with the rest, and a section switched off could not be switched on again.
    details_ = new QWidget;
    left->addWidget(details_);
    left->addStretch();
    auto* form = new QFormLayout(details_);
    form->setContentsMargins(0, 0, 0, 0);
    itemsBox_ =
        addNumber(form, QStringLiteral("ItemsBox"), QStringLiteral("Anzahl der Wertungspunkte"),
                  &TSectionConfig::Items, 1, MaxItems);
    addNumber(form, QStringLiteral("JudgesBox"), QStringLiteral("Anzahl der Punktwerter"),
              &TSectionConfig::Judges, 1, MaxJudges);
    addNumber(form, QStringLiteral("BonusBox"), QStringLiteral("Bonus (Prozent)"),
              &TSectionConfig::BonusPercent, 0, 100);
    extraBox_ = new QCheckBox(QStringLiteral("Zusatzpunkte vergeben"));
    extraBox_->setObjectName(prefix_ + QStringLiteral("ExtraBox"));
    extraBox_->setChecked(original.ExtraEnabled > 0);
    form->addRow(QStringLiteral("Zusatzpunkte:"), extraBox_);
    titleEdit_ = new QLineEdit(FromWindows1252(original.Title));
    titleEdit_->setObjectName(prefix_ + QStringLiteral("TitleEdit"));
    titleEdit_->setToolTip(
        QStringLiteral("Steht auf den Abschnittsknöpfen und im Menü \u201EErgebnis\u201C."));
    form->addRow(QStringLiteral("Titel:"), titleEdit_);
    shortNameEdit_ = new QLineEdit(FromWindows1252(original.ShortName));
    shortNameEdit_->setObjectName(prefix_ + QStringLiteral("ShortNameEdit"));
    shortNameEdit_->setToolTip(
        QStringLiteral("Benennt den Abschnitt im Menü \u201EDrucken\u201C."));
    form->addRow(QStringLiteral("Kurzname:"), shortNameEdit_);
    for (QLineEdit* edit : {titleEdit_, shortNameEdit_})
        connect(edit, &QLineEdit::textChanged, this, changed);
    connect(extraBox_, &QCheckBox::toggled, this, changed);
    layout->addWidget(createEntryRows(catalogue), 1);
    // Listens to the editor's text and not to valueChanged, which is not emitted while the text is
    // empty or out of range, just when the message has to appear.
    for (const NumberField& field : numbers_)
        connect(field.box->editor(), &QLineEdit::textChanged, this, changed);
    if (heldBox_ != nullptr)
        connect(heldBox_, &QCheckBox::toggled, this, &SectionSetupPage::followFields);
    // Here valueChanged is right: the rows follow accepted numbers only and stay as they are while
    // an unusable one is being typed. roundsBox_ is null on the build page.
    for (QSpinBox* box : {roundsBox_, itemsBox_}) {
        if (box != nullptr)
            connect(box, &QSpinBox::valueChanged, this, &SectionSetupPage::followFields);
    }
    // The initial values were set before the signals were connected, so the rows and the greying
    // need this first call.
    followFields();
}

// Creates the box from the member's original value and enters it in numbers_; a number field made
// without this would be missing from config() and from the checks.
RangeSpinBox* SectionSetupPage::addNumber(QFormLayout* form, const QString& objectName,
                                          const QString& what, int32_t TSectionConfig::*member,
                                          int low, int high, const QString& note) {
    auto* box = new RangeSpinBox(original_.*member, low, high, this);
    box->setObjectName(prefix_ + objectName);
    form->addRow(
        what + QLatin1Char(':'),
        WithRange(box, QStringLiteral("(%1%2%3%4)").arg(low).arg(RangeDash).arg(high).arg(note)));
    numbers_.push_back({box, member, what, low, high});
    return box;
}

QGroupBox* SectionSetupPage::createEntryRows(const TKFactorCatalogue& catalogue) {
    auto* group = new QGroupBox(QStringLiteral("Koeffizient je Wertungspunkt"));
    auto* grid = new QGridLayout(group);
    // The entries' texts, made once for the page's fifteen lists.
    QStringList texts;
    for (int e = 1; InCatalogue(catalogue, e); ++e)
        texts << EntryText(catalogue, e);
    QList<QComboBox*> boxes;
    QStringList extraTexts;
    for (int i = 1; i <= MaxItems; ++i) {
        entryLabels_[i] = new QLabel(QStringLiteral("%1.").arg(i));
        auto* box = new QComboBox;
        box->setObjectName(prefix_ + QStringLiteral("Entry%1").arg(i));
        const int entry = initialEntry(catalogue, i);
        // An entry the catalogue lacks gets a line of its own at the top, so that it stays
        // selected and config() returns it unchanged. With entry 7 and five catalogue entries,
        // index 0 carries 7 and indexes 1 to 5 carry 1 to 5.
        if (!InCatalogue(catalogue, entry)) {
            extraTexts << EntryText(catalogue, entry);
            box->addItem(extraTexts.last(), entry);
        }
        for (int e = 1; e <= texts.size(); ++e)
            box->addItem(texts[e - 1], e);
        // Looked up by the stored entry number, not by index, since the extra line above shifts
        // the indexes by one.
        box->setCurrentIndex(box->findData(entry));
        boxes << box;
        entryBoxes_[i] = box;
        grid->addWidget(entryLabels_[i], i - 1, 0, Qt::AlignRight);
        grid->addWidget(box, i - 1, 1);
    }
    // Every list is as wide as the widest entry, measured once for the page: a list left
    // to size itself would measure all its entries, 45 times over 40 entries.
    const QFontMetrics metrics(boxes.first()->font());
    int widest = 0;
    for (const QString& text : texts + extraTexts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // Rounds up to whole letters, the unit setMinimumContentsLength() takes: a widest text of 205
    // pixels with an X of 10 gives (205 + 9) / 10 = 21.
    const int letters = (widest + metrics.horizontalAdvance(QLatin1Char('X')) - 1) /
                        std::max(1, metrics.horizontalAdvance(QLatin1Char('X')));
    for (QComboBox* box : boxes) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(std::max(1, letters));
    }
    grid->setColumnStretch(1, 1);
    // The items fill grid rows 0 to MaxItems - 1. The empty row after them takes the spare height,
    // so the visible rows stay together at the top.
    grid->setRowStretch(MaxItems, 1);
    return group;
}

// An item's entry as passed in; an item beyond the count passed in without an entry of
// the catalogue is offered the entry of its own number.
int SectionSetupPage::initialEntry(const TKFactorCatalogue& catalogue, int item) const {
    const int entry = original_.DefaultK[item];
    if (item <= original_.ItemCount() || InCatalogue(catalogue, entry))
        return entry;
    // With 6 catalogue entries, item 4 is offered entry 4 and item 8 entry 1. With an empty
    // catalogue there is no entry 1 to offer, so the item keeps its own number and is shown as not
    // in the catalogue.
    return InCatalogue(catalogue, item) || catalogue.Count <= 0 ? item : 1;
}

// The clamp is needed because the box's range widens to the value passed in: an original count of
// 20 would otherwise index beyond the MaxItems rows.
int SectionSetupPage::shownRows() const {
    return std::clamp(itemsBox_->value(), 0, MaxItems);
}

// The item rows follow the count; a section not held shows its values greyed.
void SectionSetupPage::followFields() {
    for (int i = 1; i <= MaxItems; ++i) {
        entryLabels_[i]->setVisible(i <= shownRows());
        entryBoxes_[i]->setVisible(i <= shownRows());
    }
    const bool held = heldBox_ != nullptr ? heldBox_->isChecked() : roundsBox_->value() > 0;
    details_->setEnabled(held);
    // The lists sit in the group beside details_, so disabling details_ does not reach them.
    for (int i = 1; i <= MaxItems; ++i)
        entryBoxes_[i]->setEnabled(held);
}

// Lays the fields over a copy of the original. A number that is out of range or missing counts
// here with the last value its box accepted; typedConfig() replaces it for the check.
TSectionConfig SectionSetupPage::config() const {
    TSectionConfig c = original_;
    if (heldBox_ != nullptr)
        c.Rounds = SwitchOf(heldBox_, original_.Rounds);
    for (const NumberField& field : numbers_)
        c.*field.member = field.box->value();
    c.ExtraEnabled = SwitchOf(extraBox_, original_.ExtraEnabled);
    c.Title = BytesOf(titleEdit_, original_.Title);
    c.ShortName = BytesOf(shortNameEdit_, original_.ShortName);
    // Only visible rows are written. Lowering the count from 10 to 6 leaves the entries of items 7
    // to 10 as passed in, not as their hidden lists show them.
    for (int i = 1; i <= shownRows(); ++i)
        c.DefaultK[i] = entryBoxes_[i]->currentData().toInt();
    return c;
}

TSectionConfig SectionSetupPage::typedConfig() const {
    TSectionConfig c = config();
    // Typing 250 into an empty bonus field leaves value() at 25, the last number in range, while
    // typed() gives 250. The check has to see the 250, or it would pass a number the user did not
    // mean.
    for (const NumberField& field : numbers_)
        c.*field.member = field.box->typed().value_or(field.box->value());
    return c;
}

QString SectionSetupPage::typingProblem() const {
    // Reports only a missing number; one outside its range is left to the check over
    // typedConfig(). Fields count even while their section is not held and they are greyed.
    for (const NumberField& field : numbers_) {
        if (!field.box->typed())
            return QStringLiteral("%1: %2 fehlt; erlaubt sind %3 bis %4.")
                .arg(name_, field.what)
                .arg(field.low)
                .arg(field.high);
    }
    const std::pair<const QLineEdit*, QString> texts[] = {
        {titleEdit_, QStringLiteral("Titel")}, {shortNameEdit_, QStringLiteral("Kurzname")}};
    for (const auto& [edit, what] : texts) {
        const QString refused = FirstUnencodableCharacter(edit->text());
        if (!refused.isEmpty())
            return QStringLiteral("%1, %2: %3")
                .arg(name_, what, UnencodableCharacterMessage(refused));
    }
    return {};
}

ContestSetupDialog::ContestSetupDialog(const TContestConfig& config,
                                       const TKFactorCatalogue& buildCatalogue,
                                       const TKFactorCatalogue& flightCatalogue, QWidget* parent)
    : QDialog(parent), original_(config) {
    setWindowTitle(QStringLiteral("Wettbewerb einrichten"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QFormLayout;
    layout->addLayout(head);
    descriptionEdit_ = new QLineEdit(FromWindows1252(config.Description));
    descriptionEdit_->setObjectName(QStringLiteral("descriptionEdit"));
    head->addRow(QStringLiteral("Bezeichnung des Wettbewerbs:"), descriptionEdit_);
    connect(descriptionEdit_, &QLineEdit::textChanged, this, &ContestSetupDialog::checkFields);

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("sectionTabs"));
    layout->addWidget(tabs, 1);
    // Handed to the pages, whose signal connections keep their own copies of it, so it may go out
    // of scope with the constructor.
    const auto changed = [this] { checkFields(); };
    for (int32_t section : Sections) {
        auto* page = new SectionSetupPage(
            section, config.Section(section),
            section == SectionBuild ? buildCatalogue : flightCatalogue, changed);
        // Section numbers start at 1, the array at 0. All three pages must be in place before
        // checkFields() does its work, as firstProblem() goes through each of them.
        pages_[section - 1] = page;
    }
    tabs->addTab(pages_[0], QStringLiteral("Baubewertung"));
    tabs->addTab(pages_[1], QStringLiteral("Pflicht"));
    tabs->addTab(pages_[2], QStringLiteral("K\u00fcr"));

    // From here on checkFields() no longer returns early, and it uses buttons_ too. Nothing
    // between this line and the creation of the buttons may change a field.
    messageLabel_ = new QLabel;
    messageLabel_->setObjectName(QStringLiteral("messageLabel"));
    messageLabel_->setWordWrap(true);
    messageLabel_->setMinimumHeight(messageLabel_->fontMetrics().lineSpacing());  // no jump
    messageLabel_->setStyleSheet(QStringLiteral("color: #b00000;"));
    layout->addWidget(messageLabel_);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons_->setObjectName(QStringLiteral("buttonBox"));
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);
    // Sets the message and the OK button for the configuration as passed in, before the user has
    // changed anything.
    checkFields();
}

// Meant to be read once the dialog is accepted: while a number is out of range, this holds the
// box's last accepted value instead.
TContestConfig ContestSetupDialog::config() const {
    TContestConfig c = original_;
    c.Description = BytesOf(descriptionEdit_, original_.Description);
    for (int32_t section : Sections)
        c.WritableSection(section) = pages_[section - 1]->config();
    return c;
}

// The dialog's own checks come first: a number field left empty, a character the file
// cannot hold. The rest is what the writer refuses, asked only once something was changed,
// since a configuration left as it was passed in needs no writing.
QString ContestSetupDialog::firstProblem() const {
    const QString refused = FirstUnencodableCharacter(descriptionEdit_->text());
    if (!refused.isEmpty())
        return QStringLiteral("Bezeichnung des Wettbewerbs: ") +
               UnencodableCharacterMessage(refused);
    for (const SectionSetupPage* page : pages_) {
        const QString problem = page->typingProblem();
        if (!problem.isEmpty())
            return problem;
    }
    // Only the description is kept from config(); the loop replaces the sections with their typed
    // numbers, so that the writer's check judges what the fields show.
    TContestConfig typed = config();
    for (int32_t section : Sections)
        typed.WritableSection(section) = pages_[section - 1]->typedConfig();
    // Relies on untouched fields giving back exactly what was passed in, as BytesOf(), SwitchOf()
    // and the widened number ranges do. Otherwise merely opening the dialog could bring up a
    // message.
    if (typed == original_)
        return {};
    const std::optional<std::string> problem = ContestConfigProblem(typed);
    return problem ? QString::fromUtf8(*problem).trimmed() : QString();
}

// Runs after each reported change and starts over from the first field, so solving one problem
// brings up the next, and OK is enabled only when none is left.
void ContestSetupDialog::checkFields() {
    if (messageLabel_ == nullptr)
        return;  // still being built
    const QString problem = firstProblem();
    messageLabel_->setText(problem);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

}  // namespace qm7

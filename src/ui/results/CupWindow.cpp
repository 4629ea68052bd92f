/*
 * Edits a rule for scoring a season of contests and makes the season's table from it. showRule
 * writes rule_ into the fields, and takeRuleFromFields reads them back, which has to happen before
 * the rule is saved or used. makeTableClicked then reads the contest files, asks about names that
 * look alike, builds table_ and shows it in the result list. The HTML and CSV exports write this
 * same table_ and need it made first. Adding or removing a contest drops it, so an export then
 * asks for a new table.
 */
#include "CupWindow.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "AtomicSave.h"
#include "CupExport.h"
#include "CupLines.h"
#include "CupLookAlikes.h"
#include "CupRuleFile.h"
#include "CupSeason.h"
#include "DateTimeText.h"
#include "Dialogs.h"
#include "FileAccess.h"
#include "RankingTables.h"
#include "ResultListWindow.h"
#include "Windows1252.h"

namespace qm7 {

namespace {

// The order of the entries in the ranking box: showRule and takeRuleFromFields use the position
// here as the box's index, so the box has to be filled from this same array.
constexpr RankingKind Rankings[] = {RankingKind::Overall, RankingKind::Build,
                                    RankingKind::Compulsory, RankingKind::Free,
                                    RankingKind::Flight};

const QString RuleFileFilter = QStringLiteral("Cup-Regeln (*.ini)");

QString Joined(const std::vector<std::string>& notices) {
    QString text;
    for (const std::string& notice : notices)
        text +=
            (text.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(notice);
    return text;
}

// The button has no parent yet; it gets one when its layout becomes part of the window's layout.
QPushButton* AddButton(QBoxLayout* layout, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    layout->addWidget(button);
    return button;
}

}  // namespace

// showRule writes into the fields, so createControls has to run first. resultList is only kept
// here and is called when a table is to be shown.
CupWindow::CupWindow(Dialogs& dialogs, std::function<ResultListWindow&()> resultList,
                     QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), resultList_(std::move(resultList)) {
    setObjectName(QStringLiteral("CupWertung"));
    setWindowTitle(QStringLiteral("Cup-Wertung"));
    createControls();
    showRule();
}

void CupWindow::createControls() {
    auto* form = new QFormLayout;
    title_ = new QLineEdit;
    title_->setObjectName(QStringLiteral("CupTitel"));
    form->addRow(QStringLiteral("Titel:"), title_);
    ranking_ = new QComboBox;
    ranking_->setObjectName(QStringLiteral("CupWertungsart"));
    for (const RankingKind kind : Rankings)
        ranking_->addItem(FromWindows1252(RankingFileTitle(kind)));
    form->addRow(QStringLiteral("Wertung:"), ranking_);
    points_ = new QLineEdit;
    points_->setObjectName(QStringLiteral("CupPunkte"));
    form->addRow(QStringLiteral("Punkte je Platz:"), points_);
    best_ = new QSpinBox;
    best_->setObjectName(QStringLiteral("CupBeste"));
    // 0 is the lowest value, which the box shows as "alle" instead of a number; bestCount stores
    // it as 0.
    best_->setRange(0, 999);
    best_->setSpecialValueText(QStringLiteral("alle"));
    form->addRow(QStringLiteral("Es zählen die besten:"), best_);
    aliases_ = new QLabel;
    aliases_->setObjectName(QStringLiteral("CupAliase"));
    form->addRow(QStringLiteral("Aliase:"), aliases_);

    contests_ = new QListWidget;
    contests_->setObjectName(QStringLiteral("CupWettbewerbe"));
    auto* contestButtons = new QVBoxLayout;
    connect(AddButton(contestButtons, "CupHinzufuegen", QStringLiteral("Wettbewerb hinzufügen…")),
            &QPushButton::clicked, this, &CupWindow::addContestClicked);
    connect(AddButton(contestButtons, "CupEntfernen", QStringLiteral("Entfernen")),
            &QPushButton::clicked, this, &CupWindow::removeContestClicked);
    contestButtons->addStretch();
    connect(AddButton(contestButtons, "CupRegelLaden", QStringLiteral("Regel laden…")),
            &QPushButton::clicked, this, &CupWindow::loadRuleClicked);
    connect(AddButton(contestButtons, "CupRegelSpeichern", QStringLiteral("Regel speichern…")),
            &QPushButton::clicked, this, &CupWindow::saveRuleClicked);
    auto* contestRow = new QHBoxLayout;
    contestRow->addWidget(contests_, 1);
    contestRow->addLayout(contestButtons);

    auto* bottom = new QHBoxLayout;
    connect(AddButton(bottom, "CupErstellen", QStringLiteral("Tabelle erstellen")),
            &QPushButton::clicked, this, &CupWindow::makeTableClicked);
    connect(AddButton(bottom, "CupHtml", QStringLiteral("Als HTML speichern…")),
            &QPushButton::clicked, this, &CupWindow::saveHtmlClicked);
    connect(AddButton(bottom, "CupCsv", QStringLiteral("Als CSV speichern…")),
            &QPushButton::clicked, this, &CupWindow::saveCsvClicked);
    bottom->addStretch();
    connect(AddButton(bottom, "CupSchliessen", QStringLiteral("Schliessen")), &QPushButton::clicked,
            this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Wettbewerbe der Saison, in ihrer Reihenfolge:")));
    layout->addLayout(contestRow, 1);
    layout->addLayout(bottom);
    resize(640, 420);
}

void CupWindow::showRule() {
    title_->setText(FromWindows1252(rule_.title));
    for (int i = 0; i < static_cast<int>(std::size(Rankings)); ++i) {
        if (Rankings[i] == rule_.ranking)
            ranking_->setCurrentIndex(i);
    }
    points_->setText(QString::fromStdString(CupPointsText(rule_.pointsPerPlace)));
    best_->setValue(rule_.bestCount);
    QStringList aliases;
    for (const CupAlias& alias : rule_.aliases)
        aliases << FromWindows1252(alias.name) + QStringLiteral(" → ") +
                       FromWindows1252(alias.asName);
    aliases_->setText(aliases.isEmpty() ? QStringLiteral("keine")
                                        : aliases.join(QStringLiteral(", ")));
}

// Both texts are checked before anything is written, so a refused field leaves rule_ as it was.
// The aliases are not touched, since no field edits them. When the result is false the user has
// already been told why.
bool CupWindow::takeRuleFromFields() {
    const std::optional<std::string> title = ToWindows1252(title_->text().trimmed());
    if (!title) {
        dialogs_.ShowMessage(
            this, UnencodableCharacterMessage(FirstUnencodableCharacter(title_->text())));
        return false;
    }
    const auto points = ParseCupPoints(points_->text().toStdString());
    if (!points) {
        dialogs_.ShowMessage(this, QStringLiteral(" ") + QString::fromUtf8(CupPointsProblem) +
                                       QStringLiteral(", etwa 25 20 16 13."));
        return false;
    }
    rule_.title = *title;
    // The index is -1 when nothing is chosen; max turns that into the first ranking instead of
    // reading before the array.
    rule_.ranking = Rankings[std::max(0, ranking_->currentIndex())];
    rule_.pointsPerPlace = *points;
    rule_.bestCount = best_->value();
    return true;
}

void CupWindow::addContestClicked() {
    const std::optional<QString> path = dialogs_.GetOpenFileName(this, ContestFileFilter);
    if (!path || path->isEmpty())
        return;
    // contestFiles_ and the list box run in parallel: row i of one belongs to entry i of the
    // other, so both must grow and shrink together.
    contestFiles_.push_back(FileSystemPath(*path));
    contests_->addItem(QDir::toNativeSeparators(*path));
    table_.reset();
}

void CupWindow::removeContestClicked() {
    const int row = contests_->currentRow();
    if (row < 0 || row >= static_cast<int>(contestFiles_.size()))
        return;
    contestFiles_.erase(contestFiles_.begin() + row);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete contests_->takeItem(row);
    table_.reset();
}

void CupWindow::loadRuleClicked() {
    const std::optional<QString> path = dialogs_.GetOpenFileName(this, RuleFileFilter);
    if (!path || path->isEmpty())
        return;
    // Read into a rule of its own, so a file that fails leaves rule_ and the fields unchanged.
    CupRule read;
    if (const FileStatus status = ReadCupRuleFile(*path, read); !status) {
        dialogs_.ShowMessage(this, QString::fromStdString(status.message));
        return;
    }
    rule_ = std::move(read);
    showRule();
}

// The fields are taken before the file is chosen, so rule_ keeps them even when the file dialog is
// cancelled. Only a failed write is reported.
void CupWindow::saveRuleClicked() {
    if (!takeRuleFromFields())
        return;
    const std::optional<QString> path =
        dialogs_.GetSaveFileName(this, QString::fromLatin1(CupRuleFileName), RuleFileFilter);
    if (!path || path->isEmpty())
        return;
    if (const FileStatus status = WriteCupRuleFile(*path, rule_); !status)
        dialogs_.ShowMessage(this, QString::fromStdString(status.message));
}

// Has to be called after takeRuleFromFields: the closing showRule, which brings the new aliases
// into view, writes rule_ over the fields, and edits not yet taken would be lost.
void CupWindow::offerAliases(const std::vector<CupContest>& contests) {
    // The pairs are worked out once, before the loop, so aliases accepted on the way do not change
    // the list being asked about.
    for (const CupLookAlike& pair : FindLookAlikes(rule_, contests)) {
        const QString question = QStringLiteral("„") + FromWindows1252(pair.otherName) +
                                 QStringLiteral("“ und „") + FromWindows1252(pair.name) +
                                 QStringLiteral("“ (") + FromWindows1252(pair.club) +
                                 QStringLiteral(") sehen nach demselben Piloten aus.\nAls „") +
                                 FromWindows1252(pair.name) + QStringLiteral("“ werten?");
        // Name and club of both pilots make the key, with the control character 0x1E between the
        // two halves. A pair answered with no is kept in declined_, so the next table does not ask
        // about it again.
        const std::string pairKey =
            PilotKey(pair.name, pair.club) + '\x1E' + PilotKey(pair.otherName, pair.otherClub);
        if (declined_.count(pairKey) != 0)
            continue;
        if (dialogs_.AskYesNo(this, question))
            AddAlias(rule_, pair);
        else
            declined_.insert(pairKey);
    }
    showRule();
}

// The order matters: the season is read for the ranking just taken from the fields, and
// MakeCupTable needs the aliases the user has accepted.
void CupWindow::makeTableClicked() {
    if (!takeRuleFromFields())
        return;
    if (contestFiles_.empty()) {
        dialogs_.ShowMessage(
            this, QStringLiteral(" Bitte zuerst die Wettbewerbe der Saison hinzufügen."));
        return;
    }
    const CupSeasonRead season = ReadCupSeason(contestFiles_, rule_.ranking);
    // Notices do not end the work by themselves: they are shown first, and ok alone decides
    // whether to go on. When it is false, an earlier table_ stays.
    if (!season.notices.empty())
        dialogs_.ShowMessage(this, Joined(season.notices));
    if (!season.ok)
        return;
    offerAliases(season.contests);
    table_ = MakeCupTable(rule_, season.contests);

    // The list window is borrowed, not owned, so its caption, lines and picture are set again each
    // time before it is shown.
    ResultListWindow& list = resultList_();
    list.setCaption(table_->title);
    list.setPosition(0, 0);
    list.setColumns(0);
    list.setLines(CupTableLines(*table_));
    list.setPrintPicture(logo_);
    list.showModal();
}

// table_ must hold a table, since its title makes the proposed file name: the title "Cup 1" with
// html gives "Cup 1.html". bytes is finished before the user picks a file, and a cancelled dialog
// writes nothing.
void CupWindow::saveTable(const QString& extension, const QString& filter,
                          const std::string& bytes) {
    const QString proposed = FromWindows1252(table_->title) + QLatin1Char('.') + extension;
    const std::optional<QString> path = dialogs_.GetSaveFileName(this, proposed, filter);
    if (!path || path->isEmpty())
        return;
    const FileStatus written =
        SaveFileAtomically(*path, bytes, QFileInfo(*path).fileName().toStdString());
    dialogs_.ShowMessage(this, written ? QStringLiteral(" Cup-Wertung gespeichert unter ") +
                                             QDir::toNativeSeparators(*path)
                                       : QString::fromStdString(written.message));
}

void CupWindow::saveHtmlClicked() {
    if (!table_) {
        dialogs_.ShowMessage(this, QStringLiteral(" Bitte zuerst die Tabelle erstellen."));
        return;
    }
    // The page gets the time of the export, not the time the table was made.
    const QString now = DateTimeText(QDateTime::currentDateTime(), SystemDateLocale());
    saveTable(QStringLiteral("html"), QStringLiteral("HTML-Seiten (*.html)"),
              CupHtml(*table_, now.toStdString()));
}

// Needs table_ just as the HTML export does, but passes no time on to CupCsv.
void CupWindow::saveCsvClicked() {
    if (!table_) {
        dialogs_.ShowMessage(this, QStringLiteral(" Bitte zuerst die Tabelle erstellen."));
        return;
    }
    saveTable(QStringLiteral("csv"), QStringLiteral("CSV-Dateien (*.csv)"), CupCsv(*table_));
}

}  // namespace qm7

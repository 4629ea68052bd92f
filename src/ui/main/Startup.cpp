// Start-up sequence, the section buttons' and print menu's captions, qm7save.txt, close.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "ContestConfigReader.h"
#include "KFactorCatalogueReader.h"
#include "StateFiles.h"
#include "TForm1.h"
#include "Windows1252.h"

namespace qm7 {

namespace {

QString FromFileSystem(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

}  // namespace

void TForm1::FormCreate() {
    // Numbers are converted with "." everywhere: every conversion of this program is
    // locale-free by construction (TextReader, FormatFixed, TypedNumbers).
    state_.ContestFileOpen = false;
    state_.CataloguesLoaded = false;
    move(0, 0);
    state_.RefreshRequest = RefreshNothing;
    state_.NameChanged = false;
    state_.ContestFileName.clear();
    dataDirectory_ = QDir::currentPath();
    startDirectory_ = dataDirectory_;
    ReadContestConfig(state_.Config);
    ReadKFactorCatalogues(state_);

    // "QM7.$$$" names the data directory; one that cannot be read counts as missing.
    if (const std::optional<std::string> line = ReadDataDirectoryFile()) {
        dataDirectory_ = FromFileSystem(*line);
        if (!dataDirectory_.isEmpty() && QDir(dataDirectory_).exists() &&
            QDir::setCurrent(dataDirectory_)) {
            // Started from the desktop menu, the start folder holds no qm7.ini: the
            // contest folder's own serves.
            if (!QFile::exists(QDir(startDirectory_).filePath(QStringLiteral("qm7.ini"))) &&
                QFile::exists(QStringLiteral("qm7.ini"))) {
                state_.Config = TContestConfig{};
                ReadContestConfig(state_.Config);
            }
            ReadKFactorCatalogues(state_);
        }
    }
    Panel2->setText(dataDirectory_);
    Panel2->setToolTip(Panel2->text());  // the whole path, also when cut

    AllocateParticipants(state_);
    state_.ParticipantCount = 0;
    state_.CurrentNumber = 0;
    Panel3->setText(QStringLiteral("Teilnehmer %1 von %2")
                        .arg(state_.CurrentNumber)
                        .arg(state_.ParticipantCount));
    ClearParticipantView();
    resize(780, height());
    BuildControlTables();
    Read_Savefile();
    BuildSheet();
    SetupRoundButtons();
    SetupPrintMenu();
    CheckBox1->setChecked(false);
}

void TForm1::Read_Savefile() {
    const SaveState saved = ReadSaveState();
    TInput& input = state_.SheetInput;
    input.Section = saved.Section;
    input.Round = saved.Round;
    input.CompulsoryRoundsFlown = saved.CompulsoryRoundsFlown;
    input.FreeRoundsFlown = saved.FreeRoundsFlown;
    if (input.Section < 1 || input.Section > 3)
        input.Section = 1;
    if (input.Round < 1 || input.Round > 3)
        input.Round = 1;
    // The table has slots 1..50; the load of a contest limits the number further.
    state_.CurrentNumber = std::clamp(saved.CurrentNumber, 0, MaxParticipants);
    FillSheetInput(input.Section);

    // Selecting the button runs its section choice, as a click would.
    QRadioButton* const compulsory[] = {Button_pflicht1, Button_Pflicht2, Button_Pflicht3};
    QRadioButton* const free[] = {Button_Kuer1, Button_Kuer2, Button_Kuer3};
    switch (input.Section) {
        case SectionCompulsory:
            compulsory[input.Round - 1]->setChecked(true);
            break;
        case SectionFree:
            free[input.Round - 1]->setChecked(true);
            break;
        default:
            Button_Bau->setChecked(true);
            break;
    }
    SelectRoundChoice(input.CompulsoryRoundsFlown, input.FreeRoundsFlown);
}

namespace {

// A section title too long for its button is cut with "…", keeping the round number;
// the tool tip holds the whole caption.
void SetSectionCaption(QRadioButton* button, const QString& title, const QString& round) {
    QStyleOptionButton option;
    option.initFrom(button);
    const int indicator =
        button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, button) +
        button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, button);
    const QFontMetrics metrics(button->font());
    const int room = button->width() - indicator - 2 - metrics.horizontalAdvance(round);
    button->setText(metrics.elidedText(title, Qt::ElideRight, room) + round);
    button->setToolTip(title + round);
}

}  // namespace

void TForm1::SetupRoundButtons() {
    const TContestConfig& c = state_.Config;
    Button_Bau->setVisible(c.BuildEnabled >= 1);
    if (c.BuildEnabled >= 1)
        SetSectionCaption(Button_Bau, FromWindows1252(c.BuildTitle), QString());

    const auto setup = [](QRadioButton* const(&buttons)[3], int rounds, const QString& title) {
        for (int r = 1; r <= 3; ++r) {
            QRadioButton* button = buttons[r - 1];
            const bool shown = rounds >= 1 && rounds <= 3 && r <= rounds;
            button->setVisible(shown);
            if (shown) {
                SetSectionCaption(button, title,
                                  rounds == 1 ? QString() : QStringLiteral(" %1").arg(r));
            }
        }
    };
    QRadioButton* const compulsory[3] = {Button_pflicht1, Button_Pflicht2, Button_Pflicht3};
    QRadioButton* const free[3] = {Button_Kuer1, Button_Kuer2, Button_Kuer3};
    setup(compulsory, c.CompulsoryRounds, FromWindows1252(c.CompulsoryTitle));
    setup(free, c.FreeRounds, FromWindows1252(c.FreeTitle));
}

void TForm1::SetupPrintMenu() {
    const TContestConfig& c = state_.Config;
    const auto only = [](const std::string& shortName) {
        return QStringLiteral("Nur ") + FromWindows1252(shortName) + QStringLiteral("wertung");
    };
    if (c.BuildEnabled != 0) {
        NurBaubwertung1->setText(only(c.BuildShortName));
    } else {
        NurBaubwertung1->setEnabled(false);
    }
    const bool compulsory = c.CompulsoryRounds > 0;
    const bool free = c.FreeRounds > 0;
    NurFlugbewertung1->setVisible(compulsory && free);
    Pflichtwertung1->setVisible(compulsory);
    Kuerwertung1->setVisible(free);
    if (compulsory)
        Pflichtwertung1->setText(only(c.CompulsoryShortName));
    if (free)
        Kuerwertung1->setText(only(c.FreeShortName));
    if (compulsory && free) {
        NurFlugbewertung1->setText(
            QStringLiteral("Flugwertung (") + FromWindows1252(c.CompulsoryShortName) +
            QStringLiteral(" und ") + FromWindows1252(c.FreeShortName) + QStringLiteral(")"));
    }
}

void TForm1::FormClose() {
    const TInput& input = state_.SheetInput;
    // Written into whatever directory is current; a failure is skipped silently.
    WriteSaveState({input.Section, input.Round, input.CompulsoryRoundsFlown, input.FreeRoundsFlown,
                    state_.CurrentNumber});
}

}  // namespace qm7

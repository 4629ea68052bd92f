// Registration lists read from files, the participants imported into the contest file,
// and the participant list exported for the registration desk, which the import reads
// back to the same values.
#include <gtest/gtest.h>

#include <QDir>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ContestFile.h"
#include "ContestFileTestSupport.h"
#include "FullSizeContest.h"
#include "ParticipantImportFile.h"
#include "ResultExport.h"
#include "TempDir.h"

using namespace qm7;

namespace {

// Takes participant lists through the whole import path and back. The round trip exports a contest
// to CSV text, parses it, guesses the columns, plans the import into an empty contest and applies
// the plan, so that each identity field can be compared with the original. Other tests read files
// of critical size and content from a temporary folder, and run an import that also saves the
// contest file, which is then loaded into a second state. Participants sit in slots counted from
// 1, with the count naming the last used slot.
struct Identity {
    std::string name, club;
    int32_t start;
    std::string model;
    int32_t channel, noise;
};

// Texts a spreadsheet treats specially, in Windows-1252; start numbers ascending so that
// the table's order is the import's.
const std::vector<Identity> TrickyIdentities = {
    {"=SUMME(A1:A9)", "MFC \"Adler\"; Nord", std::numeric_limits<int32_t>::min(), "-Cub", -5, 0},
    {"Anna B\xE4"
     "cker",
     "", 0, "@Piper \x80", 0, std::numeric_limits<int32_t>::max()},
    {"+Hans, der Zweite",
     "FG \xDC"
     "berlingen",
     3, "Ju 52", 35, 80},
    {"Zwanzig Zeichen Name", "'=nur Text", 7, "", 40, 81},
};

std::unique_ptr<ContestState> StateWith(const std::vector<Identity>& identities) {
    auto state = contest_test::NewState(contest_test::MusterConfig());
    for (const Identity& id : identities) {
        // The count is raised before it is used as index, so the first identity lands in slot 1
        // and the count stays equal to the last filled slot.
        TParticipant& p = state->Participants[++state->ParticipantCount];
        p.Name = id.name;
        p.Club = id.club;
        p.StartNumber = id.start;
        p.Model = id.model;
        p.Channel = id.channel;
        p.Noise = id.noise;
    }
    return state;
}

void ExpectSameIdentities(const ContestState& a, const ContestState& b) {
    // A failed ASSERT leaves only this helper, not the calling test; it keeps the loop from
    // comparing slots that one of the contests does not have.
    ASSERT_EQ(a.ParticipantCount, b.ParticipantCount);
    for (int k = 1; k <= a.ParticipantCount; ++k) {
        SCOPED_TRACE(k);
        const TParticipant& p = a.Participants[k];
        const TParticipant& q = b.Participants[k];
        EXPECT_EQ(p.Name, q.Name);
        EXPECT_EQ(p.Club, q.Club);
        EXPECT_EQ(p.StartNumber, q.StartNumber);
        EXPECT_EQ(p.Model, q.Model);
        EXPECT_EQ(p.Channel, q.Channel);
        EXPECT_EQ(p.Noise, q.Noise);
    }
}

// The list exported, read back and imported into an empty contest.
std::unique_ptr<ContestState> Reimported(const ContestState& state) {
    const ImportTable table = ParseImportText(ParticipantListCsv(state));
    auto fresh = contest_test::NewState(state.Config);
    // The plan is made against a contest without participants, so no row can meet a known
    // participant and each exported row has to count as added.
    const ImportPlan plan = PlanImport(*fresh, table, GuessColumns(table), KnownParticipant::Skip);
    EXPECT_EQ(plan.added, state.ParticipantCount);
    EXPECT_EQ(plan.refused + plan.skipped, 0);
    ApplyImport(*fresh, plan);
    return fresh;
}

}  // namespace

TEST(ParticipantListCsv, HoldsEveryParticipantInTableOrderWithFormulasNeutralised) {
    const auto state = StateWith(TrickyIdentities);
    // The literals are split after an escape such as \xE4 because a following c would be read as a
    // further hex digit. In the output, the text =SUMME(A1:A9) gains an apostrophe and quotes,
    // while '=nur Text already starts with an apostrophe and stays bare. The negative numbers get
    // no apostrophe.
    EXPECT_EQ(ParticipantListCsv(*state),
              "\xEF\xBB\xBFName;Verein;Startnr.;Modell;Kanal;Ger\xC3\xA4usch\r\n"
              "\"'=SUMME(A1:A9)\";\"MFC \"\"Adler\"\"; Nord\";-2147483648;\"'-Cub\";-5;0\r\n"
              "Anna B\xC3\xA4"
              "cker;;0;\"'@Piper \xE2\x82\xAC\";0;2147483647\r\n"
              "\"'+Hans, der Zweite\";FG \xC3\x9C"
              "berlingen;3;Ju 52;35;80\r\n"
              "Zwanzig Zeichen Name;'=nur Text;7;;40;81\r\n");
    EXPECT_EQ(ParticipantListCsv(*StateWith({})),
              "\xEF\xBB\xBFName;Verein;Startnr.;Modell;Kanal;Ger\xC3\xA4usch\r\n");
}

TEST(ParticipantListCsv, ImportedAgainGivesBackTheSameValues) {
    const auto tricky = StateWith(TrickyIdentities);
    // The temporary contest returned by Reimported lives until the end of this full expression, so
    // the reference passed on stays valid during the comparison.
    ExpectSameIdentities(*Reimported(*tricky), *tricky);

    auto full = contest_test::NewState(contest_test::FullSizeConfig());
    fullsize::FillParticipants(*full);
    ExpectSameIdentities(*Reimported(*full), *full);
}

TEST(ReadImportFile, ReadsTextAndRefusesMissingLargeAndBinaryFiles) {
    TempDir dir;
    // With the 12 bytes of the header line and a line end, exactly 1 MiB.
    const std::string oneMiB(MaxImportFileBytes - 13, 'x');
    // The heading line has 12 bytes, the filler MaxImportFileBytes - 13 and the line end 1, which
    // gives exactly the limit and is accepted. With "xx" added the file is 2 bytes over and
    // refused. The UTF-16 text needs its explicit length of 10, since it holds zero bytes.
    const struct {
        const char* name;
        std::string bytes;  // nothing written when empty
        // The @ stands for the full path, known only once the temporary folder exists; an empty
        // message means that the read must succeed.
        std::string message;
        std::size_t rows;
    } cases[] = {
        {"liste.csv", "Name;Verein\r\nHans;MFC\r\n", "", 1},
        {"gross.csv", "Name;Verein\n" + oneMiB + "\n", "", 1},
        {"fehlt.csv", "", " Datei @ nicht gefunden!", 0},
        {"zu-gross.csv", "Name;Verein\n" + oneMiB + "xx\n",
         " Die Datei @ ist gr\xC3\xB6\xC3\x9F"
         "er als 1 MB und wurde nicht als Teilnehmerliste gelesen!",
         0},
        {"utf16.csv", std::string("\xFF\xFEN\0a\0m\0e\0", 10),
         " Die Datei @ ist keine Textdatei und wurde nicht gelesen! Bitte die Liste als CSV "
         "(UTF-8 oder Windows) speichern.",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.empty())
            dir.writeBytes(c.name, c.bytes);
        const std::string path = dir.filePath(c.name).toStdString();
        ImportTable table;
        // A value no reading would give, so that a refused file which still touched the table
        // shows up below.
        table.columnCount = -1;
        const FileStatus read = ReadImportFile(path, table);
        std::string message = c.message;
        if (const auto at = message.find('@'); at != std::string::npos)
            message.replace(at, 1, path);
        EXPECT_EQ(read.ok, c.message.empty());
        EXPECT_EQ(read.message, message);
        EXPECT_EQ(table.rows.size(), c.rows);
        if (!read) {
            EXPECT_EQ(table.columnCount, -1);  // left as it was
        }
    }
}

TEST(ImportParticipants, AddsTheRowsAndSavesTheContestFileOnce) {
    TempDir dir;
    auto state = contest_test::NewState(contest_test::MusterConfig());
    contest_test::FillTable(*state, 3);
    state->ContestFileName = dir.filePath("wettbewerb.dat").toStdString();
    state->ContestFileOpen = true;
    ASSERT_TRUE(SaveContestFile(*state));
    // A copy, not a reference: the import moves this participant from slot 2 to slot 3.
    const TParticipant second = state->Participants[2];

    // Start number 0 goes before the three existing participants, 2 is already taken and skipped,
    // and 9 goes last, so 3 + 2 = 5 remain.
    const ImportTable table =
        ParseImportText("Startnr.;Pilot\r\n0;Erster\r\n2;Doppelt\r\n9;Letzter\r\n");
    const ImportPlan plan = PlanImport(*state, table, GuessColumns(table), KnownParticipant::Skip);
    ASSERT_TRUE(ImportParticipants(*state, plan));

    // Loading into a second state checks what the file holds, not what is in memory.
    auto reloaded = contest_test::NewState(contest_test::MusterConfig());
    ASSERT_TRUE(LoadContestFile(*reloaded, state->ContestFileName));
    ASSERT_EQ(reloaded->ParticipantCount, 5);
    const char* names[] = {"Erster", "Teilnehmer 1", "Teilnehmer 2", "Teilnehmer 3", "Letzter"};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(reloaded->Participants[k].Name, names[k - 1]);
    EXPECT_TRUE(SameSheetEntries(reloaded->Participants[3], second));
    EXPECT_FALSE(state->TableUnsaved);
}

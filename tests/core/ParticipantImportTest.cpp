// Registration lists read from a spreadsheet's bytes: cells, separators, encodings and
// header; the columns guessed; every row checked against the contest; the rows taken
// brought into the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ParticipantImport.h"

using namespace qm7;

namespace {

using Cells = std::vector<std::string>;

// One text and the table it must parse to. The bytes are in the file's own encoding, the expected
// cells are always UTF-8.
struct ParseCase {
    const char* what;
    std::string bytes;
    char separator;
    bool utf8;
    // Empty if the first row is data; a recognised header is kept here and is missing from the
    // rows.
    Cells header;
    std::vector<Cells> rows;
    // The line of the text on which each row starts, counted from 1, with skipped lines and line
    // ends inside quotes included.
    std::vector<int32_t> lines;
};

// A contest with Anna Bäcker (MFC Adler, 3) and Bernd Müller (LSV Möwe, 7), each with a
// point that an update must keep; Bernd is selected.
std::unique_ptr<ContestState> SmallContest() {
    auto state = std::make_unique<ContestState>();
    // Must come before the slots of Participants are used below.
    AllocateParticipants(*state);
    state->Config.Build.Items = 1;
    // A default K that differs from 0, so that the update test can see it arrive in a newly added
    // participant.
    state->Config.Build.DefaultK[1] = 3;
    const auto add = [&](const char* name, const char* club, int32_t start) {
        // Slots count from 1, hence the increment before the access.
        TParticipant& p = state->Participants[++state->ParticipantCount];
        p.Name = name;
        p.Club = club;
        p.StartNumber = start;
        // Tied to the first start number (30 for Anna, 70 for Bernd), so the points still tell who
        // a participant was after an import has changed name and number.
        p.Build.Points[1][1] = 10 * start;
    };
    // The literal is split because a \x escape takes in all hex digits that follow it, and the c
    // of "cker" is one.
    add("Anna B\xE4"
        "cker",
        "MFC Adler", 3);
    add("Bernd M\xFCller", "LSV M\xF6we", 7);
    // Number and participant are set together and must name the same slot; the update test checks
    // that they still do after the table is reordered.
    state->CurrentNumber = 2;
    state->CurrentParticipant = state->Participants[2];
    return state;
}

// The whole path up to the plan: text to table, header or file order to columns, then the check of
// the rows against the contest. The state is const here, so changing the table is left to
// ApplyImport.
ImportPlan Plan(const ContestState& state, const std::string& csv, KnownParticipant known) {
    const ImportTable table = ParseImportText(csv);
    return PlanImport(state, table, GuessColumns(table), known);
}

// One list with a row of every kind, in UTF-8 with a header.
const std::string MixedList =
    "Name;Verein;Startnr.;Modell;Kanal;Ger\xC3\xA4usch\n"              // 1
    "Hans M\xC3\xBCller;MFC Musterstadt;4;Piper \xE2\x82\xAC;35;80\n"  // 2
    "Hans-Joachim M\xC3\xBCller-L\xC3\xBC"
    "denscheid;X;5;;;\n"               // 3
    "Eva;LSV;4a;;;\n"                  // 4
    ";MFC;8\n"                         // 5
    "Zo\xC3\xAB \xE6\xBC\xA2;MFC;9\n"  // 6
    "anna B\xC3\x84"
    "CKER;mfc adler;0\n"                      // 7
    "Neu;Club;7\n"                            // 8
    "HANS M\xC3\x9CLLER;MFC Musterstadt;0\n"  // 9
    "Kai; ; 99999999999 ;;;\n"                // 10
    "Kai;; +12 ;\"'=1+1\"; -3 ; \n"           // 11
    "Lena;MFC;1;M;x;4.5\n";                   // 12

// What the plan must say about one row. The existing number is the matching participant's slot, or
// 0 if the row matches nobody in the contest; problems are the messages in UTF-8, empty for a row
// without remarks.
struct RowExpectation {
    int32_t line;
    ImportAction action;
    int32_t existing;
    std::vector<std::string> problems;
};

}  // namespace

TEST(ParticipantImport, ParsesSeparatorsEncodingsQuotesHeadersAndEmptyLines) {
    const std::vector<ParseCase> cases = {
        {"semicolon, LF, header",
         "Name;Verein;Startnr.\nHans;MFC;4\n",
         ';',
         true,
         {"Name", "Verein", "Startnr."},
         {{"Hans", "MFC", "4"}},
         {2}},
        {"comma, CR LF, no header",
         "Hans,MFC,4\r\nEva,LSV,7\r\n",
         ',',
         true,
         {},
         {{"Hans", "MFC", "4"}, {"Eva", "LSV", "7"}},
         {1, 2}},
        {"tab, CR only",
         "Pilot\tClub\rHans\tMFC\rEva\tLSV",
         '\t',
         true,
         {"Pilot", "Club"},
         {{"Hans", "MFC"}, {"Eva", "LSV"}},
         {2, 3}},
        {"UTF-8 with byte-order mark",
         "\xEF\xBB\xBFName;Verein\r\nJ\xC3\xB6rg;S\xC3\xBC"
         "d\r\n",
         ';',
         true,
         {"Name", "Verein"},
         {{"J\xC3\xB6rg",
           "S\xC3\xBC"
           "d"}},
         {2}},
        {"Windows-1252 with umlauts",
         "Name;Verein\r\nJ\xF6rg;S\xFC"
         "d \x80\r\n",
         ';',
         false,
         {"Name", "Verein"},
         {{"J\xC3\xB6rg",
           "S\xC3\xBC"
           "d \xE2\x82\xAC"}},
         {2}},
        {"quoted separators and doubled quotes, comma list",
         "\"Roth, Eva\",\"LSV \"\"Nord\"\"\",7\n\"Gro\xC3\x9F, Dieter\",FG,12\n",
         ',',
         true,
         {},
         {{"Roth, Eva", "LSV \"Nord\"", "7"}, {"Gro\xC3\x9F, Dieter", "FG", "12"}},
         {1, 2}},
        {"line ends inside quotes count as lines",
         "\"A\r\nB\";x\n \"C\rD\" ;y\nE;z\n",
         ';',
         true,
         {},
         {{"A\nB", "x"}, {"C\nD", "y"}, {"E", "z"}},
         {1, 3, 5}},
        {"empty lines and separator-only lines skipped, blanks trimmed",
         "\n\n Hans ; MFC \n\n;;\nEva;LSV\n",
         ';',
         true,
         {},
         {{"Hans", "MFC"}, {"Eva", "LSV"}},
         {3, 6}},
        {"a first row with a number is data",
         "Name;Verein;3\nEva;LSV;7\n",
         ';',
         true,
         {},
         {{"Name", "Verein", "3"}, {"Eva", "LSV", "7"}},
         {1, 2}},
        {"a first row naming no field is data",
         "Vorname;Ort\nEva;Bonn\n",
         ';',
         true,
         {},
         {{"Vorname", "Ort"}, {"Eva", "Bonn"}},
         {1, 2}},
        {"a quoted guarded formula as typed, an unquoted apostrophe kept",
         "\"'=1+1\";\"'-x\";'@y;\"'a\"\n",
         ';',
         true,
         {},
         {{"=1+1", "-x", "'@y", "'a"}},
         {1}},
        {"one column", "Hans\nEva\n", ';', true, {}, {{"Hans"}, {"Eva"}}, {1, 2}},
        {"the separator most rows agree on",
         "Name;Verein\nM\xC3\xBCller, Hans;MFC\nRoth, Eva;LSV\n",
         ';',
         true,
         {"Name", "Verein"},
         {{"M\xC3\xBCller, Hans", "MFC"}, {"Roth, Eva", "LSV"}},
         {2, 3}},
        {"unterminated quote keeps the rest",
         "Hans;\"MFC\nEva",
         ';',
         true,
         {},
         {{"Hans", "MFC\nEva"}},
         {1}},
        {"nothing", "", ';', true, {}, {}, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportTable table = ParseImportText(c.bytes);
        EXPECT_EQ(table.separator, c.separator);
        EXPECT_EQ(table.utf8, c.utf8);
        EXPECT_EQ(table.header, c.header);
        std::vector<Cells> rows;
        std::vector<int32_t> lines;
        // Starts with the header's width, because columnCount covers the header as well as the
        // rows and either may be the wider one.
        std::size_t widest = c.header.size();
        for (const ImportTable::Row& row : table.rows) {
            rows.push_back(row.cells);
            lines.push_back(row.line);
            widest = std::max(widest, row.cells.size());
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(table.columnCount, static_cast<int32_t>(widest));
    }
}

TEST(ParticipantImport, ColumnsAreGuessedFromTheHeaderOrTakenInFileOrder) {
    using C = ImportColumn;
    // Header names match regardless of case, umlauts included, and of blanks, hyphens and dots:
    // "Start-Nr", "start nr." and "Startnr." are the same field. A field goes to the first column
    // naming it, so the second "NAME" stays unused. With a header, unnamed columns are unused too,
    // as in "Name" above "Hans;MFC;4"; the file order applies just to lists without one, where
    // columns after the sixth are unused.
    const struct {
        std::string bytes;
        std::vector<ImportColumn> columns;
    } cases[] = {
        {"Pilot;Club;Start-Nr;Frequenz;L\xC3\xA4rm;Modell\n",
         {C::Name, C::Club, C::StartNumber, C::Channel, C::Noise, C::Model}},
        {"Name;Verein;Bemerkung;Startnummer;NAME;Modell\n",
         {C::Name, C::Club, C::Unused, C::StartNumber, C::Unused, C::Model}},
        {"GER\xC3\x84USCH;start nr.;Kanal\n", {C::Noise, C::StartNumber, C::Channel}},
        {"Name;Verein;Startnr.;Modell;Kanal;Ger\xC3\xA4usch\n",
         {C::Name, C::Club, C::StartNumber, C::Model, C::Channel, C::Noise}},
        {"Name\nHans;MFC;4\n", {C::Name, C::Unused, C::Unused}},
        {"Hans;MFC;4;Piper;35;80;x;y\n",
         {C::Name, C::Club, C::StartNumber, C::Model, C::Channel, C::Noise, C::Unused, C::Unused}},
        {"Hans;MFC\n", {C::Name, C::Club}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(GuessColumns(ParseImportText(c.bytes)), c.columns);
    }
}

TEST(ParticipantImport, EveryRowIsTakenSkippedOrRefusedWithItsReason) {
    const auto state = SmallContest();
    const ImportPlan plan = Plan(*state, MixedList, KnownParticipant::Skip);
    const std::vector<RowExpectation> expected = {
        {2, ImportAction::Add, 0, {}},
        {3,
         ImportAction::Add,
         0,
         {"Name zu lang, gespeichert als \xE2\x80\x9EHans-Joachim M\xC3\xBCller-\xE2\x80\x9C"}},
        {4,
         ImportAction::Refuse,
         0,
         {"Startnr. \xE2\x80\x9E"
          "4a\xE2\x80\x9C ist keine ganze Zahl"}},
        {5, ImportAction::Refuse, 0, {"Name fehlt"}},
        {6,
         ImportAction::Refuse,
         0,
         {"Name: das Zeichen \xE2\x80\x9E\xE6\xBC\xA2\xE2\x80\x9C kann nicht gespeichert werden "
          "(nicht in Windows-1252)"}},
        {7, ImportAction::Skip, 1, {"schon im Wettbewerb (Startnr. 3)"}},
        {8, ImportAction::Skip, 2, {"schon im Wettbewerb (Startnr. 7)"}},
        {9, ImportAction::Skip, 0, {"wiederholt Zeile 2"}},
        {10,
         ImportAction::Refuse,
         0,
         {"Startnr. \xE2\x80\x9E"
          "99999999999\xE2\x80\x9C liegt au\xC3\x9F"
          "erhalb des Zahlenbereichs"}},
        {11, ImportAction::Add, 0, {}},
        {12,
         ImportAction::Refuse,
         0,
         {"Kanal \xE2\x80\x9Ex\xE2\x80\x9C ist keine ganze Zahl",
          "Ger\xC3\xA4usch \xE2\x80\x9E"
          "4.5\xE2\x80\x9C ist keine ganze Zahl"}},
    };
    // Asserted since the loop indexes both lists by the same k.
    ASSERT_EQ(plan.rows.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(expected[k].line);
        EXPECT_EQ(plan.rows[k].line, expected[k].line);
        EXPECT_EQ(plan.rows[k].action, expected[k].action);
        EXPECT_EQ(plan.rows[k].existing, expected[k].existing);
        EXPECT_EQ(plan.rows[k].problems, expected[k].problems);
    }
    EXPECT_EQ(plan.added, 3);
    EXPECT_EQ(plan.updated, 0);
    EXPECT_EQ(plan.skipped, 3);
    EXPECT_EQ(plan.refused, 5);

    // The fields as stored: Windows-1252, cut, numbers with blanks and signs, empty 0, and
    // a guarded formula as typed.
    const TParticipant& hans = plan.rows[0].participant;
    EXPECT_EQ(hans.Name, "Hans M\xFCller");
    EXPECT_EQ(hans.Club, "MFC Musterstadt");
    EXPECT_EQ(hans.StartNumber, 4);
    EXPECT_EQ(hans.Model, "Piper \x80");
    EXPECT_EQ(hans.Channel, 35);
    EXPECT_EQ(hans.Noise, 80);
    // Twenty characters remain. They are counted in Windows-1252, where \xFC is one byte; in UTF-8
    // the same text takes 21.
    EXPECT_EQ(plan.rows[1].participant.Name, "Hans-Joachim M\xFCller-");
    const TParticipant& kai = plan.rows[9].participant;
    EXPECT_EQ(kai.Club, "");
    EXPECT_EQ(kai.StartNumber, 12);
    EXPECT_EQ(kai.Model, "=1+1");
    EXPECT_EQ(kai.Channel, -3);
    EXPECT_EQ(kai.Noise, 0);
}

TEST(ParticipantImport, UpdatedParticipantsKeepTheirPointsAndTheTableIsOrdered) {
    auto state = SmallContest();
    const ImportPlan plan = Plan(*state, MixedList, KnownParticipant::Update);
    EXPECT_EQ(plan.rows[5].action, ImportAction::Update);
    EXPECT_EQ(plan.rows[5].existing, 1);
    EXPECT_EQ(plan.rows[6].action, ImportAction::Update);
    EXPECT_EQ(plan.rows[6].existing, 2);
    EXPECT_EQ(plan.rows[7].action, ImportAction::Skip);  // repeats row 2
    EXPECT_EQ(plan.updated, 2);

    // The plan is carried out on the same state it was made from, since its existing numbers are
    // slots of that state.
    ApplyImport(*state, plan);
    // Two participants were there and three are added; the updates take no new slot.
    ASSERT_EQ(state->ParticipantCount, 5);
    // Ordered by start number. An update replaces the start number even by 0, so Anna goes from 3
    // to 0 and comes first; Bernd is now "Neu" but keeps his 7, which puts him behind the added 4
    // and 5.
    const std::vector<std::pair<std::string, int32_t>> expected = {
        {"anna B\xC4"
         "CKER",
         0},
        {"Hans M\xFCller", 4},
        {"Hans-Joachim M\xFCller-", 5},
        {"Neu", 7},
        {"Kai", 12},
    };
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(state->Participants[k].Name, expected[k - 1].first);
        EXPECT_EQ(state->Participants[k].StartNumber, expected[k - 1].second);
    }
    // The club is taken over as the list writes it, although it matched while ignoring case.
    EXPECT_EQ(state->Participants[1].Club, "mfc adler");
    EXPECT_EQ(state->Participants[1].Build.Points[1][1], 30);  // Anna's point stays
    EXPECT_EQ(state->Participants[4].Build.Points[1][1], 70);  // so does Bernd's
    // A new participant starts as the participant dialog makes one: no points, default K.
    EXPECT_EQ(state->Participants[2].Build.Points[1][1], 0);
    // The 3 is DefaultK[1] from SmallContest.
    EXPECT_EQ(state->Participants[2].Build.KIndex[1], 3);
    // The selected participant (Bernd, now "Neu") stays selected in its new slot.
    EXPECT_EQ(state->CurrentNumber, 4);
    // Compares the whole participant, so that the selection cannot carry the new number with the
    // old data.
    EXPECT_EQ(state->CurrentParticipant, state->Participants[4]);
}

TEST(ParticipantImport, RowsBeyondTheFreePlacesAreRefused) {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    // Ten places are taken, with start numbers 101 to 110 that lie above all those of the list and
    // so cannot match any of its rows.
    for (int k = 1; k <= 10; ++k) {
        state->Participants[k].Name = "Alt " + std::to_string(k);
        state->Participants[k].StartNumber = 100 + k;
    }
    state->ParticipantCount = 10;
    std::string list;
    // Written from 55 down to 1, so the 40 free places go to 55 to 16 by file order and not to the
    // lowest start numbers. There is no header: a first row with a number is data, and the columns
    // follow the file order.
    for (int k = 55; k >= 1; --k)
        list += "Neu " + std::to_string(k) + ";MFC;" + std::to_string(k) + "\r\n";

    const ImportPlan plan = Plan(*state, list, KnownParticipant::Skip);
    EXPECT_EQ(plan.added, 40);
    EXPECT_EQ(plan.refused, 15);
    // The first 40 rows fill the contest from 10 to 50; from index 40 on there is no room.
    for (std::size_t k = 40; k < plan.rows.size(); ++k) {
        EXPECT_EQ(plan.rows[k].action, ImportAction::Refuse);
        EXPECT_EQ(plan.rows[k].problems, std::vector<std::string>{"kein Platz mehr frei (h\xC3\xB6"
                                                                  "chstens 50 Teilnehmer)"});
    }

    ApplyImport(*state, plan);
    // Asserted before the loop reads all slots up to the maximum.
    ASSERT_EQ(state->ParticipantCount, MaxParticipants);
    // By start number: the new 16..55, then the old 101..110; nobody was selected, so the
    // first is.
    for (int k = 1; k <= MaxParticipants; ++k)
        EXPECT_EQ(state->Participants[k].StartNumber, k <= 40 ? 15 + k : 60 + k);
    EXPECT_EQ(state->CurrentNumber, 1);
    EXPECT_EQ(state->CurrentParticipant.Name, "Neu 16");
}

TEST(ParticipantImport, ColumnListOfTheCommandLine) {
    using C = ImportColumn;
    // Blanks around a word are ignored, and "-" leaves a column unused and may be repeated, while
    // a field may not. The German header word "verein" is no keyword here. An empty list and a
    // trailing comma are refused, as both leave a column without a word.
    const struct {
        const char* list;
        bool ok;
        std::vector<ImportColumn> columns;
    } cases[] = {
        {"name,club,start,model,channel,noise",
         true,
         {C::Name, C::Club, C::StartNumber, C::Model, C::Channel, C::Noise}},
        {" start , - ,name,-", true, {C::StartNumber, C::Unused, C::Name, C::Unused}},
        {"name,name", false, {}},
        {"name,verein", false, {}},
        {"", false, {}},
        {"name,", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // Filled beforehand to show both outcomes: a successful parse replaces the old content
        // instead of appending to it, and a refused list leaves it untouched.
        std::vector<ImportColumn> columns = {C::Noise};
        EXPECT_EQ(ParseColumnList(c.list, columns), c.ok);
        EXPECT_EQ(columns, c.ok ? c.columns : std::vector<ImportColumn>{C::Noise});
    }
}

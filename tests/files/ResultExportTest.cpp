// The published results: the HTML page read back with a strict XML parser (and checked
// with an HTML parser), the CSV files read back with a CSV reader; both hold the
// rankings' placings (ties included), names and values, whatever the names contain.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <memory>
#include <string>
#include <vector>

#include "ResultExport.h"
#include "TempDir.h"

using namespace qm7;

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// Every character the formats treat specially, in a name, a club and a model.
constexpr const char* TrickyName = "<b>&\"M\xFCller;\"";

// The placings are typed in by hand along with the values. The tests therefore check how the
// export orders and prints given placings, not how they are calculated.
struct Entry {
    const char* name;
    const char* club;
    const char* model;
    double build, compulsory, free;
    int32_t buildPlace, compulsoryPlace, freePlace, flightPlace, overallPlace;
};

// Overall 80, 90, 80, 70: placings 2, 1, 2, 4. Compulsory 30, 40, 25, 40: 3, 1, 4, 1.
// Flight 60, 77.75, 50, 60: 2, 1, 4, 2.
const Entry Entries[] = {
    {TrickyName,
     "Verein \"Nord\"; S\xFC"
     "d",
     "P-51 <Mustang>", 20, 30, 30, 2, 3, 2, 2, 2},
    {"Anna B\xE4"
     "cker",
     "MFC H\xFC"
     "lben",
     "Piper J-3", 12.25, 40, 37.75, 3, 1, 1, 1, 1},
    {"Bernd", " FSV Nord ", "Cub 1,5 \x80", 30, 25, 25, 1, 4, 3, 4, 2},
    {"Carla", "", "Ju 52", 10, 40, 20, 4, 1, 4, 2, 4},
};

std::unique_ptr<ContestState> MakeState(bool withParticipants = true) {
    auto state = std::make_unique<ContestState>();
    TContestConfig& c = state->Config;
    // The places and totals are set directly, without any scores for these rounds; the short names
    // below turn up again in the expected titles and column headings.
    c.Build.Rounds = 1;
    c.Compulsory.Rounds = 2;
    c.Free.Rounds = 1;
    c.Build.ShortName = "Bau";
    c.Compulsory.ShortName = "Pflicht";
    c.Free.ShortName = "K\xFCr";
    // Only "demo" of this path is expected in file names, title and date line; the folder and the
    // extension must not appear there.
    state->ContestFileName = "/daten/demo.dat";
    if (!withParticipants)
        return state;
    for (const Entry& e : Entries) {
        // Slots count from 1, so the entries take slots 1 to 4 in the order of the table above.
        // That order decides between equal placings in the lists.
        TParticipant& p = state->Participants[++state->ParticipantCount];
        p.Name = e.name;
        p.Club = e.club;
        p.Model = e.model;
        p.Build.Result = e.build;
        p.CompulsoryTotal = e.compulsory;
        p.FreeTotal = e.free;
        // The totals are derived from the parts: for Anna 40 + 37.75 = 77.75, and with 12.25 for
        // the build 90.
        p.FlightTotal = e.compulsory + e.free;
        p.OverallTotal = e.build + p.FlightTotal;
        p.BuildPlace = e.buildPlace;
        p.CompulsoryPlace = e.compulsoryPlace;
        p.FreePlace = e.freePlace;
        p.FlightPlace = e.flightPlace;
        p.OverallPlace = e.overallPlace;
    }
    return state;
}

// The cells as typed, in UTF-8.
const std::string Tricky = "<b>&\"Müller;\"";
// These rows are the UTF-8 counterparts of the Windows-1252 entries, so a comparison with them
// also checks the conversion, for example byte 0x80 to the euro sign. The spaces around "FSV Nord"
// have to survive.
const Row Mueller = {Tricky, "Verein \"Nord\"; Süd", "P-51 <Mustang>"};
const Row Anna = {"Anna Bäcker", "MFC Hülben", "Piper J-3"};
const Row Bernd = {"Bernd", " FSV Nord ", "Cub 1,5 €"};
const Row Carla = {"Carla", "", "Ju 52"};

// Joins the cells in the column order of both outputs: place, name, club, model, then the values
// of the list. The place comes as finished text because the two outputs write it differently.
Row Cells(const std::string& place, const Row& who, const Row& values) {
    Row row = {place};
    row.insert(row.end(), who.begin(), who.end());
    row.insert(row.end(), values.begin(), values.end());
    return row;
}

// What one ranking must show, described once and used for the page as well as for the CSV files.
struct ExpectedTable {
    RankingKind kind;
    std::string id;
    std::string title;
    Row headings;
    // place, who, values; the place is written "2." in the page and "2" in the CSV file
    std::vector<std::tuple<int, Row, Row>> rows;
};

// The order of the lists matters: the tests match them by index with the page's tables, its links
// and the CSV files. Equal placings follow the slot order, so Mueller in slot 1 stands before
// Bernd in slot 3. Values are rounded to one decimal with halves going up: 12.25, which binary
// holds exactly, must become 12,3 and not 12,2.
std::vector<ExpectedTable> ExpectedTables() {
    const Row common = {"Platz", "Name", "Verein", "Modell"};
    // Starts each heading row from a fresh copy of the four common columns, so the lists cannot
    // affect each other.
    const auto headings = [&](Row values) {
        Row row = common;
        row.insert(row.end(), values.begin(), values.end());
        return row;
    };
    return {
        {RankingKind::Overall,
         "gesamt",
         "Gesamtergebnis ( Bau, Pflicht, Kür )",
         headings({"Gesamt", "Bau", "Flug"}),
         {{1, Anna, {"90,0", "12,3", "77,8"}},
          {2, Mueller, {"80,0", "20,0", "60,0"}},
          {2, Bernd, {"80,0", "30,0", "50,0"}},
          {4, Carla, {"70,0", "10,0", "60,0"}}}},
        {RankingKind::Build,
         "bau",
         "Ergebnis Bau",
         headings({"Bau"}),
         {{1, Bernd, {"30,0"}}, {2, Mueller, {"20,0"}}, {3, Anna, {"12,3"}}, {4, Carla, {"10,0"}}}},
        {RankingKind::Compulsory,
         "pflicht",
         "Ergebnis Pflicht",
         headings({"Pflicht"}),
         {{1, Anna, {"40,0"}}, {1, Carla, {"40,0"}}, {3, Mueller, {"30,0"}}, {4, Bernd, {"25,0"}}}},
        {RankingKind::Free,
         "kuer",
         "Ergebnis Kür",
         headings({"Kür"}),
         {{1, Anna, {"37,8"}}, {2, Mueller, {"30,0"}}, {3, Bernd, {"25,0"}}, {4, Carla, {"20,0"}}}},
        {RankingKind::Flight,
         "flug",
         "Ergebnis Pflicht und Kür",
         headings({"Pflicht, Kür"}),
         {{1, Anna, {"77,8"}}, {2, Mueller, {"60,0"}}, {2, Carla, {"60,0"}}, {4, Bernd, {"50,0"}}}},
    };
}

// ---- reading the page back --------------------------------------------------------

struct HtmlTable {
    std::string id;
    std::string caption;
    Rows rows;  // the heading row first
};

// The facts ReadPage gathers from one page. After a parser error the other members hold only what
// was read up to that point, so the tests check the error first.
struct HtmlPage {
    std::string error;  // the parser's complaint; empty when the page is well-formed
    std::string lang;
    std::string title;
    std::string heading;
    std::string stand;
    std::vector<HtmlTable> tables;
    std::vector<std::string> links;     // every href
    std::vector<std::string> external;  // elements or attributes that load another file
    bool printStyle = false;
};

// Joins the text of the element and of everything nested in it and leaves the reader at the
// element's end tag. The loop in ReadPage therefore never meets the nested elements as start
// elements of their own.
std::string Text(QXmlStreamReader& xml) {
    return xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
}

HtmlPage ReadPage(const std::string& bytes) {
    HtmlPage page;
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    // atEnd also becomes true after a parser error, so a malformed page ends the loop instead of
    // repeating it; the error is picked up after the loop.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        // Checked for each start element the loop meets, whatever its name, since a src attribute
        // makes a page depend on another file.
        if (attributes.hasAttribute("src"))
            page.external.push_back("src");
        if (name == "link" || name == "script" || name == "img" || name == "iframe")
            page.external.push_back(name.toStdString());
        if (name == "html") {
            page.lang = attributes.value("lang").toString().toStdString();
        } else if (name == "title") {
            page.title = Text(xml);
        } else if (name == "style") {
            // Without IncludeChildElements, an element inside the style sheet is a parser error
            // and so makes the page fail.
            page.printStyle = xml.readElementText().contains("@media print");
        } else if (name == "h1") {
            page.heading = Text(xml);
        } else if (name == "p" && attributes.value("class") == u"stand") {
            page.stand = Text(xml);
        } else if (name == "a") {
            // Only the attribute is taken and the content is left unread, so the loop goes on into
            // the link's text.
            page.links.push_back(attributes.value("href").toString().toStdString());
        } else if (name == "table") {
            // A table starts without caption and rows. Captions, rows and cells that follow are
            // added to the last table begun, which is why those branches first check that there is
            // one.
            page.tables.push_back({attributes.value("id").toString().toStdString(), {}, {}});
        } else if (name == "caption" && !page.tables.empty()) {
            page.tables.back().caption = Text(xml);
        } else if (name == "tr" && !page.tables.empty()) {
            // Opens an empty row; the th and td cells that follow are appended to it, so heading
            // cells and data cells are treated alike.
            page.tables.back().rows.emplace_back();
        } else if ((name == "th" || name == "td") && !page.tables.empty() &&
                   !page.tables.back().rows.empty()) {
            page.tables.back().rows.back().push_back(Text(xml));
        }
    }
    // The line number is added because the parser's text alone does not tell where in the page the
    // fault lies.
    if (xml.hasError())
        page.error =
            xml.errorString().toStdString() + " in line " + std::to_string(xml.lineNumber());
    return page;
}

// ---- reading a CSV file back ------------------------------------------------------

// Semicolon-separated fields, quoted fields with doubled quotes, CR LF line ends.
Rows ReadCsv(const std::string& text) {
    Rows rows;
    Row row;
    std::string field;
    bool quoted = false;
    // Goes through the text byte by byte. This works for UTF-8 because the quote, the semicolon
    // and the line ends never occur inside a multi-byte character.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The doubled quote has to be tested before the single one, or the first of the two
            // would close the field. Inside quotes a""b gives a"b, and the extra step skips the
            // second quote. Semicolons and line breaks in quotes fall through to the last branch
            // and stay text.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            row.push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // The last field of a record has no semicolon after it, so the line end has to store
            // it before the row is stored. Only CR and LF together end a record; outside quotes
            // either of them alone is kept as text.
            row.push_back(field);
            rows.push_back(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Leftover content means that the last record had no CR LF. The marker row makes the
    // comparison with the expected rows fail instead of dropping the rest silently.
    if (!field.empty() || !row.empty())
        rows.push_back({"unterminated line"});
    return rows;
}

// The marker text keeps a file that cannot be opened apart from one that is empty.
std::string ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

const std::string Bom = "\xEF\xBB\xBF";

}  // namespace

TEST(ResultExport, EscapingKeepsEveryTextAsTyped) {
    struct Case {
        const char* text;
        const char* html;
        const char* csv;
    };
    // For the page each forbidden control character becomes one U+FFFD, so CR LF gives two, and so
    // do DEL and the two-byte U+0081 together; a tab stays. The CSV form keeps all characters and
    // only adds quotes, here for quotes and semicolons, line breaks and outer spaces. A comma
    // needs none, as the separator is the semicolon.
    const Case cases[] = {
        {"<b>&\"Müller;\"", "&lt;b&gt;&amp;&quot;Müller;&quot;", "\"<b>&\"\"Müller;\"\"\""},
        {"O'Brien", "O&#39;Brien", "O'Brien"},
        {"Cub 1,5 €", "Cub 1,5 €", "Cub 1,5 €"},
        {" Nord ", " Nord ", "\" Nord \""},
        {"a\r\nb",
         "a\xEF\xBF\xBD\xEF\xBF\xBD"
         "b",
         "\"a\r\nb\""},
        // Control characters no page may hold: C0, DEL and C1 (U+0081 from byte 0x81).
        {"x\ty\x7F\xC2\x81z", "x\xEF\xBF\xBDy\xEF\xBF\xBD\xEF\xBF\xBDz", "x\ty\x7F\xC2\x81z"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HtmlEscaped(c.text), c.html) << c.text;
        EXPECT_EQ(CsvField(c.text), c.csv) << c.text;
    }
    EXPECT_EQ(GermanDecimal(123.45), "123,5");
    // A small negative value that rounds to zero must lose its minus sign, and the next value must
    // get no thousands separator.
    EXPECT_EQ(GermanDecimal(-0.04), "0,0");
    EXPECT_EQ(GermanDecimal(1234.0), "1234,0");
}

TEST(ResultExport, PageIsWellFormedAndHoldsEveryListsCells) {
    const auto state = MakeState();
    // The first flag asks for the page and the second for the CSV files, so exactly one file is
    // expected here.
    const std::vector<PublishedFile> files =
        MakePublishedFiles(*state, QStringLiteral("08.06.2024 14:05:09"), {true, false});
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].fileName, QStringLiteral("demo - Ergebnisse.html"));
    const HtmlPage page = ReadPage(files[0].bytes);
    // Stops the test on a malformed page, since the members read after the error would be missing
    // and only add misleading failures.
    ASSERT_EQ(page.error, "");
    EXPECT_EQ(page.lang, "de");
    EXPECT_EQ(page.title, "Ergebnisse demo");
    EXPECT_EQ(page.heading, "Semi Scale Wettbewerb QM7-B der HVRB");
    EXPECT_EQ(page.stand, "Wettbewerb demo, Stand 08.06.2024 14:05:09");
    EXPECT_TRUE(page.printStyle);
    EXPECT_EQ(page.external, std::vector<std::string>{});
    EXPECT_NE(files[0].bytes.find("<meta charset=\"utf-8\" />"), std::string::npos);

    const std::vector<ExpectedTable> expected = ExpectedTables();
    ASSERT_EQ(page.tables.size(), expected.size());
    for (std::size_t t = 0; t < expected.size(); ++t) {
        const ExpectedTable& e = expected[t];
        const HtmlTable& table = page.tables[t];
        EXPECT_EQ(table.id, e.id);
        // The links at the head of the page lead to the tables by their ids, in the same order as
        // the tables.
        EXPECT_EQ(page.links[t], "#" + e.id);
        EXPECT_EQ(table.caption, e.title);
        // ReadPage stores the heading row as row 0, so the expected rows begin with it too.
        Rows rows = {e.headings};
        for (const auto& [place, who, values] : e.rows)
            rows.push_back(Cells(std::to_string(place) + ".", who, values));
        EXPECT_EQ(table.rows, rows) << e.id;
    }
}

TEST(ResultExport, PageParsesWithAnHtmlParser) {
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    TempDir dir;
    // The contest without participants is checked as well, because its tables have a different
    // form with a single notice cell. The second round writes over the first one's file of the
    // same name.
    for (const bool withParticipants : {true, false}) {
        const auto state = MakeState(withParticipants);
        const std::vector<PublishedFile> files =
            MakePublishedFiles(*state, QStringLiteral("08.06.2024 14:05:09"), {true, false});
        ASSERT_TRUE(WritePublishedFiles(files, dir.path()));
        QProcess process;
        process.start(xmllint, {"--html", "--noout", dir.filePath(files[0].fileName)});
        ASSERT_TRUE(process.waitForFinished(60000));
        // Both the exit code and the error output are checked, so that a complaint counts even if
        // the program ends with 0.
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    }
}

TEST(ResultExport, CsvFilesReadBackToTheSameCells) {
    const auto state = MakeState();
    const std::vector<PublishedFile> files =
        MakePublishedFiles(*state, QStringLiteral("08.06.2024 14:05:09"), {false, true});
    const std::vector<ExpectedTable> expected = ExpectedTables();
    // In the order of ExpectedTables, because names, files and lists are matched by index.
    const char* names[] = {"demo - Gesamtergebnis.csv", "demo - Baubewertung.csv",
                           "demo - Pflichtwertung.csv", "demo - Kürwertung.csv",
                           "demo - Gesamtflugwertung.csv"};
    ASSERT_EQ(files.size(), expected.size());
    for (std::size_t t = 0; t < expected.size(); ++t) {
        EXPECT_EQ(files[t].fileName, QString::fromUtf8(names[t]));
        const std::string& bytes = files[t].bytes;
        // Has to stop the test: on fewer than three bytes the substr(3) below would throw.
        ASSERT_EQ(bytes.substr(0, 3), Bom);
        Rows rows = {expected[t].headings};
        for (const auto& [place, who, values] : expected[t].rows)
            rows.push_back(Cells(std::to_string(place), who, values));
        EXPECT_EQ(ReadCsv(bytes.substr(3)), rows) << names[t];
    }
    // Each line, the quoted ones too, is one record ending in CR LF.
    EXPECT_NE(files[0].bytes.find("\r\n2;\"<b>&\"\"Müller;\"\"\";\"Verein \"\"Nord\"\"; Süd\";"
                                  "P-51 <Mustang>;80,0;20,0;60,0\r\n"),
              std::string::npos);
}

// A name, club or model that a spreadsheet would run as a formula (beginning with =, +,
// -, @, a tab or a carriage return) gets a leading apostrophe inside its quotes and shows
// as typed; numbers stay numbers, a negative one too.
TEST(ResultExport, FormulaLikeTextsShowAsTypedAndNumbersStayNumbers) {
    // Gives the configuration and the contest name without participants, so that only the entries
    // below appear in the lists.
    const auto state = MakeState(false);
    const struct {
        const char* name;
        const char* club;
        const char* model;
        double build;
    } entries[] = {
        {"=1+2", "@SUM(A1:A9)", "-5", 30},
        {"+cmd|' /C calc'!A0", "-Nord", "Cub", 20},
        {"\t=1", "\r=2", "@", 10},
        {"Anna", "MFC = Adler", "P-51", -3.5},
    };
    for (const auto& e : entries) {
        TParticipant& p = state->Participants[++state->ParticipantCount];
        p.Name = e.name;
        p.Club = e.club;
        p.Model = e.model;
        p.Build.Result = e.build;
        // The count was raised just before, so the placings are 1 to 4 and the list keeps the
        // order of the entries.
        p.BuildPlace = state->ParticipantCount;
    }
    const std::vector<PublishedFile> files =
        MakePublishedFiles(*state, QStringLiteral("heute"), {false, true});
    // Index 1 is the build list, the only one this test fills with values and placings.
    ASSERT_EQ(files[1].fileName, QStringLiteral("demo - Baubewertung.csv"));
    const std::string& bytes = files[1].bytes;
    // ReadCsv removes the quotes but not the apostrophe, which is why the apostrophe is part of
    // the expected cells. An equals sign or a minus further inside, as in "MFC = Adler" and
    // "P-51", changes nothing.
    EXPECT_EQ(ReadCsv(bytes.substr(3)), (Rows{{"Platz", "Name", "Verein", "Modell", "Bau"},
                                              {"1", "'=1+2", "'@SUM(A1:A9)", "'-5", "30,0"},
                                              {"2", "'+cmd|' /C calc'!A0", "'-Nord", "Cub", "20,0"},
                                              {"3", "'\t=1", "'\r=2", "'@", "10,0"},
                                              {"4", "Anna", "MFC = Adler", "P-51", "-3,5"}}));
    // The quotes are lost in ReadCsv, so their presence can only be checked in the raw bytes.
    EXPECT_NE(bytes.find("\r\n1;\"'=1+2\";\"'@SUM(A1:A9)\";\"'-5\";30,0\r\n"), std::string::npos)
        << bytes;
    // The value -3,5 begins with a minus but must carry neither apostrophe nor quotes, or a
    // spreadsheet would take it for text.
    EXPECT_NE(bytes.find("\r\n4;Anna;MFC = Adler;P-51;-3,5\r\n"), std::string::npos) << bytes;
}

TEST(ResultExport, EmptyContestGivesHeadingsOnly) {
    const auto state = MakeState(false);
    // Without a contest file name the prefix "demo - " disappears from the file names, and the
    // contest's name from the date line.
    state->ContestFileName.clear();
    const std::vector<PublishedFile> files = MakePublishedFiles(*state, QStringLiteral("heute"));
    // Without a selection both kinds are made: the page first and then the five CSV files.
    ASSERT_EQ(files.size(), 6u);
    EXPECT_EQ(files[0].fileName, QStringLiteral("Ergebnisse.html"));
    EXPECT_EQ(files[1].fileName, QStringLiteral("Gesamtergebnis.csv"));
    const HtmlPage page = ReadPage(files[0].bytes);
    ASSERT_EQ(page.error, "");
    EXPECT_EQ(page.stand, "Stand heute");
    ASSERT_EQ(page.tables.size(), 5u);
    // On the page an empty list gets one row with a single notice cell, whereas the CSV file below
    // ends after its headings.
    EXPECT_EQ(page.tables[0].rows,
              (Rows{{"Platz", "Name", "Verein", "Modell", "Gesamt", "Bau", "Flug"},
                    {"keine Teilnehmer"}}));
    EXPECT_EQ(files[1].bytes, Bom + "Platz;Name;Verein;Modell;Gesamt;Bau;Flug\r\n");
}

TEST(ResultExport, WritingReplacesOldFilesAndReportsWhatFails) {
    TempDir dir;
    const auto state = MakeState();
    const std::vector<PublishedFile> files = MakePublishedFiles(*state, QStringLiteral("heute"));
    // Old content under one of the names, which the comparison below must no longer find.
    dir.writeBytes("demo - Gesamtergebnis.csv", "alt");
    ASSERT_TRUE(WritePublishedFiles(files, dir.path()));
    for (const PublishedFile& file : files)
        EXPECT_EQ(ReadBytes(dir.filePath(file.fileName)), file.bytes);
    // Six files were asked for, so a seventh would be a leftover of the writing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 6);

    // The target folder is not created when it is missing; the call fails and the message names
    // the folder.
    const FileStatus missing = WritePublishedFiles(files, dir.filePath("fehlt"));
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.message,
              " Verzeichnis " + dir.filePath("fehlt").toStdString() + " nicht gefunden!");

    // A folder standing where a file is to go: that file fails, with its name.
    TempDir blocked;
    ASSERT_TRUE(QDir(blocked.path()).mkdir("demo - Baubewertung.csv"));
    const FileStatus failed = WritePublishedFiles(files, blocked.path());
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.message,
              "Fehler beim Schreiben der Datei demo - Baubewertung.csv (Ein-/Ausgabefehler)");
}

// The board's web page is the export's page that reloads itself every 30 seconds: the
// same tables (the overall list first, with its numbers), written over the page before
// without leaving anything else in the folder.
TEST(ResultExport, BoardWebPageIsTheExportsPageReloadingItself) {
    TempDir dir;
    const auto state = MakeState();
    // One fixed time for both calls, so that the page and the export cannot differ in their date
    // line.
    const QString when = QStringLiteral("08.06.2024 14:05:09");
    dir.writeBytes("anzeige.html", "alt");
    ASSERT_TRUE(WriteBoardWebPage(*state, dir.path(), when));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"anzeige.html"});

    std::string written = ReadBytes(dir.filePath("anzeige.html"));
    const std::string reload = "<meta http-equiv=\"refresh\" content=\"30\" />\n";
    const std::size_t at = written.find(reload);
    // Has to stop the test, because the position is used below for arithmetic and for erasing.
    ASSERT_NE(at, std::string::npos);
    // Searching on behind the first match makes sure that the page has no second http-equiv entry.
    EXPECT_EQ(written.find("http-equiv", at + reload.size()), std::string::npos);
    EXPECT_LT(at, written.find("</head>"));

    const HtmlPage page = ReadPage(written);
    ASSERT_EQ(page.error, "");
    ASSERT_FALSE(page.tables.empty());
    // Has to be a copy: the list returned by ExpectedTables is gone at the end of this statement,
    // and a reference into it would dangle.
    const ExpectedTable overall = ExpectedTables().front();
    EXPECT_EQ(page.tables[0].id, "gesamt");
    Rows rows = {overall.headings};
    for (const auto& [place, who, values] : overall.rows)
        rows.push_back(Cells(std::to_string(place) + ".", who, values));
    EXPECT_EQ(page.tables[0].rows, rows);

    // Apart from the reload, byte for byte the export's page.
    written.erase(at, reload.size());
    const std::vector<PublishedFile> exported = MakePublishedFiles(*state, when, {true, false});
    EXPECT_EQ(written, exported.at(0).bytes);

    EXPECT_FALSE(WriteBoardWebPage(*state, dir.filePath("fehlt"), when));
}

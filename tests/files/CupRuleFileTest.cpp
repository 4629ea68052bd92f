/*
 * Checks that a cup rule is parsed from text, written to a file and read back without loss.
 * ParseCupRule works on bytes in memory, so the accepted and refused inputs need no file;
 * WriteCupRuleFile and ReadCupRuleFile go through a TempDir. Rules are compared as one line of
 * text made by RuleText. A refused input must leave the caller's rule as it was, and a refused
 * write the earlier file.
 */
#include <gtest/gtest.h>

#include <string>

#include "CupRuleFile.h"
#include "RankingTables.h"
#include "TempDir.h"

using namespace qm7;

namespace {

// The rule as one line of text, to compare rules read in a table.
std::string RuleText(const CupRule& rule) {
    // The title comes first and the aliases last, each as name/club>asName/asClub, so a failed
    // comparison shows which part differs. A bestCount of 0 is what "Beste = alle" gives, and also
    // the default.
    std::string text = rule.title + " | " + RankingId(rule.ranking) + " |";
    for (const int32_t points : rule.pointsPerPlace)
        text += " " + std::to_string(points);
    text += " | " + std::to_string(rule.bestCount);
    for (const CupAlias& alias : rule.aliases)
        text += " | " + alias.name + "/" + alias.club + ">" + alias.asName + "/" + alias.asClub;
    return text;
}

}  // namespace

TEST(CupRuleFile, ReadsWindowsAndUtf8WithEitherLineEnd) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string rule;
    };
    // The expected texts hold single Windows-1252 bytes whatever the input: the ü comes as \xFC in
    // one file and as two bytes in the UTF-8 one, and both must end as \xFC.
    const Case cases[] = {
        {"empty file: the default rule", "",
         "Cup-Wertung | gesamt | 25 20 16 13 11 10 9 8 7 6 5 4 3 2 1 | 0"},
        {"Windows-1252, CR LF",
         "[Cup]\r\nTitel=K\xFCstencup\r\nWertung=kuer\r\nPunkte=10 8 6\r\nBeste=3\r\n\r\n"
         "[Aliase]\r\nJ\xFCrgen M\xFCller; MFC = J\xFCrgen Mueller; MFC\r\n",
         "K\xFCstencup | kuer | 10 8 6 | 3 | J\xFCrgen M\xFCller/MFC>J\xFCrgen Mueller/MFC"},
        {"UTF-8 with byte-order mark, LF, comments, blanks and capitals",
         "\xEF\xBB\xBF; Saison 2026\n[cup]\n  titel = Küstencup  \n# Kür zählt\nWERTUNG=Kür\n"
         "Punkte = 5, 3,1\nBeste = alle\n",
         "K\xFCstencup | kuer | 5 3 1 | 0"},
        {"entries left out keep their defaults", "[Cup]\nWertung=bau\n",
         "Cup-Wertung | bau | 25 20 16 13 11 10 9 8 7 6 5 4 3 2 1 | 0"},
    };
    for (const Case& c : cases) {
        CupRule rule;
        const FileStatus read = ParseCupRule(c.bytes, "cup.ini", rule);
        EXPECT_TRUE(read.ok) << c.what << ": " << read.message;
        EXPECT_EQ(RuleText(rule), c.rule) << c.what;
    }
}

TEST(CupRuleFile, RefusesALineItCannotReadAndKeepsTheRule) {
    struct Case {
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"Titel=X\n", " cup.ini, Zeile 1: Eintrag vor dem Abschnitt [Cup]: Titel=X"},
        {"[Cup]\n[Wertungen]\n", " cup.ini, Zeile 2: unbekannter Abschnitt [Wertungen]"},
        {"[Cup]\nFarbe=blau\n", " cup.ini, Zeile 2: unbekannter Eintrag farbe"},
        {"[Cup]\nTitel\n", " cup.ini, Zeile 2: ein Eintrag braucht \"=\": Titel"},
        {"[Cup]\r\nWertung=gesamtwertung\r\n",
         " cup.ini, Zeile 2: unbekannte Wertung gesamtwertung (gesamt, bau, pflicht, kuer, flug)"},
        {"[Cup]\nPunkte=25 -1\n",
         " cup.ini, Zeile 2: Punkte brauchen ganze Zahlen von 0 bis 100000: 25 -1"},
        {"[Cup]\nPunkte=\n", " cup.ini, Zeile 2: Punkte brauchen ganze Zahlen von 0 bis 100000: "},
        {"[Cup]\nBeste=0\n",
         " cup.ini, Zeile 2: Beste braucht \"alle\" oder eine ganze Zahl ab 1: 0"},
        {"[Aliase]\nHans Meier = Hans Maier; MFC\n",
         " cup.ini, Zeile 2: ein Alias braucht \"Name; Verein = Name; Verein\": Hans Meier = Hans "
         "Maier; MFC"},
    };
    for (const Case& c : cases) {
        CupRule rule;
        // A title other than the default, so that a parser that resets the rule before it fails
        // would be noticed.
        rule.title = "bisher";
        const FileStatus read = ParseCupRule(c.bytes, "cup.ini", rule);
        EXPECT_FALSE(read.ok) << c.bytes;
        EXPECT_EQ(read.message, c.message) << c.bytes;
        EXPECT_EQ(rule.title, "bisher") << c.bytes;
    }
}

TEST(CupRuleFile, WrittenRuleReadsBackTheSame) {
    TempDir dir;
    CupRule rule;
    // The byte \x96 is not valid UTF-8 on its own, so this title also shows that the file is
    // written and read as single bytes.
    rule.title = "Bodensee-Cup \x96 2026";
    rule.ranking = RankingKind::Flight;
    // 0 is a valid number of points and must be written out, not dropped as an empty place.
    rule.pointsPerPlace = {30, 25, 0};
    rule.bestCount = 4;
    rule.aliases = {{"Hans Meier", "MFC Adler", "Hans Maier", "MFC Adler"}};
    const QString path = dir.filePath("cup.ini");
    ASSERT_TRUE(WriteCupRuleFile(path, rule).ok);
    EXPECT_EQ(FileBytes(path),
              "[Cup]\r\nTitel=Bodensee-Cup \x96 2026\r\nWertung=flug\r\nPunkte=30 25 0\r\n"
              "Beste=4\r\n\r\n[Aliase]\r\nHans Meier; MFC Adler = Hans Maier; MFC Adler\r\n");
    CupRule read;
    ASSERT_TRUE(ReadCupRuleFile(path, read).ok);
    EXPECT_EQ(RuleText(read), RuleText(rule));

    // A text the file cannot hold is refused, and the file written before stays.
    rule.aliases[0].club = "MFC; Adler";
    const FileStatus refused = WriteCupRuleFile(path, rule);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.message.find("MFC; Adler"), std::string::npos);
    ASSERT_TRUE(ReadCupRuleFile(path, read).ok);
    EXPECT_EQ(read.aliases[0].club, "MFC Adler");

    // The message names the file without its folder.
    const FileStatus missing = ReadCupRuleFile(dir.filePath("fehlt.ini"), read);
    EXPECT_EQ(missing.message, " Datei fehlt.ini nicht gefunden!");
}

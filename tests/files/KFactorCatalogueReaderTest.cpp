/*
 * Checks how the build and flight catalogues are read from bau_koeff.ini and flug_koeff.ini into a
 * ContestState. Tests put small files into a Fixture's folder, call ReadKFactorCatalogues and look
 * at the state; ParseCatalogue is also tested alone on bytes. A file holds a title line, a line of
 * multipliers and then one entry a line, and the entry tables count from 1. CataloguesLoaded is
 * set only when both files were read, and once it is set a further read does nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "KFactorCatalogueReader.h"
#include "TempDir.h"

using namespace qm7;

namespace {

// Line n holds the K value n + 0.5: Entries(25) runs from "1 1.5 Eintrag 1" to "25 25.5 Eintrag
// 25". firstNumber shifts only the first column, not the K value or the name.
std::string Entries(int count, int firstNumber = 1) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        text += std::to_string(firstNumber + k) + " " + std::to_string(k + 1) + ".5 Eintrag " +
                std::to_string(k + 1) + "\n";
    }
    return text;
}

// read() can be called again after the files were changed, since folder and state live as long as
// the fixture. It drops the list of incomplete files, so the test of that list calls
// ReadKFactorCatalogues itself.
struct Fixture {
    TempDir dir;
    std::unique_ptr<ContestState> state = std::make_unique<ContestState>();
    void read() { ReadKFactorCatalogues(*state, dir.path()); }
};

}  // namespace

TEST(KFactorCatalogueReader, ReadsBothFilesAndCopiesFlightIntoFree) {
    Fixture f;
    // The literal is split after \xE4 because a hex escape takes every hex digit that follows, and
    // the c of "che" is one.
    f.dir.writeLines("bau_koeff.ini",
                     "Baukoeffizienten\n1.5\n1 10 Rumpf\n2 8.5 Tragfl\xE4"
                     "che\n");
    f.dir.writeLines("flug_koeff.ini",
                     "Flugkoeffizienten\n1.2 2\n5 3 Start\n6 2.5 Looping\n7 4 Landung\n");
    f.read();
    ASSERT_TRUE(f.state->CataloguesLoaded);
    const auto& build = f.state->BuildCatalogue;
    EXPECT_EQ(build.Count, 2);
    EXPECT_EQ(build.Numbers[2], 2);
    EXPECT_EQ(build.KValues[2], 8.5);
    EXPECT_EQ(build.Names[2],
              "Tragfl\xE4"
              "che");
    EXPECT_EQ(f.state->BuildMultiplier, 1.5);
    const auto& flight = f.state->CompulsoryCatalogue;
    EXPECT_EQ(flight.Count, 3);
    // Entry k is the k-th entry line, whatever number its first column holds.
    EXPECT_EQ(flight.Numbers[1], 5);
    EXPECT_EQ(flight.KValues[1], 3.0);
    EXPECT_EQ(flight.Names[1], "Start");
    EXPECT_EQ(flight.Numbers[3], 7);
    EXPECT_EQ(f.state->CompulsoryMultiplier, 1.2);
    EXPECT_EQ(f.state->RoundMultiplier, 2.0);
    EXPECT_EQ(f.state->FreeCatalogue, flight);
    EXPECT_EQ(f.state->FreeMultiplier, 1.2);
}

TEST(KFactorCatalogueReader, EntryCountsAreCapped) {
    Fixture f;
    // Five lines more than each table takes, 20 for build and 40 for flight; the surplus is cut
    // off without counting as a fault.
    f.dir.writeLines("bau_koeff.ini", "x\n1\n" + Entries(25));
    f.dir.writeLines("flug_koeff.ini", "x\n1 1\n" + Entries(45));
    f.read();
    EXPECT_TRUE(f.state->CataloguesLoaded);
    EXPECT_EQ(f.state->BuildCatalogue.Count, 20);
    EXPECT_EQ(f.state->BuildCatalogue.Names[20], "Eintrag 20");
    // Slot 21 exists but must stay untouched, so the cut has to happen while storing and not only
    // in Count.
    EXPECT_EQ(f.state->BuildCatalogue.KValues[21], 0.0);
    EXPECT_EQ(f.state->CompulsoryCatalogue.Count, 40);
    EXPECT_EQ(f.state->CompulsoryCatalogue.Names[40], "Eintrag 40");
}

TEST(KFactorCatalogueReader, LineShapes) {
    Fixture f;
    // Two blanks before the text; a second value on bau line 2 ignored; an entry line
    // ending right after its K value; a trailing empty line counts as one more entry.
    f.dir.writeLines("bau_koeff.ini", "x\n2 99\n1 10  Rumpf\n2 8\n3 6 Finish\n\n");
    // A missing second value on flug line 2 takes line 3's number; entries begin on line 4.
    f.dir.writeLines("flug_koeff.ini", "x\n1.5\n3\n1 7 Start\n");
    f.read();
    ASSERT_TRUE(f.state->CataloguesLoaded);
    const auto& build = f.state->BuildCatalogue;
    EXPECT_EQ(f.state->BuildMultiplier, 2.0);
    // Just one blank separates the K value from the name; the second belongs to the name.
    EXPECT_EQ(build.Names[1], " Rumpf");
    EXPECT_EQ(build.KValues[2], 8.0);
    EXPECT_EQ(build.Names[2], "");
    EXPECT_EQ(build.Names[3], "Finish");
    EXPECT_EQ(build.Count, 4);
    EXPECT_EQ(build.Numbers[4], 0);
    EXPECT_EQ(build.KValues[4], 0.0);
    EXPECT_EQ(build.Names[4], "");
    EXPECT_EQ(f.state->RoundMultiplier, 3.0);
    EXPECT_EQ(f.state->CompulsoryCatalogue.Count, 1);
    EXPECT_EQ(f.state->CompulsoryCatalogue.Names[1], "Start");
}

TEST(KFactorCatalogueReader, OnlyBuildFileLeavesCataloguesUnloadedAndRereads) {
    Fixture f;
    f.dir.writeLines("bau_koeff.ini", "x\n1.25\n1 10 Rumpf\n");
    f.read();
    EXPECT_FALSE(f.state->CataloguesLoaded);
    // The build data is kept although the flag stays false, so the flag and not Count tells
    // whether both catalogues are there.
    EXPECT_EQ(f.state->BuildCatalogue.Count, 1);
    EXPECT_EQ(f.state->BuildMultiplier, 1.25);
    EXPECT_EQ(f.state->CompulsoryCatalogue.Count, 0);

    f.dir.writeLines("bau_koeff.ini", "x\n1\n1 4 Rumpf\n2 5 Fl\n");
    f.dir.writeLines("flug_koeff.ini", "x\n1 1\n1 7 Start\n");
    f.read();
    EXPECT_TRUE(f.state->CataloguesLoaded);
    EXPECT_EQ(f.state->BuildCatalogue.Count, 2);
    EXPECT_EQ(f.state->BuildCatalogue.KValues[1], 4.0);

    // Once loaded, the files are not read again.
    f.dir.writeLines("bau_koeff.ini", "x\n1\n1 9 Neu\n");
    f.read();
    EXPECT_EQ(f.state->BuildCatalogue.KValues[1], 4.0);
}

TEST(KFactorCatalogueReader, MalformedNumberLeavesThatCatalogueUnread) {
    Fixture f;
    f.dir.writeLines("bau_koeff.ini", "x\n1\n1 10 Rumpf\n2 8,5 Fl\n");
    f.dir.writeLines("flug_koeff.ini", "x\n1 1\n1 7 Start\n");
    f.read();
    EXPECT_FALSE(f.state->CataloguesLoaded);
    // The decimal comma in "8,5" stops the reading, and Count is 0 although slot 1 was already
    // filled. Code that uses a catalogue must therefore go by Count and not by the slots.
    EXPECT_EQ(f.state->BuildCatalogue.Count, 0);
    EXPECT_EQ(f.state->BuildCatalogue.KValues[1], 10.0);  // read before the failure
    EXPECT_EQ(f.state->CompulsoryCatalogue.Count, 1);     // the other file is still read
    EXPECT_EQ(f.state->FreeCatalogue.Count, 1);

    Fixture g;
    g.dir.writeLines("bau_koeff.ini", "x\n1\n1 10 Rumpf\n");
    g.dir.writeLines("flug_koeff.ini", "x\n1 zwei\n1 7 Start\n");
    g.read();
    EXPECT_FALSE(g.state->CataloguesLoaded);
    EXPECT_EQ(g.state->CompulsoryCatalogue.Count, 0);
    EXPECT_EQ(g.state->FreeCatalogue.Count, 0);
    EXPECT_EQ(g.state->FreeMultiplier, 1.0);
}

TEST(KFactorCatalogueReader, RereadClearsKValuesAndMultipliers) {
    Fixture f;
    // Stale values in the last slots, beyond what a short file would overwrite: they go only if
    // the whole tables are cleared before reading, even when no file is there.
    f.state->BuildCatalogue.KValues[20] = 3.0;
    f.state->CompulsoryCatalogue.KValues[40] = 3.0;
    f.state->FreeCatalogue.KValues[40] = 3.0;
    f.state->RoundMultiplier = 7.0;
    f.state->BuildCatalogue.Count = 20;
    f.read();  // no files at all
    EXPECT_FALSE(f.state->CataloguesLoaded);
    EXPECT_EQ(f.state->BuildCatalogue.KValues[20], 0.0);
    EXPECT_EQ(f.state->CompulsoryCatalogue.KValues[40], 0.0);
    EXPECT_EQ(f.state->FreeCatalogue.KValues[40], 0.0);
    EXPECT_EQ(f.state->BuildCatalogue.Count, 0);
    EXPECT_EQ(f.state->RoundMultiplier, 1.0);
}

// Where a catalogue stops being read as it stands; what was read is today's fallback
// (the multiplier read at the end of the file is 0, the entries before the cut count).
TEST(KFactorCatalogueReader, IncompleteFilesAreNamedWithTheirLine) {
    struct Case {
        const char* bytes;
        int line;  // 0: read whole
        const char* reason;
        int count;
        double multiplier;
    };
    // An early end keeps the entries up to the cut, the cut one included: "1 10 Rumpf" and "2"
    // give a count of 2. A malformed number gives a count of 0 instead, while a multiplier read
    // before it stays, as the 1.5 in the case with "8,5".
    const Case cases[] = {
        {"x\r\n1.5\r\n1 10 Rumpf\r\n2 8 Fl\r\n", 0, "", 2, 1.5},
        {"x\r\n1.5\r\n1 10 Rumpf\r\n\r\n", 0, "", 2, 1.5},  // empty last entry, as ever
        {"x\n1.5\n1 10 Rumpf\r2 8 Fl\n", 0, "", 2, 1.5},    // LF and CR ends
        {"", 1, "Datei ist leer", 0, 0.0},
        {"x\r\n", 2, "Datei endet vorzeitig", 0, 0.0},
        {"x\r\n1.5\r\n1 10 Rumpf\r\n2 8 Fl", 4, "Datei endet mitten in der Zeile", 2, 1.5},
        {"x\r\n1.5\r\n1 10 Rumpf\r\n2", 4, "Datei endet vorzeitig", 2, 1.5},
        {"x\r\n1.5\r\n1 10 Rumpf\r\n2 8,5 Fl\r\n3 1 A\r\n", 4, "fehlerhafte Zahl", 0, 1.5},
        {"x\r\n1,5\r\n", 2, "fehlerhafte Zahl", 0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The last argument is false for the build format, whose second line has one multiplier;
        // true is for the flight format with two.
        const CatalogueRead read = ParseCatalogue(c.bytes, MaxBuildCatalogueEntries, false);
        EXPECT_EQ(read.Catalogue.Count, c.count);
        EXPECT_EQ(read.Multiplier, c.multiplier);
        if (c.line == 0) {
            EXPECT_FALSE(read.Fault);
            continue;
        }
        ASSERT_TRUE(read.Fault);
        EXPECT_EQ(read.Fault->Line, c.line);
        EXPECT_EQ(read.Fault->Reason, c.reason);
    }
}

// The files are named; a missing one is not, a folder in its place is; the message says
// so and what follows.
TEST(KFactorCatalogueReader, ReadReportsTheFilesNotReadWhole) {
    Fixture f;
    f.dir.writeLines("bau_koeff.ini", "x\n1\n1 4 Rumpf\n");
    EXPECT_TRUE(ReadKFactorCatalogues(*f.state, f.dir.path()).empty());  // flight missing

    QDir(f.dir.path()).mkdir("flug_koeff.ini");
    f.dir.writeBytes("bau_koeff.ini", "x\r\n1\r\n1 4 Ru");
    // The read before found no flight file and left the flag unset, so this one is not skipped.
    // The list follows the order build, flight.
    const std::vector<IncompleteRead> incomplete = ReadKFactorCatalogues(*f.state, f.dir.path());
    ASSERT_EQ(incomplete.size(), 2u);
    EXPECT_EQ(incomplete[0].FileName, "bau_koeff.ini");
    EXPECT_EQ(incomplete[0].Line, 3);
    EXPECT_EQ(incomplete[1].FileName, "flug_koeff.ini");
    EXPECT_EQ(incomplete[1].Line, 1);
    EXPECT_EQ(CatalogueIncompleteMessage(incomplete[1]),
              " Die Datei flug_koeff.ini konnte nicht vollständig gelesen werden (ab Zeile 1: "
              "keine gewöhnliche Datei).\nWas ab dieser Zeile steht, fehlt in der Wertung.");
    // The name cut off in mid-line is still stored as far as it goes.
    EXPECT_EQ(f.state->BuildCatalogue.Names[1], "Ru");
}

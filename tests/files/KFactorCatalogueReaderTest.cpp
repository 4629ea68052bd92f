#include <gtest/gtest.h>

#include <memory>

#include "KFactorCatalogueReader.h"
#include "TempDir.h"

using namespace qm7;

namespace {

std::string Entries(int count, int firstNumber = 1) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        text += std::to_string(firstNumber + k) + " " + std::to_string(k + 1) + ".5 Eintrag " +
                std::to_string(k + 1) + "\n";
    }
    return text;
}

struct Fixture {
    TempDir dir;
    std::unique_ptr<ContestState> state = std::make_unique<ContestState>();
    void read() { ReadKFactorCatalogues(*state, dir.path()); }
};

}  // namespace

TEST(KFactorCatalogueReader, ReadsBothFilesAndCopiesFlightIntoFree) {
    Fixture f;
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
    f.dir.writeLines("bau_koeff.ini", "x\n1\n" + Entries(25));
    f.dir.writeLines("flug_koeff.ini", "x\n1 1\n" + Entries(45));
    f.read();
    EXPECT_TRUE(f.state->CataloguesLoaded);
    EXPECT_EQ(f.state->BuildCatalogue.Count, 20);
    EXPECT_EQ(f.state->BuildCatalogue.Names[20], "Eintrag 20");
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

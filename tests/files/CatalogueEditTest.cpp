// An edited catalogue pair written with the configuration and the contest file where
// entries moved: read back as edited, unchanged files kept byte for byte, every unit
// keeping its K values, and a failure changing nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "CatalogueEdit.h"
#include "CatalogueUse.h"
#include "ContestConfigReader.h"
#include "ContestConfigWriter.h"
#include "ContestFile.h"
#include "FileAccess.h"
#include "KFactorCatalogueReader.h"
#include "TempDir.h"

using namespace qm7;

namespace {

const QString Files[] = {QStringLiteral("qm7.ini"), QStringLiteral("bau_koeff.ini"),
                         QStringLiteral("flug_koeff.ini"), QStringLiteral("demo.dat")};

// The demo contest copied into dir and loaded as the program loads it.
std::unique_ptr<ContestState> LoadDemoCopy(const TempDir& dir) {
    for (const QString& name : Files)
        dir.writeBytes(name, FileBytes(QDir(QStringLiteral(QM7_DEMO_DIR)).filePath(name)));
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    state->Config = ReadContestConfig(dir.path());
    EXPECT_TRUE(ReadKFactorCatalogues(*state, dir.path()).empty());
    state->ContestFileName = FileSystemPath(dir.filePath(QStringLiteral("demo.dat")));
    EXPECT_TRUE(LoadContestFile(*state, state->ContestFileName));
    state->ContestFileOpen = true;
    EXPECT_GT(state->ParticipantCount, 0);
    return state;
}

std::vector<std::string> AllBytes(const TempDir& dir) {
    std::vector<std::string> bytes;
    for (const QString& name : Files)
        bytes.push_back(FileBytes(dir.filePath(name)));
    return bytes;
}

// Entry `removed` taken out, the entries after it moved up one position.
CatalogueRead Without(const CatalogueRead& read, int removed) {
    CatalogueRead edited = read;
    edited.Catalogue = TKFactorCatalogue{};
    const TKFactorCatalogue& c = read.Catalogue;
    for (int k = 1; k <= c.Count; ++k) {
        if (k == removed)
            continue;
        const int to = ++edited.Catalogue.Count;
        edited.Catalogue.Numbers[to] = c.Numbers[k];
        edited.Catalogue.KValues[to] = c.KValues[k];
        edited.Catalogue.Names[to] = c.Names[k];
    }
    return edited;
}

std::vector<int> PositionsWithout(int count, int removed) {
    std::vector<int> positions(static_cast<std::size_t>(count) + 1, 0);
    for (int p = 1; p <= count; ++p)
        positions[static_cast<std::size_t>(p)] = p < removed ? p : p == removed ? 0 : p - 1;
    return positions;
}

// The K value of every item of every unit the configuration holds, participant by
// participant, with the points beside it.
std::vector<double> UnitValues(const ContestState& state) {
    std::vector<double> values;
    for (int n = 1; n <= state.ParticipantCount; ++n) {
        for (const int32_t section : Sections) {
            const TSectionConfig& c = state.Config.Section(section);
            const TKFactorCatalogue& catalogue = CatalogueOf(state, section).Catalogue;
            for (int s = 1; s <= c.HeldUnits(section); ++s) {
                const TJudgedUnit& unit = state.Participants[n].Unit(section, s);
                for (int i = 1; i <= c.ItemCount(); ++i) {
                    values.push_back(catalogue.KValueOf(unit.KIndex[i]));
                    for (int j = 1; j <= c.JudgeCount(); ++j)
                        values.push_back(unit.Points[i][j]);
                }
            }
        }
    }
    return values;
}

// The demo copy with the flight entry at position 10 in use nowhere: its uses moved to 19.
std::unique_ptr<ContestState> DemoWithEntryTenUnused(const TempDir& dir) {
    auto state = LoadDemoCopy(dir);
    std::vector<int> tenToNineteen(11, 0);
    tenToNineteen[10] = 19;
    RenumberCatalogueReferences(*state, CatalogueKind::Flight, tenToNineteen);
    EXPECT_TRUE(WriteContestConfig(state->Config, dir.path()));
    EXPECT_TRUE(WriteContestFile(*state));
    EXPECT_TRUE(CatalogueEntryUsers(*state, CatalogueKind::Flight, 10).empty());
    EXPECT_FALSE(CatalogueEntryUsers(*state, CatalogueKind::Flight, 19).empty());
    return state;
}

}  // namespace

// The pair as read, applied without moves, leaves all four files of the demo byte for byte.
TEST(CatalogueEdit, UnchangedPairKeepsEveryByte) {
    TempDir dir;
    auto state = LoadDemoCopy(dir);
    const std::vector<std::string> before = AllBytes(dir);
    const CatalogueRead build = ReadCatalogue(dir.path(), BuildCatalogueFileName);
    const CatalogueRead flight = ReadCatalogue(dir.path(), FlightCatalogueFileName);
    ASSERT_TRUE(build.Complete && flight.Complete);
    const FileStatus status = ApplyCatalogueEdit(*state, build, flight, {},
                                                 PositionsWithout(20, 99), dir.path(), dir.path());
    ASSERT_TRUE(status) << status.message;
    EXPECT_EQ(AllBytes(dir), before);
    EXPECT_EQ(state->BuildCatalogue, build.Catalogue);
    EXPECT_EQ(state->FreeCatalogue, flight.Catalogue);
}

// Changed values, a name with an umlaut and an added entry are written, read back and taken
// into the state; with no entry moved the configuration and the contest file stay.
TEST(CatalogueEdit, EditedCataloguesAreWrittenAndReadIntoTheState) {
    TempDir dir;
    auto state = LoadDemoCopy(dir);
    const std::string config = FileBytes(dir.filePath(QStringLiteral("qm7.ini")));
    const std::string contest = FileBytes(dir.filePath(QStringLiteral("demo.dat")));
    CatalogueRead build = ReadCatalogue(dir.path(), BuildCatalogueFileName);
    CatalogueRead flight = ReadCatalogue(dir.path(), FlightCatalogueFileName);
    build.Title = "Bau \xC4nderung";
    build.Multiplier = 1.5;
    build.Catalogue.KValues[3] = 12.5;
    flight.RoundMultiplier = 2;
    const int added = ++flight.Catalogue.Count;
    flight.Catalogue.Numbers[added] = 21;
    flight.Catalogue.KValues[added] = 4;
    flight.Catalogue.Names[added] =
        "Sturzflug \xFC"
        "ber dem Platz";

    const FileStatus status =
        ApplyCatalogueEdit(*state, build, flight, {}, {}, dir.path(), dir.path());
    ASSERT_TRUE(status) << status.message;
    for (const auto& [read, written] :
         {std::pair{ReadCatalogue(dir.path(), BuildCatalogueFileName), &build},
          std::pair{ReadCatalogue(dir.path(), FlightCatalogueFileName), &flight}}) {
        EXPECT_TRUE(read.Complete && !read.Fault);
        EXPECT_EQ(read.Title, written->Title);
        EXPECT_EQ(read.Catalogue, written->Catalogue);
        EXPECT_EQ(read.Multiplier, written->Multiplier);
    }
    EXPECT_EQ(state->BuildCatalogue, build.Catalogue);
    EXPECT_EQ(state->BuildMultiplier, 1.5);
    EXPECT_EQ(state->CompulsoryCatalogue, flight.Catalogue);
    EXPECT_EQ(state->FreeCatalogue, flight.Catalogue);
    EXPECT_EQ(state->RoundMultiplier, 2.0);
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("qm7.ini"))), config);
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("demo.dat"))), contest);
}

// Removing a flight entry in the middle moves the default entries in qm7.ini and the K
// indices in the contest file, so that every unit keeps its K values and points.
TEST(CatalogueEdit, RemovalInTheMiddleRenumbersConfigAndContestFile) {
    TempDir dir;
    auto state = DemoWithEntryTenUnused(dir);
    const std::vector<double> before = UnitValues(*state);
    const TContestConfig configBefore = state->Config;
    const std::string buildBytes = FileBytes(dir.filePath(QStringLiteral("bau_koeff.ini")));
    const CatalogueRead flight = Without(ReadCatalogue(dir.path(), FlightCatalogueFileName), 10);

    const FileStatus status =
        ApplyCatalogueEdit(*state, ReadCatalogue(dir.path(), BuildCatalogueFileName), flight, {},
                           PositionsWithout(20, 10), dir.path(), dir.path());
    ASSERT_TRUE(status) << status.message;
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("bau_koeff.ini"))), buildBytes);
    EXPECT_EQ(state->FreeCatalogue.Count, 19);
    EXPECT_EQ(UnitValues(*state), before);

    // Read back from the files alone, as the next start does.
    auto reread = std::make_unique<ContestState>();
    AllocateParticipants(*reread);
    reread->Config = ReadContestConfig(dir.path());
    EXPECT_EQ(reread->Config.Build, configBefore.Build);
    for (const int32_t section : {SectionCompulsory, SectionFree}) {
        for (int i = 1; i <= reread->Config.Section(section).ItemCount(); ++i) {
            const int old = configBefore.Section(section).DefaultK[i];
            EXPECT_EQ(reread->Config.Section(section).DefaultK[i], old > 10 ? old - 1 : old)
                << "section " << section << ", item " << i;
        }
    }
    ASSERT_TRUE(ReadKFactorCatalogues(*reread, dir.path()).empty());
    ASSERT_TRUE(LoadContestFile(*reread, state->ContestFileName));
    EXPECT_EQ(UnitValues(*reread), before);
    for (int n = 1; n <= state->ParticipantCount; ++n)
        EXPECT_EQ(reread->Participants[n].Free[1].KIndex, state->Participants[n].Free[1].KIndex);
}

// A refused catalogue, or a write that fails after the catalogues were written, leaves every
// file and the state as they were.
TEST(CatalogueEdit, FailureChangesNothing) {
    TempDir dir;
    auto state = DemoWithEntryTenUnused(dir);
    const std::vector<std::string> files = AllBytes(dir);
    const auto stateBefore = std::make_unique<ContestState>(*state);
    const CatalogueRead build = ReadCatalogue(dir.path(), BuildCatalogueFileName);
    const CatalogueRead flight = Without(ReadCatalogue(dir.path(), FlightCatalogueFileName), 10);

    CatalogueRead negative = build;
    negative.Catalogue.KValues[2] = -1;
    FileStatus status = ApplyCatalogueEdit(*state, negative, flight, {}, PositionsWithout(20, 10),
                                           dir.path(), dir.path());
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("K-Faktor"), std::string::npos) << status.message;

    // The contest file cannot be replaced: the flight catalogue and qm7.ini written before
    // it are put back.
    const QString contest = dir.filePath(QStringLiteral("demo.dat"));
    QFile::setPermissions(contest, QFileDevice::ReadOwner);
    status = ApplyCatalogueEdit(*state, build, flight, {}, PositionsWithout(20, 10), dir.path(),
                                dir.path());
    QFile::setPermissions(contest, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(status);
    EXPECT_FALSE(status.message.empty());

    EXPECT_EQ(AllBytes(dir), files);
    EXPECT_EQ(state->Config, stateBefore->Config);
    EXPECT_EQ(state->FreeCatalogue, stateBefore->FreeCatalogue);
    for (int n = 1; n <= state->ParticipantCount; ++n)
        EXPECT_EQ(state->Participants[n], stateBefore->Participants[n]);
    EXPECT_EQ(state->CurrentParticipant, stateBefore->CurrentParticipant);
}

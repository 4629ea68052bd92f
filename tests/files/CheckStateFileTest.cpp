#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <memory>
#include <random>
#include <string>

#include "CheckStateFile.h"
#include "FileAccess.h"
#include "TempDir.h"

using namespace qm7;

namespace {

constexpr const char* Time = "14.06.2026 10:30:00";

// Two participants, two items and three judges in the build judging, two compulsory
// rounds and one free round, every unit typed.
std::unique_ptr<ContestState> Contest() {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    for (TSectionConfig* s :
         {&state->Config.Build, &state->Config.Compulsory, &state->Config.Free}) {
        s->Rounds = 1;
        s->Items = 2;
        s->Judges = 3;
    }
    state->Config.Compulsory.Rounds = 2;
    const struct {
        int32_t number;
        const char* name;
        double points;
    } entries[] = {{12, "Dieter Gro\xDF", 7.5},
                   {3,
                    " Anna B\xE4"
                    "cker ",
                    6.0}};
    for (const auto& e : entries) {
        TParticipant& p = state->Participants[++state->ParticipantCount];
        p.StartNumber = e.number;
        p.Name = e.name;
        for (const int32_t section : Sections) {
            for (int32_t round = 1; round <= UnitsOf(section); ++round) {
                TJudgedUnit& u = p.Unit(section, round);
                for (int i = 1; i <= 2; ++i) {
                    u.KIndex[i] = i;
                    for (int j = 1; j <= 3; ++j)
                        u.Points[i][j] = e.points + j * 0.5;
                }
            }
        }
    }
    return state;
}

const std::string Comment =
    "; QM7 Pr\xFC"
    "fstand: Startnummer Wertung(1 Bau, 2 Pflicht, 3 K\xFCr) Durchgang Datum Zeit "
    "Pr\xFC"
    "fsumme Name\r\n";

// One unit line as the file holds it, with the unit's fingerprint as it stands.
std::string LineOf(const ContestState& state, int slot, int32_t section, int32_t round,
                   const std::string& time = Time) {
    const TParticipant& p = state.Participants[slot];
    return std::to_string(p.StartNumber) + ' ' + std::to_string(section) + ' ' +
           std::to_string(round) + ' ' + time + ' ' +
           UnitFingerprint(state.Config.Section(section), p.Unit(section, round)) + ' ' + p.Name;
}

}  // namespace

TEST(CheckStateFile, LivesBesideTheContestFileAndKeepsTheTimeInOneForm) {
    EXPECT_EQ(CheckFileOf("/wettbewerb/mai 2026.dat"), "/wettbewerb/mai 2026.dat.pruefung");
    EXPECT_EQ(CheckTimeText(QDateTime(QDate(2026, 6, 4), QTime(9, 5, 7))), "04.06.2026 09:05:07");
}

// Written, read back and compared unit by unit; the bytes are the documented form.
TEST(CheckStateFile, RoundTripKeepsEveryCheckAndItsBytes) {
    auto state = Contest();
    CheckState checks;
    ASSERT_TRUE(checks.MarkChecked(*state, 1, SectionBuild, 1, Time));
    ASSERT_TRUE(checks.MarkChecked(*state, 1, SectionCompulsory, 2, "15.06.2026 08:00:59"));
    ASSERT_TRUE(checks.MarkChecked(*state, 2, SectionFree, 1, Time));

    TempDir dir;
    const std::string contest = FileSystemPath(dir.filePath("mai.dat"));
    ASSERT_TRUE(WriteCheckState(checks, contest));
    const std::string bytes = FileBytes(dir.filePath("mai.dat.pruefung"));
    // Ordered by start number; the name keeps its blanks and its Windows-1252 bytes.
    EXPECT_EQ(bytes, Comment + LineOf(*state, 2, SectionFree, 1) + "\r\n" +
                         LineOf(*state, 1, SectionBuild, 1) + "\r\n" +
                         LineOf(*state, 1, SectionCompulsory, 2, "15.06.2026 08:00:59") + "\r\n");

    const CheckState read = ReadCheckState(contest);
    EXPECT_EQ(read, checks);
    EXPECT_TRUE(read.IsChecked(*state, 1, SectionBuild, 1));
    EXPECT_TRUE(read.IsChecked(*state, 1, SectionCompulsory, 2));
    EXPECT_TRUE(read.IsChecked(*state, 2, SectionFree, 1));
    EXPECT_FALSE(read.IsChecked(*state, 2, SectionBuild, 1));

    // Nothing checked: the comment line alone.
    ASSERT_TRUE(WriteCheckState(CheckState{}, contest));
    EXPECT_EQ(FileBytes(dir.filePath("mai.dat.pruefung")), Comment);
    EXPECT_TRUE(ReadCheckState(contest).Empty());
}

// After the file was written: a point changed, a participant renamed or renumbered.
TEST(CheckStateFile, ChecksOfChangedUnitsAndParticipantsNoLongerMatch) {
    auto state = Contest();
    CheckState checks;
    for (int slot : {1, 2})
        checks.MarkChecked(*state, slot, SectionCompulsory, 1, Time);
    checks.MarkChecked(*state, 1, SectionBuild, 1, Time);
    TempDir dir;
    const std::string contest = FileSystemPath(dir.filePath("mai.dat"));
    ASSERT_TRUE(WriteCheckState(checks, contest));

    state->Participants[1].Compulsory[1].Points[2][3] += 0.5;
    state->Participants[2].Name =
        "Anna B\xE4"
        "cker";  // without the blanks
    const CheckState read = ReadCheckState(contest);
    EXPECT_FALSE(read.IsChecked(*state, 1, SectionCompulsory, 1));
    EXPECT_TRUE(read.IsChecked(*state, 1, SectionBuild, 1));
    EXPECT_FALSE(read.IsChecked(*state, 2, SectionCompulsory, 1));
    state->Participants[1].StartNumber = 13;
    EXPECT_FALSE(read.IsChecked(*state, 1, SectionBuild, 1));
}

TEST(CheckStateFile, MissingOrUnreadableFileChecksNothing) {
    TempDir dir;
    EXPECT_TRUE(ReadCheckState(FileSystemPath(dir.filePath("fehlt.dat"))).Empty());
    // A folder in place of the file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.dat.pruefung"));
    EXPECT_TRUE(ReadCheckState(FileSystemPath(dir.filePath("ordner.dat"))).Empty());
    EXPECT_TRUE(ParseCheckState("").Empty());
}

// Each malformed line is skipped on its own; the good line after it is read.
TEST(CheckStateFile, MalformedLinesAreSkipped) {
    auto state = Contest();
    const std::string good = LineOf(*state, 1, SectionBuild, 1);
    const std::string fingerprint =
        UnitFingerprint(state->Config.Build, state->Participants[1].Build);
    const std::string rest = std::string(" ") + Time + ' ' + fingerprint + " Dieter Gro\xDF";
    const char* const tails[] = {"", "\n", "\r", "\r\n"};
    const std::string malformed[] = {
        "12 1",                                                   // cut after the section
        "12 1 1",                                                 // cut after the round
        "12 1 1 " + std::string(Time),                            // no fingerprint
        "x 1 1" + rest,                                           // start number not a number
        "12 4 1" + rest,                                          // no such section
        "12 0 1" + rest,                                          //
        "12 1 2" + rest,                                          // the build judging has one round
        "12 2 4" + rest,                                          // no such round
        "12 2 0" + rest,                                          //
        "12 1 1.0" + rest,                                        // round not a whole number
        "12 1 1 14.6.2026 10:30:00 " + fingerprint + " Dieter",   // time in another form
        "12 1 1 14.06.2026 10-30-00 " + fingerprint + " Dieter",  //
        "12 1 1 " + std::string(Time) + " 0123456789ABCDEF Dieter",  // not lower-case hex
        "12 1 1 " + std::string(Time) + " 0123456789abcde Dieter",   // 15 digits
        "12 1 1 " + std::string(Time) + " 0123456789abcdef0Dieter",  // no blank before name
        "12 1 1 " + std::string(Time) + ' ' + fingerprint +
            " Ein Name weit \xFC"
            "ber zwanzig Zeichen",
        "; 12 1 1" + rest,  // a comment
        "\t",
        "",
    };
    for (const std::string& line : malformed) {
        for (const char* tail : {"\r\n", "\n"}) {
            const CheckState read = ParseCheckState(Comment + line + tail + good + "\r\n");
            EXPECT_EQ(read.Units().size(), 1u) << line;
            EXPECT_TRUE(read.IsChecked(*state, 1, SectionBuild, 1)) << line;
        }
    }
    // The good line itself with any line end or none, and a name left empty.
    for (const char* tail : tails)
        EXPECT_TRUE(ParseCheckState(good + tail).IsChecked(*state, 1, SectionBuild, 1)) << tail;
    state->Participants[1].Name.clear();
    const CheckState noName = ParseCheckState("12 1 1 " + std::string(Time) + ' ' + fingerprint);
    EXPECT_TRUE(noName.IsChecked(*state, 1, SectionBuild, 1));
}

// Any bytes read: cut at every length, every byte changed, random bytes. Nothing
// crashes, and whatever is read writes back to bytes that read as the same.
TEST(CheckStateFile, AnyBytesReadWithoutHarm) {
    auto state = Contest();
    CheckState checks;
    checks.MarkChecked(*state, 1, SectionBuild, 1, Time);
    checks.MarkChecked(*state, 2, SectionCompulsory, 2, Time);
    const std::string bytes = FormatCheckState(checks);
    const auto readsStable = [](const std::string& input) {
        const CheckState read = ParseCheckState(input);
        return ParseCheckState(FormatCheckState(read)) == read;
    };
    for (std::size_t length = 0; length <= bytes.size(); ++length)
        EXPECT_TRUE(readsStable(bytes.substr(0, length))) << length;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (const char c : {'\0', '\r', '\n', ' ', '9', '\xFF', ';'}) {
            std::string changed = bytes;
            changed[at] = c;
            EXPECT_TRUE(readsStable(changed)) << at << " " << int(c);
        }
    }
    std::mt19937 random(37);
    for (int run = 0; run < 200; ++run) {
        std::string noise(random() % 200, ' ');
        for (char& c : noise)
            c = static_cast<char>(random() % 256);
        EXPECT_TRUE(readsStable(noise));
        EXPECT_TRUE(readsStable(bytes + noise));
    }
}

// Only units that read back as themselves are written: a time of another form would
// make a line the reader skips.
TEST(CheckStateFile, UnitsThatCouldNotBeReadBackAreNotWritten) {
    CheckState checks;
    checks.Add({1, "Anna", SectionBuild, 1, "gestern", "0123456789abcdef"});
    checks.Add({2, "Bernd\r\nZeile", SectionBuild, 1, Time, "0123456789abcdef"});
    checks.Add({3, "Carla", SectionFree, 2, Time, "0123456789abcdef"});
    EXPECT_EQ(FormatCheckState(checks), Comment + "3 3 2 " + Time + " 0123456789abcdef Carla\r\n");
}

TEST(CheckStateFile, AFailedWriteLeavesTheOldFile) {
    TempDir dir;
    const std::string contest = FileSystemPath(dir.filePath("mai.dat"));
    auto state = Contest();
    CheckState checks;
    checks.MarkChecked(*state, 1, SectionBuild, 1, Time);
    ASSERT_TRUE(WriteCheckState(checks, contest));
    const std::string before = FileBytes(dir.filePath("mai.dat.pruefung"));
    QFile::setPermissions(dir.filePath("mai.dat.pruefung"), QFileDevice::ReadOwner);
    const FileStatus refused = WriteCheckState(CheckState{}, contest);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.message.find("mai.dat.pruefung"), std::string::npos) << refused.message;
    EXPECT_EQ(FileBytes(dir.filePath("mai.dat.pruefung")), before);

    const FileStatus noFolder =
        WriteCheckState(checks, FileSystemPath(dir.filePath("fehlt/mai.dat")));
    EXPECT_FALSE(noFolder);
    EXPECT_FALSE(noFolder.message.empty());
}

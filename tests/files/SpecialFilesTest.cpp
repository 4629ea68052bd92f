// What lies where a file is expected need not be a file: a FIFO would wait for ever for
// a writer, /dev/zero never ends, a huge file exhausts memory. Every reader must come
// back at once with its usual handling of a file it cannot read. And saves interrupted
// by a kill leave nothing that the next save does not clear away.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <chrono>
#include <functional>

#include "AtomicSave.h"
#include "ContestConfigReader.h"
#include "ContestFile.h"
#include "ContestFileTestSupport.h"
#include "FileAccess.h"
#include "KFactorCatalogueReader.h"
#include "SaveStateFile.h"
#include "StateFiles.h"
#include "TempDir.h"

#ifdef Q_OS_LINUX
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace qm7;
using namespace contest_test;

namespace {

#ifdef Q_OS_LINUX

// Runs check in a child process, which must end within a second and without growing by
// more than 64 MB; check returns whether the reader gave the expected answer.
::testing::AssertionResult AnswersAtOnce(const std::function<bool()>& check) {
    // The check runs in a child because a reader that hangs cannot be stopped from within its own
    // process, while a child can be killed. The child works on a copy of memory, so nothing it
    // changes reaches the parent, and its exit status is the only answer that comes back.
    const pid_t child = ::fork();
    if (child == 0) {
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        const bool right = check();
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        // Linux gives ru_maxrss in kilobytes, so 64 * 1024 is 64 MB. It is a peak value, so memory
        // freed again before check returned still counts. _exit then ends the child without
        // running the exit handlers or flushing the output buffers it copied from the test
        // program.
        const bool small = after.ru_maxrss - before.ru_maxrss < 64 * 1024;
        ::_exit(!right ? 1 : !small ? 2 : 0);
    }
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, so the loop polls about every 2
    // ms. After a kill, the second, blocking waitpid collects the child, so that no zombie stays
    // behind.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(1)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return ::testing::AssertionFailure() << "still reading after a second";
        }
        ::usleep(2000);
    }
    // A child ended by a signal, such as a segmentation fault, has no exit code, so this must be
    // settled before WEXITSTATUS is used.
    if (!WIFEXITED(status))
        return ::testing::AssertionFailure() << "the reader crashed";
    switch (WEXITSTATUS(status)) {
        case 0:
            return ::testing::AssertionSuccess();
        case 1:
            return ::testing::AssertionFailure() << "wrong answer";
        default:
            return ::testing::AssertionFailure() << "memory grew by more than 64 MB";
    }
}

// The kinds of thing put in place of a file.
enum class Kind { Fifo, Zero, Huge };

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Fifo:
            return "FIFO";
        case Kind::Zero:
            return "/dev/zero";
        case Kind::Huge:
            return "file of 2 GB";
    }
    return "";
}

// A failed ASSERT leaves only this helper, not the calling test, which goes on with the remaining
// names.
void PutInPlace(const TempDir& dir, const QString& name, Kind kind) {
    const QByteArray path = QFile::encodeName(dir.filePath(name));
    switch (kind) {
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
            break;
        case Kind::Zero:
            // Opening the link opens the device behind it; creating a device node here would need
            // special rights.
            ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0);
            break;
        case Kind::Huge: {
            // Sparse: takes no room on the disk, but would take 2 GB of memory to read.
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The cast comes before the shift because 2 << 30 is 2147483648, one more than a
            // 32-bit int can hold.
            ASSERT_TRUE(file.resize(qint64(2) << 30));
            break;
        }
    }
}

#endif

}  // namespace

#ifdef Q_OS_LINUX

TEST(SpecialFiles, EveryReaderAnswersAtOnce) {
    for (Kind kind : {Kind::Fifo, Kind::Zero, Kind::Huge}) {
        SCOPED_TRACE(KindName(kind));
        // Each kind needs a fresh directory, as mkfifo and symlink fail on a name that already
        // exists.
        TempDir dir;
        for (const char* name : {"wettbewerb.dat", "qm7.ini", "bau_koeff.ini", "flug_koeff.ini",
                                 "qm7save.txt", "QM7.$$$"}) {
            PutInPlace(dir, name, kind);
        }
        const std::string contest = LocalName(dir.filePath("wettbewerb.dat"));
        // The huge file is a regular one and is refused for its size. The FIFO and the link to
        // /dev/zero are refused for their kind, so the link must be judged by its target.
        const std::string expected =
            kind == Kind::Huge
                ? " Die Datei " + contest + " ist größer als 16 MB und wurde nicht gelesen!"
                : " Die Datei " + contest + " ist keine gewöhnliche Datei und wurde nicht gelesen!";

        // Everything is folded into one bool, since a failed EXPECT inside the child would not be
        // counted by the parent. The participant count must still be 0 along with the message.
        EXPECT_TRUE(AnswersAtOnce([&] {
            auto state = NewState(MusterConfig());
            return LoadContestFile(*state, contest).message == expected &&
                   state->ParticipantCount == 0;
        })) << "contest file";
        EXPECT_TRUE(AnswersAtOnce([&] {
            auto state = NewState(MusterConfig());
            state->ContestFileName = contest;
            return ReadContestFile(*state, dir.path()).load.message == expected &&
                   !state->ContestFileOpen;
        })) << "contest file with backup";
        EXPECT_TRUE(AnswersAtOnce([&] {
            // Unreadable: the defaults of a missing file.
            TContestConfig config;
            config = ReadContestConfig(dir.path());
            TContestConfig missing;
            missing = DefaultContestConfig();
            return config == missing;
        })) << "qm7.ini";
        EXPECT_TRUE(AnswersAtOnce([&] {
            auto state = NewState(MusterConfig());
            ReadKFactorCatalogues(*state, dir.path());
            return !state->CataloguesLoaded;
        })) << "catalogues";
        EXPECT_TRUE(AnswersAtOnce([&] { return ReadSaveState(dir.path()) == SaveState{}; }))
            << "qm7save.txt";
        // The negation tests for an empty optional. An empty file would not pass, because it gives
        // an optional holding an empty string.
        EXPECT_TRUE(AnswersAtOnce([&] { return !ReadDataDirectoryFile(dir.path()); })) << "QM7.$$$";
    }
}

// The bound is inclusive: exactly MaxReadableFileBytes are read whole, and one byte more gives
// TooLarge.
TEST(SpecialFiles, AFileUpToTheBoundIsRead) {
    TempDir dir;
    QFile file(dir.filePath("gross.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(MaxReadableFileBytes));
    file.close();
    const FileRead read = ReadRegularFile(dir.filePath("gross.txt"));
    EXPECT_EQ(read.outcome, ReadOutcome::Read);
    EXPECT_EQ(read.bytes.size(), MaxReadableFileBytes);
    // Append keeps the content, where WriteOnly alone would cut the file to nothing. The close
    // below writes out the buffered byte before the size is checked.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("x", 1);
    file.close();
    EXPECT_EQ(ReadRegularFile(dir.filePath("gross.txt")).outcome, ReadOutcome::TooLarge);
}

TEST(StaleTemporaryFiles, ASaveRemovesOnlyItsOwnOldLeftovers) {
    TempDir dir;
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    // A time one hour ahead is later than the save however coarse the file system's time stamps
    // are.
    const QDateTime later = QDateTime::currentDateTime().addSecs(3600);
    struct Leftover {
        const char* name;
        bool old;
        bool removed;
    };
    // A leftover goes only if it is old and its name is the saved file's name, ".qm7tmp-" and
    // exactly six letters or digits: "aB3xY9" fits, while "aB3xY9x" has seven and "aB3x-9"
    // contains a hyphen.
    const Leftover leftovers[] = {
        {"wettbewerb.dat.qm7tmp-aB3xY9", true, true},
        {"wettbewerb.dat.qm7tmp-000000", true, true},
        {"wettbewerb.dat.qm7tmp-aB3xY9x", true, false},  // not of the pattern
        {"wettbewerb.dat.qm7tmp-aB3x-9", true, false},
        {"wettbewerb.dat.qm7tmp-Zz9Zz9", false, false},  // younger than the save
        {"wettbewerb.dat.backup", true, false},          // a user's own file
        {"wettbewerb.dat.aB3xY9", true, false},
        {"andere.dat.qm7tmp-aB3xY9", true, false},  // another file's save
    };
    for (const Leftover& l : leftovers) {
        dir.writeBytes(l.name, "halb geschrieben");
        QFile file(dir.filePath(l.name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The time is set after the content is written, as a later write would renew it.
        // setFileTime needs the file to be open.
        ASSERT_TRUE(file.setFileTime(l.old ? old : later, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(SaveFileAtomically(dir.filePath("wettbewerb.dat"), "neu\r\n", "wettbewerb.dat"));
    for (const Leftover& l : leftovers)
        EXPECT_EQ(QFile::exists(dir.filePath(l.name)), !l.removed) << l.name;
    EXPECT_EQ(ReadBytes(dir.filePath("wettbewerb.dat")), "neu\r\n");
}

TEST(StaleTemporaryFiles, SavesKilledAtAnyMomentLeaveTheOldOrTheNewFile) {
    TempDir dir;
    const QString path = dir.filePath("wettbewerb.dat");
    auto state = NewState(FullSizeConfig());
    FillTable(*state, 50);
    std::string newBytes;
    ASSERT_TRUE(FormatContestFile(*state, " QM7 - neu", newBytes));
    const std::string oldBytes = "1\r\nalt\r\n";
    // The kill comes after 200 to 3199 microseconds, spread over the rounds: round 0 waits 200,
    // round 7 waits 200 + 2779 = 2979, and round 8 wraps round to 200 + 176 = 376.
    for (int round = 0; round < 60; ++round) {
        dir.writeBytes("wettbewerb.dat", oldBytes);
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;)
                SaveFileAtomically(path, newBytes, "wettbewerb.dat");
        }
        ::usleep(static_cast<useconds_t>(200 + (round * 397) % 3000));
        ::kill(child, SIGKILL);
        // SIGKILL does not act at once; only after this wait can the child no longer change the
        // file that is read next.
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = ReadBytes(path);
        ASSERT_TRUE(now == oldBytes || now == newBytes) << "round " << round;
    }
    // The leftovers of the killed saves go with the next save.
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
        // A save spares leftovers younger than itself, so those just made are set back ten
        // seconds.
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-10),
                         QFileDevice::FileModificationTime);
    }
    // The file may already hold newBytes from the last round; the save must clear the leftovers
    // all the same.
    ASSERT_TRUE(SaveFileAtomically(path, newBytes, "wettbewerb.dat"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"wettbewerb.dat"});
}

#endif

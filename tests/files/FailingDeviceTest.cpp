// Saving onto a device that really fails: a full file system (a small tmpfs, when the
// test may mount one) or, otherwise, a file-size limit with its signal ignored and a
// folder without write permission. Every writer of the program must report the failure
// and leave the old file byte for byte, whichever user runs the test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <memory>

#include "ContestFile.h"
#include "ContestFileTestSupport.h"
#include "FileAccess.h"
#include "GesamtFile.h"
#include "StateFiles.h"
#include "TempDir.h"

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace qm7;
using namespace contest_test;

namespace {

#ifdef Q_OS_LINUX

// A folder on which writes fail. As root it is a tmpfs of 512 KB that the test fills;
// otherwise an ordinary folder under a file-size limit of 0 bytes (SIGXFSZ ignored), so
// that every write of a byte fails as on a full file system, and, where not even a file
// may be made, without write permission.
class FailingFolder {
public:
    FailingFolder() {
        if (::geteuid() == 0 && ::mount("tmpfs", QFile::encodeName(root_.path()).constData(),
                                        "tmpfs", 0, "size=512k,nr_inodes=64") == 0) {
            mounted_ = true;
        }
    }
    ~FailingFolder() {
        release();
        if (mounted_)
            ::umount2(QFile::encodeName(root_.path()).constData(), MNT_DETACH);
    }

    bool fullFileSystem() const { return mounted_; }
    QString path() const { return root_.path(); }
    QString filePath(const QString& name) const { return QDir(root_.path()).filePath(name); }

    // Makes every further write fail: fills the blocks, and with fillInodes also every
    // inode, so that not even an empty file can be created.
    void makeFull(bool fillInodes) {
        if (!mounted_) {
            ::getrlimit(RLIMIT_FSIZE, &oldLimit_);
            oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = oldLimit_;
            limit.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            limited_ = true;
            if (fillInodes) {
                ASSERT_EQ(::chmod(QFile::encodeName(root_.path()).constData(), 0500), 0);
                readOnly_ = true;
            }
            return;
        }
        const int fd = ::open(QFile::encodeName(filePath("filler")).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string chunk(4096, 'x');
        while (::write(fd, chunk.data(), chunk.size()) > 0) {
        }
        ::close(fd);
        for (int n = 0; fillInodes; ++n) {
            const int other = ::open(QFile::encodeName(filePath(QString("leer%1").arg(n))),
                                     O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (other < 0)
                break;
            ::close(other);
        }
    }

    // Lifts the size limit and gives the permission back (a full tmpfs stays full), so
    // that the test's own output and clean-up are written as usual.
    void release() {
        if (limited_) {
            ::setrlimit(RLIMIT_FSIZE, &oldLimit_);
            std::signal(SIGXFSZ, oldHandler_);
            limited_ = false;
        }
        if (readOnly_) {
            ::chmod(QFile::encodeName(root_.path()).constData(), 0700);
            readOnly_ = false;
        }
    }

    // The files of the folder other than those made to fill it.
    QStringList ownFiles() const {
        QStringList files;
        for (const QString& name : QDir(root_.path()).entryList(QDir::Files | QDir::Hidden)) {
            if (name != "filler" && !name.startsWith("leer"))
                files << name;
        }
        return files;
    }

private:
    QTemporaryDir root_;
    bool mounted_ = false;
    bool limited_ = false;
    bool readOnly_ = false;
    rlimit oldLimit_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

// A table whose contest file is about `bytes` long (0: an empty contest).
std::unique_ptr<ContestState> ContestOfSize(std::size_t bytes) {
    const TContestConfig config = bytes > 60000  ? FullSizeConfig()
                                  : bytes > 8000 ? Shape(1, 4, 5, 1, 4, 5, 1, 4, 5)
                                                 : MusterConfig();
    auto state = NewState(config);
    std::string text;
    for (int count = 0; count <= MaxParticipants; ++count) {
        FillTable(*state, count);
        EXPECT_TRUE(FormatContestFile(*state, ContestFileTrailer(), text));
        if (text.size() >= bytes)
            break;
    }
    return state;
}

std::size_t ContestFileSize(const ContestState& state) {
    std::string text;
    FormatContestFile(state, ContestFileTrailer(), text);
    return text.size();
}

const std::string OldBytes = "alter Inhalt, der bleiben muss\r\n";

struct Writer {
    const char* name;
    const char* fileName;
    // Prepares a new file of about `size` bytes for folder while it can still be written
    // to, and returns the write itself, which gives the status.
    std::function<std::function<FileStatus()>(const QString& folder, std::size_t size)> prepare;
};

const Writer Writers[] = {
    {"contest file", "wettbewerb.dat",
     [](const QString& folder, std::size_t size) {
         std::shared_ptr<ContestState> state = ContestOfSize(size);
         state->ContestFileName = LocalName(QDir(folder).filePath("wettbewerb.dat"));
         state->ContestFileOpen = true;
         return std::function<FileStatus()>([state] { return SaveContestFile(*state); });
     }},
    {"backup on load", "QM7.bak",
     [](const QString& folder, std::size_t size) {
         // The loaded file lies elsewhere; only its copy goes to the folder.
         auto source = std::make_shared<TempDir>();
         auto other = ContestOfSize(size);
         std::string bytes;
         FormatContestFile(*other, ContestFileTrailer(), bytes);
         source->writeBytes("geladen.dat", bytes);
         std::shared_ptr<ContestState> state = NewState(other->Config);
         state->ContestFileName = LocalName(source->filePath("geladen.dat"));
         return std::function<FileStatus()>([state, source, folder] {
             const ContestFileOpening opening = ReadContestFile(*state, folder);
             EXPECT_TRUE(opening.load) << opening.load.message;
             return opening.backup;
         });
     }},
    {"gesamt.txt", "gesamt.txt",
     [](const QString& folder, std::size_t size) {
         std::shared_ptr<ContestState> state = ContestOfSize(size);
         return std::function<FileStatus()>(
             [state, folder] { return WriteGesamtFile(*state, folder); });
     }},
    {"qm7save.txt", "qm7save.txt",
     [](const QString& folder, std::size_t) {
         return std::function<FileStatus()>([folder] {
             return WriteSaveState({2, 3, 2, 1, 7}, folder);
         });
     }},
    {"QM7.$$$", "QM7.$$$",
     [](const QString& folder, std::size_t size) {
         // A data folder name as long as the size asks (QM7.$$$ is usually short).
         return std::function<FileStatus()>([folder, size] {
             return WriteDataDirectoryFile(folder, std::string(size, 'v'), "wettbewerb.dat");
         });
     }},
};

#endif

}  // namespace

#ifdef Q_OS_LINUX

TEST(FailingDevice, EveryWriterReportsTheFailureAndKeepsTheOldFile) {
    // Up to a full-size contest of 50 participants (about 215 KB).
    const std::size_t sizes[] = {0, 2600, 16 * 1024, 18 * 1024, 215000};
    bool sawFullFileSystem = false;
    for (const Writer& writer : Writers) {
        for (std::size_t size : sizes) {
            // What the writer writes on a healthy folder.
            TempDir healthy;
            ASSERT_TRUE(writer.prepare(healthy.path(), size)());
            const std::string written = ReadBytes(healthy.filePath(writer.fileName));
            ASSERT_NE(written, OldBytes);
            // Blocks full: the write itself fails. Blocks and inodes full: not even the
            // temporary file can be made (the only way an empty file can fail).
            for (bool fillInodes : {false, true}) {
                SCOPED_TRACE(std::string(writer.name) + ", " + std::to_string(size) + " bytes" +
                             (fillInodes ? ", no inode left" : ""));
                FailingFolder folder;
                sawFullFileSystem = folder.fullFileSystem();
                {
                    QFile old(folder.filePath(writer.fileName));
                    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                    old.write(OldBytes.data(), static_cast<qint64>(OldBytes.size()));
                }
                const std::function<FileStatus()> write = writer.prepare(folder.path(), size);
                folder.makeFull(fillInodes);
                const FileStatus status = write();
                folder.release();
                // Every write of a byte fails; an empty file only where none can be made.
                if (written.empty() && !fillInodes) {
                    EXPECT_TRUE(status) << status.message;
                    EXPECT_EQ(ReadBytes(folder.filePath(writer.fileName)), "");
                    continue;
                }
                EXPECT_FALSE(status);
                EXPECT_NE(status.message.find("(Ein-/Ausgabefehler)"), std::string::npos)
                    << status.message;
                EXPECT_EQ(ReadBytes(folder.filePath(writer.fileName)), OldBytes);
                EXPECT_EQ(folder.ownFiles(), QStringList{writer.fileName});
            }
        }
    }
    if (!sawFullFileSystem)
        std::printf("note: no tmpfs could be mounted; tested under a file-size limit\n");
}

TEST(FailingDevice, TheSizesAreThoseAsked) {
    // The table above spans files on both sides of a write buffer's 16 KB.
    EXPECT_EQ(ContestFileSize(*ContestOfSize(0)), 0u);
    for (std::size_t size : {2600u, 16u * 1024, 18u * 1024, 215000u}) {
        const std::size_t actual = ContestFileSize(*ContestOfSize(size));
        EXPECT_GE(actual, size);
        EXPECT_LT(actual, size + size / 4 + 1500) << size;
    }
}

#endif

/*
 * Checks that a save either puts the whole new contents in place or leaves the folder as it was,
 * using real files, links, pipes and devices in scratch folders. writeFileSafely returns an empty
 * optional on success, so EXPECT_FALSE means that the save worked; an error carries the file name
 * and a reason. Failures that are hard to provoke come from functions passed in place of write,
 * fsync and close. Checks that change the current folder, the user or the mounts, or that set an
 * alarm, run in a child process and hand back a string.
 */
#include "records/safe_file_write.h"

#include "records/child_process.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace fringolab {
namespace {

using testing::createFile;
using testing::folderContents;
using testing::permissions;
using testing::readFile;
using testing::runInChildProcess;
using testing::ScratchFolder;

// The contents most tests save. The CR LF in it would show any conversion of line ends.
const std::string experiment = "Start Data\r\n0 500 600";

// Sets the umask for one scope. The mask belongs to the whole process, so without the restoring
// destructor later tests would create their files with other permissions. umask returns the
// previous mask, so one call both sets and saves.
class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : saved_(::umask(mask)) {}
    ~UmaskGuard() { ::umask(saved_); }

private:
    mode_t saved_;
};

TEST(WriteFileSafely, CreatesANewFileAsAnyFileTheUserCreates)
{
    // The expected mode is 0666 without the bits of the mask: 022 leaves 0644, 027 leaves 0640 and
    // 077 leaves 0600. A new file that simply kept a private 0600 would fail the first two.
    for (const auto& [mask, expectedMode] : {std::pair{022u, 0644u}, {027u, 0640u}, {077u, 0600u}}) {
        ScratchFolder folder;
        // Declared after the folder, so the folder is made before the mask changes and removed
        // after it is restored.
        const UmaskGuard guard(mask);
        EXPECT_FALSE(writeFileSafely(folder / "experiment", experiment));
        EXPECT_EQ(readFile(folder / "experiment"), experiment);
        EXPECT_EQ(permissions(folder / "experiment"), expectedMode) << std::oct << mask;
        // The exact listing also shows that no temporary file stays behind.
        EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"experiment"});
    }
}

TEST(WriteFileSafely, ReplacesAFileKeepingItsPermissions)
{
    const UmaskGuard guard(022);
    // Under the mask 022 a newly created file would get 0644, which is none of these modes, so
    // each case shows that the mode comes from the old file.
    for (const unsigned oldMode : {0600u, 0640u, 0664u, 0666u}) {
        ScratchFolder folder;
        // The old text is longer than the new one, so a tail left over from it would show in the
        // comparison.
        createFile(folder / "old.exp", "a longer comment\r\nStart Data\r\n1 2 200 1536", oldMode);
        EXPECT_FALSE(writeFileSafely(folder / "old.exp", experiment));
        EXPECT_EQ(readFile(folder / "old.exp"), experiment);
        EXPECT_EQ(permissions(folder / "old.exp"), oldMode) << std::oct << oldMode;
        EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"old.exp"});
    }
}

TEST(WriteFileSafely, WritesThroughASymbolicLinkAndKeepsIt)
{
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "real");
    createFile(folder / "real/target.txt", "old", 0600);
    // A relative target is resolved from the folder of the link, not from the current folder of
    // the process.
    std::filesystem::create_symlink("real/target.txt", folder / "link.txt");

    EXPECT_FALSE(writeFileSafely(folder / "link.txt", experiment));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.txt"));
    EXPECT_EQ(readFile(folder / "real/target.txt"), experiment);
    EXPECT_EQ(permissions(folder / "real/target.txt"), 0600u);
    EXPECT_EQ(folderContents(folder / "real"), std::vector<std::string>{"target.txt"});
}

// A link that leads nowhere is an error, not a name for a new file: replacing
// the link would lose it, and creating its target would write where the user
// did not look.
TEST(WriteFileSafely, RefusesALinkToNothingOrALoopOfLinks)
{
    struct LinkCase {
        const char* name;
        std::vector<std::pair<const char*, const char*>> links; // name, target
        const char* reason;
    };
    // The first two cases expect a text of their own, because "No such file or directory" would
    // seem to speak of the link, which does exist. For loops the system's own text is expected.
    const LinkCase cases[] = {
        {"dangling link", {{"link.txt", "missing.txt"}}, "The symbolic link points to a file that does not exist"},
        {"link into a missing folder", {{"link.txt", "missing/target.txt"}},
         "The symbolic link points to a file that does not exist"},
        {"link to itself", {{"link.txt", "link.txt"}}, "Too many levels of symbolic links"},
        {"two links in a loop", {{"link.txt", "other.txt"}, {"other.txt", "link.txt"}},
         "Too many levels of symbolic links"},
    };
    for (const LinkCase& c : cases) {
        ScratchFolder folder;
        for (const auto& [name, target] : c.links)
            std::filesystem::create_symlink(target, folder / name);
        // Taken once the links stand, so that the later comparison shows both a lost link and a
        // newly created target.
        const std::vector<std::string> before = folderContents(folder.path());

        const std::optional<FileWriteError> error = writeFileSafely(folder / "link.txt", experiment);
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->reason, c.reason) << c.name;
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.txt")) << c.name;
        EXPECT_EQ(folderContents(folder.path()), before) << c.name;
    }
}

// In a sticky folder that everyone may write, such as /tmp, the system follows
// a link only for its owner or the folder's owner, when the system protects
// links. Saving must follow links the same way, also as root.
TEST(WriteFileSafely, FollowsLinksOnlyAsTheSystemAllows)
{
    if (readFile("/proc/sys/fs/protected_symlinks") != "1\n")
        GTEST_SKIP() << "the system does not protect links in shared folders";
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the link to another user";
    ScratchFolder folder;
    createFile(folder / "target.txt", "root's file", 0644);
    // The mode is set by a separate chmod, as the umask would otherwise take bits from it. The
    // leading 1 in 01777 is the sticky bit.
    std::filesystem::create_directory(folder / "shared");
    ::chmod((folder / "shared").c_str(), 01777);
    std::filesystem::create_symlink(folder / "target.txt", folder / "shared/link.txt");
    // The link now belongs to user 65534, while the folder and this process belong to root.
    // Neither condition for following it holds, so even root is refused. lchown changes the link
    // itself, where chown would follow it to the target.
    ASSERT_EQ(::lchown((folder / "shared/link.txt").c_str(), 65534, 65534), 0);

    const std::optional<FileWriteError> error = writeFileSafely(folder / "shared/link.txt", experiment);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, "Permission denied");
    EXPECT_EQ(readFile(folder / "target.txt"), "root's file");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "shared/link.txt"));
}

TEST(WriteFileSafely, TakesANameWithoutAFolderAsTheCurrentFolder)
{
    ScratchFolder folder;
    // The current folder belongs to the whole process; changing it in a child leaves the other
    // tests where they were.
    const std::string message = runInChildProcess([&]() -> std::string {
        if (::chdir(folder.path().c_str()) != 0)
            return "cannot enter the scratch folder";
        if (writeFileSafely("experiment", experiment))
            return "the save failed";
        return readFile("experiment") == experiment && folderContents(".") == std::vector<std::string>{"experiment"}
                   ? ""
                   : "wrong contents";
    });
    EXPECT_EQ(message, "");
}

// A FIFO cannot be replaced by renaming and has no contents to lose: the bytes
// go straight in and the FIFO stays.
TEST(WriteFileSafely, WritesIntoAPipeInsteadOfReplacingIt)
{
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    // Without O_NONBLOCK this open would wait for a writer, and the writer comes only later in
    // this same thread. The reader must be open before the save, which refuses a pipe that nobody
    // reads.
    const int reader = ::open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(writeFileSafely(folder / "pipe", experiment));
    // The 21 bytes of the experiment fit in with room to spare, and the zeros behind them end the
    // string built below. They also fit into the pipe's own buffer, so one thread can write first
    // and read afterwards.
    char received[64] = {};
    EXPECT_EQ(::read(reader, received, sizeof received), static_cast<ssize_t>(experiment.size()));
    ::close(reader);
    EXPECT_EQ(std::string(received), experiment);
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe"));
}

// A pipe must never hold the program up: not when no program reads it, not
// when its reader stops taking bytes, and a reader that has gone is an error,
// not a signal that ends the program. Each save runs in a child process that
// an alarm ends, so that a save that waits fails the test instead of hanging.
TEST(WriteFileSafely, NeverWaitsForAPipe)
{
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const auto saveWithin10Seconds = [&](const std::function<std::string()>& save) {
        return runInChildProcess([&] {
            ::alarm(10);
            return save();
        });
    };
    const auto reasonOf = [](const std::optional<FileWriteError>& error) {
        return error ? error->reason : std::string("the save succeeded");
    };

    // No reader has been opened yet, which is the condition for this reason.
    EXPECT_EQ(saveWithin10Seconds([&] { return reasonOf(writeFileSafely(folder / "pipe", experiment)); }),
              "No program is reading from the pipe");

    EXPECT_EQ(saveWithin10Seconds([&] {
                  // Opened inside the child and left open until the child ends, so that the pipe
                  // has a reader during the whole save. If the open fails, the text " (no reader)"
                  // keeps that failure from passing as the expected one.
                  const int reader = ::open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
                  // More than the pipe holds, and nobody reads.
                  return reasonOf(writeFileSafely(folder / "pipe", std::string(1 << 20, 'x'))) +
                         (reader >= 0 ? "" : " (no reader)");
              }),
              "The program reading from the pipe or device takes no more data");

    EXPECT_EQ(saveWithin10Seconds([&] {
                  // The reader is there while the write is prepared and gone before the commit, so
                  // the failure falls into commit. Writing to a pipe without a reader raises
                  // SIGPIPE, which by default ends the process; the reason can come back only if
                  // the signal does not do that.
                  const int reader = ::open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
                  std::variant<PendingFile, FileWriteError> pending = prepareFileWrite(folder / "pipe", experiment);
                  ::close(reader);
                  if (auto* error = std::get_if<FileWriteError>(&pending))
                      return error->reason;
                  return reasonOf(std::get<PendingFile>(pending).commit());
              }),
              "Broken pipe");
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe"));
}

// A prepared file changes nothing until it is committed, and dropping it
// leaves nothing behind.
TEST(PrepareFileWrite, ChangesNothingUntilCommitted)
{
    ScratchFolder folder;
    createFile(folder / "old.exp", "old contents", 0640);
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const int reader = ::open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // The listing includes the pipe but not new.exp, so a file created by a write that was merely
    // prepared would show.
    const std::vector<std::string> before = folderContents(folder.path());
    {
        // These three cover replacing a file, creating one and writing into a pipe. They go out of
        // scope at the end of the block without a commit, which is how a prepared write is
        // dropped.
        auto replacing = prepareFileWrite(folder / "old.exp", experiment);
        auto creating = prepareFileWrite(folder / "new.exp", experiment);
        auto intoPipe = prepareFileWrite(folder / "pipe", experiment);
        ASSERT_TRUE(std::holds_alternative<PendingFile>(replacing));
        ASSERT_TRUE(std::holds_alternative<PendingFile>(creating));
        ASSERT_TRUE(std::holds_alternative<PendingFile>(intoPipe));
        EXPECT_EQ(readFile(folder / "old.exp"), "old contents");
    }
    char received[64] = {};
    // With the pipe empty, read returns 0 if no writer has it open and -1 if one still does. Both
    // mean that no bytes came, hence the comparison with "at most 0".
    EXPECT_LE(::read(reader, received, sizeof received), 0) << "the pipe got bytes";
    EXPECT_EQ(folderContents(folder.path()), before);
    EXPECT_EQ(readFile(folder / "old.exp"), "old contents");

    // Prepared again after the first round was dropped, which shows that dropping does not stand
    // in the way of a later save to the same names.
    auto replacing = prepareFileWrite(folder / "old.exp", experiment);
    auto intoPipe = prepareFileWrite(folder / "pipe", experiment);
    EXPECT_FALSE(std::get<PendingFile>(replacing).commit());
    EXPECT_FALSE(std::get<PendingFile>(intoPipe).commit());
    EXPECT_EQ(readFile(folder / "old.exp"), experiment);
    EXPECT_EQ(permissions(folder / "old.exp"), 0640u);
    EXPECT_EQ(::read(reader, received, sizeof received), static_cast<ssize_t>(experiment.size()));
    ::close(reader);
    // Replacing changes the contents of old.exp but no name, so the listing is the same as at the
    // start.
    EXPECT_EQ(folderContents(folder.path()), before);
}

// What a failed save must leave: the folder as it was, the old file unchanged.
struct Snapshot {
    std::vector<std::string> names;
    std::string oldContents;
    unsigned oldMode;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Reads old.exp, so a test must create that file before it takes a snapshot, even when its save
// aims at another name.
Snapshot snapshot(const ScratchFolder& folder)
{
    return {folderContents(folder.path()), readFile(folder / "old.exp"), permissions(folder / "old.exp")};
}

struct PathFailure {
    const char* name;
    const char* fileName; // inside the scratch folder
    const char* reason;
};

TEST(WriteFileSafely, ReportsAPathThatCannotHoldTheFile)
{
    // A name that ends in a slash can only mean a folder, so "new.exp/" gives "Is a directory"
    // although nothing of that name exists.
    const PathFailure cases[] = {
        {"folder does not exist", "missing/experiment.exp", "No such file or directory"},
        {"name of a folder", "results", "Is a directory"},
        {"name ending in a slash", "new.exp/", "Is a directory"},
        {"a file used as a folder", "old.exp/experiment.exp", "Not a directory"},
        {"name too long", "", "File name too long"},
    };
    for (const PathFailure& c : cases) {
        ScratchFolder folder;
        createFile(folder / "old.exp", "old", 0640);
        std::filesystem::create_directory(folder / "results");
        createFile(folder / "results/first.exp", "first");
        const Snapshot before = snapshot(folder);
        // The empty name in the table stands for one of 300 letters, more than the 255 bytes that
        // Linux file systems commonly allow for a name.
        const std::string fileName = *c.fileName ? folder / c.fileName : folder / std::string(300, 'n');

        const std::optional<FileWriteError> error = writeFileSafely(fileName, experiment);
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->fileName, fileName) << c.name;
        EXPECT_EQ(error->reason, c.reason) << c.name;
        EXPECT_EQ(snapshot(folder), before) << c.name;
        EXPECT_EQ(folderContents(folder / "results"), std::vector<std::string>{"first.exp"}) << c.name;
    }
}

// Stands in for write. The errno set here must come back as the reason "No space left on device".
ssize_t diskFullAtOnce(int, const void*, std::size_t)
{
    errno = ENOSPC;
    return -1;
}

// Takes a few bytes per call, as a nearly full disk does, until ten are on it.
ssize_t diskFullAfterTenBytes(int file, const void* data, std::size_t size)
{
    // Seeking by 0 from the current position only reports it. With at most 4 bytes taken per call,
    // the position goes 0, 4, 8, 12, and the fourth call fails with 12 of the 21 bytes written.
    if (::lseek(file, 0, SEEK_CUR) >= 10) {
        errno = ENOSPC;
        return -1;
    }
    // A short count is no error: the caller must go on with the rest. One that took it for the end
    // would report success and leave a cut file.
    return ::write(file, data, std::min<std::size_t>(size, 4));
}

ssize_t deviceError(int, const void*, std::size_t)
{
    errno = EIO;
    return -1;
}

// The bytes are written by now but not confirmed to be on the disk, so the old file must not be
// replaced.
int syncFails(int)
{
    errno = EIO;
    return -1;
}

// The descriptor is gone even when close reports an error, as on Linux.
int closeFails(int file)
{
    ::close(file);
    // Set after the real close, which could change errno itself.
    errno = EIO;
    return -1;
}

struct CallFailure {
    const char* name;
    // In the order write, sync, close. Each case replaces one of them and keeps the system's own
    // for the other two.
    FileOutputCalls calls;
    const char* reason;
};

TEST(WriteFileSafely, AFailedWriteSyncOrCloseLeavesTheOldFileAndNoTemporary)
{
    const CallFailure cases[] = {
        {"disk full at once", {diskFullAtOnce, ::fsync, ::close}, "No space left on device"},
        {"disk full after ten bytes", {diskFullAfterTenBytes, ::fsync, ::close}, "No space left on device"},
        {"write error", {deviceError, ::fsync, ::close}, "Input/output error"},
        {"sync error", {::write, syncFails, ::close}, "Input/output error"},
        {"close error", {::write, ::fsync, closeFails}, "Input/output error"},
    };
    for (const CallFailure& c : cases) {
        // With new.exp as the target, old.exp serves as a bystander: the snapshot shows that it is
        // unchanged and that new.exp did not appear.
        for (const bool oldFileIsTarget : {true, false}) {
            ScratchFolder folder;
            createFile(folder / "old.exp", "old contents", 0600);
            const Snapshot before = snapshot(folder);
            const std::string fileName = folder / (oldFileIsTarget ? "old.exp" : "new.exp");

            const std::optional<FileWriteError> error = writeFileSafely(fileName, experiment, c.calls);
            ASSERT_TRUE(error) << c.name;
            EXPECT_EQ(error->fileName, fileName) << c.name;
            EXPECT_EQ(error->reason, c.reason) << c.name;
            EXPECT_EQ(snapshot(folder), before) << c.name << (oldFileIsTarget ? ", replacing" : ", new file");
        }
    }
}

// The sync must see every byte in the file while the old one still stands.
struct SyncWitness {
    std::string target;
    // No file has this size, so -1 after the save means that the sync was never called.
    off_t sizeAtSync = -1;
    std::string targetAtSync;
    std::vector<std::string> folderAtSync;
};
// The sync function receives nothing but a descriptor, so it takes the target's path from here and
// leaves here what it saw.
SyncWitness witness;

int recordingSync(int file)
{
    struct stat status {};
    ::fstat(file, &status);
    // The size comes from the descriptor, as the file being synced does not yet stand under the
    // target's name; the old contents are read through the path.
    witness.sizeAtSync = status.st_size;
    witness.targetAtSync = readFile(witness.target);
    witness.folderAtSync = folderContents(std::filesystem::path(witness.target).parent_path());
    // The real sync still runs and its result is passed on, so the save continues as usual.
    return ::fsync(file);
}

TEST(WriteFileSafely, SyncsTheWholeFileBeforeItReplacesTheOldOne)
{
    ScratchFolder folder;
    createFile(folder / "old.exp", "old contents");
    // Set afresh before the save, as the object is global.
    witness = {folder / "old.exp", -1, "", {}};
    EXPECT_FALSE(writeFileSafely(folder / "old.exp", experiment, {::write, recordingSync, ::close}));
    EXPECT_EQ(witness.sizeAtSync, static_cast<off_t>(experiment.size()));
    EXPECT_EQ(witness.targetAtSync, "old contents");
    // The new file is named so that one left by a killed save shows whose it is.
    ASSERT_EQ(witness.folderAtSync.size(), 2u);
    // Two names at the time of the sync mean that the new file lies beside the old one, and so on
    // the same file system, which a rename needs. Index 0 relies on the listing's order, in which
    // "." comes before "o".
    EXPECT_TRUE(witness.folderAtSync[0].starts_with(".old.exp.fringolab-")) << witness.folderAtSync[0];
    EXPECT_EQ(readFile(folder / "old.exp"), experiment);
}

// A real device that is always full, made in the scratch folder so that the
// system's own /dev/full is never at risk.
TEST(WriteFileSafely, ReportsTheErrorOfAFullDevice)
{
    ScratchFolder folder;
    if (::mknod((folder / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot make a device node here";
    const std::optional<FileWriteError> error = writeFileSafely(folder / "full", experiment);
    // A file system mounted without device support refuses the open with this reason, which says
    // nothing about the save.
    if (error && error->reason == "Permission denied")
        GTEST_SKIP() << "devices cannot be opened on this file system";
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, "No space left on device");
    // The node must still be a character device, and not a regular file that took its place.
    struct stat status {};
    ASSERT_EQ(::stat((folder / "full").c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

// A small tmpfs in a mount namespace of the child's own: the mount is gone with
// the child, whatever happens.
TEST(WriteFileSafely, AFullDiskLeavesTheOldFileAndNoTemporary)
{
    ScratchFolder folder;
    const std::string message = runInChildProcess([&]() -> std::string {
        // The order matters: the child first gets its own mount namespace, then marks all mounts
        // in it as private so that none spreads back to the parent, and only then mounts the
        // tmpfs.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=16k") != 0)
            return "skip: cannot mount a small tmpfs";
        // Created after the mount, which hides whatever the folder held before.
        createFile(folder / "old.exp", "old contents", 0640);
        const Snapshot before = snapshot(folder);
        // 64 KiB cannot fit into the 16 KiB of this file system, so real writes run out of space.
        const std::optional<FileWriteError> error = writeFileSafely(folder / "old.exp", std::string(64 * 1024, 'x'));
        if (!error)
            return "a save larger than the disk succeeded";
        if (error->reason != "No space left on device")
            return "reason: " + error->reason;
        if (!(snapshot(folder) == before))
            return "the folder changed";
        return "";
    });
    // A skip inside the child would not reach the parent's test run, so the child sends it as a
    // message with this prefix.
    if (message.starts_with("skip: "))
        GTEST_SKIP() << message;
    EXPECT_EQ(message, "");
}

// Root may write anywhere, so the checks drop to an ordinary user first.
std::string asOrdinaryUser(const std::function<std::string()>& check)
{
    return runInChildProcess([&]() -> std::string {
        // The group goes first: once the user is changed, the process may no longer change its
        // group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return "skip: cannot drop to an ordinary user";
        return check();
    });
}

TEST(WriteFileSafely, RefusesAFolderOrFileTheUserMayNotWrite)
{
    // The ordinary user must be able to enter the scratch folder; otherwise "Permission denied"
    // would come from there and prove nothing.
    ScratchFolder folder;
    ::chmod(folder.path().c_str(), 0755);
    std::filesystem::create_directory(folder / "locked");
    // The file is open to everyone but its folder is not, and replacing by rename needs write
    // permission on the folder. The folder is locked only after the file is in it.
    createFile(folder / "locked/old.exp", "old contents", 0666);
    ::chmod((folder / "locked").c_str(), 0555);
    std::filesystem::create_directory(folder / "open");
    // The reverse case: the folder would allow a rename over the file, since the system does not
    // ask for the old file's own permission then. The save must respect the read-only mode all the
    // same.
    createFile(folder / "open/old.exp", "old contents", 0444);
    ::chmod((folder / "open").c_str(), 0777);

    const std::string message = asOrdinaryUser([&]() -> std::string {
        for (const char* name : {"locked/old.exp", "locked/new.exp", "open/old.exp"}) {
            const std::optional<FileWriteError> error = writeFileSafely(folder / name, experiment);
            if (!error)
                return std::string(name) + " was written";
            if (error->reason != "Permission denied")
                return std::string(name) + ": " + error->reason;
        }
        if (readFile(folder / "locked/old.exp") != "old contents" || readFile(folder / "open/old.exp") != "old contents")
            return "an old file changed";
        if (folderContents(folder / "locked") != std::vector<std::string>{"old.exp"} ||
            folderContents(folder / "open") != std::vector<std::string>{"old.exp"})
            return "something was left behind";
        return "";
    });
    if (message.starts_with("skip: "))
        GTEST_SKIP() << message;
    EXPECT_EQ(message, "");
}

} // namespace
} // namespace fringolab

#include "records/safe_file_write.h"
#include "language/phrasebook.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <pthread.h>
#include <random>
#include <sys/stat.h>
#include <system_error>

namespace fringolab {

namespace {

// Each step returns 0, or the errno of the call that failed, or one of these
// failures that the system has no fitting text for; that becomes the reason
// shown to the user.
constexpr int danglingLink = -1;
constexpr int noReader = -2;
constexpr int readerStalled = -3;

std::string reasonFor(int error)
{
    switch (error) {
    case danglingLink:
        return phrase("The symbolic link points to a file that does not exist");
    case noReader:
        return phrase("No program is reading from the pipe");
    case readerStalled:
        return phrase("The program reading from the pipe or device takes no more data");
    default:
        return std::generic_category().message(error);
    }
}

// How long a pipe or device may refuse every byte before the save gives up.
constexpr int stallMilliseconds = 2000;

int writeAll(int file, std::string_view bytes, const FileOutputCalls& calls)
{
    while (!bytes.empty()) {
        const ssize_t written = calls.write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{file, POLLOUT, 0};
            const int result = ::poll(&ready, 1, stallMilliseconds);
            if (result == 0)
                return readerStalled;
            if (result < 0 && errno != EINTR)
                return errno;
            continue;
        }
        if (written < 0)
            return errno;
        // A regular file takes nothing only when its file system is full.
        if (written == 0)
            return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// A pipe whose reader has gone fails the write with EPIPE and also raises
// SIGPIPE, which would end the program. The signal is held back for this
// thread while the bytes go out, and one that arose is taken away unseen.
class PipeSignalHeld {
public:
    PipeSignalHeld()
    {
        sigemptyset(&pipeSignal_);
        sigaddset(&pipeSignal_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &saved_);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    }
    ~PipeSignalHeld()
    {
        if (!wasPending_) {
            const timespec noWait{};
            while (sigtimedwait(&pipeSignal_, nullptr, &noWait) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipeSignal_;
    sigset_t saved_;
    bool wasPending_ = false;
};

std::string temporaryName(const std::filesystem::path& target)
{
    static std::mt19937 random{std::random_device{}()};
    constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix(6, ' ');
    for (char& letter : suffix)
        letter = letters[random() % (sizeof letters - 1)];
    // Cut long names so that the rest still fits in a name of 255 bytes.
    const std::string name = target.filename().string().substr(0, 200);
    return (target.parent_path() / ("." + name + ".fringolab-" + suffix)).string();
}

// A new, empty file beside the target, created as plainly as the target
// itself would be: mode 0666 less the umask and any default ACL of the folder.
int createTemporary(const std::filesystem::path& target, std::string& path, int& file)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = temporaryName(target);
        file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0)
            return 0;
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int fillTemporary(int file, std::string_view bytes, const struct stat* replaced, const FileOutputCalls& calls)
{
    if (replaced && ::fchmod(file, replaced->st_mode & 07777) != 0)
        return errno;
    if (const int error = writeAll(file, bytes, calls))
        return error;
    return calls.fsync(file) == 0 ? 0 : errno;
}

// The complete new file beside the target, in `temporary`; nothing on failure.
int writeTemporary(const std::string& target, std::string_view bytes, const struct stat* replaced,
                   const FileOutputCalls& calls, std::string& temporary)
{
    int file = -1;
    if (const int error = createTemporary(target, temporary, file))
        return error;
    int error = fillTemporary(file, bytes, replaced, calls);
    if (calls.close(file) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        temporary.clear();
    }
    return error;
}

// Renaming is atomic but not durable until the folder itself reaches the disk.
// The file is in place by then whatever this sync says, so its result is not
// a failure of the save.
void syncFolder(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

// Says more than the system would about a name that could not be opened.
int openError(const std::string& fileName, int error)
{
    struct stat status {};
    if (error == ENOENT && ::lstat(fileName.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
        return danglingLink;
    if (error == ENXIO && ::stat(fileName.c_str(), &status) == 0 && S_ISFIFO(status.st_mode))
        return noReader;
    return error;
}

bool isSameFile(const std::string& path, const struct stat& opened)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && status.st_dev == opened.st_dev && status.st_ino == opened.st_ino;
}

// Where the regular file that the name opened lives, with every symbolic link
// on the way already followed by the open itself, so that the new file can
// take its place. The system names the open file under /proc.
int pathOfOpenFile(const std::string& fileName, int file, const struct stat& opened, std::string& path)
{
    struct stat status {};
    if (::lstat(fileName.c_str(), &status) == 0 && !S_ISLNK(status.st_mode)) {
        path = fileName;
        return 0;
    }
    std::error_code error;
    path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), error).string();
    if (error || !isSameFile(path, opened)) {
        char* resolved = ::realpath(fileName.c_str(), nullptr);
        path = resolved ? resolved : "";
        std::free(resolved);
    }
    // The link changed while the file was open.
    return isSameFile(path, opened) ? 0 : EAGAIN;
}

} // namespace

PendingFile::PendingFile(PendingFile&& other) noexcept
    : fileName_(std::move(other.fileName_)), calls_(other.calls_), temporary_(std::move(other.temporary_)),
      target_(std::move(other.target_)), device_(other.device_), bytes_(std::move(other.bytes_))
{
    other.temporary_.clear();
    other.device_ = -1;
}

PendingFile::~PendingFile()
{
    if (device_ >= 0)
        ::close(device_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

std::optional<FileWriteError> PendingFile::commit()
{
    int error = 0;
    if (device_ >= 0) {
        {
            const PipeSignalHeld held;
            error = writeAll(device_, bytes_, calls_);
        }
        if (calls_.close(device_) != 0 && error == 0)
            error = errno;
        device_ = -1;
        bytes_.clear();
    } else if (!temporary_.empty()) {
        if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
            error = errno;
            ::unlink(temporary_.c_str());
        } else {
            syncFolder(target_);
        }
        temporary_.clear();
    }
    if (error != 0)
        return FileWriteError{fileName_, reasonFor(error)};
    return std::nullopt;
}

std::variant<PendingFile, FileWriteError> prepareFileWrite(const std::string& fileName, std::string_view bytes,
                                                            const FileOutputCalls& calls)
{
    const auto failure = [&](int error) { return FileWriteError{fileName, reasonFor(error)}; };
    if (fileName.empty())
        return failure(ENOENT);
    if (fileName.back() == '/')
        return failure(EISDIR);

    PendingFile pending(fileName, calls);
    // Opening for writing checks that the user may write the file, follows
    // links as the system's rules allow, and never waits for a pipe's reader.
    const int file = ::open(fileName.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        const int error = openError(fileName, errno);
        if (error != ENOENT)
            return failure(error);
        pending.target_ = fileName;
        if (const int created = writeTemporary(fileName, bytes, nullptr, calls, pending.temporary_))
            return failure(created);
        return pending;
    }

    struct stat opened {};
    if (::fstat(file, &opened) != 0) {
        const int error = errno;
        ::close(file);
        return failure(error);
    }
    // Devices and pipes hold no contents that could be lost, and cannot be
    // replaced by renaming, so they get the bytes directly.
    if (!S_ISREG(opened.st_mode)) {
        pending.device_ = file;
        pending.bytes_ = bytes;
        return pending;
    }
    int error = pathOfOpenFile(fileName, file, opened, pending.target_);
    ::close(file);
    if (error == 0)
        error = writeTemporary(pending.target_, bytes, &opened, calls, pending.temporary_);
    if (error != 0)
        return failure(error);
    return pending;
}

std::optional<FileWriteError> writeFileSafely(const std::string& fileName, std::string_view bytes,
                                              const FileOutputCalls& calls)
{
    std::variant<PendingFile, FileWriteError> prepared = prepareFileWrite(fileName, bytes, calls);
    if (FileWriteError* error = std::get_if<FileWriteError>(&prepared))
        return std::move(*error);
    return std::get<PendingFile>(prepared).commit();
}

std::string cannotWriteMessage(const FileWriteError& error)
{
    // Translators: {0} is the file's name, {1} why it cannot be written.
    return compose("Cannot write file {0}:\n{1}.", {TextPart::verbatim(error.fileName), error.reason});
}

} // namespace fringolab

#include "records/safe_file_write.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <system_error>

namespace fringolab {

namespace {

// Each step returns 0, or the errno of the call that failed, which becomes the
// reason shown to the user.

int writeAll(int file, std::string_view bytes, const FileOutputCalls& calls)
{
    while (!bytes.empty()) {
        const ssize_t written = calls.write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // A regular file takes nothing only when its file system is full.
        if (written == 0)
            return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Devices and pipes hold no contents that could be lost, and cannot be
// replaced by renaming, so they get the bytes directly.
int writeIntoDevice(const std::string& path, std::string_view bytes, const FileOutputCalls& calls)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return errno;
    const int writeError = writeAll(file, bytes, calls);
    const int closeError = calls.close(file) == 0 ? 0 : errno;
    return writeError != 0 ? writeError : closeError;
}

std::string temporaryName(const std::filesystem::path& target)
{
    static std::mt19937 random{std::random_device{}()};
    constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix(6, ' ');
    for (char& letter : suffix)
        letter = letters[random() % (sizeof letters - 1)];
    // Cut long names so that the suffix still fits in a name of 255 bytes.
    const std::string name = target.filename().string().substr(0, 200);
    return (target.parent_path() / ("." + name + "." + suffix)).string();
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

int replaceFile(const std::filesystem::path& target, std::string_view bytes, const struct stat* replaced,
                const FileOutputCalls& calls)
{
    std::string temporary;
    int file = -1;
    if (const int error = createTemporary(target, temporary, file))
        return error;
    int error = fillTemporary(file, bytes, replaced, calls);
    if (calls.close(file) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    syncFolder(target);
    return 0;
}

// Saving through a symbolic link replaces the file it points to, not the link.
std::filesystem::path followLinks(const std::string& fileName)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(fileName, error))
        return fileName;
    const std::filesystem::path resolved = std::filesystem::canonical(fileName, error);
    return error ? std::filesystem::path(fileName) : resolved;
}

int saveBytes(const std::string& fileName, std::string_view bytes, const FileOutputCalls& calls)
{
    if (fileName.empty())
        return ENOENT;
    if (fileName.back() == '/')
        return EISDIR;
    const std::filesystem::path target = followLinks(fileName);
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0)
        return replaceFile(target, bytes, nullptr, calls);
    if (S_ISDIR(existing.st_mode))
        return EISDIR;
    if (::access(target.c_str(), W_OK) != 0)
        return errno;
    if (!S_ISREG(existing.st_mode))
        return writeIntoDevice(target, bytes, calls);
    return replaceFile(target, bytes, &existing, calls);
}

} // namespace

std::optional<FileWriteError> writeFileSafely(const std::string& fileName, std::string_view bytes,
                                              const FileOutputCalls& calls)
{
    if (const int error = saveBytes(fileName, bytes, calls))
        return FileWriteError{fileName, std::generic_category().message(error)};
    return std::nullopt;
}

} // namespace fringolab

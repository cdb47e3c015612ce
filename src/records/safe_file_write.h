#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>
#include <variant>

namespace fringolab {

struct FileWriteError {
    std::string fileName; // as the caller gave it
    std::string reason;   // the system's own text for the call that failed, or the program's for a few cases
};

// What the user is told: "Cannot write file NAME:\nREASON.".
std::string cannotWriteMessage(const FileWriteError& error);

// The calls that can fail once the new file is open. Tests put in failing
// ones to play a full disk or a device that breaks down.
struct FileOutputCalls {
    ssize_t (*write)(int, const void*, std::size_t) = ::write;
    int (*fsync)(int) = ::fsync;
    int (*close)(int) = ::close;
};

// A file whose bytes are ready but not yet in place: either a complete new
// file beside its target (hidden, named ".NAME.fringolab-XXXXXX"), or a device
// or pipe opened for the bytes. Dropping it without commit() removes the new
// file, or closes the device without writing to it.
class PendingFile {
public:
    PendingFile(PendingFile&& other) noexcept;
    PendingFile& operator=(PendingFile&&) = delete;
    ~PendingFile();

    // Puts the new file in the target's place, or writes the bytes into the
    // device. Empty when done; a second call does nothing.
    [[nodiscard]] std::optional<FileWriteError> commit();

    const std::string& fileName() const { return fileName_; }

private:
    friend std::variant<PendingFile, FileWriteError> prepareFileWrite(const std::string&, std::string_view,
                                                                       const FileOutputCalls&);
    PendingFile(std::string fileName, const FileOutputCalls& calls) : fileName_(std::move(fileName)), calls_(calls) {}

    std::string fileName_;  // as the caller gave it
    FileOutputCalls calls_;
    std::string temporary_; // the new file, for a target that is a regular file or none yet
    std::string target_;    // the file it replaces, symbolic links followed
    int device_ = -1;       // or the device or pipe that takes the bytes
    std::string bytes_;     // for the device
};

// Does all of writeFileSafely() but the last step, which commit() does, so
// that a caller can drop a file it decides not to save after all.
[[nodiscard]] std::variant<PendingFile, FileWriteError>
prepareFileWrite(const std::string& fileName, std::string_view bytes, const FileOutputCalls& calls = {});

// Puts `bytes` in the file `fileName`, creating it or replacing what it held.
// The bytes go to a new file beside it first, which takes the old file's place
// only after every byte is written, flushed to the disk and closed, so a
// failed save leaves an existing file as it was and nothing else behind.
// A new file gets the permissions of any file the user creates (the umask
// applies), a replaced one keeps the permissions it had. The name is opened
// as any program opens a file, so the system's rules for symbolic links apply;
// a link is followed and stays, a link to nothing or a loop of links is an
// error. A device or pipe is written straight into, and never waited for: a
// pipe that no program reads is an error. A file the user may not write is
// not replaced. Empty when the file is in place.
[[nodiscard]] std::optional<FileWriteError> writeFileSafely(const std::string& fileName, std::string_view bytes,
                                                            const FileOutputCalls& calls = {});

} // namespace fringolab

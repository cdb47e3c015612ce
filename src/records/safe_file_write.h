#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace fringolab {

struct FileWriteError {
    std::string fileName; // as the caller gave it
    std::string reason;   // the system's own text for the call that failed
};

// The calls that can fail once the new file is open. Tests put in failing
// ones to play a full disk or a device that breaks down.
struct FileOutputCalls {
    ssize_t (*write)(int, const void*, std::size_t) = ::write;
    int (*fsync)(int) = ::fsync;
    int (*close)(int) = ::close;
};

// Puts `bytes` in the file `fileName`, creating it or replacing what it held.
// The bytes go to a new file beside it first, which takes the old file's place
// only after every byte is written, flushed to the disk and closed, so a
// failed save leaves an existing file as it was and nothing else behind.
// A new file gets the permissions of any file the user creates (the umask
// applies), a replaced one keeps the permissions it had; a symbolic link is
// followed and stays; a device or pipe is written straight into. A file the
// user may not write is not replaced. Empty when the file is in place.
[[nodiscard]] std::optional<FileWriteError> writeFileSafely(const std::string& fileName, std::string_view bytes,
                                                            const FileOutputCalls& calls = {});

} // namespace fringolab

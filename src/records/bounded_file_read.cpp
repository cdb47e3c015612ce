#include "records/bounded_file_read.h"
#include "language/phrasebook.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fringolab {

namespace {

class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

FileReadProblem systemProblem(int error)
{
    return {std::strerror(error)};
}

std::string tooLarge(std::size_t maxBytes)
{
    return compose("It is too large for an experiment file, which holds at most {0} bytes",
                   {TextPart::verbatim(std::to_string(maxBytes))});
}

} // namespace

std::variant<std::string, FileReadProblem> readSmallRegularFile(const std::string& fileName, std::size_t maxBytes)
{
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait for a
    // writer; the kind of file is checked on what was opened, so it cannot be
    // swapped in between.
    const OpenFile file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.descriptor() < 0)
        return systemProblem(errno);
    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0)
        return systemProblem(errno);
    if (S_ISDIR(status.st_mode))
        return FileReadProblem{phrase("It is a folder, not a file")};
    if (!S_ISREG(status.st_mode))
        return FileReadProblem{phrase("It is a device, pipe or socket, not a file")};
    if (static_cast<unsigned long long>(status.st_size) > maxBytes)
        return FileReadProblem{tooLarge(maxBytes)};

    // One byte more than allowed tells a file that grew since fstat.
    std::string bytes(maxBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return systemProblem(errno);
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled > maxBytes)
        return FileReadProblem{tooLarge(maxBytes)};
    bytes.resize(filled);
    return bytes;
}

} // namespace fringolab

/*
 * Converts through one iconv handle, opened by the constructor and kept for every call, passing
 * the output through a 4096-byte buffer so that it may grow to any length.
 */
#include "records/charset_converter.h"

#include <array>
#include <cerrno>
#include <iconv.h>

namespace fringolab {

struct CharsetConverter::Sets {
    iconv_t handle;
};

namespace {

const iconv_t invalid = reinterpret_cast<iconv_t>(-1);

} // namespace

CharsetConverter::CharsetConverter(const std::string& to, const std::string& from)
    : sets_(std::make_unique<Sets>(Sets{iconv_open(to.c_str(), from.c_str())}))
{
    // Only the exact spelling "UTF-8" survives this second try; any other name, even a known one,
    // becomes ASCII.
    if (sets_->handle == invalid)
        sets_->handle = iconv_open(to == "UTF-8" ? "UTF-8" : "ASCII", from == "UTF-8" ? "UTF-8" : "ASCII");
}

CharsetConverter::~CharsetConverter()
{
    if (sets_->handle != invalid)
        iconv_close(sets_->handle);
}

// The output goes through a small buffer.
int CharsetConverter::convert(std::string_view& input, std::string& output)
{
    const bool finishing = input.empty();
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::array<char, 4096> buffer;
    for (;;) {
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        // A null input makes iconv write what returns the output to its initial shift state.
        const std::size_t result = finishing ? iconv(sets_->handle, nullptr, nullptr, &out, &outLeft)
                                             : iconv(sets_->handle, &in, &inLeft, &out, &outLeft);
        const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
        output.append(buffer.data(), out);
        input = std::string_view(in, inLeft);
        // E2BIG only means that the buffer is full: its bytes are already appended, so the next
        // round goes on from `in`.
        if (error != E2BIG)
            return error;
    }
}

} // namespace fringolab

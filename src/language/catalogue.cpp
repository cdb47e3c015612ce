#include "language/catalogue.h"

namespace fringolab {

namespace {

constexpr std::uint32_t magic = 0x950412DE;

std::uint32_t littleEndianWord(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

} // namespace

std::optional<Catalogue> Catalogue::read(std::span<const std::uint8_t> bytes)
{
    // msgfmt writes in the byte order of the machine it runs on; the build's
    // is little-endian.
    if (bytes.size() < 28 || littleEndianWord(bytes, 0) != magic || littleEndianWord(bytes, 4) != 0)
        return std::nullopt;
    Catalogue catalogue;
    catalogue.bytes_ = bytes;
    catalogue.count_ = littleEndianWord(bytes, 8);
    catalogue.originals_ = littleEndianWord(bytes, 12);
    catalogue.translations_ = littleEndianWord(bytes, 16);
    // Every table entry and every string it points at lies within the bytes.
    for (const std::uint32_t table : {catalogue.originals_, catalogue.translations_}) {
        if (table > bytes.size() || (bytes.size() - table) / 8 < catalogue.count_)
            return std::nullopt;
        for (std::uint32_t index = 0; index < catalogue.count_; ++index) {
            const std::uint32_t length = littleEndianWord(bytes, table + 8 * index);
            const std::uint32_t offset = littleEndianWord(bytes, table + 8 * index + 4);
            if (offset > bytes.size() || bytes.size() - offset <= length)
                return std::nullopt;
        }
    }
    return catalogue;
}

std::string_view Catalogue::entry(std::uint32_t table, std::uint32_t index) const
{
    const std::uint32_t length = littleEndianWord(bytes_, table + 8 * index);
    const std::uint32_t offset = littleEndianWord(bytes_, table + 8 * index + 4);
    return {reinterpret_cast<const char*>(bytes_.data()) + offset, length};
}

std::optional<std::string_view> Catalogue::find(std::string_view english) const
{
    // The empty text's entry is the catalogue's header.
    if (english.empty())
        return std::nullopt;
    std::uint32_t low = 0;
    std::uint32_t high = count_;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        std::string_view original = entry(originals_, middle);
        // A text with plural forms is stored as its singular, NUL, plural.
        original = original.substr(0, original.find('\0'));
        if (original < english) {
            low = middle + 1;
        } else if (english < original) {
            high = middle;
        } else {
            const std::string_view translation = entry(translations_, middle);
            if (translation.empty())
                return std::nullopt;
            return translation;
        }
    }
    return std::nullopt;
}

} // namespace fringolab

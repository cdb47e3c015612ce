#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace fringolab {

// A compiled message catalogue, as msgfmt writes it (a GNU .mo file): the
// translation of each English text, found by a binary search of its sorted
// texts. A text with plural forms is found by its singular, and its
// translation holds each form in turn, with a NUL between them.
class Catalogue {
public:
    Catalogue() = default;
    // Nothing when the bytes are not a catalogue this reader takes. The
    // bytes must outlive the catalogue.
    static std::optional<Catalogue> read(std::span<const std::uint8_t> bytes);

    // The translation, or nothing where the catalogue has none (an empty
    // translation counts as none).
    std::optional<std::string_view> find(std::string_view english) const;
    std::size_t size() const { return count_; }
    // The English text and its translation at an index below size(), in the
    // catalogue's order; the first is the catalogue's header.
    std::string_view original(std::size_t index) const { return entry(originals_, static_cast<std::uint32_t>(index)); }
    std::string_view translation(std::size_t index) const
    {
        return entry(translations_, static_cast<std::uint32_t>(index));
    }

private:
    std::string_view entry(std::uint32_t table, std::uint32_t index) const;

    std::span<const std::uint8_t> bytes_;
    std::uint32_t count_ = 0;
    std::uint32_t originals_ = 0;
    std::uint32_t translations_ = 0;
};

} // namespace fringolab

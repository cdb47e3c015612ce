#pragma once

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace fringolab {

// The letter after '&' in a caption, lower case if it is ASCII, as its UTF-8
// bytes ("&&" being an ampersand); none for a caption without one.
inline std::optional<std::string> accessKeyOf(std::string_view caption)
{
    for (std::size_t at = caption.find('&'); at != std::string_view::npos && at + 1 < caption.size();
         at = caption.find('&', at + 2)) {
        if (caption[at + 1] == '&')
            continue;
        std::size_t end = at + 2;
        while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0) == 0x80)
            ++end;
        std::string key(caption.substr(at + 1, end - at - 1));
        if (key.size() == 1)
            key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
        return key;
    }
    return std::nullopt;
}

} // namespace fringolab

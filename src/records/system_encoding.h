#pragma once

#include <optional>
#include <cstddef>
#include <string>
#include <string_view>

namespace fringolab {

// The character set in which the user's locale writes text (LC_CTYPE), as the
// program's start-up set it with setlocale(LC_ALL, ""): UTF-8 on most systems
// today, an 8-bit set such as ISO-8859-1 on older ones.
std::string systemCharset();

// UTF-8 text in the given character set. Characters the set cannot hold, and
// bytes that are not UTF-8, each become one '?'; `replaced`, when given, counts
// them. An unknown set is taken as ASCII.
std::string encodeText(std::string_view utf8, const std::string& charset, std::size_t* replaced = nullptr);

std::string toSystemEncoding(std::string_view utf8, std::size_t* replaced = nullptr);

// Text in the given character set as UTF-8; empty when the bytes are not text
// of that set (for UTF-8 itself: not well-formed UTF-8). An unknown set is taken
// as ASCII.
std::optional<std::string> decodeText(std::string_view bytes, const std::string& charset);

} // namespace fringolab

/*
 * Breaks text into the lines that fit a given pixel width, measuring characters from a fixed table
 * of advances. Text is first cut at '\n', then each paragraph is decoded into glyphs and filled
 * word by word. Widths are compared in 1/64 px throughout, so no rounding builds up along a line.
 */
#include "platform/memo_layout.h"

#include <array>

namespace fringolab {

namespace {

// Advances in 1/64 px of U+0020..U+007E, then U+00A0..U+00FF.
constexpr std::array<int, 191> latinAdvances{
    231, 277, 394, 462, 462, 739, 600, 197, 277, 277, 323, 485, 231, 277, 231, 231,
    462, 462, 462, 462, 462, 462, 462, 462, 462, 462, 277, 277, 485, 485, 485, 508,
    811, 600, 600, 600, 600, 554, 508, 647, 600, 231, 462, 600, 508, 693, 600, 647,
    554, 647, 600, 554, 508, 600, 554, 785, 554, 554, 508, 277, 231, 277, 485, 462,
    277, 462, 508, 462, 508, 462, 277, 508, 508, 231, 231, 462, 231, 739, 508, 508,
    508, 508, 323, 462, 277, 508, 462, 647, 462, 462, 416, 323, 232, 323, 485, 231,
    277, 462, 462, 462, 462, 232, 462, 277, 613, 307, 462, 485, 277, 613, 459, 332,
    456, 277, 277, 277, 479, 462, 231, 277, 277, 303, 462, 693, 693, 693, 508, 600,
    600, 600, 600, 600, 600, 832, 600, 554, 554, 554, 554, 231, 231, 231, 231, 600,
    600, 647, 647, 647, 647, 647, 485, 647, 600, 600, 600, 600, 554, 554, 508, 462,
    462, 462, 462, 462, 462, 739, 462, 462, 462, 462, 462, 231, 231, 231, 231, 508,
    508, 508, 508, 508, 508, 508, 456, 508, 508, 508, 508, 508, 462, 508, 462};

// Equals the table's entry for 'n'; characters outside the table's two ranges also get this width.
constexpr int advanceOfN = 508;

struct Glyph {
    std::string_view bytes;
    int advance; // 1/64 px
    bool isSpace;
};

// Splits UTF-8 into characters with their advances. A broken sequence counts
// as one character per byte, as wide as "n".
std::vector<Glyph> glyphsOf(std::string_view line)
{
    std::vector<Glyph> glyphs;
    for (std::size_t at = 0; at < line.size();) {
        const unsigned char lead = static_cast<unsigned char>(line[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the line shrinks to a single byte, which keeps the
        // reads below inside the view.
        const std::size_t size = at + length <= line.size() ? length : 1;
        // The mask keeps the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F is 3, and the loop
        // then makes (3 << 6) | 0x29 = 0xE9.
        char32_t code = size > 1 ? lead & (0xFF >> (size + 1)) : lead < 0x80 ? lead : 0xFFFD;
        for (std::size_t i = 1; i < size; ++i)
            code = (code << 6) | (static_cast<unsigned char>(line[at + i]) & 0x3F);
        int advance = advanceOfN;
        if (code >= 0x20 && code <= 0x7E)
            advance = latinAdvances[code - 0x20];
        else if (code >= 0xA0 && code <= 0xFF)
            advance = latinAdvances[code - 0xA0 + 95];
        glyphs.push_back({line.substr(at, size), advance, code == ' '});
        at += size;
    }
    return glyphs;
}

// Appends at least one line, even for an empty paragraph. Spaces stay at the end of the line they
// follow.
void wrapParagraph(std::string_view paragraph, int width, std::vector<std::string>& lines)
{
    const std::vector<Glyph> glyphs = glyphsOf(paragraph);
    std::string line;
    int lineWidth = 0;
    std::size_t at = 0;
    while (at < glyphs.size()) {
        // The next word and the spaces after it.
        std::size_t wordEnd = at;
        int wordWidth = 0;
        while (wordEnd < glyphs.size() && !glyphs[wordEnd].isSpace)
            wordWidth += glyphs[wordEnd++].advance;
        std::size_t spacesEnd = wordEnd;
        int spacesWidth = 0;
        while (spacesEnd < glyphs.size() && glyphs[spacesEnd].isSpace)
            spacesWidth += glyphs[spacesEnd++].advance;

        // Only the word is tested, so its trailing spaces may hang past the edge. At 20 px (1280
        // units) "nn nn" has 1016 + 231 used, and another 1016 overflows, giving "nn " and "nn".
        if (!line.empty() && lineWidth + wordWidth > width) {
            lines.push_back(line);
            line.clear();
            lineWidth = 0;
        }
        // The first glyph is taken even if it is wider than the line, so each pass advances
        // whatever the width. "nnnnn" at 1280 units becomes "nn", "nn", "n".
        if (line.empty() && wordWidth > width) {
            // Too wide for any line: cut it where it overflows.
            while (at < wordEnd && (line.empty() || lineWidth + glyphs[at].advance <= width)) {
                line += glyphs[at].bytes;
                lineWidth += glyphs[at++].advance;
            }
            // The rest of the word is measured afresh on an empty line. Only a one-glyph word gets
            // past this check, to pick up its spaces below.
            if (at < wordEnd) {
                lines.push_back(line);
                line.clear();
                lineWidth = 0;
                continue;
            }
        }
        for (; at < spacesEnd; ++at) {
            line += glyphs[at].bytes;
            lineWidth += glyphs[at].advance;
        }
    }
    lines.push_back(line);
}

} // namespace

std::vector<std::string> wrapMemoText(std::string_view text, int widthPixels)
{
    const int width = widthPixels * 64;
    std::vector<std::string> lines;
    // A final '\n' yields a final empty line here, unlike in Memo::lines.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        wrapParagraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), width,
                      lines);
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace fringolab

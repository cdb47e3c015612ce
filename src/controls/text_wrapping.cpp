#include "controls/text_wrapping.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The window's comment box wraps its text with its own layout; this file
// repeats that layout so that runs without a window save the same lines. The
// rules below were measured on the box itself. Three things decide where a
// line ends:
//  - widths: the advances of the box's font, unhinted and without kerning,
//    and the pixel of ink that some characters put past their advance;
//  - where a line may end at all: after spaces always; between touching
//    characters as their Unicode line breaking classes (UAX #14) allow, except
//    inside a number;
//  - how a line is filled: greedily by pieces between those places, spaces
//    hanging past the edge; a line still too wide is filled again character
//    by character.

namespace fringolab {

namespace {

// ---------------------------------------------------------------------------
// Widths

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

constexpr int advanceOfN = 508;

// Characters whose ink reaches a whole pixel past their advance. The box keeps
// that pixel inside the line when such a character ends a line.
constexpr std::u32string_view overhangingByAPixel = U"#$(*4ACKRW[_afktvwxy\u00a3\u00a5\u00a8\u00af\u00b2\u00b3"
                                                    U"\u00c0\u00c1\u00c2\u00c3\u00c4\u00c5\u00c7\u00ce"
                                                    U"\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00ee\u00fd\u00ff";
constexpr int onePixel = 64;

// A soft hyphen takes no room, except at the end of a line where it shows as
// a hyphen.
constexpr char32_t softHyphen = 0xAD;
constexpr int advanceOfHyphen = 277;

int advanceOf(char32_t code)
{
    if (code >= 0x20 && code <= 0x7E)
        return latinAdvances[code - 0x20];
    if (code >= 0xA0 && code <= 0xFF)
        return latinAdvances[code - 0xA0 + 95];
    return advanceOfN;
}

// ---------------------------------------------------------------------------
// Where a line may end

// The line breaking classes that Latin-1 uses. Everything beyond Latin-1
// counts as a letter.
enum class LineClass : std::uint8_t { AL, BA, BB, CL, CP, EX, GL, HY, IS, NU, OP, PO, PR, QU, SY };

LineClass lineClassOf(char32_t code)
{
    switch (code) {
    case U'|':
    case softHyphen:
        return LineClass::BA;
    case 0xB4: // acute accent
        return LineClass::BB;
    case U'}':
        return LineClass::CL;
    case U')':
    case U']':
        return LineClass::CP;
    case U'!':
    case U'?':
        return LineClass::EX;
    case 0xA0: // no-break space
        return LineClass::GL;
    case U'-':
        return LineClass::HY;
    case U',':
    case U'.':
    case U':':
    case U';':
        return LineClass::IS;
    case U'(':
    case U'[':
    case U'{':
    case 0xA1: // inverted exclamation mark
    case 0xBF: // inverted question mark
        return LineClass::OP;
    case U'%':
    case 0xA2: // cent
    case 0xB0: // degree
        return LineClass::PO;
    case U'$':
    case U'+':
    case U'\\':
    case 0xA3: // pound
    case 0xA4: // currency sign
    case 0xA5: // yen
    case 0xB1: // plus-minus
        return LineClass::PR;
    case U'"':
    case U'\'':
    case 0xAB: // left guillemet
    case 0xBB: // right guillemet
        return LineClass::QU;
    case U'/':
        return LineClass::SY;
    default:
        return code >= U'0' && code <= U'9' ? LineClass::NU : LineClass::AL;
    }
}

// Whether the line may end between two touching characters, the row's class
// before the column's: "+" where it may, "." where it may not. The columns
// come in the order of the rows.
constexpr std::array<std::string_view, 15> touchingBreaks{
    ". . + . . . . . . . . . . . .", // AL
    "+ . + . . . + . . + + + + . .", // BA
    ". . . . . . . . . . . . . . .", // BB
    "+ . + . . . . . . + + + + . .", // CL
    ". . + . . . . . . . + + + . .", // CP
    "+ . + . . . . . . + + + + . .", // EX
    ". . . . . . . . . . . . . . .", // GL
    "+ . + . . . + . . . + + + . .", // HY
    ". . + . . . . . . + + + + . .", // IS
    ". . + . . . . . . . . . . . .", // NU
    ". . . . . . . . . . . . . . .", // OP
    ". . + . . . . . . . + + + . .", // PO
    ". . + . . . . . . . + + + . .", // PR
    ". . . . . . . . . . . . . . .", // QU
    "+ . + . . . . . . + + + + . .", // SY
};

bool mayEndBetween(LineClass before, LineClass after)
{
    return touchingBreaks[static_cast<std::size_t>(before)][2 * static_cast<std::size_t>(after)] == '+';
}

// Numbers such as "$(1,250.50)" or "3/4" hold together: the line may not end
// between their characters, though the table above would let it end after
// "$", "," or "/". A number ends at the first character that cannot go on
// with it; spaces do not end it, though the line may still end after them.
// Maths signs such as "<" and "=" join the parts of a number as separators do.
enum class NumberPart : std::uint8_t { Other, Affix, Opening, Digit, Separator, Closing };

NumberPart numberPartOf(char32_t code, LineClass lineClass)
{
    switch (lineClass) {
    case LineClass::PR:
    case LineClass::PO:
        return NumberPart::Affix;
    case LineClass::OP:
    case LineClass::HY:
        return NumberPart::Opening;
    case LineClass::NU:
        return NumberPart::Digit;
    case LineClass::IS:
    case LineClass::SY:
        return NumberPart::Separator;
    case LineClass::CL:
    case LineClass::CP:
        return NumberPart::Closing;
    default:
        return std::u32string_view(U"<=>~\u00ac\u00d7\u00f7").find(code) != std::u32string_view::npos
                   ? NumberPart::Separator
                   : NumberPart::Other;
    }
}

// What a character does to the number before it: Leave (no number here),
// Begin (a number starts with it), Extend (the number goes on) or End (the
// number is over; the character itself starts nothing).
enum class NumberStep : std::uint8_t { Leave, Begin, Extend, End };

// Rows: the part that came last; columns: the part now, in the same order.
constexpr std::array<std::array<NumberStep, 6>, 6> numberSteps = [] {
    using enum NumberStep;
    return std::array<std::array<NumberStep, 6>, 6>{{
        {Leave, Begin, Begin, Begin, Leave, Leave},   // Other
        {Leave, Begin, Extend, Extend, Leave, Leave}, // Affix
        {Leave, Begin, Begin, Extend, Leave, Leave},  // Opening
        {End, End, End, Extend, Extend, Extend},      // Digit
        {End, End, End, Extend, Extend, Extend},      // Separator
        {End, Extend, End, End, End, End},            // Closing
    }};
}();

struct Glyph {
    std::string_view bytes;
    int advance;  // 1/64 px
    int overhang; // 1/64 px
    bool isSpace;
    bool isSoftHyphen;
    LineClass lineClass;
    NumberPart numberPart;
};

// Splits UTF-8 into characters with their widths and classes. A broken
// sequence counts as one character per byte, as wide as "n".
std::vector<Glyph> glyphsOf(std::string_view paragraph)
{
    std::vector<Glyph> glyphs;
    glyphs.reserve(paragraph.size());
    for (std::size_t at = 0; at < paragraph.size();) {
        const unsigned char lead = static_cast<unsigned char>(paragraph[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::size_t size = at + length <= paragraph.size() ? length : 1;
        char32_t code = size > 1 ? lead & (0xFF >> (size + 1)) : lead < 0x80 ? lead : 0xFFFD;
        for (std::size_t i = 1; i < size; ++i)
            code = (code << 6) | (static_cast<unsigned char>(paragraph[at + i]) & 0x3F);
        const bool overhangs = overhangingByAPixel.find(code) != std::u32string_view::npos;
        const LineClass lineClass = lineClassOf(code);
        glyphs.push_back({paragraph.substr(at, size), code == softHyphen ? 0 : advanceOf(code),
                          overhangs ? onePixel : 0, code == U' ', code == softHyphen, lineClass,
                          numberPartOf(code, lineClass)});
        at += size;
    }
    return glyphs;
}

// For each glyph, whether the line may end just before it.
std::vector<bool> lineEndsBefore(const std::vector<Glyph>& glyphs)
{
    std::vector<bool> mayEnd(glyphs.size(), false);

    NumberPart lastPart = NumberPart::Other;
    std::size_t numberStart = 0;
    const auto takeStep = [&](NumberPart part, std::size_t at) {
        switch (numberSteps[static_cast<std::size_t>(lastPart)][static_cast<std::size_t>(part)]) {
        case NumberStep::End:
            // After spaces the line may still end.
            for (std::size_t i = numberStart + 1; i < at; ++i)
                mayEnd[i] = mayEnd[i] && glyphs[i - 1].isSpace;
            lastPart = NumberPart::Other;
            break;
        case NumberStep::Leave:
            lastPart = NumberPart::Other;
            break;
        case NumberStep::Begin:
            numberStart = at;
            lastPart = part;
            break;
        case NumberStep::Extend:
            lastPart = part;
            break;
        }
    };

    for (std::size_t at = 0; at < glyphs.size(); ++at) {
        const Glyph& glyph = glyphs[at];
        if (glyph.isSpace)
            continue;
        // After spaces the box ends a line before anything.
        const Glyph* before = at > 0 ? &glyphs[at - 1] : nullptr;
        mayEnd[at] = before && (before->isSpace || mayEndBetween(before->lineClass, glyph.lineClass));
        // The box never counts a paragraph's first character into a number.
        if (at > 0)
            takeStep(glyph.numberPart, at);
    }
    // The end of the paragraph ends a number as a letter would.
    takeStep(NumberPart::Other, glyphs.size());
    return mayEnd;
}

// ---------------------------------------------------------------------------
// Filling the lines
//
// Widths are summed in 64 bits: a paragraph of a few million characters
// already passes the range of int in 1/64 px. Every width of a run of glyphs
// comes from running sums, so that a line costs time for its own glyphs only,
// however long the piece of text without a break that it is cut from.

class LineFiller {
public:
    LineFiller(std::string_view paragraph, std::int64_t width, std::vector<std::string>& lines)
        : paragraph_(paragraph), glyphs_(glyphsOf(paragraph)), mayEnd_(lineEndsBefore(glyphs_)), width_(width),
          lines_(lines)
    {
        const std::size_t count = glyphs_.size();
        advanceBefore_.resize(count + 1, 0);
        inkEnd_.resize(count + 1, 0);
        nextEnd_.resize(count + 1, count);
        for (std::size_t i = 0; i < count; ++i) {
            advanceBefore_[i + 1] = advanceBefore_[i] + glyphs_[i].advance;
            inkEnd_[i + 1] = glyphs_[i].isSpace ? inkEnd_[i] : i + 1;
        }
        for (std::size_t i = count; i-- > 0;)
            nextEnd_[i] = mayEnd_[i] ? i : nextEnd_[i + 1];
    }

    void fill()
    {
        std::size_t at = 0;
        do
            at = fillLine(at);
        while (at < glyphs_.size());
    }

private:
    // The line being filled holds the glyphs from `start` to `at`.
    struct Line {
        std::size_t start;
        std::size_t at;
    };

    // Fills one line from `start` and returns where the next one starts.
    std::size_t fillLine(std::size_t start)
    {
        // Whole pieces first. The first piece with ink goes on the line
        // whatever its width, unless spaces alone already fill the line. The
        // very first piece always goes on, so that every line takes
        // something, in a box narrower than nothing too.
        Line line{start, start};
        while (line.at < glyphs_.size()) {
            const std::size_t end = pieceEnd(line.at);
            const std::optional<std::int64_t> ink = inkWidth(line, end);
            const bool lineTakesSomething = line.at > line.start;
            if (ink && lineTakesSomething && (hasInk(line) ? width(line) + *ink > width_ : width(line) > width_))
                break;
            line.at = end;
        }
        // A line that is still too wide is filled again glyph by glyph.
        if (hasInk(line) && finalWidth(line) > width_)
            line.at = cut(start);
        lines_.emplace_back(textOf(line));
        return line.at;
    }

    std::int64_t width(const Line& line) const { return advanceBefore_[line.at] - advanceBefore_[line.start]; }

    // Where the ink of the line ends: after its last glyph that is not a space.
    std::size_t inkEnd(const Line& line) const { return std::max(inkEnd_[line.at], line.start); }

    bool hasInk(const Line& line) const { return inkEnd(line) > line.start; }

    std::string_view textOf(const Line& line) const
    {
        const auto offsetOf = [this](std::size_t glyph) {
            return glyph < glyphs_.size() ? static_cast<std::size_t>(glyphs_[glyph].bytes.data() - paragraph_.data())
                                          : paragraph_.size();
        };
        return paragraph_.substr(offsetOf(line.start), offsetOf(line.at) - offsetOf(line.start));
    }

    // A piece runs from one place where the line may end to the next.
    std::size_t pieceEnd(std::size_t at) const { return nextEnd_[at + 1]; }

    // A soft hyphen shows where the line ends right after it.
    bool showsAsHyphen(std::size_t at) const
    {
        return glyphs_[at].isSoftHyphen && (at + 1 == glyphs_.size() || mayEnd_[at + 1]);
    }

    // The room past a glyph's advance when the line ends after it.
    int roomAfter(std::size_t at) const { return showsAsHyphen(at) ? advanceOfHyphen : glyphs_[at].overhang; }

    // The same while the line is being filled: the box leaves out a soft
    // hyphen's room as long as the line takes no width yet.
    int roomAfterOnLine(const Line& line, std::size_t at) const
    {
        const bool takesNoWidth = advanceBefore_[inkEnd(line)] == advanceBefore_[line.start];
        return showsAsHyphen(at) && takesNoWidth ? 0 : roomAfter(at);
    }

    // The room that the piece from the line's end to `end` needs on the line,
    // up to its last glyph that is not a space; the spaces after it may hang
    // past the edge, and hide a soft hyphen before them. Nothing for spaces
    // alone.
    std::optional<std::int64_t> inkWidth(const Line& line, std::size_t end) const
    {
        const std::size_t last = inkEnd_[end];
        if (last <= line.at)
            return std::nullopt;
        const std::int64_t width = advanceBefore_[last] - advanceBefore_[line.at];
        return width + (last == end ? roomAfterOnLine(line, last - 1) : glyphs_[last - 1].overhang);
    }

    // How wide the line ends up. Spaces at its end hang and hide the ink past
    // the glyph before them.
    std::int64_t finalWidth(const Line& line) const
    {
        const std::size_t last = inkEnd(line);
        return advanceBefore_[last] - advanceBefore_[line.start] + (last == line.at ? roomAfter(last - 1) : 0);
    }

    // Fills the line glyph by glyph: it ends before the first glyph that
    // overflows, after at least one glyph with ink.
    std::size_t cut(std::size_t start) const
    {
        Line line{start, start};
        for (; line.at < glyphs_.size(); ++line.at) {
            const Glyph& glyph = glyphs_[line.at];
            if (!glyph.isSpace && hasInk(line) &&
                width(line) + glyph.advance + roomAfterOnLine(line, line.at) > width_)
                break;
        }
        return line.at;
    }

    std::string_view paragraph_;
    std::vector<Glyph> glyphs_;
    std::vector<bool> mayEnd_;
    std::int64_t width_;
    std::vector<std::string>& lines_;
    // For each glyph index i: the advances of the glyphs before i; the end of
    // the ink before i (one past the last glyph before i that is not a space,
    // or 0); the first place from i on where the line may end (or the end).
    std::vector<std::int64_t> advanceBefore_;
    std::vector<std::size_t> inkEnd_;
    std::vector<std::size_t> nextEnd_;
};

} // namespace

std::vector<std::string> wrapText(std::string_view text, int widthPixels)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        LineFiller(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                   std::int64_t{widthPixels} * onePixel, lines)
            .fill();
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace fringolab

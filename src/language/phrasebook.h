#pragma once

#include "language/languages.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace fringolab {

// Every text a user reads is written in English, as the program's own, and
// marked for the catalogue with phrase() where it stands whole, or composed
// with compose() from a pattern where it has parts: "Saved {0}.". The window
// model keeps the English; localise() gives the text in a language, from the
// catalogue compiled into the program, down to the parts it was composed of
// and the decimal separator of its numbers. A text the catalogue lacks stays
// English.

// Marks a whole text for the catalogue; it is the English text itself.
consteval const char* phrase(const char* english)
{
    return english;
}

// A part of a composed text.
class TextPart {
public:
    // A text of the program's own, itself localised.
    TextPart(std::string text) : text_(std::move(text)) {}
    TextPart(const char* text) : text_(text) {}
    TextPart(std::string_view text) : text_(text) {}
    TextPart(int whole) : text_(std::to_string(whole)), kind_(Kind::Verbatim) {}
    // Given as it is in every language: a file name, a code, a whole number.
    static TextPart verbatim(std::string text) { return TextPart(std::move(text), Kind::Verbatim); }
    // A number written with a decimal point, "3.07": in a language that
    // writes a decimal comma, "3,07".
    static TextPart decimal(std::string english) { return TextPart(std::move(english), Kind::Decimal); }

    enum class Kind { Text, Verbatim, Decimal };
    const std::string& english() const { return text_; }
    Kind kind() const { return kind_; }

private:
    TextPart(std::string text, Kind kind) : text_(std::move(text)), kind_(kind) {}

    std::string text_;
    Kind kind_ = Kind::Text;
};

// The English text: the pattern with {0}, {1}, … replaced by the parts. The
// program remembers how each text was composed, for localise().
std::string compose(std::string_view pattern, std::initializer_list<TextPart> parts);
// The same with the pattern of the count's plural form in English ("{0}
// character" or "{0} characters"), and in each language its own.
std::string composePlural(std::string_view singular, std::string_view plural, long count,
                          std::initializer_list<TextPart> parts);

// The English text in the language.
std::string localise(Language language, std::string_view english);

// "3.07" in the language's way of writing numbers: "3,07".
std::string localDecimal(Language language, std::string_view english);

} // namespace fringolab

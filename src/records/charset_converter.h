#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace fringolab {

// Converts text from one character set into another, as far as it can. Where
// the C library converts between sets, it does the work; where it knows only
// UTF-8 and ASCII, as under WebAssembly, the program does, for those two.
class CharsetConverter {
public:
    // An unknown set is taken as ASCII.
    CharsetConverter(const std::string& to, const std::string& from);
    ~CharsetConverter();
    CharsetConverter(const CharsetConverter&) = delete;
    CharsetConverter& operator=(const CharsetConverter&) = delete;

    // Appends `input` converted to `output` and returns 0; or stops at the
    // first character that is not text of the source set (EILSEQ, or EINVAL
    // where the input ends inside it) or that the target set cannot hold
    // (EILSEQ), leaves `input` at it and returns that errno. Each call costs
    // time for what it converts only, however much input is left after it.
    // An empty input finishes the output, for sets that shift between states.
    int convert(std::string_view& input, std::string& output);

private:
    struct Sets;
    std::unique_ptr<Sets> sets_;
};

} // namespace fringolab

#pragma once

#include <string>
#include <string_view>

namespace fringolab {

// What an experiment file stores: the raw positions of the controls, not the
// physical values they stand for, and the comment of the save box.
struct ExperimentRecord {
    int experiment = 0; // 0 air wedge, 1 Newton's rings, 2 soap film
    int spacerThickness = 0;
    int wavelengthPosition = 0;
    int lensShapeIndex = 0;
    int curvature = 0;
    // Whether the comment box was entered: the comment is written only then.
    bool commentEntered = false;
    // The lines of commentBox as the box shows them, wrapped lines included, one
    // '\n' between two lines; UTF-8.
    std::string comment;
};

// The text of the file, in UTF-8, with CR LF line ends and no line end after
// the last number.
std::string experimentFileText(const ExperimentRecord& record);

// The bytes of that text as a file or link holds them. A reader drops the
// bytes EF BB BF at the start as a byte order mark, so where the text begins
// with U+FEFF, as a comment may, and its bytes begin so, a byte order mark
// goes before them to keep that character.
std::string withByteOrderMarkKept(std::string_view text, std::string bytes);

} // namespace fringolab

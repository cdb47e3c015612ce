#pragma once

#include <string>

namespace fringolab {

// What an experiment file stores: the raw positions of the controls, not the
// physical values they stand for, and the comment of the save box.
struct ExperimentRecord {
    int typenbTag = 0; // 0 air wedge, 1 Newton's rings, 2 soap film
    int thicknesssbPosition = 0;
    int wlsbPosition = 0;
    int curvecbIndex = 0;
    int radiussbPosition = 0;
    // The Tag of Memo1: the comment is written only once the box was entered.
    bool commentEntered = false;
    // The lines of Memo1 as the box shows them, wrapped lines included, one
    // '\n' between two lines; UTF-8.
    std::string comment;
};

// The text of the file, in UTF-8, with CR LF line ends and no line end after
// the last number.
std::string experimentFileText(const ExperimentRecord& record);

} // namespace fringolab

#pragma once

#include "records/experiment_record.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace fringolab {

// Far more than any comment a class would keep with an experiment; a larger
// file is refused unread.
inline constexpr std::size_t maxExperimentFileBytes = 64 * 1024;

struct FileReadError {
    std::string fileName; // as the caller gave it
    std::string problem;  // what is wrong, in words for the user
};

// The experiment file's text as the program writes it: comment lines, the line
// "Start Data" and one line of settings. Lines may end with CR LF or LF, and
// the settings line may have one line end after it. The text is taken as UTF-8
// when it is well-formed UTF-8, otherwise in `charset`. Every setting must lie
// in its control's range; anything else gives the problem found first.
std::variant<ExperimentRecord, std::string> parseExperimentText(std::string_view bytes, const std::string& charset);

// Reads and checks the experiment file, the text in the user's character set
// or UTF-8; devices, pipes and overlong files are refused without waiting.
std::variant<ExperimentRecord, FileReadError> readExperimentFile(const std::string& fileName);

} // namespace fringolab

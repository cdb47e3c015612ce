#pragma once

#include "records/experiment_record.h"

#include <string>
#include <string_view>
#include <variant>

namespace fringolab {

// An experiment in a link: the text of its experiment file, in UTF-8 and
// percent-encoded, as the fragment of an address. A link and a saved file
// describe the same experiment with the same comment, and are read and
// checked alike.

// "#Start%20Data%0D%0A0%20500%20600" for the air wedge at start-up.
std::string experimentLinkFragment(const ExperimentRecord& record);

// The experiment of a link: a whole address, or its fragment alone with or
// without its '#' (an address without one holds no experiment). Anything that is not an experiment gives the problem found
// first, in words for the user.
std::variant<ExperimentRecord, std::string> readExperimentLink(std::string_view link);

} // namespace fringolab

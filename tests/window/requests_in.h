#pragma once

#include "window/requests.h"

#include <optional>
#include <string>
#include <vector>

namespace fringolab::testing {

// The texts of the error boxes and of the information boxes among requests.
std::vector<std::string> errorMessagesIn(const Requests& requests);
std::vector<std::string> notesIn(const Requests& requests);

// The last picture put on the clipboard, if any.
std::optional<Bitmap> clipboardIn(const Requests& requests);

} // namespace fringolab::testing

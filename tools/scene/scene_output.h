#pragma once

#include <filesystem>

namespace fringolab {

struct PlatformRequests;
class Twedgefrm;

// Writes every picture as NAME.png, the clipboard (if anything was copied) as
// clipboard.png, and state.txt into the folder, creating it if missing.
// Throws std::runtime_error when something cannot be written.
void writeSceneOutput(const std::filesystem::path& folder, const Twedgefrm& form, const PlatformRequests& requests);

} // namespace fringolab

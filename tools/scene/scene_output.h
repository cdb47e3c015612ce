#pragma once

#include <filesystem>
#include <string>

namespace fringolab {

struct PlatformRequests;
class Twedgefrm;

// Writes every picture as NAME.png, the clipboard (if anything was copied) as
// clipboard.png, and state.txt into the folder, creating it if missing.
// Throws std::runtime_error when something cannot be written.
void writeSceneOutput(const std::filesystem::path& folder, const Twedgefrm& form, const PlatformRequests& requests);

// Writes the colour chart's lines as chart.txt into the folder.
void writeChart(const std::filesystem::path& folder, const std::string& chart);

} // namespace fringolab

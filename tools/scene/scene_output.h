#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fringolab {

class MainWindowModel;
struct PlatformRecord;
struct SceneReadings;

// Writes every picture as NAME.png, the clipboard (if anything was copied) as
// clipboard.png or, for a link, clipboard.txt, the colour chart's lines and
// the intensity profile (if a chart or profile event ran) as chart.txt,
// profile.txt and profile.csv, the readings window (if a readings event ran) as readings.txt
// and readings.csv, and state.txt into the folder, creating it if missing, and
// removes any of those occasional files of an earlier run that this one does
// not write.
// Every file is complete before any takes the place of an earlier one, so a
// failure leaves the folder as it was. Throws std::runtime_error when
// something cannot be written.
void writeSceneOutput(const std::filesystem::path& folder, const MainWindowModel& window,
                      const PlatformRecord& platform, const SceneReadings& readings);

} // namespace fringolab

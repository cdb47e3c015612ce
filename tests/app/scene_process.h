#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fringolab::testing {

struct SceneRun {
    int exitCode = -1;
    std::string errors; // what the driver printed on standard error
};

// Runs fringolab-scene (or $FRINGOLAB_SCENE_COMMAND) with `--out out` (when given) and the events, one
// argument each; its output streams go to files in `scratch`.
SceneRun runScene(const std::optional<std::filesystem::path>& out, const std::vector<std::string>& events,
                  const std::filesystem::path& scratch);

std::string readFile(const std::filesystem::path& path);

// An empty folder of this name for one test, apart from those of other test
// runs on the same machine.
std::filesystem::path freshScratchFolder(const std::string& name);

} // namespace fringolab::testing

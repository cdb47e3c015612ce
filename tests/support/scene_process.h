#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fringolab::testing {

struct SceneRun {
    int exitCode = -1;
    std::string errors; // what the driver printed on standard error
};

// Runs fringolab-scene (or $FRINGOLAB_SCENE_COMMAND) with `--out out` (when
// given) and the events, one argument each, in the given locale; its output
// streams go to files in `scratch`.
SceneRun runScene(const std::optional<std::filesystem::path>& out, const std::vector<std::string>& events,
                  const std::filesystem::path& scratch, const std::string& locale = "C");

// The facts of a state.txt that the driver wrote, by key.
std::map<std::string, std::string> readStateFile(const std::filesystem::path& file);

} // namespace fringolab::testing

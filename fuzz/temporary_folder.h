#pragma once

#include "fuzz_check.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fringolab::fuzzing {

// A fresh folder under the system's temporary folder for the files a target
// writes, removed with all it holds when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fringolab-fuzz-XXXXXX").string();
        check(::mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

    // Removes what an input left, so that the next one finds the folder empty.
    void clear() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            std::filesystem::remove_all(entry.path());
    }

private:
    std::filesystem::path path_;
};

} // namespace fringolab::fuzzing

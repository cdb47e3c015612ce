/*
 * Gives tests a folder of their own and small helpers to write, read and list files and their
 * permission bits. The folder's life is that of its object, and clearing it away never throws.
 */
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

namespace fringolab::testing {

ScratchFolder::ScratchFolder(OnFailure onFailure) : onFailure_(onFailure)
{
    // mkdtemp replaces the X's in this very string, which is why it is not const and becomes the
    // path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "fringolab-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    if (onFailure_ == OnFailure::Keep && ::testing::Test::HasFailure())
        return;
    std::error_code ignored;
    // A test may have taken away permissions, and a folder that cannot be entered cannot be
    // emptied. Each folder is visited before its contents, so it is opened up in time. Symbolic
    // links are skipped, as the change would reach their targets.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void createFile(const std::filesystem::path& path, const std::string& contents, unsigned mode)
{
    // The unnamed stream is closed at the end of this statement, so the contents are written
    // before the mode can forbid it.
    std::ofstream(path, std::ios::binary) << contents;
    ::chmod(path.c_str(), mode);
}

std::vector<std::string> folderContents(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

unsigned permissions(const std::filesystem::path& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

} // namespace fringolab::testing

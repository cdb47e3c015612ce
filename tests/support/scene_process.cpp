/*
 * Runs the scene driver as a separate process through the shell and reads back what it left in
 * files. The command line is put together as text, so each argument is quoted on its own; standard
 * output and error go to the scratch folder, which must exist beforehand.
 */
#include "support/scene_process.h"

#include "support/scratch_folder.h"

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

namespace fringolab::testing {

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, which is
// closed, escaped and reopened: it's becomes 'it'\''s'.
std::string quoted(const std::string& argument)
{
    std::string result = "'";
    for (char c : argument)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// FRINGOLAB_SCENE_COMMAND from the environment runs another build of the
// driver, such as the WebAssembly one under node; otherwise it is the one
// built with the tests.
std::string sceneCommand()
{
    // Left unquoted, so that the variable can hold a program and its arguments.
    if (const char* command = std::getenv("FRINGOLAB_SCENE_COMMAND"))
        return command;
    const std::string launcher = FRINGOLAB_SCENE_LAUNCHER;
    return (launcher.empty() ? "" : launcher + " ") + quoted(FRINGOLAB_SCENE);
}

} // namespace

SceneRun runScene(const std::optional<std::filesystem::path>& out, const std::vector<std::string>& events,
                  const std::filesystem::path& scratch, const std::string& locale)
{
    std::string command = "LC_ALL=" + quoted(locale) + " " + sceneCommand();
    if (out)
        command.append(" --out ").append(quoted(out->string()));
    for (const std::string& event : events)
        command.append(" ").append(quoted(event));
    command.append(" >").append(quoted((scratch / "stdout").string()));
    command.append(" 2>").append(quoted((scratch / "stderr").string()));
    // Waits for the command to end, so the error file is complete when it is read below.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(scratch / "stderr")};
}

std::map<std::string, std::string> readStateFile(const std::filesystem::path& file)
{
    std::map<std::string, std::string> facts;
    std::istringstream lines(readFile(file));
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first equals sign, so a value may contain more of them. A line without one
        // becomes both key and value.
        const auto equals = line.find('=');
        facts[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return facts;
}

} // namespace fringolab::testing

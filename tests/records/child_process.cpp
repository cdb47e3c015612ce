/*
 * Forks, runs the body in the child and carries its text back through a pipe, adding a note when
 * the child ended abnormally.
 */
#include "records/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

namespace fringolab::testing {

std::string runInChildProcess(const std::function<std::string()>& body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "cannot create a pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "cannot fork";
    // The child leaves by _exit, which skips exit handlers and the flushing of stdio buffers
    // copied from the parent.
    if (child == 0) {
        ::close(channel[0]);
        const std::string message = body();
        std::size_t sent = 0;
        while (sent < message.size()) {
            const ssize_t n = ::write(channel[1], message.data() + sent, message.size() - sent);
            if (n <= 0)
                ::_exit(2);
            sent += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    // Reading comes before waitpid: a message larger than the pipe's buffer would block the child
    // in write while the parent waited.
    std::string message;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        message += " (the child process did not finish normally)";
    return message;
}

} // namespace fringolab::testing

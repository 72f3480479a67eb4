/*
 * Starts a program with posix_spawnp and follows it without blocking. A Dialog writes into a pipe
 * that each poll() empties until the exit has been collected; an Independent one gets no pipe. An
 * id of 0 stands both for a program that has ended and for one that never started.
 */
#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

namespace mirrowen {

namespace {

// 0 if it could not be started.
pid_t spawn(std::vector<std::string>& command, const FileDescriptor& output, short flags)
{
    // These point into the command's own strings, which must stay unchanged until the spawn call
    // returns.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output)
        posix_spawn_file_actions_adddup2(&files, output.number(), STDOUT_FILENO);
    // A browser must not inherit the local server's socket.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, flags);

    pid_t id = 0;
    const int error = posix_spawnp(&id, arguments.front(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error ? 0 : id;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, Role role) : role_(role)
{
    FileDescriptor writingEnd;
    // Non-blocking, so that readOutput() returns when the pipe is empty instead of stalling
    // poll().
    if (int ends[2]; role == Role::Dialog && ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        pipe_ = FileDescriptor(ends[0]);
        writingEnd = FileDescriptor(ends[1]);
    }
    id_ = spawn(command, writingEnd, role == Role::Independent ? POSIX_SPAWN_SETSID : 0);
}

ChildProcess::~ChildProcess()
{
    // poll() comes first because a collected id may already belong to another process. After the
    // kill, the wait keeps a zombie from being left behind.
    if (!poll() && role_ == Role::Dialog) {
        ::kill(id_, SIGKILL);
        TEMP_FAILURE_RETRY(::waitpid(id_, nullptr, 0));
    }
}

bool ChildProcess::poll()
{
    if (id_ != 0) {
        int status = -1;
        // 0 means still running. If waitpid fails, status stays -1 and the program counts as
        // failed.
        if (::waitpid(id_, &status, WNOHANG) != 0) {
            id_ = 0;
            succeeded_ = status == 0;
        }
        // Read after the exit check, so that the last words written before the exit are not
        // missed.
        readOutput();
    }
    return id_ == 0;
}

void ChildProcess::readOutput()
{
    char buffer[1024];
    for (ssize_t count = 0; pipe_ && (count = ::read(pipe_.number(), buffer, sizeof buffer)) > 0;)
        output_.append(buffer, count);
}

} // namespace mirrowen

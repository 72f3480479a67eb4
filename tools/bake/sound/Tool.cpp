/*
 * Makes a temporary folder, runs programs that print into a file there, and removes the folder
 * with its contents on destruction. Both output streams go to that one file, which a later run
 * empties and fills again, so the text has to be read back before then, as run() does once the
 * child has ended.
 */
#include "bake/sound/Tool.h"

#include "bake/common/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace mirrowen::bake {

Tool::Tool()
{
    // mkdtemp writes the final name over the X's, so the string cannot be const.
    std::string pattern = std::filesystem::temp_directory_path() / "mirrowen-bake-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    folder_ = pattern;
}

Tool::~Tool()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Tool::Outcome Tool::run(std::vector<std::string> command) const
{
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = file("printed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the redirection, so that errors follow ordinary output into the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), command[0] + " cannot be started");

    int status = 0;
    // A child ended by a signal counts as failed too.
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return {succeeded, readFile(log)};
}

} // namespace mirrowen::bake

/*
 * Forks a child that runs the play and writes lines into a pipe, while the parent collects them
 * from the other end. Everything read goes through unread_, from which next() cuts one line at a
 * time; linesUntil() and kill() are loops around it.
 */
#include "support/KilledRun.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace mirrowen::test {

namespace {

constexpr std::size_t kReadSize = 4096;

} // namespace

void KilledRun::Reporter::say(const std::string& line) const
{
    // Joined first, so that the line and its newline go out in one write and not in two, between
    // which a kill could fall.
    const std::string whole = line + '\n';
    if (TEMP_FAILURE_RETRY(::write(descriptor_, whole.data(), whole.size())) != static_cast<ssize_t>(whole.size()))
        throw std::runtime_error("the test no longer listens");
}

KilledRun::KilledRun(const std::function<void(const Reporter&)>& play)
{
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0)
        throw std::runtime_error("no pipe");
    // Fork copies only the calling thread, so threads that already ran in the parent would be
    // missing in the child.
    child_ = ::fork();
    if (child_ < 0)
        throw std::runtime_error("no child process");
    if (child_ == 0) {
        ::close(ends[0]);
        const Reporter reporter(ends[1]);
        int status = EXIT_SUCCESS;
        try {
            play(reporter);
        } catch (const std::exception& error) {
            reporter.say(std::string("error: ") + error.what());
            status = EXIT_FAILURE;
        }
        ::_exit(status); // the test's own state is the parent's to end
    }
    ::close(ends[1]);
    // With the parent's copy of the writing end closed, the child's death ends the pipe, and
    // next() sees that as a read of 0 bytes.
    descriptor_ = ends[0];
}

KilledRun::~KilledRun()
{
    // After kill() the number is -1, which ::kill would take as every process it may signal.
    if (child_ > 0)
        kill();
    ::close(descriptor_);
}

std::optional<std::string> KilledRun::next(std::chrono::milliseconds patience)
{
    // The deadline is fixed once, so a child that sends its line in pieces does not stretch the
    // patience.
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Lines already read come first, even with no patience left. If one read brings "a\nb\nc",
        // two calls answer "a" and "b", and "c" stays until its newline arrives.
        if (const auto end = unread_.find('\n'); end != std::string::npos) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd wanted{.fd = descriptor_, .events = POLLIN, .revents = 0};
        // A negative timeout would make poll wait for ever, so a passed deadline counts as 0,
        // which still finds bytes that are ready.
        if (::poll(&wanted, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0)
            return std::nullopt;
        std::array<char, kReadSize> bytes{};
        const ssize_t count = TEMP_FAILURE_RETRY(::read(descriptor_, bytes.data(), bytes.size()));
        if (count <= 0)
            return std::nullopt;
        unread_.append(bytes.data(), static_cast<std::size_t>(count));
    }
}

std::vector<std::string> KilledRun::linesUntil(std::chrono::steady_clock::time_point moment)
{
    std::vector<std::string> lines;
    for (auto now = std::chrono::steady_clock::now(); now < moment; now = std::chrono::steady_clock::now()) {
        auto line = next(std::chrono::duration_cast<std::chrono::milliseconds>(moment - now));
        // Nothing came in the time left or the child has ended, so asking again would gain
        // nothing.
        if (!line)
            break;
        lines.push_back(std::move(*line));
    }
    return lines;
}

std::vector<std::string> KilledRun::kill()
{
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
    // The child is reaped, and its number may be given to another process. What it wrote outlives
    // it in the pipe, and is drained below until the end.
    child_ = -1;
    std::vector<std::string> lines;
    while (auto line = next(std::chrono::milliseconds(0)))
        lines.push_back(std::move(*line));
    return lines;
}

} // namespace mirrowen::test

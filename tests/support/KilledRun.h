// A play in a child process of its own, which tells the test how it goes, line by line, and which the test kills with
// SIGKILL whenever it likes, as a power cut or the system would. Make it before this process has made a Driver.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mirrowen::test {

class KilledRun {
public:
    // What the child may say. Lines are written whole, so a kill never leaves half of one.
    class Reporter {
    public:
        explicit Reporter(int descriptor) : descriptor_(descriptor) {}
        void say(const std::string& line) const;

    private:
        int descriptor_;
    };

    // Starts `play` in the child. What it throws is said as a line beginning "error: ", and ends the child.
    explicit KilledRun(const std::function<void(const Reporter&)>& play);
    KilledRun(const KilledRun&) = delete;
    KilledRun& operator=(const KilledRun&) = delete;
    ~KilledRun(); // kills the child, if it still runs

    // The next line, or nothing if the child has ended or said nothing for that long.
    std::optional<std::string> next(std::chrono::milliseconds patience);

    // Every line said until then.
    std::vector<std::string> linesUntil(std::chrono::steady_clock::time_point moment);

    // Kills the child and waits for it to end, and answers the lines it said that were not read yet.
    std::vector<std::string> kill();

private:
    int child_ = -1;
    int descriptor_ = -1;
    std::string unread_;
};

} // namespace mirrowen::test

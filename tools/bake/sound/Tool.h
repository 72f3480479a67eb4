// Runs another program, never through a shell, in a folder of its own that goes when the run is done with.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen::bake {

class Tool {
public:
    Tool();
    ~Tool();
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    // The path for one of the run's input or output files.
    std::string file(std::string_view name) const { return folder_ / name; }

    struct Outcome {
        bool succeeded;
        std::string printed;
    };

    // Throws if the program cannot be started.
    Outcome run(std::vector<std::string> command) const;

private:
    std::filesystem::path folder_;
};

} // namespace mirrowen::bake

// Every kept input of each fuzz target, its seeds and the inputs that once broke it, run again through its entry in the
// ordinary build. The sanitizers of the sanitized build do the checking.
#include "fuzz/FuzzTargets.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace mirrowen::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> keptInputs(std::string_view target)
{
    std::vector<fs::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path folder = fs::path(MIRROWEN_FUZZ_DIR) / kind / target;
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

class KeptInputs : public testing::TestWithParam<FuzzTarget> {};

TEST_P(KeptInputs, RunCleanly)
{
    const std::vector<fs::path> files = keptInputs(GetParam().name);
    ASSERT_FALSE(files.empty()) << "no seeds for " << GetParam().name;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::optional<std::string> bytes = readFile(file);
        ASSERT_TRUE(bytes);
        GetParam().run({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptInputs, testing::ValuesIn(kFuzzTargets),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace mirrowen::fuzz

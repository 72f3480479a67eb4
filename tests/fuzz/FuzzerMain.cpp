// libFuzzer's entry: the program "fuzz-<name>" runs the target of that name.
#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// LLVMFuzzerInitialize sets this once before libFuzzer passes the first input, which is why
// LLVMFuzzerTestOneInput calls it without a null check.
void (*chosen)(mirrowen::fuzz::Bytes) = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // Only the last part of the path counts, so "out/fuzz-x" and "fuzz-x" both choose the target
    // "x"; a renamed binary ends with status 2.
    const std::string program = std::filesystem::path((*argv)[0]).filename();
    const auto* target = std::ranges::find_if(mirrowen::fuzz::kFuzzTargets, [&](const auto& candidate) {
        return "fuzz-" + std::string(candidate.name) == program;
    });
    if (target == std::end(mirrowen::fuzz::kFuzzTargets)) {
        std::fprintf(stderr, "%s is the name of no fuzz target\n", program.c_str());
        std::exit(2);
    }
    chosen = target->run;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    chosen({data, size});
    return 0;
}

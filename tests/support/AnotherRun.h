// For a test that needs the game to be started more than once, or on more than one device.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace mirrowen::test {

// Plays `run` in a process of its own, with fresh managers, and fails the test if anything in it fails.
// Call it before this process has made a Driver; the runs share only their files. What the run writes to stderr must
// match `said`.
inline void inAnotherRun(const std::function<void()>& run,
                         const testing::Matcher<const std::string&>& said = testing::A<const std::string&>())
{
    const auto runAndExit = [&] {
        run();
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < result.total_part_count(); ++i)
            std::cerr << result.GetTestPartResult(i) << '\n';
        std::exit(result.Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    ASSERT_EXIT(runAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), said);
}

} // namespace mirrowen::test

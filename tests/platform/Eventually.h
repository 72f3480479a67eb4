// Waits for what a real thread, socket or process does in its own time.
#pragma once

#include <chrono>
#include <thread>

namespace mirrowen::test {

// Asks again and again until the answer is yes. False if it still is not after far longer than it should take.
template <class Question>
[[nodiscard]] bool eventually(Question question)
{
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + 20s; !question(); std::this_thread::sleep_for(1ms))
        if (steady_clock::now() > deadline)
            return false;
    return true;
}

} // namespace mirrowen::test

/*
 * Runs jobs on several threads that draw their indexes from one shared counter, so a slow job does
 * not hold up the rest. The caller waits until the threads are done.
 */
#include "bake/common/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace mirrowen::bake {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    const auto work = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++)
                job(index);
        } catch (...) {
            // Other workers now draw an index past the end and stop after their current job.
            next = count;
            std::call_once(failed, [&] { failure = std::current_exception(); });
        }
    };

    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers)
        worker = std::jthread(work);
    // Clearing joins the threads, so `failure` is settled before it is read.
    workers.clear();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace mirrowen::bake

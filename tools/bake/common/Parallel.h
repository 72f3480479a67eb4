// Spreads independent jobs over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace mirrowen::bake {

// Runs job(0) to job(count - 1). After a job throws, no further one starts, and the first exception is rethrown.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace mirrowen::bake

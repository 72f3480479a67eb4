#include "engine/FrameClock.h"

#include "engine/Geometry.h"

namespace mirrowen {

namespace {

constexpr std::int64_t kWholeFrame = Duration::period::den;
constexpr std::int64_t kPerMicrosecond = kFramesPerSecond;

} // namespace

int FrameClock::takeDue(Duration now)
{
    const std::int64_t step = (now - last_).count() * kPerMicrosecond;
    last_ = now;

    // A frame is no whole number of microseconds. A step that was rounded from whole frames counts as just those.
    const std::int64_t nearest = (step + kWholeFrame / 2) / kWholeFrame * kWholeFrame;
    owed_ += std::abs(step - nearest) < kPerMicrosecond ? nearest : step;

    const std::int64_t due = owed_ / kWholeFrame;
    owed_ %= kWholeFrame;
    return static_cast<int>(std::min<std::int64_t>(due, kMostFramesAtOnce));
}

Duration FrameClock::nextFrameAt() const
{
    return last_ + Duration((kWholeFrame - owed_ + kPerMicrosecond - 1) / kPerMicrosecond);
}

} // namespace mirrowen

/*
 * Holds weak references to armatures and passes each the same time step. remove() empties an entry
 * rather than erasing it, so handlers may take armatures off while advance() walks the list.
 */
#include "engine/skeleton/AnimationClock.h"

#include "engine/skeleton/Armature.h"
#include "platform/ProcessState.h"

#include <memory>

namespace mirrowen {

AnimationClock& AnimationClock::shared()
{
    static std::unique_ptr<AnimationClock> clock;
    if (!clock) {
        clock.reset(new AnimationClock);
        // After a reset the next call makes a new clock and registers again, so a reference must
        // not be kept across one.
        undoOnProcessReset([] { clock.reset(); });
    }
    return *clock;
}

void AnimationClock::add(Armature& armature)
{
    if (!has(armature))
        armatures_.emplace_back(armature);
}

void AnimationClock::remove(Armature& armature)
{
    const auto found = std::ranges::find(armatures_, &armature, &Ref<Armature>::get);
    if (found != armatures_.end()) {
        found->reset();
        // If this armature is in the middle of reporting labels, the changed count ends its
        // advance.
        ++armature.interruptions_;
    }
}

bool AnimationClock::has(const Armature& armature) const
{
    return std::ranges::find(armatures_, &armature, &Ref<Armature>::get) != armatures_.end();
}

void AnimationClock::advance(double seconds)
{
    std::erase_if(armatures_, [](const auto& armature) { return !armature; });

    // By index, because handlers add to the list.
    for (std::size_t i = 0, count = armatures_.size(); i < count; ++i)
        if (Armature* armature = armatures_[i].get())
            armature->advance(seconds);
}

} // namespace mirrowen

/*
 * Plays a sequence by adding the rate to a progress count on each display frame and showing the
 * picture which that count has reached.
 */
#include "engine/display/Clip.h"

#include "engine/MissingAsset.h"

#include <fmt/core.h>

namespace mirrowen {

Clip::Clip(Frames frames, double framesPerSecond) : frames_(std::move(frames)), rate_(framesPerSecond)
{
    if (frames_.empty())
        throw MissingAsset("the frames of a clip");
    show(0);
    // The base was built with an empty frame, so its size has to be taken from the first one.
    refit();
}

void Clip::setCurrentFrame(int index)
{
    if (index < 0 || index >= frameCount())
        throw MissingAsset(fmt::format("frame {} of the sequence that begins with \"{}\"", index, frames_[0].name));
    progress_ = index * kFramesPerSecond;
    show(index);
}

void Clip::playOnce()
{
    play(false);
}

void Clip::loop()
{
    play(true);
}

void Clip::stop()
{
    playback_.cancel();
}

void Clip::play(bool looping)
{
    looping_ = looping;
    setCurrentFrame(0);
    playback_ = onFrameReplacing(*this, [this] { step(); }); // it may be playing already
}

void Clip::step()
{
    const double length = frameCount() * kFramesPerSecond;
    progress_ += std::max(rate_, 0.0);
    if (progress_ >= length && !looping_) {
        // Stopped before the emit, so that a listener may start the clip again.
        stop();
        show(frameCount() - 1);
        completed.emit();
        return;
    }
    // Keeps the overshoot: with 3 frames the length is 180, and 200 goes on from 20.
    progress_ = std::fmod(progress_, length);
    if (const int index = static_cast<int>(progress_) / kFramesPerSecond; index != current_)
        show(index);
}

void Clip::show(int index)
{
    current_ = index;
    setFrame(frames_[index]);
}

} // namespace mirrowen

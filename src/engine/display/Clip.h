// A picture with a sequence of frames: one is chosen by index, or they are played on the display's clock.
// Like any Image it keeps the size of its first frame until it is refitted.
#pragma once

#include "engine/display/Image.h"

namespace mirrowen {

class Clip : public Image {
public:
    explicit Clip(Frames frames, double framesPerSecond = 12);

    int frameCount() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int index); // throws MissingAsset outside the sequence

    void setRate(double framesPerSecond) { rate_ = framesPerSecond; }

    // Both start from the first frame. A clip played once stays on its last frame and emits `completed`.
    void playOnce();
    void loop();
    void stop(); // where it is
    bool playing() const { return playback_.active(); }

    Signal<> completed;

private:
    void play(bool looping);
    void step();
    void show(int index);

    Frames frames_;
    double rate_;
    int current_ = 0;
    double progress_ = 0; // in sixtieths of a frame of the sequence, so that whole rates add up exactly
    bool looping_ = false;
    Handle playback_;
};

} // namespace mirrowen

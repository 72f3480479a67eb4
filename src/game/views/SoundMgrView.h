// The sound player, for the few effects that the model and the server link play themselves.
#pragma once

#include <memory>
#include <string_view>

namespace mirrowen {

class SoundChannel;

class SoundMgrView {
public:
    virtual ~SoundMgrView() = default;

    // By asset name, such as "SOUND_MAKE_FEED". Null while effects are off.
    virtual std::shared_ptr<SoundChannel> playSound(std::string_view effect, int plays = 1, int startMillis = 0) = 0;
};

} // namespace mirrowen

// The game's one sound player: the music, effects by name, the animals' voices, and the player's two switches.
// Music asked for while it is off or the game is paused is remembered, and starts when it can be heard.
#pragma once

#include "game/main/Singleton.h"
#include "game/manager/SoundNames.h"
#include "game/views/SoundMgrView.h"
#include "platform/Owner.h"

#include <map>
#include <vector>

namespace mirrowen {

class Sound;

class SoundMgr : public Singleton<SoundMgr>, public SoundMgrView, public Owner {
public:
    enum Music { BGM_TOWN, BGM_SLAM, BGM_FEVER, BGM_RUN, BGM_HOUSE, BGM_LAND, BGM_WOOD, BGM_WATER };
    enum CommonSound { C_CLICK, C_WARN };

    void init();

    void playMusic(Music music);
    std::shared_ptr<SoundChannel> playSound(std::string_view effect, int plays = 1, int startMillis = 0) override;
    void playCSound(CommonSound sound);
    void playAnimal(std::string_view kind, bool small);

    // The fever's music crosses over the cage's, and back.
    void playFever();
    void endFever();

    // The switches for music and effects. Setting one saves both.
    bool mVolume() const { return mVolume_; }
    bool sVolume() const { return sVolume_; }
    void setMVolume(bool on);
    void setSVolume(bool on);

    void stopAll();
    void pauseSound();
    void continueSound();

private:
    friend Singleton;
    SoundMgr() = default;

    const std::shared_ptr<Sound>& load(std::string_view name);
    bool musicAudible() const { return mVolume_ && !paused_; }
    void startMusic(Music music);
    void restartMusic();
    void saveOptions() const;

    std::map<std::string, std::shared_ptr<Sound>, std::less<>> sounds_;
    std::vector<Music> musics_; // asked for since the last stopAll()
    std::vector<std::shared_ptr<SoundChannel>> musicChannels_;
    std::shared_ptr<SoundChannel> feverChannel_;
    bool mVolume_ = true;
    bool sVolume_ = true;
    bool paused_ = false;
};

// Nearly every control makes a sound, so there is a short way to say it: playSound(Sounds::SOUND_CLICK).
inline void playSound(std::string_view effect)
{
    SoundMgr::getInstance().playSound(effect);
}

} // namespace mirrowen

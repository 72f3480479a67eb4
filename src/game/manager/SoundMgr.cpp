/*
 * Plays music and effects through the device's audio, with each sound loaded once and cached by
 * name. Requested music is listed apart from the channels that play it, so the music switch,
 * pausing and stopAll() share one routine: stop the channels, then start the list again if music
 * is audible. Effects obey their own switch and their channels are not kept here. The fever's
 * music stays outside the list, so a restart ends it and does not bring it back.
 */
#include "game/manager/SoundMgr.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/AssetEmbeds_1x.h"
#include "game/views/Views.h"
#include "platform/Audio.h"
#include "platform/Device.h"

#include <utility>

namespace mirrowen {

namespace {

constexpr int kMusicPlays = 99999;
constexpr double kDuckTime = 0.5;
constexpr double kCrossFadeTime = 1;

// The fade belongs to the channel, and ends with it.
void fade(SoundChannel& channel, double volume, double seconds)
{
    engine()
        .tweens()
        .start(channel, seconds)
        .value(
            "volume", [&channel] { return channel.volume(); }, [&channel](double now) { channel.setVolume(now); },
            volume);
}

} // namespace

void SoundMgr::init()
{
    views().soundMgr = *this;
    // Without saved options both switches stay on. A saved value other than 1 reads as off.
    if (const auto options = SaveMgr::getInstance().loadOptionLocal()) {
        mVolume_ = options->music == 1;
        sVolume_ = options->sound == 1;
    }
    for (const std::string_view name : Sounds::kCommonSounds)
        load(name);
    for (const std::string_view name : Sounds::kMusics)
        load(name);
    for (const std::string_view name : Sounds::kPreloadedEffects)
        load(name);
}

const std::shared_ptr<Sound>& SoundMgr::load(std::string_view name)
{
    if (const auto found = sounds_.find(name); found != sounds_.end())
        return found->second;
    // References into a std::map survive later inserts, so the returned one stays valid while
    // other sounds are loaded.
    return sounds_.emplace(name, device().audio.load(AssetEmbeds_1x::sound(name))).first->second;
}

void SoundMgr::playMusic(Music music)
{
    musics_.push_back(music);
    startMusic(music);
}

void SoundMgr::startMusic(Music music)
{
    if (musicAudible())
        musicChannels_.push_back(device().audio.play(load(Sounds::kMusics.at(music)), {.plays = kMusicPlays}));
}

// Silences all music, the fever's too, and starts the screen's own from its beginning if it may be heard.
void SoundMgr::restartMusic()
{
    for (const auto& channel : std::exchange(musicChannels_, {}))
        channel->stop();
    if (const auto fever = std::exchange(feverChannel_, nullptr))
        fever->stop();
    for (const Music music : musics_)
        startMusic(music);
}

std::shared_ptr<SoundChannel> SoundMgr::playSound(std::string_view effect, int plays, int startMillis)
{
    // Loading comes before the switch is checked, so an effect asked for while effects are off is
    // still cached. The caller then gets null instead of a channel.
    const auto& sound = load(effect);
    if (!sVolume_)
        return nullptr;
    return device().audio.play(sound, {.plays = plays, .startSeconds = startMillis / 1000.0});
}

void SoundMgr::playCSound(CommonSound sound)
{
    playSound(Sounds::kCommonSounds.at(sound));
}

void SoundMgr::playAnimal(std::string_view kind, bool small)
{
    const Sounds::AnimalVoices* voices = Sounds::voicesOf(kind);
    if (!sVolume_ || !voices)
        return;
    const Sounds::Voice& voice = small ? voices->small : voices->adult;
    // Both ends count: variants 2 to 3 give 3 - 2 + 1 = 2 choices, and firstVariant shifts the
    // random offset to the first recording.
    playSound(voice.soundName(voice.firstVariant + rng().below(voice.lastVariant - voice.firstVariant + 1)));
}

void SoundMgr::playFever()
{
    // Empty when music is off, paused or not asked for, and then there is nothing to cross over
    // from.
    if (musicChannels_.empty())
        return;
    fade(*musicChannels_.front(), 0, kDuckTime);
    feverChannel_ = device().audio.play(load(Sounds::kMusics.at(BGM_FEVER)), {.volume = 0});
    fade(*feverChannel_, 1, kCrossFadeTime);
}

void SoundMgr::endFever()
{
    if (musicChannels_.empty())
        return;
    // The fade in playFever() only lowered the volume and did not stop this channel, so it is
    // faded up here, not started again.
    fade(*musicChannels_.front(), 1, kCrossFadeTime);
    if (feverChannel_)
        fade(*feverChannel_, 0, kCrossFadeTime);
}

void SoundMgr::setMVolume(bool on)
{
    mVolume_ = on;
    restartMusic();
    saveOptions();
}

void SoundMgr::setSVolume(bool on)
{
    sVolume_ = on;
    saveOptions();
}

void SoundMgr::saveOptions() const
{
    SaveMgr::getInstance().saveOptionLocal({.sound = sVolume_, .music = mVolume_});
}

void SoundMgr::stopAll()
{
    // The list is emptied first, or restartMusic() would start the same music again.
    musics_.clear();
    restartMusic();
    device().audio.stopAll();
}

void SoundMgr::pauseSound()
{
    if (!std::exchange(paused_, true))
        restartMusic();
}

void SoundMgr::continueSound()
{
    // Only a real change from paused restarts the music. Without this test a repeated call would
    // send it back to its beginning.
    if (std::exchange(paused_, false))
        restartMusic();
}

} // namespace mirrowen

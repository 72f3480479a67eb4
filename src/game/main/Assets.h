// The game's atlases. Each is built when first asked for; those of one screen are released when it goes.
// A frame keeps its own texture alive, so copy frames freely, but do not keep the reference to an atlas.
#pragma once

#include "engine/render/Atlas.h"
#include "game/main/AssetEmbeds_1x.h"
#include "platform/Owner.h"

#include <initializer_list>

namespace mirrowen {

class Armature;
class Node;
class ParticleEmitter;

struct Assets {
    // Kept for the whole run.
    static const Atlas& getCommon();
    static const Atlas& getTownBg();
    static const Atlas& getAnimalAddonC();
    static const Atlas& getPopup1(); // of the device's language
    static const Atlas& getPopupBg1();
    static const Atlas& getPopupShop();
    static const Atlas& getParticle();
    static const Atlas& getPlain(); // for the layer above the stage

    // Released by the key beside each.
    static const Atlas& getIntro();        // "intro"
    static const Atlas& getTown();         // "town"
    static const Atlas& getFarm();         // "farm"
    static const Atlas& getAnimalAddonF(); // "addonF"
    static const Atlas& getPopupContest(); // "popup_contest"
    static const Atlas& getContestSlam();  // "contest_slam"
    static const Atlas& getContestRun();   // "contest_run"
    static const Atlas& getAttend();       // "attend"

    // "farm_bg": built anew for a habitat letter and a size from 1 to 4. Without `reload`, the present one or null.
    static const Atlas* getFarmBg(std::string_view habitat, int size, bool reload = true);

    static void removeTextureAtlas(std::string_view key);

    // A picture that is in no atlas, such as the logo. It is not cached.
    static Bitmap create(Picture name);

    // Adds a stopped emitter to `parent`. Under a software renderer there are no particles, and the result is empty.
    static Ref<ParticleEmitter> addEmitter(Node& parent, Particles settings, std::string_view frame);
};

// The device language's frame of a lettered picture: "okBtn" gives "okBtn0000", "okBtn0001" or "okBtn0002".
const Frame& langFrame(const Atlas& atlas, std::string_view stem);

// The same for a picture with two states, 0 and 1, in each language.
const Frame& langFrame(const Atlas& atlas, std::string_view stem, int state);

// The device language's part of a sequence lettered in each language, which holds that many frames in every language.
Frames langFrames(const Atlas& atlas, std::string_view stem, std::size_t framesPerLanguage);

// Shows a sign's words in the device's language: each bone named holds a child rig with a pose for each language.
void speakTheLanguage(const Armature& sign, std::initializer_list<std::string_view> wordBones);

} // namespace mirrowen

/*
 * Builds atlases on first request and keeps them in two maps, one for the whole run and one whose
 * entries can be erased by key. The getters differ only in the map, key and layout they pass to
 * fetch; the farm background is handled apart, because one key serves many layouts. The functions
 * at the end pick frames or poses by MainConfig::LANG, which must therefore be set before they are
 * called. The maps have no lock.
 */
#include "game/main/Assets.h"

#include "engine/Engine.h"
#include "engine/MissingAsset.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/Armature.h"
#include "game/main/AssetEmbeds_1x.h"
#include "game/main/Tr.h"
#include "platform/Files.h"

#include <map>

namespace mirrowen {

namespace {

// Building, finding and releasing the background must agree on this key.
constexpr std::string_view kFarmBgKey = "farm_bg";

using Atlases = std::map<std::string, Atlas, std::less<>>;

// Those that can be released, by key, and those that stay, by layout.
Atlases releasable;
// removeTextureAtlas never touches this map, so no key can release a lasting atlas.
Atlases lasting;

const Atlas& fetch(Atlases& atlases, std::string_view key, AtlasLayout layout)
{
    // A known key returns its atlas whatever layout is passed, so a key must stay with one layout.
    // std::map leaves references to other entries valid when one is added or erased.
    if (const auto found = atlases.find(key); found != atlases.end())
        return found->second;
    return atlases.emplace(key, AssetEmbeds_1x::xml(layout)).first->second;
}

const Atlas& fetchLasting(AtlasLayout layout)
{
    return fetch(lasting, AssetEmbeds_1x::name(layout), layout);
}

} // namespace

const Atlas& Assets::getCommon()
{
    return fetchLasting(AtlasLayout::Common);
}

const Atlas& Assets::getTownBg()
{
    return fetchLasting(AtlasLayout::TownBg);
}

const Atlas& Assets::getAnimalAddonC()
{
    return fetchLasting(AtlasLayout::AnimalAddonC);
}

const Atlas& Assets::getPopup1()
{
    // Each language's layout has its own name and so its own cache entry; one language's popup
    // atlas is never returned for another.
    return fetchLasting(byLang(AtlasLayout::PopupK, AtlasLayout::PopupE, AtlasLayout::PopupJ));
}

const Atlas& Assets::getPopupBg1()
{
    return fetchLasting(AtlasLayout::PopupBg);
}

const Atlas& Assets::getPopupShop()
{
    return fetchLasting(AtlasLayout::PopupShop);
}

const Atlas& Assets::getParticle()
{
    return fetchLasting(AtlasLayout::Particle);
}

const Atlas& Assets::getPlain()
{
    return fetchLasting(AtlasLayout::Plain);
}

const Atlas& Assets::getIntro()
{
    // This string must match the one given to removeTextureAtlas, as a different spelling releases
    // nothing.
    return fetch(releasable, "intro", AtlasLayout::Intro);
}

const Atlas& Assets::getTown()
{
    return fetch(releasable, "town", AtlasLayout::Town);
}

const Atlas& Assets::getFarm()
{
    return fetch(releasable, "farm", AtlasLayout::Farm);
}

const Atlas& Assets::getAnimalAddonF()
{
    return fetch(releasable, "addonF", AtlasLayout::AnimalAddonF);
}

const Atlas& Assets::getPopupContest()
{
    return fetch(releasable, "popup_contest", AtlasLayout::PopupContest);
}

const Atlas& Assets::getContestSlam()
{
    return fetch(releasable, "contest_slam", AtlasLayout::ContestSlam);
}

const Atlas& Assets::getContestRun()
{
    return fetch(releasable, "contest_run", AtlasLayout::ContestRun);
}

const Atlas& Assets::getAttend()
{
    return fetch(releasable, "attend", AtlasLayout::Attend);
}

const Atlas* Assets::getFarmBg(std::string_view habitat, int size, bool reload)
{
    // Here the habitat and size are ignored: the result is whatever background was built last, or
    // null after a release.
    if (!reload) {
        const auto found = releasable.find(kFarmBgKey);
        return found != releasable.end() ? &found->second : nullptr;
    }
    // The old background has to go first, since emplace leaves an existing entry alone and would
    // return the former habitat. Pointers from earlier calls dangle from here on.
    removeTextureAtlas(kFarmBgKey);
    return &releasable.emplace(kFarmBgKey, AssetEmbeds_1x::cageBackground(habitat, size)).first->second;
}

void Assets::removeTextureAtlas(std::string_view key)
{
    // An unknown key is ignored. References to the erased atlas become invalid, though frames
    // copied from it live on.
    releasable.erase(std::string(key));
}

Bitmap Assets::create(Picture name)
{
    const auto file = AssetEmbeds_1x::picture(name);
    // A file that cannot be read goes on as empty data, and a picture that does not decode ends in
    // MissingAsset with the file's path.
    auto picture = Bitmap::decode(readFile(file).value_or(""));
    if (!picture)
        throw MissingAsset(file);
    return std::move(*picture);
}

Ref<ParticleEmitter> Assets::addEmitter(Node& parent, Particles settings, std::string_view frame)
{
    // Leaves before the settings or the particle atlas are loaded. Callers have to test the result
    // before using it.
    if (!engine().hardwareRendering())
        return {};
    return parent.add<ParticleEmitter>(ParticleSettings::load(AssetEmbeds_1x::xml(settings)),
                                       getParticle().frame(frame));
}

const Frame& langFrame(const Atlas& atlas, std::string_view stem)
{
    return atlas.frame(stem, static_cast<int>(MainConfig::LANG));
}

const Frame& langFrame(const Atlas& atlas, std::string_view stem, int state)
{
    // The states of a language lie side by side: language 1 in state 1 is frame 3. A state of 2
    // would land on the next language's frame.
    return atlas.frame(stem, 2 * static_cast<int>(MainConfig::LANG) + state);
}

Frames langFrames(const Atlas& atlas, std::string_view stem, std::size_t framesPerLanguage)
{
    Frames all = atlas.frames(stem);
    const auto first = static_cast<std::size_t>(MainConfig::LANG) * framesPerLanguage;
    // With 5 frames per language, language 2 starts at 10 and needs 15 in all. Without this test
    // the iterators below could pass the end.
    if (all.size() < first + framesPerLanguage)
        throw MissingAsset(fmt::format("{} frames of {} in each language", framesPerLanguage, stem));
    return {all.begin() + static_cast<std::ptrdiff_t>(first),
            all.begin() + static_cast<std::ptrdiff_t>(first + framesPerLanguage)};
}

void speakTheLanguage(const Armature& sign, std::initializer_list<std::string_view> wordBones)
{
    // The poses of the child rigs must be labelled with the codes that langCode returns.
    for (const std::string_view bone : wordBones)
        sign.childArmature(bone).stopAt(langCode(MainConfig::LANG));
}

} // namespace mirrowen

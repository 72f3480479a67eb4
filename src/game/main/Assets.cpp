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

constexpr std::string_view kFarmBgKey = "farm_bg";

using Atlases = std::map<std::string, Atlas, std::less<>>;

// Those that can be released, by key, and those that stay, by layout.
Atlases releasable;
Atlases lasting;

const Atlas& fetch(Atlases& atlases, std::string_view key, std::string_view layout)
{
    if (const auto found = atlases.find(key); found != atlases.end())
        return found->second;
    return atlases.emplace(key, AssetEmbeds_1x::xml(layout)).first->second;
}

const Atlas& fetchLasting(std::string_view layout)
{
    return fetch(lasting, layout, layout);
}

} // namespace

const Atlas& Assets::getCommon()
{
    return fetchLasting("AtlasTextureCommonXml1");
}

const Atlas& Assets::getTownBg()
{
    return fetchLasting("TownBgX");
}

const Atlas& Assets::getAnimalAddonC()
{
    return fetchLasting("AtlasTextureAnimalAddonCXml");
}

const Atlas& Assets::getPopup1()
{
    return fetchLasting(byLang("AtlasTexturePopupKXml", "AtlasTexturePopupEXml", "AtlasTexturePopupJXml"));
}

const Atlas& Assets::getPopupBg1()
{
    return fetchLasting("AtlasTexturePopupBgXml1");
}

const Atlas& Assets::getPopupShop()
{
    return fetchLasting("AtlasTexturePopupShopXml");
}

const Atlas& Assets::getParticle()
{
    return fetchLasting("AtlasTextureParticleXml");
}

const Atlas& Assets::getPlain()
{
    return fetchLasting("AtlasTexturePlainXml");
}

const Atlas& Assets::getIntro()
{
    return fetch(releasable, "intro", "AtlasTextureIntroXml1");
}

const Atlas& Assets::getTown()
{
    return fetch(releasable, "town", "AtlasTextureTownXml1");
}

const Atlas& Assets::getFarm()
{
    return fetch(releasable, "farm", "AtlasTextureFarmXml1");
}

const Atlas& Assets::getAnimalAddonF()
{
    return fetch(releasable, "addonF", "AtlasTextureAnimalAddonFXml");
}

const Atlas& Assets::getPopupContest()
{
    return fetch(releasable, "popup_contest", "AtlasTexturePopupContestXml");
}

const Atlas& Assets::getContestSlam()
{
    return fetch(releasable, "contest_slam", "AtlasTextureContestSlamXml");
}

const Atlas& Assets::getContestRun()
{
    return fetch(releasable, "contest_run", "AtlasTextureContestRunXml");
}

const Atlas& Assets::getAttend()
{
    return fetch(releasable, "attend", "AtlasTextureAttendXml");
}

const Atlas* Assets::getFarmBg(std::string_view habitat, int size, bool reload)
{
    if (reload)
        removeTextureAtlas(kFarmBgKey);
    else if (!releasable.contains(kFarmBgKey))
        return nullptr;
    return &fetch(releasable, kFarmBgKey, fmt::format("Bg{}{}X", habitat, size));
}

void Assets::removeTextureAtlas(std::string_view key)
{
    releasable.erase(std::string(key));
}

Bitmap Assets::create(std::string_view name)
{
    auto picture = Bitmap::decode(readFile(AssetEmbeds_1x::picture(name)).value_or(""));
    if (!picture)
        throw MissingAsset(AssetEmbeds_1x::picture(name));
    return std::move(*picture);
}

Ref<ParticleEmitter> Assets::addEmitter(Node& parent, std::string_view settings, std::string_view frame)
{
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
    return atlas.frame(stem, 2 * static_cast<int>(MainConfig::LANG) + state);
}

Frames langFrames(const Atlas& atlas, std::string_view stem, std::size_t framesPerLanguage)
{
    Frames all = atlas.frames(stem);
    const auto first = static_cast<std::size_t>(MainConfig::LANG) * framesPerLanguage;
    if (all.size() < first + framesPerLanguage)
        throw MissingAsset(fmt::format("{} frames of {} in each language", framesPerLanguage, stem));
    return {all.begin() + static_cast<std::ptrdiff_t>(first),
            all.begin() + static_cast<std::ptrdiff_t>(first + framesPerLanguage)};
}

void speakTheLanguage(const Armature& sign, std::initializer_list<std::string_view> wordBones)
{
    for (const std::string_view bone : wordBones)
        sign.childArmature(bone).stopAt(langCode(MainConfig::LANG));
}

} // namespace mirrowen

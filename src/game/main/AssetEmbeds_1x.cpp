#include "game/main/AssetEmbeds_1x.h"

#include "game/gameManager/tables/AnimalKind.h"
#include "game/manager/SoundNames.h"
#include "platform/Device.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <array>
#include <span>

namespace mirrowen {

namespace {

namespace fs = std::filesystem;

// The atlases of the screens and popups and the fixed skeleton packs, by their layouts. The species packs and the
// cage backgrounds are named by rule below.
constexpr auto kLayouts = std::to_array<std::string_view>({
    "AtlasTextureIntroXml1",
    "AtlasTextureTownXml1",
    "AtlasTextureCommonXml1",
    "AtlasTextureFarmXml1",
    "AtlasTextureAnimalAddonCXml",
    "AtlasTextureAnimalAddonFXml",
    "AtlasTexturePopupKXml",
    "AtlasTexturePopupEXml",
    "AtlasTexturePopupJXml",
    "AtlasTexturePopupBgXml1",
    "AtlasTexturePopupShopXml",
    "AtlasTextureParticleXml",
    "AtlasTexturePopupContestXml",
    "AtlasTextureContestSlamXml",
    "AtlasTextureContestRunXml",
    "AtlasTextureAttendXml",
    "AtlasTexturePlainXml",
    "TownBgX",
    "CommonAniX",
    "TownAniX",
    "ContestTextureX",
});
constexpr auto kSkeletons = std::to_array<std::string_view>({"CommonAniS", "TownAniS", "ContestTextureS"});
constexpr auto kParticleSettings = std::to_array<std::string_view>({
    "ParticleConfigEat",
    "ParticleConfigPoo",
    "ParticleConfigBubble",
    "ParticleConfigEvol2",
    "ParticleConfigEvol2S",
    "ParticleConfigFever",
    "ParticleConfigNewItem1",
    "ParticleConfigNewItem2",
    "ParticleConfigEvol1",
    "ParticleConfigUpgradeA",
    "ParticleConfigUpgradeB",
    "ParticleConfigInc",
    "ParticleConfigDec",
});
constexpr auto kPictures = std::to_array<std::string_view>({"logo", "icon"});
constexpr std::string_view kHabitats = "HLWS";
constexpr int kCageSizes = 4;

class Inventory {
public:
    explicit Inventory(fs::path folder) : folder_(std::move(folder)) {}

    void file(const fs::path& relative)
    {
        if (!fs::is_regular_file(folder_ / relative))
            missing_.push_back(relative.string());
    }

    void xml(std::string_view name) { file(std::string(name) + ".xml"); }

    // A layout and the pictures of its pages.
    void layout(std::string_view name)
    {
        const std::string file = std::string(name) + ".xml";
        pugi::xml_document document;
        if (!document.load_file((folder_ / file).c_str())) {
            missing_.push_back(file);
            return;
        }
        for (const pugi::xml_node& page : document.child("TextureAtlas").children("Page"))
            this->file(page.attribute("image").value());
    }

    void sound(std::string_view name) { file(fs::path("sound") / (std::string(name) + ".ogg")); }

    std::vector<std::string> take() { return std::move(missing_); }

private:
    fs::path folder_;
    std::vector<std::string> missing_;
};

void listSounds(Inventory& inventory)
{
    for (const auto& names :
         {std::span<const std::string_view>(Sounds::kMusics), std::span<const std::string_view>(Sounds::kCommonSounds),
          std::span<const std::string_view>(Sounds::kPreloadedEffects),
          std::span<const std::string_view>(Sounds::kEffectsLoadedOnUse)})
        for (const std::string_view name : names)
            inventory.sound(name);
    for (const Sounds::AnimalVoices& voices : Sounds::kAnimalVoices)
        for (const Sounds::Voice& voice : {voices.adult, voices.small})
            for (int variant = voice.firstVariant; variant <= voice.lastVariant; ++variant)
                inventory.sound(voice.soundName(variant));
}

} // namespace

std::filesystem::path AssetEmbeds_1x::xml(std::string_view name)
{
    return (device().assetFolder / name).concat(".xml");
}

std::filesystem::path AssetEmbeds_1x::picture(std::string_view name)
{
    return (device().assetFolder / name).concat(".png");
}

std::filesystem::path AssetEmbeds_1x::sound(std::string_view name)
{
    return (device().assetFolder / "sound" / name).concat(".ogg");
}

std::vector<std::string> AssetEmbeds_1x::missing(const std::filesystem::path& folder)
{
    Inventory inventory(folder);
    for (const std::string_view name : kLayouts)
        inventory.layout(name);
    for (const std::string_view name : kSkeletons)
        inventory.xml(name);
    for (const AnimalKind& kind : animalKinds()) {
        inventory.layout(fmt::format("AnimalX_{}", kind.code));
        inventory.xml(fmt::format("AnimalS_{}", kind.code));
    }
    for (const char habitat : kHabitats)
        for (int size = 1; size <= kCageSizes; ++size)
            inventory.layout(fmt::format("Bg{}{}X", habitat, size));
    for (const std::string_view name : kParticleSettings)
        inventory.xml(name);
    for (const std::string_view name : kPictures)
        inventory.file(std::string(name) + ".png");
    listSounds(inventory);
    return inventory.take();
}

} // namespace mirrowen

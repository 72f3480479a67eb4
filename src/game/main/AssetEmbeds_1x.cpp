/*
 * Maps asset identifiers to file names in compile-time tables, and joins those names to the
 * device's asset folder for the getters. The names that follow a rule, for species, cages and
 * sounds, are built by small helpers instead. missing() sends the same tables and helpers through
 * an Inventory, which looks under the folder it is given and gathers the relative paths that fail.
 * The getters themselves never look at the disk, so a path they return may lead to no file.
 */
#include "game/main/AssetEmbeds_1x.h"

#include "game/gameManager/tables/AnimalKind.h"
#include "game/main/Const.h"
#include "game/manager/SoundNames.h"
#include "platform/Device.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <array>
#include <span>

namespace mirrowen {

namespace {

namespace fs = std::filesystem;

// The fixed assets, each named here once. The getters below read these tables, and so does the check at start-up.
template <class Id>
struct Named {
    Id id;
    std::string_view name;
};

// Each table holds every value of its kind, in order, so that a value is its row.
template <class Id, std::size_t size>
consteval bool isComplete(const std::array<Named<Id>, size>& table)
{
    // Comparing each row's id with its index catches a swapped, repeated or skipped row, any of
    // which would make nameIn return another asset's name.
    for (std::size_t row = 0; row < size; ++row)
        if (table[row].id != static_cast<Id>(row))
            return false;
    // Rows left off the end pass the loop, so the length is compared with Count as well.
    return size == static_cast<std::size_t>(Id::Count);
}

template <class Id, std::size_t size>
std::string_view nameIn(const std::array<Named<Id>, size>& table, Id id)
{
    // The value is used directly as the row, without a search. Passing Count, which has no row,
    // makes at() throw std::out_of_range.
    return table.at(static_cast<std::size_t>(id)).name;
}

// to_array takes the length from the rows written, so a forgotten row makes the table shorter
// rather than leaving an empty name in it.
constexpr auto kLayouts = std::to_array<Named<AtlasLayout>>({
    {AtlasLayout::Intro, "AtlasTextureIntroXml1"},
    {AtlasLayout::Town, "AtlasTextureTownXml1"},
    {AtlasLayout::TownBg, "TownBgX"},
    {AtlasLayout::Common, "AtlasTextureCommonXml1"},
    {AtlasLayout::Farm, "AtlasTextureFarmXml1"},
    {AtlasLayout::AnimalAddonC, "AtlasTextureAnimalAddonCXml"},
    {AtlasLayout::AnimalAddonF, "AtlasTextureAnimalAddonFXml"},
    {AtlasLayout::PopupK, "AtlasTexturePopupKXml"},
    {AtlasLayout::PopupE, "AtlasTexturePopupEXml"},
    {AtlasLayout::PopupJ, "AtlasTexturePopupJXml"},
    {AtlasLayout::PopupBg, "AtlasTexturePopupBgXml1"},
    {AtlasLayout::PopupShop, "AtlasTexturePopupShopXml"},
    {AtlasLayout::Particle, "AtlasTextureParticleXml"},
    {AtlasLayout::PopupContest, "AtlasTexturePopupContestXml"},
    {AtlasLayout::ContestSlam, "AtlasTextureContestSlamXml"},
    {AtlasLayout::ContestRun, "AtlasTextureContestRunXml"},
    {AtlasLayout::Attend, "AtlasTextureAttendXml"},
    {AtlasLayout::Plain, "AtlasTexturePlainXml"},
});
// A value added to AtlasLayout without its row here stops the build. The tables below are held to
// the same rule.
static_assert(isComplete(kLayouts));

// A pack's stem: its skeleton data is the stem and "S", its layout the stem and "X".
constexpr auto kPacks = std::to_array<Named<Skeletons>>({
    {Skeletons::Common, "CommonAni"},
    {Skeletons::Town, "TownAni"},
    {Skeletons::Contest, "ContestTexture"},
});
static_assert(isComplete(kPacks));

constexpr auto kParticleSettings = std::to_array<Named<Particles>>({
    {Particles::Eat, "ParticleConfigEat"},
    {Particles::Poo, "ParticleConfigPoo"},
    {Particles::Bubble, "ParticleConfigBubble"},
    {Particles::Evol2, "ParticleConfigEvol2"},
    {Particles::Evol2S, "ParticleConfigEvol2S"},
    {Particles::Fever, "ParticleConfigFever"},
    {Particles::NewItem1, "ParticleConfigNewItem1"},
    {Particles::NewItem2, "ParticleConfigNewItem2"},
    {Particles::Evol1, "ParticleConfigEvol1"},
    {Particles::UpgradeA, "ParticleConfigUpgradeA"},
    {Particles::UpgradeB, "ParticleConfigUpgradeB"},
    {Particles::Inc, "ParticleConfigInc"},
    {Particles::Dec, "ParticleConfigDec"},
});
static_assert(isComplete(kParticleSettings));

constexpr auto kPictures = std::to_array<Named<Picture>>({{Picture::Logo, "logo"}, {Picture::Icon, "icon"}});
static_assert(isComplete(kPictures));

// A cage is built for one of the habitats, with room for 3 to 6 animals: sizes 1 to 4.
constexpr auto kHabitats = std::to_array({Const::AREA_HOUSE, Const::AREA_LAND, Const::AREA_WOOD, Const::AREA_WATER});
// Only the check in missing() uses this limit; cageBackground builds a path for whatever size it
// is given. A new cage size has to be counted here, or its layouts go unchecked.
constexpr int kCageSizes = 4;

// The files, relative to the bake's folder.
fs::path xmlFile(std::string_view name)
{
    // concat adds the ending to the name itself, where the / operator would start a new path
    // component.
    return fs::path(name).concat(".xml");
}

fs::path pictureFile(std::string_view name)
{
    return fs::path(name).concat(".png");
}

fs::path soundFile(std::string_view name)
{
    // The brackets make the folder join come first, so the ending lands on the whole path: a name
    // "x" becomes sound/x.ogg.
    return (fs::path("sound") / name).concat(".ogg");
}

AssetEmbeds_1x::PackFiles packFiles(std::string_view stem)
{
    // Skeleton data first, layout second, as PackFiles declares them. Both are paths, so a swap
    // would still compile. "TownAni" gives TownAniS.xml and TownAniX.xml.
    return {xmlFile(std::string(stem) + "S"), xmlFile(std::string(stem) + "X")};
}

fs::path cageLayout(std::string_view habitat, int size)
{
    return xmlFile(fmt::format("Bg{}{}X", habitat, size));
}

AssetEmbeds_1x::PackFiles speciesFiles(std::string_view code)
{
    // "ACH01" gives AnimalS_ACH01.xml for the data and AnimalX_ACH01.xml for the layout.
    return {xmlFile(fmt::format("AnimalS_{}", code)), xmlFile(fmt::format("AnimalX_{}", code))};
}

// Collects what is absent from one folder. Paths are joined to the folder only for the look at the
// disk and are recorded relative to it. Nothing removes duplicates, so a missing page that two
// layouts share is listed twice.
class Inventory {
public:
    explicit Inventory(fs::path folder) : folder_(std::move(folder)) {}

    void file(const fs::path& relative)
    {
        // A folder of the same name does not count as the file.
        if (!fs::is_regular_file(folder_ / relative))
            missing_.push_back(relative.string());
    }

    // A layout and the pictures of its pages.
    void layout(const fs::path& relative)
    {
        pugi::xml_document document;
        // A layout that is there but does not parse is listed as missing too. Its pages are then
        // unknown, so none of them are reported.
        if (!document.load_file((folder_ / relative).c_str())) {
            missing_.push_back(relative.string());
            return;
        }
        // Page pictures are looked up from the bake's folder itself, the same base as the layouts.
        for (const pugi::xml_node& page : document.child("TextureAtlas").children("Page"))
            file(page.attribute("image").value());
    }

    void pack(const AssetEmbeds_1x::PackFiles& files)
    {
        // The layout is opened and followed to its pages, while the skeleton data is only tested
        // for presence.
        layout(files.layout);
        file(files.data);
    }

    void sound(std::string_view name) { file(soundFile(name)); }

    // Moves the list out, so this is the last call to make on an inventory.
    std::vector<std::string> take() { return std::move(missing_); }

private:
    fs::path folder_;
    std::vector<std::string> missing_;
};

void listSounds(Inventory& inventory)
{
    // The spans give the sound lists one common type, which the braced list needs even where their
    // lengths differ.
    for (const auto& names :
         {std::span<const std::string_view>(Sounds::kMusics), std::span<const std::string_view>(Sounds::kCommonSounds),
          std::span<const std::string_view>(Sounds::kPreloadedEffects),
          std::span<const std::string_view>(Sounds::kEffectsLoadedOnUse)})
        for (const std::string_view name : names)
            inventory.sound(name);
    // Both ends of the variant range are included: 1 to 3 asks for three files, and a last variant
    // below the first asks for none.
    for (const Sounds::AnimalVoices& voices : Sounds::kAnimalVoices)
        for (const Sounds::Voice& voice : {voices.adult, voices.small})
            for (int variant = voice.firstVariant; variant <= voice.lastVariant; ++variant)
                inventory.sound(voice.soundName(variant));
}

fs::path inAssets(const fs::path& relative)
{
    // The folder is read from the device on every call, so no path is fixed before the device is
    // set up.
    return device().assetFolder / relative;
}

AssetEmbeds_1x::PackFiles inAssets(const AssetEmbeds_1x::PackFiles& relative)
{
    return {inAssets(relative.data), inAssets(relative.layout)};
}

} // namespace

std::string_view AssetEmbeds_1x::name(AtlasLayout layout)
{
    // Besides naming the file, this is the key under which Assets.cpp caches its lasting atlases,
    // so two layouts must not share a name.
    return nameIn(kLayouts, layout);
}

std::filesystem::path AssetEmbeds_1x::xml(AtlasLayout layout)
{
    return inAssets(xmlFile(name(layout)));
}

std::filesystem::path AssetEmbeds_1x::xml(Particles settings)
{
    return inAssets(xmlFile(nameIn(kParticleSettings, settings)));
}

std::filesystem::path AssetEmbeds_1x::picture(Picture picture)
{
    return inAssets(pictureFile(nameIn(kPictures, picture)));
}

std::filesystem::path AssetEmbeds_1x::sound(std::string_view name)
{
    // Sound names are plain strings with no table behind them here, so a misspelt one still yields
    // a path. The start-up check covers the names listed in Sounds.
    return inAssets(soundFile(name));
}

AssetEmbeds_1x::PackFiles AssetEmbeds_1x::pack(Skeletons pack)
{
    return inAssets(packFiles(nameIn(kPacks, pack)));
}

AssetEmbeds_1x::PackFiles AssetEmbeds_1x::speciesPack(std::string_view code)
{
    return inAssets(speciesFiles(code));
}

std::filesystem::path AssetEmbeds_1x::cageBackground(std::string_view habitat, int size)
{
    return inAssets(cageLayout(habitat, size));
}

std::vector<std::string> AssetEmbeds_1x::missing(const std::filesystem::path& folder)
{
    // The folder comes from the caller and not from the device, so the relative helpers are used
    // here rather than the public getters.
    Inventory inventory(folder);
    for (const auto& layout : kLayouts)
        inventory.layout(xmlFile(layout.name));
    for (const auto& pack : kPacks)
        inventory.pack(packFiles(pack.name));
    for (const AnimalKind& kind : animalKinds())
        inventory.pack(speciesFiles(kind.code));
    // Four habitats in four sizes make 16 layouts, each checked with its pages.
    for (const std::string_view habitat : kHabitats)
        for (int size = 1; size <= kCageSizes; ++size)
            inventory.layout(cageLayout(habitat, size));
    for (const auto& settings : kParticleSettings)
        inventory.file(xmlFile(settings.name));
    for (const auto& picture : kPictures)
        inventory.file(pictureFile(picture.name));
    listSounds(inventory);
    return inventory.take();
}

} // namespace mirrowen

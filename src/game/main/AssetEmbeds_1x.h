// The registry of assets: where the bake left the asset of each name, and whether it left them all.
// Each fixed asset is named once, in the tables of AssetEmbeds_1x.cpp: the game asks for it by one of the values below,
// and the check at start-up reads the same tables, so nothing that the game can ask for escapes it. Each kind ends in
// Count, the number of its values.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen {

// The atlases of the screens and popups, and the town's ground, by their layouts.
enum class AtlasLayout {
    Intro,
    Town,
    TownBg,
    Common,
    Farm,
    AnimalAddonC,
    AnimalAddonF,
    PopupK,
    PopupE,
    PopupJ,
    PopupBg,
    PopupShop,
    Particle,
    PopupContest,
    ContestSlam,
    ContestRun,
    Attend,
    Plain,
    Count
};

// The skeleton packs that are not a species'.
enum class Skeletons { Common, Town, Contest, Count };

// The particle emitters' settings.
enum class Particles {
    Eat,
    Poo,
    Bubble,
    Evol2,
    Evol2S,
    Fever,
    NewItem1,
    NewItem2,
    Evol1,
    UpgradeA,
    UpgradeB,
    Inc,
    Dec,
    Count
};

// The pictures that are in no atlas.
enum class Picture { Logo, Icon, Count };

struct AssetEmbeds_1x {
    // The skeleton data of a pack and its atlas layout.
    struct PackFiles {
        std::filesystem::path data;
        std::filesystem::path layout;
    };

    static std::string_view name(AtlasLayout layout); // "AtlasTextureIntroXml1"
    static std::filesystem::path xml(AtlasLayout layout);
    static std::filesystem::path xml(Particles settings);
    static std::filesystem::path picture(Picture picture);
    static std::filesystem::path sound(std::string_view name);
    static PackFiles pack(Skeletons pack);

    // Named by rule: those of a kind code, such as "ACH01", which is tested first (AnimalRules::chkEnableAnimal), and
    // the layout of a cage background, for a habitat letter and a size from 1 to 4.
    static PackFiles speciesPack(std::string_view code);
    static std::filesystem::path cageBackground(std::string_view habitat, int size);

    // The files, relative to `folder`, of every asset that the game can ask for and that are not there. A bake that
    // was stopped or run for a few atlases leaves some out, and the game would only find out when it first needs one.
    static std::vector<std::string> missing(const std::filesystem::path& folder);
};

} // namespace mirrowen

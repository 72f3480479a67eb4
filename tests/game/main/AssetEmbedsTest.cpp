// The check at start-up that the bake left every asset the game can ask for.
#include "game/main/AssetEmbeds_1x.h"
#include "support/FakeDevice.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAreArray;
using testing::IsEmpty;

// Links to every baked file, but those named.
void linkAllBut(const fs::path& into, const std::vector<std::string>& left)
{
    const fs::path baked = bakedAssetFolder();
    for (const auto& entry : fs::recursive_directory_iterator(baked)) {
        const fs::path relative = fs::relative(entry.path(), baked);
        if (entry.is_directory())
            fs::create_directories(into / relative);
        else if (std::ranges::count(left, relative.string()) == 0)
            fs::create_symlink(entry.path(), into / relative);
    }
}

TEST(AssetEmbeds, TheBakeLeavesEveryAssetThatTheGameNames)
{
    EXPECT_THAT(AssetEmbeds_1x::missing(bakedAssetFolder()), IsEmpty());
}

TEST(AssetEmbeds, NamesWhatIsMissingFromAnIncompleteBake)
{
    const TempFolder assets;
    // One of each kind: a layout's page, a fixed skeleton pack, a species, a cage background, particle settings, a
    // picture and a sound.
    const std::vector<std::string> left = {"AtlasTextureTown1.png", "TownAniS.xml", "AnimalS_ACH01.xml", "BgW3X.xml",
                                           "ParticleConfigDec.xml", "icon.png",     "sound/SOUND_GO.ogg"};
    linkAllBut(assets.path(), left);
    EXPECT_THAT(AssetEmbeds_1x::missing(assets.path()), ElementsAreArray(left));

    const TempFolder empty;
    EXPECT_GT(AssetEmbeds_1x::missing(empty.path()).size(), 200);
}

} // namespace
} // namespace mirrowen::test

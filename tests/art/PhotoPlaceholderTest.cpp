// Checks that a player without a photo looks the same in every place that shows one: in the town, the popups and the
// contest.
#include "engine/display/Image.h"
#include "engine/render/Atlas.h"
#include "support/EngineFixture.h"

#include <fmt/core.h>

#include <cstdlib>

namespace mirrowen::test {
namespace {

const std::filesystem::path kAssets = MIRROWEN_ASSET_DIR;

constexpr int kSide = 30; // every picture is looked at this many pixels wide

Bitmap capturedAtOneSize(const Frame& frame)
{
    const Image picture(frame);
    return engine().capture(picture, {0, 0, frame.size.width, frame.size.height}, kSide / frame.size.width);
}

// The mean difference of the colour channels, from 0 to 255.
double meanDifference(const Bitmap& a, const Bitmap& b)
{
    double total = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto p = a.at(x, y);
            const auto q = b.at(x, y);
            total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    }
    return total / (3.0 * kSide * kSide);
}

using PhotoPlaceholderTest = EngineFixture;

TEST_F(PhotoPlaceholderTest, IsOnePictureEverywhere)
{
    const std::vector<std::pair<const char*, const char*>> places{
        {"AtlasTextureTownXml1.xml", "tempPhoto0000"},
        {"AtlasTexturePopupKXml.xml", "tempPhoto0000"},
        {"AtlasTexturePopupEXml.xml", "tempPhotoS0000"},
        {"AtlasTexturePopupJXml.xml", "tempPhotoSY0000"},
        {"AtlasTexturePopupContestXml.xml", "tempThumbImg0000"},
        {"AtlasTexturePopupContestXml.xml", "tempThumbImgS0000"},
        {"AtlasTexturePopupContestXml.xml", "tempThumbImgSS0000"},
    };
    const Atlas popup(kAssets / "AtlasTexturePopupEXml.xml");
    const Bitmap first = capturedAtOneSize(popup.frame("tempPhoto0000"));
    ASSERT_EQ(first.width(), kSide);
    for (const auto& [layout, name] : places) {
        SCOPED_TRACE(fmt::format("{} in {}", name, layout));
        const Atlas atlas(kAssets / layout);
        const Bitmap picture = capturedAtOneSize(atlas.frame(name));
        ASSERT_EQ(picture.width(), kSide);
        EXPECT_LT(meanDifference(first, picture), 4);
    }
}

} // namespace
} // namespace mirrowen::test

// The engine by itself, on pictures made up here: the yardstick of one bare quad, and a scene busier than the game's.
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Scenes.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/skeleton/AnimationClock.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonPack.h"
#include "support/TempFolder.h"
#include "support/WrittenAtlas.h"

namespace mirrowen::test {

namespace {

// Pixels along each side of one stage unit, so a piece 40 units wide is drawn from a picture 80
// pixels wide.
constexpr int kDensity = 2;
constexpr int kBareFrames = 200;
constexpr int kSpritesPerAtlas = 150;
constexpr int kArmatures = 12;
constexpr std::size_t kBones = 20;
// The twenty bones make five limbs of four links each.
constexpr std::size_t kBonesPerLimb = 4;
constexpr int kSpriteSide = 40;
constexpr int kBoneSide = 24;

// The casts keep only the low eight bits, so the colours repeat every 256 pixels: at x = 300 the
// red is 44.
Bitmap pattern(int width, int height, std::uint8_t alpha)
{
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, alpha};
    return picture;
}

Frame fullScreen(std::uint8_t alpha)
{
    return Frame::of(
        pattern(static_cast<int>(kStageWidth) * kDensity, static_cast<int>(kStageHeight) * kDensity, alpha), kDensity);
}

// Its one frame is "piece".
Atlas atlasOfOne(const std::filesystem::path& layout, int side)
{
    // For a side of 40 the layout gets a picture of 80 pixels, a density of 2 and a frame of 40,
    // so the piece keeps its size in stage units.
    const int pixels = side * kDensity;
    const auto frame = fmt::format(
        R"(<Frame name="piece" width="{0}" height="{0}" density="{1}" frameWidth="{2}" frameHeight="{2}"/>)", pixels,
        kDensity, side);
    return Atlas(writeAtlas(layout, pattern(pixels, pixels, 200), frame));
}

// Limbs that all swing and stretch.
SkeletonData waver()
{
    SkeletonData skeleton{.name = "waver"};
    AnimationData wave{.name = "wave", .duration = 1, .loops = true};
    for (std::size_t i = 0; i < kBones; ++i) {
        // Bone 6, for one, is link 2 of limb 1: its parent is bone 5 and its joint is {24, 48}.
        // The first link of a limb has no parent, and each other bone's parent is already in the
        // list when it is pushed.
        const std::size_t limb = i / kBonesPerLimb;
        const std::size_t link = i % kBonesPerLimb;
        skeleton.bones.push_back({.name = fmt::format("bone{}", i),
                                  .parent = link == 0 ? std::nullopt : std::optional(i - 1),
                                  .joint = Point{static_cast<double>(limb), static_cast<double>(link)} * kBoneSide,
                                  .pictures = {"piece"}});
        // Both tracks end on the value they began with, so the loop closes without a jump.
        wave.tracks.push_back(
            {i, Track::Channel::Rotation, {{0, 0}, {0.5, 0.3, Ease::QuadOut}, {1, 0, Ease::QuadOut}}});
        wave.tracks.push_back({i, Track::Channel::ScaleY, {{0, 1}, {0.5, 1.1, Ease::QuadOut}, {1, 1, Ease::QuadOut}}});
    }
    skeleton.animations.push_back(std::move(wave));
    return skeleton;
}

// Braces evaluate their items from left to right, so x is drawn from the generator before y.
Placement anywhere()
{
    return {rng().between(0, kStageWidth), rng().between(0, kStageHeight), Anchor::Centre};
}

void addSprites(Node& parent, const Atlas& atlas)
{
    for (int i = 0; i < kSpritesPerAtlas; ++i) {
        Image& sprite = parent.place<Image>(anywhere(), atlas.frame("piece"));
        // One handler for each sprite, so every frame runs 150 of them for one atlas and leaves no
        // sprite where it was.
        sprite.onFrame(sprite, [&sprite] { sprite.setRotation(sprite.rotation() + 0.01); });
    }
}

void addArmatures(Node& parent, Atlas atlas)
{
    // The twelve armatures share this one pack, and the atlas, taken by value, is moved into it.
    const auto pack = std::make_shared<const SkeletonPack>(SkeletonPack{{waver()}, std::move(atlas)});
    for (int i = 0; i < kArmatures; ++i) {
        Armature& armature = parent.place<Armature>(anywhere(), pack, "waver");
        armature.play("wave");
        AnimationClock::shared().add(armature);
    }
    // The armatures stand on one shared clock, so a single handler on the parent moves it on, once
    // a frame.
    parent.onFrame(parent, [] { AnimationClock::shared().advance(); });
}

} // namespace

void benchmarkBareQuad(Report& report)
{
    EmptyStage world;
    world.engine.stage().add<Image>(fullScreen(255));
    std::vector<double> times(kBareFrames);
    // No frames are played between the samples, so they time drawing alone. The first may include
    // one-off preparation, which the median of 200 leaves out.
    std::ranges::generate(times, [] { return millisecondsOf(finishFrame); });
    report.set({"bare_ms"}, percentile(times, 50));
}

void benchmarkBusyScene(Report& report)
{
    // Declared first and so destroyed last, after the atlases and the engine that were built on
    // its files.
    const TempFolder folder;
    const Frame ground = fullScreen(255);
    const Frame mist = fullScreen(60);
    const Atlas spriteAtlases[] = {atlasOfOne(folder / "first.xml", kSpriteSide),
                                   atlasOfOne(folder / "second.xml", kSpriteSide)};
    const Atlas boneAtlas = atlasOfOne(folder / "bones.xml", kBoneSide);

    EmptyStage world;
    Node& stage = world.engine.stage();
    stage.add<Image>(ground);
    // Its alpha of 60 lets the ground show through, so both layers have to be blended over the
    // whole stage.
    stage.add<Image>(mist);
    for (const Atlas& atlas : spriteAtlases)
        addSprites(stage, atlas);
    addArmatures(stage, boneAtlas);
    // Added last, so this half-transparent black lies over everything else and covers the stage
    // once more.
    stage.add<Quad>(kStageWidth, kStageHeight, kBlack, 0.5);
    measureScene(report, "busy", world.driver);
}

} // namespace mirrowen::test

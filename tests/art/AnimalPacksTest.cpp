// Walks every kind's baked pack and still pictures through all that the game asks of them.
#include "engine/display/Image.h"
#include "engine/render/Atlas.h"
#include "engine/skeleton/AnimationClock.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/tables/AnimalKind.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <vector>

namespace mirrowen::test {
namespace {

const std::filesystem::path kAssets = MIRROWEN_ASSET_DIR;

constexpr int kSkinCount = 8;
constexpr int kBodyBoneCount = 20;
constexpr Point kHeadwearMiddle{68, 63};
constexpr Point kHeadwearSeat{74, 44};

std::filesystem::path packFile(char letter, const AnimalKind& kind)
{
    return kAssets / fmt::format("Animal{}_{}.xml", letter, kind.code);
}

// How many pixels are not transparent in a small square round a point of a node.
int inkAround(const Node& node, Point centre)
{
    constexpr int kSide = 4;
    const Bitmap patch = engine().capture(node, {centre.x - kSide / 2.0, centre.y - kSide / 2.0, kSide, kSide}, 1);
    return static_cast<int>(
        std::count_if(patch.data(), patch.data() + kSide * kSide, [](auto p) { return p.a > 200; }));
}

class AnimalPacksTest : public EngineFixture {
protected:
    template <class Check> // void(const AnimalKind&, const SkeletonFactory&)
    void forEachKind(Check check)
    {
        for (const AnimalKind& kind : animalKinds()) {
            SCOPED_TRACE(kind.code);
            SkeletonFactory factory;
            factory.addPack(packFile('S', kind), packFile('X', kind));
            check(kind, factory);
        }
    }

    template <class Check> // void(Armature&), for the grown and the baby look
    void forEachLook(Check check)
    {
        forEachKind([&](const AnimalKind& kind, const SkeletonFactory& factory) {
            check(*factory.build(kind.code));
            check(*factory.build(std::string(kind.code) + "_M"));
        });
    }
};

TEST_F(AnimalPacksTest, EveryAnimationEndsOrRunsOnAsTheGameExpects)
{
    forEachLook([&](Armature& animal) {
        std::set<std::string> labels, ended;
        animal.labelReached.connect(owner, [&](auto& label, auto&) { labels.insert(label); });
        animal.completed.connect(owner, [&](auto& name) { ended.insert(name); });
        AnimationClock::shared().add(animal);

        const std::set<std::string> once{"ready0", "ready1", "ready2", "ready3", "ready4", "ready5",
                                         "ready6", "ready7", "act",    "drop",   "up"};
        std::set<std::string> all{"d", "move", "draw", "run", "down", "push"};
        all.insert(once.begin(), once.end());
        for (const auto& name : all) {
            animal.play(name);
            AnimationClock::shared().advance(5);
        }
        EXPECT_EQ(ended, once);
        EXPECT_THAT(labels, testing::ElementsAre("change_skin", "eye_d", "eye_good", "eye_sleep"));
    });
}

TEST_F(AnimalPacksTest, EveryLookHasItsMarksAndEyeStates)
{
    forEachLook([](Armature& animal) {
        for (const char* mark : {"arrow", "select", "dust"})
            EXPECT_NE(animal.bone(mark).picture(), nullptr) << mark;

        Armature& face = animal.childArmature("face");
        for (int skin = 0; skin < kSkinCount; ++skin)
            face.stopAt(fmt::format("e{}", skin));
        std::set<const Frame*> drawings;
        for (const char* state : {"e1", "good", "sleep", "bad", "ang", "eat"}) {
            face.stopAt(state);
            drawings.insert(face.bone("root").picture());
        }
        EXPECT_EQ(drawings.size(), 6);
    });
}

// How much of what changes between two pictures of one size lies in patches that can be seen: pixels that differ by
// more than `seen` of a channel's range, weighed by their opacity, and whose neighbours within `reach` differ too. A
// rim traced round a wing, or eyes that turn to stars, leave next to nothing; a new coat, cape or pair of wings leaves
// many times more.
int solidChange(const Bitmap& a, const Bitmap& b, double seen = 1.0 / 6, int reach = 1)
{
    const double kSeen = 255 * 255 * seen;
    const int width = a.width(), height = a.height();
    std::vector<char> differs(std::size_t(width) * height);
    for (std::size_t index = 0; index < differs.size(); ++index) {
        const Bitmap::Pixel p = a.data()[index], q = b.data()[index];
        const auto apart = [&](int from, int to) { return std::abs(from * p.a - to * q.a); };
        differs[index] =
            std::max({apart(p.r, q.r), apart(p.g, q.g), apart(p.b, q.b), std::abs(p.a - q.a) * 255}) > kSeen;
    }
    int solid = 0;
    for (int y = reach; y + reach < height; ++y) {
        for (int x = reach; x + reach < width; ++x) {
            bool all = true;
            for (int dy = -reach; dy <= reach && all; ++dy)
                for (int dx = -reach; dx <= reach && all; ++dx)
                    all = differs[std::size_t(y + dy) * width + x + dx] != 0;
            solid += all;
        }
    }
    return solid;
}

TEST_F(AnimalPacksTest, EveryTierLooksDifferent)
{
    // In the cage an animal stands at about its own size, a pixel to a unit. What each tier that the game shows of a
    // grown animal adds over the one before must come to this many square units there.
    constexpr double kCageScale = 1;
    constexpr int kLeastAdded = 50;
    forEachKind([&](const AnimalKind& kind, const SkeletonFactory& factory) {
        const auto animal = factory.build(kind.code);
        const auto isBody = [](const BoneData& bone) { return bone.name.starts_with("body"); };
        std::set<std::string> looks; // a tier may be told by its eyes alone
        std::vector<Bitmap> inCage;
        for (int skin = 0; skin < kSkinCount; ++skin) {
            int dressed = 0;
            for (int number = 0; number < kBodyBoneCount; ++number) {
                if (const Bone* bone = animal->findBone(fmt::format("body{}", number))) {
                    bone->childArmature()->stopAt(fmt::format("i{}", skin));
                    ++dressed;
                }
            }
            EXPECT_EQ(dressed, std::ranges::count_if(animal->data().bones, isBody));
            animal->childArmature("face").stopAt(fmt::format("e{}", skin));
            const Bitmap look = engine.capture(*animal, {-120, -170, 240, 250}, 0.5);
            looks.emplace(reinterpret_cast<const char*>(look.data()),
                          sizeof(Bitmap::Pixel) * look.width() * look.height());
            inCage.push_back(engine.capture(*animal, {-120, -170, 240, 250}, kCageScale));
        }
        EXPECT_EQ(looks.size(), kSkinCount);
        // Tier 0 is the baby, which has a body of its own; tier 1 is the first of the grown look.
        const int tiers = InGameConst::ANIMAL_MAX_LEVEL[kind.gradeNum] / 10;
        for (int tier = 2; tier < tiers; ++tier) {
            EXPECT_GE(solidChange(inCage[tier - 1], inCage[tier]), kLeastAdded)
                << "tier " << tier << " adds too little over tier " << tier - 1 << " to be seen in the cage";
        }
        if (kind.code == "AAW01") {
            animal->childArmature("face").stopAt("e6");
            EXPECT_NE(animal->childArmature("face").bone("nose").picture(), nullptr);
        }
    });
}

// A leaf of the collection book with a still standing on it, as the game lays them: the leaf's middle on the origin,
// and the picture's feet on its standing line, at the picture's zoom (ItemBoxB::TYPE_COLLECT, AnimalImg::initColl).
class StillOnTheLeaf {
public:
    static constexpr double kStandingLine = 40;
    static constexpr double kZoom = 1.12;

    explicit StillOnTheLeaf(const Atlas& shop)
    {
        leaf_.place<Image>({0, 0, Anchor::Centre}, shop.frame("collBoxjBg0000"));
        picture_ = &leaf_.add<Image>();
    }

    // The leaf with the still on it, over an area given in the still's own units from its feet.
    Bitmap capture(Engine& engine, const Frame& still, const Rect& aroundTheFeet, double pixelsPerStillUnit)
    {
        constexpr double kPictureStandingLine = 15;
        picture_->setFrame(still);
        picture_->refit();
        picture_->setPivot(still.size.width / 2, still.size.height - kPictureStandingLine);
        picture_->setScale(kZoom);
        picture_->setPosition(0, kStandingLine);
        return engine.capture(leaf_,
                              {aroundTheFeet.x * kZoom, kStandingLine + aroundTheFeet.y * kZoom,
                               aroundTheFeet.width * kZoom, aroundTheFeet.height * kZoom},
                              pixelsPerStillUnit / kZoom);
    }

private:
    Node leaf_;
    Image* picture_; // over the leaf's own picture
};

TEST_F(AnimalPacksTest, EveryTierOfTheStillsLooksDifferent)
{
    // The cards show the stills, and the collection book a kind's tiers side by side, at about 1.5 pixels to a
    // still's unit. What each tier adds must be seen there as a part, in patches at least 5 pixels across: a sliver
    // of cape beside the body, wings folded away behind an ear and new starry eyes come to far less.
    constexpr double kBookPixelsPerUnit = 1.5;
    constexpr double kSeenInTheBook = 24.0 / 255;
    constexpr int kPartsReach = 2;
    constexpr int kLeastAdded = 160;
    // The same must hold on the book's own leaf, a pale sky over grass, where a part is told from its ground by its
    // colour alone. There the pale aura of tier 7, or a small part beside the body, comes to less than this in
    // patches 5 pixels across, though it shows; so on the leaf the patches are 3 across, where it comes to more and
    // wings as pale as the sky, of which only the outline shows, still come to less.
    constexpr int kPartsReachOnTheLeaf = 1;
    constexpr double kStandingLine = 15;
    constexpr Rect kAroundTheFeet{-80, -125, 160, 140}; // every box that a still is shown in, and the ground beneath
    const Atlas shop(kAssets / "AtlasTexturePopupShopXml.xml");
    StillOnTheLeaf book(shop);
    forEachKind([&](const AnimalKind& kind, const SkeletonFactory&) {
        std::vector<Bitmap> alone, onTheLeaf;
        for (const Frame& still : shop.frames(kind.code)) {
            const Image picture(still);
            const Point feet{still.size.width / 2, still.size.height - kStandingLine};
            alone.push_back(engine.capture(
                picture,
                {feet.x + kAroundTheFeet.x, feet.y + kAroundTheFeet.y, kAroundTheFeet.width, kAroundTheFeet.height},
                kBookPixelsPerUnit));
            onTheLeaf.push_back(book.capture(engine, still, kAroundTheFeet, kBookPixelsPerUnit));
        }
        for (std::size_t tier = 1; tier < alone.size(); ++tier) {
            const std::string still = fmt::format("{}{:04}", kind.code, tier);
            EXPECT_GE(solidChange(alone[tier - 1], alone[tier], kSeenInTheBook, kPartsReach), kLeastAdded)
                << fmt::format("the still {} adds too little over tier {} to be seen in the book", still, tier - 1);
            EXPECT_GE(solidChange(onTheLeaf[tier - 1], onTheLeaf[tier], kSeenInTheBook, kPartsReachOnTheLeaf),
                      kLeastAdded)
                << fmt::format("the still {} adds too little over tier {} to be seen on the book's leaf", still,
                               tier - 1);
        }
    });
}

TEST_F(AnimalPacksTest, AWornItemRestsOnTheHeadAtTheCataloguesHeight)
{
    forEachKind([&](const AnimalKind& kind, const SkeletonFactory& factory) {
        auto& animal = stage.add<Armature>(factory, kind.code);
        auto& item = animal.bone("item").attach();
        item.setScale(kind.con_scale);
        item.setPosition(kind.eqp_pos_x * kind.con_scale, kind.eqp_pos_y * kind.con_scale);

        const Point seat = item.localToStage(kHeadwearSeat);
        EXPECT_NEAR(seat.y, kind.bar_pos_y, 24);
        EXPECT_GT(inkAround(animal, seat + Point{0, 4}), 12);
        EXPECT_LT((seat - animal.bone("hat").attach().localToStage({})).length(), 0.01);
        animal.removeFromParent();
    });
}

TEST_F(AnimalPacksTest, EveryStillHasItsHeadWhereTheItemIsLaid)
{
    constexpr double kStandingLine = 15;
    constexpr double kZoom = 1.12;
    const Atlas shop(kAssets / "AtlasTexturePopupShopXml.xml");
    EXPECT_TRUE(shop.has("blind0000"));

    forEachKind([&](const AnimalKind& kind, const SkeletonFactory&) {
        const Frames stills = shop.frames(kind.code);
        EXPECT_EQ(std::ssize(stills), InGameConst::ANIMAL_MAX_LEVEL[kind.gradeNum] / 10);
        const Point seat = Point{1.0 * kind.thumeqp_pos_x, 1.0 * kind.thumeqp_pos_y} +
                           (kHeadwearSeat - kHeadwearMiddle) * kind.thumeqp_pos_s;
        for (const Frame& still : stills) {
            const Image picture(still);
            const Point anchor{still.size.width / 2, still.size.height - kStandingLine};
            EXPECT_GT(inkAround(picture, anchor + seat * (1 / kZoom) + Point{0, 4}), 12) << still.name;
        }
    });
}

// A kind's front part (a horn) has a frame of its own for every still, which the game lays over the worn item. It must
// be that still's own drawing, in place and in its colours when anchored the same way.
TEST_F(AnimalPacksTest, WhatAStillLaysOverItsItemIsPartOfItInPlace)
{
    constexpr double kStandingLine = 15;
    constexpr double kPixelsPerUnit =
        3; // twice the atlas's density: both pictures and the shift between them fall on whole pixels
    const Atlas shop(kAssets / "AtlasTexturePopupShopXml.xml");
    std::set<std::string> overHat;
    forEachKind([&](const AnimalKind& kind, const SkeletonFactory&) {
        const int tiers = InGameConst::ANIMAL_MAX_LEVEL[kind.gradeNum] / 10;
        int found = 0;
        for (int tier = 0; tier < tiers; ++tier) {
            const std::string name = fmt::format("overHat{}{:04}", kind.code, tier);
            if (!shop.has(name))
                continue;
            ++found;
            const Image still(shop.frame(fmt::format("{}{:04}", kind.code, tier)));
            const Image over(shop.frame(name));
            const Size inStill = still.frame().size, inOver = over.frame().size;
            const Point shift{(inStill.width - inOver.width) / 2,
                              (inStill.height - kStandingLine) - (inOver.height - kStandingLine)};
            const Bitmap front = engine.capture(over, {0, 0, inOver.width, inOver.height}, kPixelsPerUnit);
            const Bitmap under = engine.capture(still, {shift.x, shift.y, inOver.width, inOver.height}, kPixelsPerUnit);
            const auto alike = [](Bitmap::Pixel a, Bitmap::Pixel b) {
                return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40 && b.a > 200;
            };
            int drawn = 0, astray = 0;
            for (std::size_t index = 0; index < std::size_t(front.width()) * front.height(); ++index) {
                if (front.data()[index].a == 255) {
                    ++drawn;
                    astray += !alike(front.data()[index], under.data()[index]);
                }
            }
            EXPECT_GT(drawn, 100) << name;
            EXPECT_LT(astray, drawn / 50) << name;
        }
        EXPECT_TRUE(found == 0 || found == tiers) << found;
        if (found > 0)
            overHat.emplace(kind.code);
    });
    EXPECT_THAT(overHat, testing::ElementsAre("ASW01"));
}

// A box that a still is shown in, centred on the origin, as the game lays it: the picture's feet on the standing
// line, at the picture's zoom, and the inner edge of the rim that art/popup-shop/boxes.svg draws round it. Nothing
// clips the picture to it.
struct StillBox {
    std::string_view name;
    double standingLine;
    double zoom;
    Rect inside;
    double corner;
};

// The list box, which is also the cage's card: a niche of 86 at (2, 2) in 90, with a rim of 4.5 (ListBox, AnimalImg).
constexpr StillBox kCard{"card", 30, 1.12 * 0.7 * 0.88, {-38.5, -38.5, 77, 75}, 12.5};
// A leaf of the collection book: a niche of 148 x 132 with a rim of 5.5 (ItemBoxB::TYPE_COLLECT, AnimalImg).
constexpr StillBox kBook{"book", 40, 1.12, {-68.5, -60.5, 137, 119}, 14.5};
// A slot of the evolution popup: the leaf's niche stretched to 160 x 143, with a larger picture (ItemBoxB::TYPE_EVOL).
constexpr StillBox kSlot{"slot", 43, 1.12 * 1.08, {-74.05, -65.54, 148.11, 128.92}, 15.7};
// The reveal's card: a niche of 180 with a rim of 8, shown at 1.25 (ItemBoxB::TYPE_NEW).
constexpr StillBox kReveal{"reveal", 50, 1.12 * 1.3, {-102.5, -102.5, 205, 202.5}, 21.25};
constexpr double kRimMargin = 1.5; // of the box's own units, left clear inside its rim

// What cannot be brought inside without spoiling the drawing: the most that any tier reaches past, in still units.
struct RimException {
    std::string_view code, box, why;
    double allowed;
};
constexpr std::array kRimExceptions{
    RimException{"AAS01", "card", "the seal lies at full length, and its body is longer than the card is wide", 9},
    RimException{"AAS01", "book", "the same body, by a little", 2.5},
    RimException{"AAS01", "slot", "as in the book", 2.5},
    RimException{"ABS01", "book", "the penguin's round head rises to the top where the hat is laid on its crown", 2},
    RimException{"ABS01", "slot", "as in the book", 2},
    RimException{"ACL01", "card", "the cat's whiskers and cheek tufts are its head's own outline", 4},
    RimException{"ASH02", "card",
                 "the bed of rice is wider than the card, and the cape sticks out beside it, down to the long one's "
                 "corner beneath the feet",
                 14},
    RimException{"ASH02", "book", "the cape, which shows only beside the bed of rice, down to the long one's corner",
                 6.5},
    RimException{"ASH02", "slot", "as in the book", 6.5},
    RimException{"ASS01", "card", "the slime's round body, and beside it the great wings, which folded in would hide",
                 3},
};

// How far a point lies outside a rounded rectangle, negative inside.
double outside(Point at, const Rect& rect, double corner)
{
    const double halfWidth = rect.width / 2 - corner, halfHeight = rect.height / 2 - corner;
    const double dx = std::abs(at.x - rect.x - rect.width / 2) - halfWidth;
    const double dy = std::abs(at.y - rect.y - rect.height / 2) - halfHeight;
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - corner;
}

struct Overshoot {
    double beyond = 0; // in the still's own units
    Point at;          // from the feet, in the still's own units
};

// The feet stand on the box's ground, and may reach this far beneath the standing line, in the still's own units: the
// bake sinks them by up to 8 to fit the hat, and the soles, a baby's round feet or its cushion come to a little more:
// a grown animal's feet reach 10.2 at most, the slime's baby on its cushion 13.2. The shadow is too faint to count.
constexpr double kFeetDepth = 13.5;

// The box that a still's ink beneath its standing line must stay in: the same, unless its bottom rim lies higher than
// the feet reach, as the card's does, which the feet then stand over. Only the bottom comes down: the sides still hold.
Rect groundBeneath(const StillBox& box)
{
    Rect inside = box.inside;
    const double deepest = box.standingLine + kFeetDepth * box.zoom + kRimMargin;
    inside.height = std::max(inside.height, deepest - inside.y);
    return inside;
}

// How far a still's ink reaches past the margin inside the box's rim: above the feet, and beneath them what lies
// lower than the feet can, such as an aura's ring.
Overshoot overshoot(const Bitmap& still, double pixelsPerUnit, const StillBox& box)
{
    constexpr double kStandingLine = 15;
    constexpr int kInk = 128; // a glow's fading rim counts for nothing
    const Point feet{still.width() / pixelsPerUnit / 2, still.height() / pixelsPerUnit - kStandingLine};
    const Rect ground = groundBeneath(box);
    Overshoot worst;
    for (int y = 0; y < still.height(); ++y) {
        for (int x = 0; x < still.width(); ++x) {
            const Point at = Point{(x + .5) / pixelsPerUnit, (y + .5) / pixelsPerUnit} - feet;
            if (still.at(x, y).a < kInk)
                continue;
            const Point inBox{at.x * box.zoom, box.standingLine + at.y * box.zoom};
            const double beyond = (outside(inBox, at.y > 0 ? ground : box.inside, box.corner) + kRimMargin) / box.zoom;
            if (beyond > worst.beyond)
                worst = {beyond, at};
        }
    }
    return worst;
}

TEST_F(AnimalPacksTest, EveryStillStaysInsideTheRimsOfTheBoxesThatFrameIt)
{
    constexpr double kPixelsPerUnit = 2;
    const Atlas shop(kAssets / "AtlasTexturePopupShopXml.xml");
    forEachKind([&](const AnimalKind& kind, const SkeletonFactory&) {
        for (const StillBox& box : {kCard, kBook, kSlot, kReveal}) {
            const auto exception = std::ranges::find_if(
                kRimExceptions, [&](const RimException& e) { return e.code == kind.code && e.box == box.name; });
            const double allowed = exception == kRimExceptions.end() ? 0 : exception->allowed;
            double most = 0;
            for (const Frame& still : shop.frames(kind.code)) {
                const Image picture(still);
                const Bitmap pixels =
                    engine.capture(picture, {0, 0, still.size.width, still.size.height}, kPixelsPerUnit);
                const Overshoot found = overshoot(pixels, kPixelsPerUnit, box);
                EXPECT_LE(found.beyond, allowed)
                    << fmt::format("{} reaches {:.1f} past the margin inside the {}'s rim, at ({}, {})", still.name,
                                   found.beyond, box.name, found.at.x, found.at.y);
                most = std::max(most, found.beyond);
            }
            if (allowed > 0) { // an exception that is no longer needed goes from the list
                EXPECT_GT(most, allowed - 1) << box.name << ": " << exception->why;
            }
        }
    });
}

} // namespace
} // namespace mirrowen::test

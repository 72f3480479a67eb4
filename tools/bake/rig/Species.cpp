/*
 * Builds the grown and baby rigs of one animal kind from a single source file, then draws stills,
 * portraits, faces and film strips from them. Each picture starts with shot(), which picks the
 * rig, face and body for a tier, and the caller may then change the shot before a Scene draws it.
 * The catalogue's numbers decide where headwear sits on the item bone and on a still. Stills are
 * scaled and shifted so that the head meets that fixed spot, whereas the other pictures keep the
 * rig's own size.
 */
#include "bake/rig/Species.h"

#include "bake/rig/FilmStrips.h"
#include "bake/rig/RigReader.h"
#include "bake/source/Drawing.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/tables/AnimalKind.h"

#include <fmt/core.h>

namespace mirrowen::bake {

namespace {

constexpr int kLevelsPerTier = 10;

// A headwear frame, and the point of it that rests on the top of the head.
constexpr Point kHeadwearMiddle{68, 63};
constexpr Point kHeadwearSeat{74, 44};

// The game anchors a still this far above its bottom edge and enlarges it, but not the item on it.
constexpr double kStandingLine = 15;
constexpr double kStillZoom = 1.12;

// How far the feet may leave the standing line, to bring the head nearer to the size of its hat.
constexpr double kMostLift = 2;
constexpr double kMostSink = 8;

// The pivot is the standing line: 180 high less 15 puts it at 165.
constexpr FrameBox kStillBox{200, 180, 100, 180 - kStandingLine};
constexpr FrameBox kPortraitBox{166, 166, 81, 150, 1.8};
constexpr FrameBox kStripView{160, 180, 80, 160};
constexpr int kStripTier = 3; // dressed, but with its limbs still easy to follow

constexpr const char* kEyeStates[] = {"e1", "good", "sleep", "bad", "ang", "eat"};

// What a kind draws in this bone lies over the hat. A still that has it gets a second frame of that alone, named by
// this prefix, the code and the tier, which the game lays over the hat it puts on the still.
constexpr const char* kOverHatBone = "front";

Point itemCorner(const AnimalKind& kind)
{
    return {static_cast<double>(kind.eqp_pos_x), static_cast<double>(kind.eqp_pos_y)};
}

// Where the game puts a headwear frame's seat: on the item bone, and on a still, measured from its anchor.
Point seatOnBone(const AnimalKind& kind)
{
    // With an item corner of (-74, -80) and a con_scale of 0.5, the seat lies at (0, -36) before
    // scaling and at (0, -18) on the bone.
    return (itemCorner(kind) + kHeadwearSeat) * kind.con_scale;
}

Point seatOnStill(const AnimalKind& kind)
{
    // The catalogue places the middle of the frame, so the step from middle to seat, (6, -19), is
    // scaled and added. Dividing by the zoom turns the result into the still's own units: a middle
    // of (0, -100) at scale 0.5 gives (3, -109.5), and then about (2.68, -97.77).
    const Point middle{static_cast<double>(kind.thumeqp_pos_x), static_cast<double>(kind.thumeqp_pos_y)};
    return (middle + (kHeadwearSeat - kHeadwearMiddle) * kind.thumeqp_pos_s) * (1 / kStillZoom);
}

// Tells whether the named bone or one below it has a picture or a nested rig. One pass is enough,
// because a parent's entry is filled in before its children ask for it. A bone that is there but
// empty gives false.
bool drawsIn(const SkeletonData& skeleton, std::string_view name)
{
    std::vector<bool> inside(skeleton.bones.size());
    for (std::size_t index = 0; index < skeleton.bones.size(); ++index) {
        const BoneData& bone = skeleton.bones[index];
        inside[index] = bone.name == name || (bone.parent && inside[*bone.parent]);
        if (inside[index] && (!bone.childSkeleton.empty() ||
                              std::ranges::any_of(bone.pictures, [](const auto& picture) { return !picture.empty(); })))
            return true;
    }
    return false;
}

Shot overHat(const Shot& shot)
{
    Shot front = shot;
    front.onlyBone = kOverHatBone;
    return front;
}

Matrix scaledAt(Point position, double scale)
{
    return Matrix::place(position, scale, scale, 0);
}

// The values that a source file can use while its rigs are built. The baby's rig name ends in
// "_M", which is what shot() and the constructor look for.
Element::Bindings variablesOf(const AnimalKind& kind, bool baby)
{
    const Point seat = itemCorner(kind) + kHeadwearSeat;
    // The serial is the kind's position in the catalogue, found from its address, so the reference
    // must be to the table's own entry and not to a copy.
    return {{"rigName", fmt::format("{}{}", kind.code, baby ? "_M" : "")},
            {"baby", baby ? 1.0 : 0.0},
            {"serial", static_cast<double>(&kind - animalKinds().data())},
            {"stature", -1.0 * kind.bar_pos_y},
            {"itemScale", kind.con_scale},
            {"itemSeatX", seat.x},
            {"itemSeatY", seat.y}};
}

} // namespace

Species::Species(const SourceFile& file)
    : kind_(findAnimalKind(file.path().stem().string())), location_(Element(file).location())
{
    const Element root(file);
    if (!kind_)
        root.fail("the catalogue has no kind of this file's name");
    // The same source is read twice with different variables, and both results go into one pack.
    // The two rig names must therefore differ, or the second reading fails on a rig that already
    // exists.
    for (const bool baby : {false, true}) {
        const Element bound = root.with(variablesOf(*kind_, baby));
        readRigs(bound, pack_);
        for (const auto& child : bound.children())
            if (child.tag() == "animal")
                cageShift_[baby ? 1 : 0] = child.number("shiftX", 0);
    }
    if (!pack_.find(code()) || !pack_.find(code() + "_M"))
        root.fail("a kind's file must use one of the animal rigs");
}

std::string Species::code() const
{
    return std::string(kind_->code);
}

int Species::tierCount() const
{
    // Whole tens only: a highest level of 30 or 35 gives three tiers, 0 to 2.
    return InGameConst::ANIMAL_MAX_LEVEL[kind_->gradeNum] / kLevelsPerTier;
}

Shot Species::shot(int tier, std::string animation) const
{
    // Neither lookup can come back empty, as the constructor refuses a file that lacks one of the
    // two rigs. The shot points into this object's pack and must not outlive it.
    Shot shot{pack_.find(tier == 0 ? code() + "_M" : code()), std::move(animation)};
    shot.hiddenBones = {"arrow", "select", "dust"};
    // Tier 0 shares the face "e1" with tier 1, though its body bones use "i0".
    shot.childPoses["face"] = fmt::format("e{}", std::max(tier, 1));
    for (const auto& bone : shot.rig->skeleton.bones)
        if (bone.name.starts_with("body"))
            shot.childPoses[bone.name] = fmt::format("i{}", tier);
    return shot;
}

// Finds the scale and shift that bring the hat's seat on the posed head exactly to the spot where
// the game puts it on a still. The rig needs a bone named "item", or value() throws, and the seat
// must not be level with the feet, as its height is a divisor.
Matrix Species::stillPlacement(const Shot& still) const
{
    const Matrix item = still.placeOf("item").value();
    const Point seat = item * seatOnBone(*kind_);
    const Point target = seatOnStill(*kind_);

    // The root of the determinant is the item bone's overall scale, whatever its rotation or flip.
    const double hatScale = std::sqrt(std::abs(item.determinant())) * kind_->con_scale;
    const double scaleToFitHat = kind_->thumeqp_pos_s / kStillZoom / hatScale;
    // This is where the feet would end up if the figure were scaled to suit the hat, with y
    // pointing down. For a target of -100, a seat at -80 and a fitting scale of 1.1, it is -12,
    // which is clamped to -2.
    const double feet = std::clamp(target.y - seat.y * scaleToFitHat, -kMostLift, kMostSink);
    // Worked out again from the clamped feet, so that the seat still meets the target: (-100 + 2)
    // / -80 is 1.225, and -80 * 1.225 - 2 is -100 again. Where nothing was clamped, this is the
    // fitting scale itself.
    const double scale = (target.y - feet) / seat.y;
    return scaledAt(target - seat * scale, scale);
}

std::vector<Frame> Species::stills() const
{
    std::vector<Frame> frames;
    frames.reserve(tierCount());
    for (int tier = 0; tier < tierCount(); ++tier) {
        const Shot still = shot(tier, "still");
        Scene scene(pack_);
        scene.add(still, stillPlacement(still));
        frames.push_back({fmt::format("{}{:04}", code(), tier), "animals", location_, kStillBox, scene.markup()});
        if (drawsIn(still.rig->skeleton, kOverHatBone)) {
            Scene front(pack_);
            // Placed by the full still and drawn in the same box, so that the front part falls
            // exactly on its counterpart.
            front.add(overHat(still), stillPlacement(still));
            frames.push_back({fmt::format("{}{}{:04}", kOverHatPrefix, code(), tier), "animals", location_, kStillBox,
                              front.markup()});
        }
    }
    return frames;
}

std::string Species::posed(const Element& use) const
{
    const int tier = static_cast<int>(use.number("tier", 1));
    Shot moment = shot(tier, use.text("play", "d"));
    moment.time = use.number("at", 0);
    // Checked here so that the error points at the element in the source, before Shot::pose()
    // would throw without a location.
    if (!moment.rig->skeleton.findAnimation(moment.animation))
        use.fail("the animals have no such animation");
    if (use.has("eyes"))
        moment.childPoses["face"] = use.text("eyes");

    Scene scene(pack_);
    const Frame headwear{.name = "worn", .markup = drawChildren(use)};
    // The headwear is drawn with its origin on the seat. It has to be defined in the scene that
    // draws the animal, since the attachment only refers to it.
    moment.attachments["item"] = scene.use(headwear, scaledAt(seatOnBone(*kind_), kind_->con_scale));
    // A kind's shiftX centres it in the cage; a drawing that stands it somewhere places it itself.
    scene.add(moment, scaledAt({-cageShift_[tier == 0 ? 1 : 0], 0}, 1));
    return scene.markup();
}

Frame Species::picture(const Scene& scene, std::string name, std::string group) const
{
    return {fmt::format("{} {}", code(), name), std::move(group), location_, kPortraitBox, scene.markup()};
}

Frame Species::portrait(int tier, std::string group) const
{
    Scene scene(pack_);
    scene.add(shot(tier, "d"));
    return picture(scene, fmt::format("{}, tier {}", kind_->names.en, tier), std::move(group));
}

std::vector<Frame> Species::portraits(const std::string& group) const
{
    const int tiers = tierCount();
    std::vector<Frame> frames;
    frames.reserve(tiers);
    for (int tier = 0; tier < tiers; ++tier)
        frames.push_back(portrait(tier, group));
    return frames;
}

std::vector<Frame> Species::faces(const std::string& group) const
{
    std::vector<Frame> frames;
    for (const std::string eyes : kEyeStates) {
        Shot face = shot(1, "d");
        face.childPoses["face"] = eyes;
        // Only the first face shows the arrow, select and dust bones that shot() hides.
        if (frames.empty())
            face.hiddenBones.clear(); // the marks and the dirt need showing somewhere
        Scene scene(pack_);
        scene.add(face);
        frames.push_back(picture(scene, eyes, group));
    }
    return frames;
}

std::vector<Frame> Species::wearing(const Frame& headwear, const std::string& group) const
{
    // A frame is drawn round its pivot but has to rest on its seat, so the pivot is moved by the
    // difference. A pivot of (80, 70) is (6, 26) from the seat, which at scale 0.5 puts it (3, 13)
    // from where the seat goes.
    const Point pivotFromSeat = Point{headwear.box.pivotX, headwear.box.pivotY} - kHeadwearSeat;
    const auto worn = [&](Scene& scene, Point seat, double scale) {
        return scene.use(headwear, scaledAt(seat + pivotFromSeat * scale, scale));
    };

    Scene cage(pack_);
    Shot standing = shot(1, "d");
    standing.attachments["item"] = worn(cage, seatOnBone(*kind_), kind_->con_scale);
    cage.add(standing);
    std::vector frames{picture(cage, "in the cage", group)};

    // The layers follow the game's order: the whole still, the hat, then the front part once more
    // over the hat.
    for (const int tier : {0, 1}) {
        Scene scene(pack_);
        const Shot still = shot(tier, "still");
        scene.add(still, stillPlacement(still));
        scene.add(worn(scene, seatOnStill(*kind_), kind_->thumeqp_pos_s / kStillZoom));
        if (drawsIn(still.rig->skeleton, kOverHatBone))
            scene.add(overHat(still), stillPlacement(still));
        frames.push_back(picture(scene, fmt::format("still {}", tier), group));
    }
    return frames;
}

std::vector<Frame> Species::filmStrips() const
{
    auto strips = bake::filmStrips(pack_, shot(kStripTier, {}), kStripView);
    std::ranges::move(bake::filmStrips(pack_, shot(0, {}), kStripView), std::back_inserter(strips));
    return strips;
}

StillTrim fitStill(Sprite& still)
{
    const FrameBox& box = still.frame.box;
    const PixelRect& ink = still.ink;
    // The smaller side margin is taken off both sides, so the middle stays put. With 400 pixels at
    // density 2 and ink from 51 to 351, the margins are 51 and 49, and 49 / 2 rounds down to 24
    // units a side. The bottom is left alone, as the game anchors the still from there.
    const StillTrim trim{std::floor(std::min(ink.x, box.pixelWidth() - ink.x - ink.width) / box.density),
                         std::floor(ink.y / box.density)};
    trimStill(still, trim);
    return trim;
}

// Changes the box and the ink's position together: the box is in units and the ink in pixels,
// hence the density. Trimming 24 units at density 2 moves ink from x 51 to x 3.
void trimStill(Sprite& still, StillTrim trim)
{
    FrameBox& box = still.frame.box;
    box = {box.width - 2 * trim.side, box.height - trim.top, box.pivotX - trim.side, box.pivotY - trim.top,
           box.density};
    still.ink.x -= static_cast<int>(trim.side * box.density);
    still.ink.y -= static_cast<int>(trim.top * box.density);
}

} // namespace mirrowen::bake

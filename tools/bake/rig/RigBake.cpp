/*
 * Carries out the entries made of rigs: it reads their sources, writes packs through writePack and
 * puts frames for viewing on contact sheets. bakeAnimals reads all kinds, writes their packs in
 * parallel and then makes the sheets that compare them, while bakeKind does one kind with its own
 * sheets. Both share writeSpecies and writeOwnSheets, and all sheets go through writeSheetsOf.
 * stills and drawAnimal write no packs or sheets but return their results to the caller.
 */
#include "bake/rig/RigBake.h"

#include "bake/art/Frames.h"
#include "bake/common/Parallel.h"
#include "bake/picture/SheetWriter.h"
#include "bake/rig/FilmStrips.h"
#include "bake/rig/PackWriter.h"
#include "bake/rig/RigReader.h"
#include "bake/rig/Species.h"

namespace mirrowen::bake {

namespace {

constexpr const char* kKindFolder = "animals/kinds";

template <typename Item>
void append(std::vector<Item>& all, std::vector<Item> more)
{
    std::ranges::move(more, std::back_inserter(all));
}

std::vector<Frame> castSheets(const std::vector<Species>& kinds, const std::vector<Frame>& headwear)
{
    // A sheet is made for each run of one group, so all the babies are added before the first
    // grown animal. A single loop over the kinds would break up the runs.
    std::vector<Frame> frames;
    frames.reserve(kinds.size() * 2 + headwear.size());
    for (const auto& species : kinds)
        frames.push_back(species.portrait(0, "babies"));
    for (const auto& species : kinds)
        frames.push_back(species.portrait(1, "grown"));
    for (const auto& species : kinds)
        append(frames, species.portraits("tiers"));
    // Hats are dealt out in turn: with three of them, the fourth kind wears the first again. The
    // test for an empty list comes before the remainder, which would otherwise divide by zero.
    for (std::size_t index = 0; index < kinds.size() && !headwear.empty(); ++index)
        append(frames, kinds[index].wearing(headwear[index % headwear.size()], "wearing"));
    return frames;
}

} // namespace

void RigBake::bakePack(const Element& entry) const
{
    entry.allowOnly({"name", "folders"});
    RigPack pack;
    // All the folders go into one pack, so they share a skeleton file and an atlas.
    for (const auto& folder : entry.value("folders").list())
        for (const auto* file : sources_.filesIn(folder))
            readRigs(Element(*file), pack);

    const std::string name = entry.text("name");
    writePack(pack, {name + "S", {name + "T", name + "X"}}, folders_.assets, cache_);
    writeSheetsOf(filmStrips(pack), name);
}

void RigBake::bakeAnimals(const Element& entry) const
{
    entry.allowOnly({"name", "folder", "headwear", "samples"});
    const auto kinds = readKinds(entry.text("folder"));
    const auto headwear = readHeadwear(entry);
    const auto samples = entry.value("samples").list();
    // Each task writes under its own kind's code, so codes must differ between kinds. Only kinds
    // listed in 'samples' get sheets of their own here.
    parallelFor(kinds.size(), [&](std::size_t index) {
        writeSpecies(kinds[index]);
        if (std::ranges::count(samples, kinds[index].code()) > 0)
            writeOwnSheets(kinds[index], headwear);
    });
    writeSheetsOf(castSheets(kinds, headwear), entry.text("name"));
}

void RigBake::bakeKind(const Element& entry, std::string_view code) const
{
    // Call this only for a code that hasKind accepts, since the pointer is used without a test.
    const Species species(*kindFile(entry, code));
    writeSpecies(species);
    writeOwnSheets(species, readHeadwear(entry));
}

std::vector<Sprite> RigBake::stills(const std::string& kindFolder) const
{
    std::vector<Frame> frames;
    for (const auto& species : readKinds(kindFolder))
        append(frames, species.stills());
    auto sprites = rasterise(std::move(frames), cache_);
    // Carries the trim from a still to those drawn over its hat. This relies on rasterise keeping
    // the order of the frames.
    StillTrim trim;
    for (Sprite& sprite : sprites) {
        if (sprite.frame.name.starts_with(kOverHatPrefix))
            trimStill(sprite, trim); // the still that it lies over comes just before it
        else
            trim = fitStill(sprite);
    }
    return sprites;
}

std::string RigBake::drawAnimal(const Element& use) const
{
    use.allowOnly({"kind", "tier", "play", "at", "eyes", "x", "y", "rotate", "scale", "flip"});
    for (const auto* file : sources_.filesIn(kKindFolder))
        if (file->path().stem() == use.text("kind"))
            return Species(*file).posed(use);
    use.fail("there is no such kind");
}

const SourceFile* RigBake::kindFile(const Element& entry, std::string_view code) const
{
    for (const auto* file : sources_.filesIn(entry.text("folder")))
        if (file->path().stem() == code)
            return file;
    return nullptr;
}

std::vector<Species> RigBake::readKinds(const std::string& folder) const
{
    const auto files = sources_.filesIn(folder);
    // The optionals let the slots exist before their Species are built, so the tasks can fill them
    // in any order while the kinds keep the order of the files.
    std::vector<std::optional<Species>> read(files.size());
    parallelFor(files.size(), [&](std::size_t index) { read[index].emplace(*files[index]); });

    std::vector<Species> kinds;
    kinds.reserve(read.size());
    for (auto& species : read)
        kinds.push_back(std::move(*species));
    return kinds;
}

std::vector<Frame> RigBake::readHeadwear(const Element& entry) const
{
    std::vector<Frame> frames;
    for (const auto* file : sources_.filesIn(entry.text("headwear")))
        append(frames, readFrames(Element(*file), {}, FrameBox().density));
    // The files may hold other frames as well; those whose names lack this prefix are dropped.
    std::erase_if(frames, [](const Frame& frame) { return !frame.name.starts_with("animalEqp"); });
    return frames;
}

void RigBake::writeSpecies(const Species& species) const
{
    const std::string code = species.code();
    writePack(species.pack(), {"AnimalS_" + code, {"AnimalT_" + code, "AnimalX_" + code}}, folders_.assets, cache_);
}

void RigBake::writeOwnSheets(const Species& species, const std::vector<Frame>& headwear) const
{
    // Portraits, faces and the figures with the first hat share the group "looks" and are added in
    // one run, so they come out on the same sheets.
    auto frames = species.portraits("looks");
    append(frames, species.faces("looks"));
    if (!headwear.empty())
        append(frames, species.wearing(headwear.front(), "looks"));
    append(frames, species.filmStrips());
    writeSheetsOf(std::move(frames), species.code());
}

void RigBake::writeSheetsOf(std::vector<Frame> frames, const std::string& name) const
{
    // writeSheets removes other pictures from its folder, so all the frames for one name must come
    // in a single call.
    writeSheets(rasterise(std::move(frames), cache_), folders_.sheets / name, cache_);
}

} // namespace mirrowen::bake

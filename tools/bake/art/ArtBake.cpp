/*
 * Turns the entries of the art manifest into game files. A run hands each entry, or each requested
 * name, to a parallel loop. Skeletons and animals go to the rig bake, particle settings are
 * copied, and the rest is rasterised from its frames and written as sheets, with an atlas or
 * single pictures besides if the entry is of that sort. The tasks share the sources, the rig bake
 * and one cache, so whatever they call on these must bear use from several threads.
 */
#include "bake/art/ArtBake.h"

#include "bake/art/Frames.h"
#include "bake/art/Particles.h"
#include "bake/common/Files.h"
#include "bake/common/Parallel.h"
#include "bake/picture/AtlasWriter.h"
#include "bake/picture/SheetWriter.h"

#include <fmt/core.h>

#include <algorithm>

namespace mirrowen::bake {

namespace {

// An entry without 'lang' comes back unchanged. Otherwise the code's position in kLanguageCodes is
// cast to Language, so the table and the enum must keep the same order.
Element inOwnLanguage(const Element& entry)
{
    if (!entry.has("lang"))
        return entry;
    const auto* code = std::ranges::find(kLanguageCodes, entry.text("lang"));
    if (code == std::end(kLanguageCodes))
        entry.fail("'lang' is ko, en or ja");
    return entry.in(static_cast<Language>(code - kLanguageCodes));
}

// "town/menu/buttons.svg" gives "menu-buttons" in the entry's first folder and "town-menu-buttons" in any other.
std::string groupOf(const SourceFile& file, const std::filesystem::path& base)
{
    std::string group = file.path().lexically_relative(base).replace_extension();
    std::ranges::replace(group, '/', '-');
    return group;
}

} // namespace

// folders_ is declared first and so is built first; the others read the member, as the parameter
// has been moved from by then.
ArtBake::ArtBake(BakeFolders folders)
    : folders_(std::move(folders)), sources_(folders_.art), manifest_(folders_.art / "assets.xml"),
      cache_(folders_.cache)
{
}

void ArtBake::run(const std::vector<std::string>& names) const
{
    const auto entries = Element(manifest_).children();
    if (names.empty())
        parallelFor(entries.size(), [&](std::size_t index) { bakeEntry(entries[index]); });
    else
        parallelFor(names.size(), [&](std::size_t index) { bakeNamed(names[index], entries); });
}

void ArtBake::bakeNamed(const std::string& name, const std::vector<Element>& entries) const
{
    // The first match in manifest order wins. A name may also be a kind within an animals entry,
    // and then that kind alone is baked.
    for (const auto& entry : entries) {
        if (entry.text("name") == name)
            return bakeEntry(entry);
        if (entry.tag() == "animals" && rigs_.hasKind(entry, name))
            return rigs_.bakeKind(entry, name);
    }
    throw std::runtime_error(fmt::format("{} lists nothing named {}", manifest_.path().string(), name));
}

void ArtBake::bakeEntry(const Element& entry) const
{
    if (entry.tag() == "skeletons")
        rigs_.bakePack(entry);
    else if (entry.tag() == "animals")
        rigs_.bakeAnimals(entry);
    else
        bakeFrames(entry);
}

void ArtBake::bakeFrames(const Element& entry) const
{
    entry.allowOnly({"name", "folders", "texture", "layout", "density", "lang", "stills"});
    if (entry.tag() == "particles") {
        for (const auto& folder : entry.value("folders").list())
            copyParticleSettings(folders_.art / folder, folders_.assets);
        return;
    }
    auto sprites = rasterise(framesOf(entry), cache_);
    // Stills come from the rig bake and join the frames here, so they share the entry's atlas and
    // sheets.
    if (entry.has("stills"))
        std::ranges::move(rigs_.stills(entry.text("stills")), std::back_inserter(sprites));
    if (entry.tag() == "atlas")
        writeAtlas(sprites, {entry.text("texture"), entry.text("layout")}, folders_.assets, cache_);
    else if (entry.tag() == "pictures")
        writePictures(sprites);
    else if (entry.tag() != "sheet")
        entry.fail(fmt::format("unknown entry <{}>", entry.tag()));
    writeSheets(sprites, folders_.sheets / entry.text("name"), cache_);
}

std::vector<Frame> ArtBake::framesOf(const Element& entry) const
{
    const Element context = inOwnLanguage(entry);
    const double density = entry.number("density", FrameBox().density);
    const auto folders = entry.value("folders").list();
    const AnimalDrawer drawAnimal = [this](const Element& use) { return rigs_.drawAnimal(use); };
    std::vector<Frame> frames;
    for (const auto& folder : folders) {
        // With the folders "town" and "farm", town/menu.svg has the group "menu" and farm/menu.svg
        // "farm-menu", so files of one name stay apart.
        const auto base = folder == folders.front() ? folders_.art / folder : folders_.art;
        for (const auto* file : sources_.filesIn(folder))
            std::ranges::move(readFrames(Element(*file, context), groupOf(*file, base), density, drawAnimal),
                              std::back_inserter(frames));
    }
    return frames;
}

void ArtBake::writePictures(const std::vector<Sprite>& sprites) const
{
    constexpr std::string_view kFirstNumber = "0000";
    // Checked before the first write, since two sprites of one name would land in the same file.
    requireUniqueNames(sprites);
    for (const auto& sprite : sprites) {
        std::string name = sprite.frame.name;
        // Frame 0 loses its number: "btn0000" becomes btn.png, while "btn0001" stays btn0001.png.
        if (name.ends_with(kFirstNumber))
            name.resize(name.size() - kFirstNumber.size());
        writeFile(folders_.assets / (name + ".png"),
                  cache_.fetch("picture 1 " + sprite.key, [&] { return sprite.untrimmed().toPng(); }));
    }
}

} // namespace mirrowen::bake

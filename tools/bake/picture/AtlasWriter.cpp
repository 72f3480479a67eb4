/*
 * Turns sprites into numbered PNG pages and one XML layout. Sizes go to the packer, which answers
 * with places; these then drive both the painting of a page and the frame entries, so the two must
 * treat the padding alike. Painted pages go through the cache, while the layout text is built anew
 * on each run.
 */
#include "bake/picture/AtlasWriter.h"

#include "bake/common/Cache.h"
#include "bake/common/Files.h"
#include "bake/picture/Packer.h"

#include <fmt/core.h>

#include <algorithm>

namespace mirrowen::bake {

namespace {

constexpr int kPageSide = 4096;
constexpr int kPadding = 4; // one pixel of the second mipmap, so that neighbours do not bleed into a shrunk frame

PackItem itemOf(const Sprite& sprite)
{
    // With padding on both sides, the largest ink that passes is 4088 pixels. The packer relies on
    // this limit.
    if (std::max(sprite.ink.width, sprite.ink.height) + 2 * kPadding > kPageSide)
        throw std::runtime_error(fmt::format("{}: error: {} is larger than a page: lower its density",
                                             sprite.frame.location, sprite.frame.name));
    // A sprite without a picture has nothing to bleed, so it takes no margins.
    const int margins = sprite.png.empty() ? 0 : 2 * kPadding;
    return {sprite.ink.width + margins, sprite.ink.height + margins, sprite.frame.group};
}

std::string pagePng(const PackedPage& page, std::span<const Sprite> sprites, const Cache& cache)
{
    // The number is this step's version. Raise it when the painting below changes, or the cache
    // will keep giving pages painted the old way.
    std::string inputs = fmt::format("page 1 {} {}", page.width, page.height);
    for (const auto& [item, x, y] : page.places)
        inputs += fmt::format(" {} {} {}", sprites[item].key, x, y);
    return cache.fetch(inputs, [&] {
        Image image(page.width, page.height);
        for (const auto& [item, x, y] : page.places)
            if (!sprites[item].png.empty())
                image.paste(Image::fromPng(sprites[item].png), x + kPadding, y + kPadding, kPadding);
        return image.toPng();
    });
}

std::string frameXml(const Sprite& sprite, const PackedPage::Place& place)
{
    const FrameBox& box = sprite.frame.box;
    // Must match the margins that itemOf added, or the entry would point beside the ink.
    const int inset = sprite.png.empty() ? 0 : kPadding;
    const PixelRect& opaque = sprite.opaque;
    const std::string hides = opaque.width > 0 && opaque.height > 0
                                  ? fmt::format(R"( opaqueX="{}" opaqueY="{}" opaqueWidth="{}" opaqueHeight="{}")",
                                                opaque.x, opaque.y, opaque.width, opaque.height)
                                  : "";
    // Position, size and opaque area are in pixels, but the offsets are divided by the density:
    // ink that starts at pixel 30 with density 2 gets offset 15.
    return fmt::format(R"(    <Frame name="{}" x="{}" y="{}" width="{}" height="{}" density="{:g}" offsetX="{:g}" )"
                       R"(offsetY="{:g}" frameWidth="{:g}" frameHeight="{:g}" pivotX="{:g}" pivotY="{:g}"{}/>)"
                       "\n",
                       sprite.frame.name, place.x + inset, place.y + inset, sprite.ink.width, sprite.ink.height,
                       box.density, sprite.ink.x / box.density, sprite.ink.y / box.density, box.width, box.height,
                       box.pivotX, box.pivotY, hides);
}

} // namespace

void writeAtlas(std::span<const Sprite> sprites, const AtlasNames& names, const std::filesystem::path& folder,
                const Cache& cache)
{
    // Names and sizes are checked before the first file is written.
    requireUniqueNames(sprites);
    std::vector<PackItem> items(sprites.size());
    std::ranges::transform(sprites, items.begin(), itemOf);

    std::string layout = "<TextureAtlas>\n";
    std::size_t index = 0;
    for (auto& page : pack(items, kPageSide)) {
        // A page of transparent frames alone still needs a picture.
        page.width = std::max(page.width, 1);
        page.height = std::max(page.height, 1);
        const std::string image = pageName(names.texture, index++);
        writeFile(folder / image, pagePng(page, sprites, cache));
        layout += fmt::format("  <Page image=\"{}\" width=\"{}\" height=\"{}\">\n", image, page.width, page.height);
        for (const auto& place : page.places)
            layout += frameXml(sprites[place.item], place);
        layout += "  </Page>\n";
    }
    writeFile(folder / (names.layout + ".xml"), layout + "</TextureAtlas>\n");
    // An earlier bake may have left more pages. After writing two, `index` is 2, so X-3.png goes,
    // then X-4.png, until a name is not found.
    while (std::filesystem::remove(folder / pageName(names.texture, index)))
        ++index;
}

std::string pageName(std::string_view name, std::size_t index)
{
    return index == 0 ? fmt::format("{}.png", name) : fmt::format("{}-{}.png", name, index + 1);
}

} // namespace mirrowen::bake

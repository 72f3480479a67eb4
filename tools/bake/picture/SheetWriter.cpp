/*
 * Draws contact sheets: each group's sprites in rows with their names beneath, over as many pages
 * as they need. Layout comes first and fixes every cell's place, so that the sheets can then be
 * painted in parallel and taken from the cache where nothing changed. At the end, pictures in the
 * folder that belong to no current sheet are deleted.
 */
#include "bake/picture/SheetWriter.h"

#include "bake/common/Cache.h"
#include "bake/common/Files.h"
#include "bake/common/Parallel.h"
#include "bake/picture/AtlasWriter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace mirrowen::bake {

namespace {

constexpr int kSide = 1600;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 18;
constexpr int kCaptionSize = 12;
constexpr int kCaptionLetterWidth = 7;

// Points into the caller's sprites, which must outlive it. The area is in sheet pixels, already
// scaled.
struct Cell {
    const Sprite* sprite;
    PixelRect area;
    double scale;
};

struct Sheet {
    std::string file;
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;
};

Cell cellOf(const Sprite& sprite)
{
    // What a sheet leaves for a picture after two gaps and a caption: 1600 - 20 - 18 = 1562. A
    // frame 3124 pixels wide is halved, while one that fits is not enlarged.
    constexpr double kRoom = kSide - 2 * kGap - kCaptionHeight;
    const int width = sprite.frame.box.pixelWidth();
    const int height = sprite.frame.box.pixelHeight();
    const double scale = std::min(1.0, kRoom / std::max(width, height));
    return {&sprite,
            {0, 0, static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale))},
            scale};
}

// In rows, in the order in which they were drawn.
std::vector<Sheet> layOut(std::span<const Sprite> sprites)
{
    std::vector<Sheet> sheets;
    std::size_t page = 0;
    int x = 0, y = 0;
    for (const auto& sprite : sprites) {
        Cell cell = cellOf(sprite);
        // The caption may be wider than the picture: a name of 20 letters takes 140 pixels, plus
        // the gap.
        const int width =
            std::max(cell.area.width, static_cast<int>(sprite.frame.name.size()) * kCaptionLetterWidth) + kGap;
        const int height = cell.area.height + kCaptionHeight + kGap;
        // A sheet gets its first cell in the same pass that adds it, so the last sheet has a cell
        // to compare with. Sprites of one group must follow one another to share a sheet.
        const bool newGroup = sheets.empty() || sheets.back().cells.back().sprite->frame.group != sprite.frame.group;
        if (!newGroup && x + width > kSide) {
            x = kGap;
            // The sheet's height so far is the lower edge of its tallest cell, gap included, so
            // the new row clears the old one.
            y = sheets.back().height;
        }
        // Tested after the row break, as that is what moves `y` down. A new group counts its pages
        // from 0 again, so its first sheet has no number in its name.
        if (newGroup || y + height > kSide) {
            page = newGroup ? 0 : page + 1;
            sheets.push_back({.file = pageName(sprite.frame.group, page)});
            x = y = kGap;
        }
        cell.area.x = x;
        cell.area.y = y;
        x += width;
        Sheet& sheet = sheets.back();
        sheet.cells.push_back(cell);
        // `x` already includes the gap behind the cell, which becomes the right margin.
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, y + height);
    }
    return sheets;
}

void paintCell(cairo_t* painter, const Cell& cell)
{
    cairo_save(painter);
    cairo_translate(painter, cell.area.x, cell.area.y);
    cairo_set_source_rgb(painter, 0.1, 0.12, 0.15);
    // Text is placed by its baseline, 14 pixels below the picture and so within the caption's 18.
    cairo_move_to(painter, 0, cell.area.height + kCaptionSize + 2);
    cairo_show_text(painter, cell.sprite->frame.name.c_str());

    // The lighter ground shows the frame's own rectangle.
    cairo_set_source_rgb(painter, 0.72, 0.76, 0.79);
    cairo_rectangle(painter, 0, 0, cell.area.width, cell.area.height);
    cairo_fill(painter);

    // Scaling waits until the ground is drawn, because the area is scaled already and the sprite's
    // pixels are not.
    cairo_scale(painter, cell.scale, cell.scale);
    // Cairo keeps its own reference to the surface, so the temporary one may go at the end of this
    // line.
    cairo_set_source_surface(painter, cell.sprite->untrimmed().toSurface().get(), 0, 0);
    cairo_paint(painter);
    cairo_restore(painter);
}

std::string sheetPng(const Sheet& sheet, const Cache& cache)
{
    // The number is the version of the drawing. Raise it when colours, font or layout change, or
    // old sheets come back from the cache.
    std::string inputs = "sheet 1";
    for (const auto& cell : sheet.cells)
        inputs += fmt::format(" {} {}", cell.sprite->frame.name, cell.sprite->key);
    return cache.fetch(inputs, [&] {
        const auto surface = makeSurface(sheet.width, sheet.height);
        const auto painter = makePainter(surface);
        cairo_set_source_rgb(painter.get(), 0.62, 0.66, 0.7);
        cairo_paint(painter.get());
        // The font is set once, and the save and restore around each cell keep it.
        cairo_select_font_face(painter.get(), "NanumSquareRound", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(painter.get(), kCaptionSize);
        for (const auto& cell : sheet.cells)
            paintCell(painter.get(), cell);
        return Image::fromSurface(surface).toPng();
    });
}

} // namespace

void writeSheets(std::span<const Sprite> sprites, const std::filesystem::path& folder, const Cache& cache)
{
    const auto sheets = layOut(sprites);
    // The jobs only read the shared sheets, and each writes the file of its own index.
    parallelFor(sheets.size(),
                [&](std::size_t index) { writeFile(folder / sheets[index].file, sheetPng(sheets[index], cache)); });
    // This looks in subfolders too and removes any PNG that this call did not name. The folder
    // must therefore hold nothing but sheets, and one call must be given the sprites of all
    // groups; with none, it empties the folder of PNGs.
    for (const auto& file : listFiles(folder, ".png"))
        if (std::ranges::none_of(sheets, [&](const Sheet& sheet) { return folder / sheet.file == file; }))
            std::filesystem::remove(file);
}

} // namespace mirrowen::bake

/*
 * Lays out UTF-8 text as glyph outlines taken from two installed fonts through FreeType.
 * setLines() splits the text, fetches each glyph from a cache shared by the whole process and adds
 * up the widths; letteringPath() then walks the lines with a pen and a baseline, while
 * letteringWidth() only reads the widths. Until that last step all measures are shares of the font
 * size, so one cached glyph serves every size.
 */
#include "bake/source/Lettering.h"

#include "bake/source/Value.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace mirrowen::bake {

namespace {

// All in units of the font size.
constexpr double kLinePitch = 1.18;
// How far the baseline lies below the middle of a line: 0.36 of the size for a single line.
constexpr double kMiddleAboveBaseline = 0.36;
// Applies to each glyph from the Japanese font, even at weight 0.
constexpr double kJapaneseThickening = 0.014;

// Japanese strokes lie so close together that the full extra weight would clog them.
constexpr double kJapaneseWeightShare = 0.6;

// Outlines are loaded at this size, in 64ths of a pixel.
constexpr int kLoadedPixels = 256;
// 256 * 64 = 16384 units make one font size, so an advance of 8192 units is stored as 0.5.
constexpr double kLoadedUnits = kLoadedPixels * 64;

struct Step {
    char command; // a blank for a curve's further points
    double x;
    double y;
};

struct Glyph {
    std::vector<Step> outline;
    double advance = 0;
};

// Decides only which font is tried first; load() falls back to the other.
bool isJapanese(char32_t letter)
{
    return (letter >= 0x3000 && letter <= 0x30ff) || (letter >= 0x4e00 && letter <= 0x9fff) ||
           (letter >= 0xff00 && letter <= 0xffef);
}

// Lists fonts rather than asking for the best match, because fontconfig would answer that with a
// substitute, and a missing font would quietly change the lettering.
std::string findFontFile(const std::string& family, int weight)
{
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger, weight, nullptr),
        FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(FcFontList(nullptr, wanted.get(), nullptr),
                                                                        FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        throw ValueError(fmt::format("the font {} is not installed", family));
    // The name belongs to the font set, so it is copied before found is released.
    return reinterpret_cast<const char*>(file);
}

// Only the first point carries the command; the others get a blank, so a curve prints as "Qx y x
// y". y is negated because fonts count upwards and SVG downwards. Returning 0 tells FreeType to go
// on.
int addSteps(void* glyph, char command, std::initializer_list<const FT_Vector*> points)
{
    for (const auto* point : points) {
        static_cast<Glyph*>(glyph)->outline.push_back(
            {command, static_cast<double>(point->x) / kLoadedUnits, static_cast<double>(-point->y) / kLoadedUnits});
        command = ' ';
    }
    return 0;
}

using Point = const FT_Vector*;
constexpr FT_Outline_Funcs kTracer = {
    .move_to = [](Point to, void* glyph) { return addSteps(glyph, 'M', {to}); },
    .line_to = [](Point to, void* glyph) { return addSteps(glyph, 'L', {to}); },
    .conic_to =
        [](Point via, Point to, void* glyph) {
            return addSteps(glyph, 'Q', {via, to});
        },
    .cubic_to =
        [](Point via, Point then, Point to, void* glyph) {
            return addSteps(glyph, 'C', {via, then, to});
        },
};

class Fonts {
public:
    // The reference stays valid after the lock is released, since a std::map does not move its
    // entries and none is ever erased. The lock covers loading too, because a face has a single
    // glyph slot that each load overwrites.
    static const Glyph& glyph(char32_t letter, double weight)
    {
        static Fonts fonts;
        const std::scoped_lock lock(fonts.mutex_);
        auto known = fonts.glyphs_.find({letter, weight});
        if (known == fonts.glyphs_.end())
            known = fonts.glyphs_.emplace(std::pair(letter, weight), fonts.load(letter, weight)).first;
        return known->second;
    }

private:
    Fonts()
    {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Must be set before open(), which reads library_.
        library_.reset(library);
        korean_ = open(findFontFile("NanumSquareRound", FC_WEIGHT_BOLD));
        japanese_ = open(findFontFile("MotoyaLMaru", FC_WEIGHT_REGULAR));
    }

    FT_Face open(const std::string& file) const
    {
        FT_Face face = nullptr;
        if (FT_New_Face(library_.get(), file.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, kLoadedPixels))
            throw ValueError(fmt::format("the font {} cannot be read", file));
        return face;
    }

    Glyph load(char32_t letter, double weight) const
    {
        const double extra = weight / 100;
        const bool blank = letter == U' ' || letter == U'\u3000';
        for (FT_Face face : {isJapanese(letter) ? japanese_ : korean_, isJapanese(letter) ? korean_ : japanese_}) {
            // Index 0 means that the font lacks the letter. A blank may have an empty outline; any
            // other letter without points is looked for in the second font.
            const auto index = FT_Get_Char_Index(face, letter);
            // The Korean font maps rare syllables to empty glyphs.
            if (index && !FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) &&
                (blank || face->glyph->outline.n_points > 0))
                return trace(*face->glyph,
                             face == japanese_ ? kJapaneseThickening + extra * kJapaneseWeightShare : extra);
        }
        throw ValueError(fmt::format("the fonts have no glyph for U+{:04X}", static_cast<unsigned>(letter)));
    }

    // Changes the outline in the slot itself, so each glyph has to be loaded afresh before it is
    // traced. At weight 2 a Japanese glyph is thickened by 0.014 + 0.02 * 0.6 = 0.026, or 426
    // units.
    static Glyph trace(FT_GlyphSlotRec& slot, double thickening)
    {
        Glyph glyph{.advance = static_cast<double>(slot.advance.x) / kLoadedUnits};
        const auto strength = std::lround(thickening * kLoadedUnits);
        FT_Outline_Embolden(&slot.outline, strength);
        // Emboldening grows the outline to the right and upwards; moving it back by half centres
        // it on its old place.
        FT_Outline_Translate(&slot.outline, -strength / 2, -strength / 2);
        FT_Outline_Decompose(&slot.outline, &kTracer, &glyph);
        return glyph;
    }

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face korean_ = nullptr; // the library owns both faces
    FT_Face japanese_ = nullptr;
    std::mutex mutex_;
    std::map<std::pair<char32_t, double>, Glyph> glyphs_;
};

struct Line {
    std::vector<const Glyph*> glyphs;
    double width = 0;
};

std::vector<Line> setLines(std::string_view text, double weight)
{
    // Starts with one line, so that an empty text still has a line to measure.
    std::vector<Line> lines(1);
    while (!text.empty()) {
        if (text.starts_with("\\n")) {
            lines.emplace_back();
            text.remove_prefix(2);
            continue;
        }
        FcChar32 letter = 0;
        const int length =
            FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &letter, static_cast<int>(text.size()));
        if (length <= 0)
            throw ValueError("the text is not UTF-8");
        text.remove_prefix(length);
        const Glyph& glyph = Fonts::glyph(letter, weight);
        lines.back().glyphs.push_back(&glyph);
        lines.back().width += glyph.advance;
    }
    return lines;
}

} // namespace

std::string letteringPath(std::string_view text, const LetteringStyle& style)
{
    const auto lines = setLines(text, style.weight);
    std::string path;
    // Spreads the lines evenly around the middle: two lines get the baselines 0.36 - 0.59 = -0.23
    // and 0.95.
    double baseline = kMiddleAboveBaseline - kLinePitch * static_cast<double>(lines.size() - 1) / 2;
    for (const auto& line : lines) {
        double pen = -line.width * style.anchor;
        for (const auto* glyph : line.glyphs) {
            for (const auto& [command, x, y] : glyph->outline) {
                // Each move starts a new contour, so the one before is closed first; the last is
                // closed on return. A text of blanks gives an empty path.
                if (command == 'M' && !path.empty())
                    path += 'z';
                path += fmt::format("{}{:.2f} {:.2f}", command, (pen + x) * style.size, (baseline + y) * style.size);
            }
            pen += glyph->advance;
        }
        baseline += kLinePitch;
    }
    return path.empty() ? path : path + 'z';
}

double letteringWidth(std::string_view text, double size)
{
    // Weight 0 will do for any weight, as thickening leaves the advances alone.
    return std::ranges::max(setLines(text, 0), {}, &Line::width).width * size;
}

} // namespace mirrowen::bake

#include "engine/text/Typesetter.h"

#include "engine/text/Utf8.h"

#include <pango/pangocairo.h>

#include <utility>

namespace mirrowen {

namespace {

constexpr const char* kRoundedFaces = "NanumSquareRound,MotoyaLMaru,NanumGothic";
constexpr const char* kJapaneseFaces = "MotoyaLMaru,NanumSquareRound,NanumGothic";
constexpr char32_t kWordJoiner = U'\u2060';
constexpr char32_t kWaveDash = U'\u301c';
constexpr int kWidened = 0x101; // from a channel of 8 bits to one of Pango's 16

using FontDescription = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

PangoContext* sharedContext()
{
    // Kept to the end of the process, like the font map that it belongs to.
    static PangoContext* const shared = [] {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
        pango_context_set_language(context, pango_language_from_string("en")); // whatever the desktop's is
        return context;
    }();
    return shared;
}

bool isKorean(char32_t character)
{
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL;
}

// Punctuation, kana, ideographs and full-width forms.
bool isJapanese(char32_t c)
{
    return (c >= 0x3000 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xff9f);
}

// The Japanese face is monospaced, so its Latin letters and punctuation stand wide apart and its tilde floats high.
bool isLatin(char32_t c)
{
    return c > U' ' && c <= U'~';
}

// Pango would break Korean after any syllable. It reads better broken at its spaces.
bool staysTogether(char32_t before, char32_t after)
{
    return (isKorean(before) || isKorean(after)) && !g_unichar_isspace(before) && !g_unichar_isspace(after);
}

void mark(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end)
{
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_change(list, attribute);
}

PangoAttribute* foreground(Color color)
{
    const auto channel = [color](int shift) { return static_cast<guint16>((color >> shift & 0xff) * kWidened); };
    return pango_attr_foreground_new(channel(16), channel(8), channel(0));
}

void setContent(PangoLayout* layout, const std::vector<TextRun>& runs, bool wrap, bool japanese)
{
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    std::string text;
    char32_t previous = ' ';
    for (const TextRun& run : runs) {
        const std::size_t runStart = text.size();
        for (char32_t character : run.characters) {
            if (wrap && staysTogether(std::exchange(previous, character), character))
                text += encodeUtf8({&kWordJoiner, 1});
            // A Japanese reader writes a range such as C~B with the wave dash.
            if (japanese && character == U'~')
                character = kWaveDash;
            const std::size_t start = text.size();
            text += encodeUtf8({&character, 1});
            // The rounded face has kana but no ideographs, and one sentence should not mix two hands.
            if (isJapanese(character))
                mark(attributes, pango_attr_family_new(kJapaneseFaces), start, text.size());
            else if (japanese && isLatin(character))
                mark(attributes, pango_attr_family_new(kRoundedFaces), start, text.size());
        }
        if (run.color)
            mark(attributes, foreground(*run.color), runStart, text.size());
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

bool readsAsJapanese(const std::vector<TextRun>& runs, const TextStyle& style)
{
    return style.font == TextStyle::Font::Default && std::ranges::any_of(runs, [](const TextRun& run) {
               return std::ranges::any_of(run.characters, isJapanese);
           });
}

FontDescription describeFont(bool japanese)
{
    FontDescription font(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family_static(font.get(), japanese ? kJapaneseFaces : kRoundedFaces);
    // This weight picks the rounded face's sturdier cut and leaves the Japanese face as it is, which match. Asking for
    // bold would thicken ideographs until they clog, so bold is made when the letters are painted.
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_SEMIBOLD);
    pango_font_description_set_absolute_size(font.get(), kTypesetEm);
    return font;
}

// Another player's nickname may be in a script for which this machine has no font.
std::vector<TextRun> withoutMissingGlyphs(std::vector<TextRun> runs, const PangoFontDescription& font)
{
    PangoContext* context = sharedContext();
    PangoFontset* faces = pango_context_load_fontset(context, &font, pango_context_get_language(context));
    const auto missing = [faces](char32_t character) {
        const std::unique_ptr<PangoFont, decltype(&g_object_unref)> face(pango_fontset_get_font(faces, character),
                                                                         g_object_unref);
        const bool inked = !g_unichar_isspace(character) && g_unichar_type(character) != G_UNICODE_FORMAT;
        return inked && !(face && pango_font_has_char(face.get(), character));
    };
    for (TextRun& run : runs)
        std::ranges::replace_if(run.characters, missing, U'?');
    g_object_unref(faces);
    return runs;
}

} // namespace

PangoLayoutPtr typeset(const std::vector<TextRun>& runs, const TextStyle& style)
{
    PangoLayoutPtr layout(pango_layout_new(sharedContext()), g_object_unref);
    const bool japanese = readsAsJapanese(runs, style);
    const FontDescription font = describeFont(japanese);
    pango_layout_set_font_description(layout.get(), font.get());
    setContent(layout.get(), runs, style.wrap, japanese);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        setContent(layout.get(), withoutMissingGlyphs(runs, *font), style.wrap, japanese);
    return layout;
}

std::optional<Color> markedColor(const PangoGlyphItem& run)
{
    for (const GSList* link = run.item->analysis.extra_attrs; link; link = link->next) {
        auto* attribute = static_cast<PangoAttribute*>(link->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& color = pango_attribute_as_color(attribute)->color;
            return (color.red / kWidened) << 16 | (color.green / kWidened) << 8 | color.blue / kWidened;
        }
    }
    return std::nullopt;
}

} // namespace mirrowen

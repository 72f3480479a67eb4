/*
 * Bakes small SVG art trees into a temporary folder and checks the layouts, pixels, messages and
 * cache entries that come out. A test writes its sources with source(), calls bake(), then reads
 * the results through frame(), widths() or pixel(). Bakes within a test share nothing but the
 * folders on disk, since bake() makes a new ArtBake each time. The three readers share one parsed
 * layout, which each of them loads afresh.
 */
#include "bake/art/ArtBake.h"

#include "bake/common/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace mirrowen::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Image::Pixel kRed{255, 0, 0, 255};
constexpr Image::Pixel kBlue{0, 0, 255, 255};
constexpr Image::Pixel kClear{0, 0, 0, 0};

// A small art tree, baked and read back as the engine would.
class ArtBakeTest : public testing::Test {
protected:
    ArtBakeTest()
    {
        // Dropped so that the machine's settings have no part in the outcome: the cache whose
        // entries are counted is the one that bake() passes in.
        unsetenv("MIRROWEN_BAKE_CACHE");
        writeFile(art_ / "assets.xml", R"(<assets>
            <atlas name="A" folders="a" texture="AT" layout="AX" density="2"/>
            <atlas name="J" folders="j" texture="JT" layout="JX" lang="ja" density="1"/>
            <pictures name="P" folders="p"/>
            <particles name="S" folders="s"/></assets>)");
    }

    void source(const char* name, const std::string& body) { writeFile(art_ / name, "<svg>" + body + "</svg>"); }

    void bake(const std::vector<std::string>& names = {})
    {
        ArtBake({art_, assets_, folder_ / "sheets", folder_ / "cache"}).run(names);
    }

    // The fallback text matches no expected message, so a bake that wrongly succeeds shows up as a
    // plain mismatch.
    std::string failure()
    {
        try {
            bake();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    }

    // The node points into layout_, so take what you need from it before calling frame(), widths()
    // or pixel() again. An unknown name gives an empty node, whose attributes read as 0 or as
    // empty text.
    pugi::xml_node frame(const std::string& name, const char* layout = "AX.xml")
    {
        layout_.load_file((assets_ / layout).c_str());
        return layout_.select_node(("//Frame[@name='" + name + "']").c_str()).node();
    }

    // "name:frameWidth" of every frame.
    std::vector<std::string> widths(const char* layout = "AX.xml")
    {
        layout_.load_file((assets_ / layout).c_str());
        std::vector<std::string> all;
        for (const auto& match : layout_.select_nodes("//Frame"))
            all.push_back(match.node().attribute("name").value() + std::string(":") +
                          match.node().attribute("frameWidth").value());
        return all;
    }

    // The page's pixel for a point of the frame, in stage units. Points in the padding can be asked for too.
    Image::Pixel pixel(const std::string& name, double x, double y)
    {
        const auto node = frame(name);
        // The ink starts at offsetX, offsetY of the stage and at x, y of the page. With offsetX 5
        // and density 2, stage x 8 is (8 - 5) * 2 = 6 pixels right of the page's x, and stage x 4
        // is 2 pixels left of it.
        const auto at = [&](const char* origin, const char* offset, double units) {
            return static_cast<int>(node.attribute(origin).as_int() + (units - node.attribute(offset).as_double()) *
                                                                          node.attribute("density").as_double());
        };
        const auto page = Image::fromPng(readFile(assets_ / node.parent().attribute("image").value()));
        return page.at(at("x", "offsetX", x), at("y", "offsetY", y));
    }

    std::size_t cacheEntries() const { return listFiles(folder_ / "cache", "").size(); }

    // Declared before art_ and assets_, whose initialisers read it.
    test::TempFolder folder_;
    fs::path art_ = folder_ / "art";
    fs::path assets_ = folder_ / "assets";
    pugi::xml_document layout_;
};

TEST_F(ArtBakeTest, TrimsExtrudesAndKeepsAlphaStraight)
{
    // With its origin at the bottom middle, (15, 20), the box covers x 5 to 13 and y 3.5 to 9.5 of
    // the stage: 16 by 12 pixels at density 2.
    source("a/x.svg", R"(<frame name="box" w="30" h="20" origin="bottom">
                             <rect x="-10" y="-16.5" width="8" height="6" fill="#f00" opacity=".5"/></frame>
                         <frame name="empty" w="5" h="6"/>)");
    source("p/x.svg", R"(<frame name="logo" w="4" h="3"><rect x="2" width="2" height="3" fill="#00f"/></frame>)");
    bake();

    const auto box = frame("box0000");
    const std::pair<const char*, double> expected[] = {{"width", 16},       {"height", 12},   {"density", 2},
                                                       {"offsetX", 5},      {"offsetY", 3.5}, {"frameWidth", 30},
                                                       {"frameHeight", 20}, {"pivotX", 15},   {"pivotY", 20}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(box.attribute(name).as_double(), value) << name;
    // The first point is in the ink, the others in the padding: two pixels before the top left
    // corner, and at (13.5 - 5) * 2 = 17 across, where the ink ends with pixel 15. Red must stay
    // 255 at half alpha, not be multiplied down to 128.
    for (const auto& [x, y] : {std::pair{8.0, 6.0}, {4.0, 2.5}, {13.5, 10.0}})
        EXPECT_EQ(pixel("box0000", x, y), (Image::Pixel{255, 0, 0, 128})) << x;
    // The -1 tells a width of 0 from an attribute that is not there.
    EXPECT_EQ(frame("empty0000").attribute("width").as_int(-1), 0);
    EXPECT_EQ(readFile(assets_ / "JX.xml"), "<TextureAtlas>\n</TextureAtlas>\n");

    const auto logo = Image::fromPng(readFile(assets_ / "logo.png"));
    // Loose pictures are not trimmed: 4 * 1.5 = 6 pixels, though the ink starts at x 2, which is
    // pixel 3.
    EXPECT_EQ(logo.width(), 6); // at the default density, 1.5
    EXPECT_EQ(logo.at(0, 0), kClear);
    EXPECT_EQ(logo.at(5, 3), kBlue);
    EXPECT_TRUE(fs::exists(folder_ / "sheets/A/x.png"));
}

TEST_F(ArtBakeTest, RecordsTheLargestOpaqueRectangleFromTheInksCorner)
{
    source("a/x.svg", R"(<frame name="two" w="30" h="20">
                             <rect x="5" y="5" width="20" height="10" fill="#f00"/>
                             <rect x="26" y="1" width="4" height="18" fill="#00f"/>
                             <rect x="5" y="15" width="20" height="3" fill="#f00" opacity=".99"/></frame>
                         <frame name="glass" w="10" h="10"><rect width="10" height="10" fill="#f00" opacity=".5"/></frame>)");
    bake();

    const auto two = frame("two0000");
    // In pixels from the ink's corner, which is (5, 1) on the stage: red starts at y (5 - 1) * 2 =
    // 8 and measures 40 by 20. Blue is taller but has less area, 8 by 36, and the strip at .99
    // opacity must not extend the red.
    const std::pair<const char*, int> expected[] = {
        {"opaqueX", 0}, {"opaqueY", 8}, {"opaqueWidth", 40}, {"opaqueHeight", 20}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(two.attribute(name).as_int(-1), value) << name;
    EXPECT_FALSE(frame("glass0000").attribute("opaqueX"));
}

TEST_F(ArtBakeTest, ExpandsShapesInTheScopeWhereTheyWereWritten)
{
    source("shared/s.svg", R"svg(<let paint="#f00"/><style>.blue{fill:#00f}</style>
        <shape name="tile" w="?" h="{w}" color="{paint}"><rect width="{w}" height="{h}" fill="{color}"/><g x="{w}"><slot/></g></shape>
        <shape name="peek" from="?"><clipPath id="c"><rect x="{from}" width="2" height="{H}"/></clipPath>
            <g clip-path="url(#c)"><slot/></g></shape>)svg");
    source("a/other.svg", R"(<shape name="dot"><rect width="2" height="2" fill="#0f0"/></shape>)");
    source("a/x.svg", R"svg(<let paint="#00f"/>
        <shape name="dot"><rect width="2" height="2" class="blue"/></shape>
        <defs><linearGradient id="c"><stop stop-color="{paint}"/></linearGradient></defs>
        <frame name="slot" w="8" h="4"><let w="2"/><tile w="4"><tile w="{w}" h="4" color="url(#c)"/></tile></frame>
        <frame name="ids" w="8" h="2"><repeat each="0,#f00 6,#00f" as="x,color">
            <peek from="{x}"><rect width="8" height="2" class="blue" fill="{color}"/></peek></repeat></frame>
        <frame name="flow" count="2" w="4" h="2">
            <pick><dot/><tile w="2"/></pick>
            <if test="{i}"><dot x="4" flip="x"/></if><else><tile x="2" w="2"/></else></frame>)svg");
    bake();

    // The outer tile is 4 wide and takes its height from its own w. The inner one is written in
    // the frame, so its {w} is the frame's 2: the ink is 4 + 2 units wide, 12 pixels.
    EXPECT_EQ(pixel("slot0000", 3, 3), kRed);
    EXPECT_EQ(pixel("slot0000", 5, 3), kBlue);
    EXPECT_EQ(frame("slot0000").attribute("width").as_int(), 12);
    // Both uses of <peek> bring a clip path with the id 'c', which is the gradient's id as well.
    // Each must keep to its own, or the ink would not leave the gap at 4.
    EXPECT_THAT((std::array{pixel("ids0000", 1, 1), pixel("ids0000", 4, 1), pixel("ids0000", 7, 1)}),
                ElementsAre(kRed, kClear, kBlue));
    // Frame 0 picks the dot, and <else> adds the tile at 2. Frame 1 picks the tile, and the dot
    // flipped at 4 reaches left, over 2 to 4.
    EXPECT_THAT((std::array{pixel("flow0000", 1, 1), pixel("flow0000", 3, 1)}), ElementsAre(kBlue, kRed));
    EXPECT_THAT((std::array{pixel("flow0001", 1, 1), pixel("flow0001", 3, 1)}), ElementsAre(kRed, kBlue));
}

TEST_F(ArtBakeTest, NumbersSequencesAndLanguages)
{
    // Three frames of {1 + t * 10} are 1, 6 and 11 wide, as t goes 0, .5, 1. With two frames for
    // each language, 'two' numbers on through all three languages, up to 0005.
    source("a/x.svg", R"(<frame name="from0008" count="3" w="{1 + t * 10}" h="1"/>
                         <frame name="two" lang="each" count="2" w="{tr(10, 20, 30) + i}" h="1"/>
                         <frame name="title" lang="letter" w="{L + 1}" h="1"/>
                         <repeat from="1" to="2"><frame name="eff{k}" each="7" w="{it}" h="1"/></repeat>)");
    source("j/x.svg",
           R"(<shape name="sized" text="?"><frame name="own" w="{text}" h="1"/></shape><sized ko="1" en="2" ja="3"/>)");
    bake();

    EXPECT_THAT(widths(), ElementsAre("from0008:1", "from0009:6", "from0010:11", "two0000:10", "two0001:11",
                                      "two0002:20", "two0003:21", "two0004:30", "two0005:31", "titleK0000:1",
                                      "titleE0000:2", "titleJ0000:3", "eff10000:7", "eff20000:7"));
    EXPECT_THAT(widths("JX.xml"), ElementsAre("own0000:3"));
}

TEST_F(ArtBakeTest, LetteringShrinksToItsWidthInEveryLanguage)
{
    fs::copy(fs::path(MIRROWEN_ART_DIR) / "shared", art_ / "shared");
    source("a/x.svg", R"(<frame name="words" lang="each" w="400" h="60" origin="center" density="1">
        <label size="30" w="100" ko="동물 관리하기" en="Manage animals" ja="どうぶつの管理"/></frame>)");
    bake();

    for (const char* name : {"words0000", "words0001", "words0002"}) {
        // The centred label must fill its 100 units at density 1, so its ink starts near (400 -
        // 100) / 2 = 150.
        EXPECT_NEAR(frame(name).attribute("width").as_int(), 100, 3) << name;
        EXPECT_NEAR(frame(name).attribute("offsetX").as_int(), 150, 2) << name;
    }
}

TEST_F(ArtBakeTest, AnAnimalInADrawingStandsWhereTheDrawingPutsItWhateverItsShiftInTheCage)
{
    for (const char* folder : {"shared", "animals"})
        fs::copy(fs::path(MIRROWEN_ART_DIR) / folder, art_ / folder, fs::copy_options::recursive);
    source("a/x.svg", R"(<frame name="pet" w="240" h="250" origin="120 170" density="1">
        <animal kind="AAH02" tier="1"/></frame><frame name="pup" w="240" h="250" origin="120 170" density="1">
        <animal kind="AAH02" tier="0"/></frame>)");
    const auto placeOf = [&](const char* name) {
        const auto node = frame(name);
        return std::string(node.attribute("offsetX").value()) + " " + node.attribute("offsetY").value() + " " +
               node.attribute("width").value();
    };
    const fs::path kind = art_ / "animals/kinds/AAH02.svg";
    std::string text = readFile(kind);
    // The 8 steps over the text searched for, to the start of the number. If nothing is found,
    // npos + 8 wraps round to 7, and the assertion below stops the test.
    const auto value = text.find("shiftX=\"") + 8;
    ASSERT_GT(value, 8);
    bake({"A"});
    const auto shifted = std::pair(placeOf("pet0000"), placeOf("pup0000"));

    text.replace(value, text.find('"', value) - value, "0");
    writeFile(kind, text);
    bake({"A"});
    EXPECT_EQ(shifted, std::pair(placeOf("pet0000"), placeOf("pup0000")));
}

TEST_F(ArtBakeTest, BlamesTheFileAndLine)
{
    source("shared/s.svg",
           R"(<shape name="box" w="?"><rect width="{w * 2}"/></shape><shape name="loop"><loop/></shape>)");
    // These two files clash over 'twice' in every case, yet just the case that reads {twice}
    // expects the error.
    source("a/one.svg", R"(<let twice="1"/>)");
    source("a/two.svg", R"(<let twice="2"/>)");
    // A fault inside a shape's body is placed in s.svg, with a note for the place of use; the two
    // <box w="wide"/> cases check one half each. The last case closes the frame around it and
    // opens another: the first frame of 'f' is already f0000.
    const std::pair<const char*, const char*> cases[] = {
        {"<g a=1/>", "x.svg:3: error: bad XML"},
        {R"(<g x="1" x="2"/>)", "x.svg:3: error: 'x' is given twice"},
        {"<boxx/>", "x.svg:3: error: unknown shape <boxx>"},
        {"<box/>", "x.svg:3: error: <box> needs 'w'"},
        {R"(<box w="1" wide="2"/>)", "x.svg:3: error: <box> has no parameter 'wide'"},
        {R"(<box w="wide"/>)", "s.svg:1: error: 'wide' is not a number"},
        {R"(<box w="wide"/>)", "x.svg:3: note: in this <box>"},
        {R"svg(<g fill="url(#gone)"/>)svg", "x.svg:3: error: unknown reference '#gone'"},
        {R"(<g class="gone"/>)", "x.svg:3: error: unknown class 'gone'"},
        {R"(<g x="{gone}"/>)", "x.svg:3: error: unknown variable 'gone'"},
        {R"(<g x="{twice}"/>)", "x.svg:3: error: 'twice' is defined in both"},
        {R"(<g x="{tr(1, 2, 3)}"/>)", "x.svg:3: error: words need a language"},
        {R"(<path d="{textPath('a🐱', 9, 'left', 0)}"/>)", "x.svg:3: error: the fonts have no glyph for U+1F431"},
        {"<loop/>", "s.svg:1: error: this is defined in terms of itself"},
        {R"(</frame><frame name="f0000" w="1" h="1">)", "x.svg:3: error: duplicate frame f0000"},
    };
    for (const auto& [line, message] : cases) {
        source("a/x.svg", std::string("\n<frame name='f' w='9' h='9'>\n") + line + "\n</frame>");
        EXPECT_THAT(failure(), HasSubstr(message));
    }
}

TEST_F(ArtBakeTest, ChecksAndCopiesParticleSettings)
{
    const auto settings = [](const std::string& count) {
        return "<particleEmitterConfig><particleLifeSpan value='1'/><startParticleSize value='9'/><startColor "
               "red='1'/>\n"
               "<maxParticles value='" +
               count + "'/></particleEmitterConfig>";
    };
    writeFile(art_ / "s/Eat.xml", settings("many"));
    EXPECT_THAT(failure(), HasSubstr("Eat.xml:2: error: 'many' is not a number"));
    writeFile(art_ / "s/Eat.xml", settings("20"));
    bake();
    EXPECT_EQ(readFile(assets_ / "Eat.xml"), settings("20"));
}

TEST_F(ArtBakeTest, RedrawsOnlyWhatAnEditTouches)
{
    const auto library = [](const std::string& color) {
        return "<shape name='used'><rect width='4' height='4' fill='" + color + "'/></shape>";
    };
    source("shared/s.svg", library("#f00"));
    source("a/x.svg",
           R"(<frame name="user" w="4" h="4"><used/></frame><frame name="other" w="4" h="4"><circle r="3"/></frame>)");
    source("j/x.svg", R"(<frame name="far" w="4" h="4"><circle r="2"/></frame>)");
    bake();
    const auto entries = cacheEntries();
    const auto written = fs::last_write_time(assets_ / "JT.png");

    // Another checkout, with a change that nothing uses.
    fs::rename(art_, folder_ / "moved");
    art_ = folder_ / "moved";
    // The folder, the line numbers and an unused path and style have changed. None of these may
    // count as a change to a frame, so no cache entry is added.
    source("shared/s.svg", "\n<defs><path id='spare'/></defs><style>.spare{fill:red}</style>" + library("#f00"));
    bake();
    EXPECT_EQ(cacheEntries(), entries);

    source("shared/s.svg", library("#00f"));
    // Baking J alone must leave A's page as it was, so the old red stays until the full bake.
    bake({"J"});
    EXPECT_EQ(pixel("user0000", 1, 1), kRed);
    bake();
    EXPECT_EQ(pixel("user0000", 1, 1), kBlue);
    // Of the frames, only 'user' draws the shape; 'other' and J's frame must come from the cache.
    EXPECT_EQ(cacheEntries(), entries + 4) << "one frame, its opaque rectangle, its page and its sheet";
    EXPECT_EQ(fs::last_write_time(assets_ / "JT.png"), written);
    EXPECT_THROW(bake({"Nowhere"}), std::runtime_error);

    // With J's last source gone, its page and sheet from the earlier bakes must go too.
    fs::remove(art_ / "j/x.svg");
    bake();
    EXPECT_FALSE(fs::exists(assets_ / "JT.png"));
    EXPECT_FALSE(fs::exists(folder_ / "sheets/J/x.png"));
}

} // namespace
} // namespace mirrowen::bake

/*
 * Keeps the wording for buildings in Korean, English and Japanese and picks the entry that fits a
 * town object. getTownInfo() asks buildingTexts(), which branches on the building type: a cage is
 * chosen by its habitat, a decoration by what its kind pays, and the feed mills share one entry. A
 * null from there means there is nothing to show and becomes an empty TownInfo. The tables are
 * constants; the language and the cool-down hours are applied on the way out.
 */
#include "game/gameManager/ResourceMgr.h"

#include "game/gameManager/tables/DecoRules.h"

namespace mirrowen {
namespace {

// The frame of the title picture and the texts of one building, each text in the order Korean,
// English, Japanese. The frames run from 0 to 8, one for each entry below.
struct BuildingTexts {
    int frame;
    TrText title;
    TrText desc; // a decoration's takes its cool-down in hours
    TrText subDesc;
};

// Town level 8 is part of the wording, once in each language, and is not taken from a rule table.
// If the level changes, the three texts have to be edited by hand.
constexpr BuildingTexts kMill{
    0,
    {"사료공장", "Feed mills", "飼料工場"},
    {"유기농 사료를 생산하는 사료공장", "Feed mills that produce organic feed", "有機栽培の飼料を生産する飼料工場"},
    {"<font color='#009900'>마을레벨 8이상 사용 가능</font>",
     "<font color='#009900'>Available for town level 8 or higher</font>",
     "<font color='#009900'>村レベル8以上使用可能</font>"},
};

// For a farm plot whose area is AREA_NONE. The four habitats it names are the four cage entries
// that follow, so a new habitat would need a place in both.
constexpr BuildingTexts kVacantLot{
    1,
    {"우리 공터", "A vacant lot", "空き地"},
    {"우리를 지을 수 있는 공터", "An empty space to build a cage", "ケージの建設が可能な空き地"},
    {"지을 수 있는 우리 : 집, 흙, 숲, 바다", "Cage to build : House, Earth, Forest, Sea",
     "建設できるケージ : 家、土、森、海"},
};

// The "|" in the last text parts the heading from the animals, so neither side may contain one.
// The animals are plain words, not drawn from the catalogue: a new kind has to be added to its
// cage in all three languages.
constexpr BuildingTexts kHouseCage{
    2,
    {"집 우리", "House cage", "家ケージ"},
    {"집 모양 우리", "House cage", "家の形ケージ"},
    {"<font color='#FFE20E'>기를 수 있는 동물</font>|집토끼, 페르시안, 햄스터, 포메라니언, 스코티쉬폴드, 고양이, "
     "강아지, 병아리, 초밥, 웰시코기, 코카스파니엘",
     "<font color='#FFE20E'>An animal that can grow</font>|Tame rabbit, Persian cat, Hamster, Pomeranian, Scotch fold, "
     "Cat, Dog, Chick, Sushi, Welsh Corgi, Cocker Spaniel",
     "<font "
     "color='#FFE20E'>栽培できる動物</"
     "font>|飼いウサギ、ペルシアン猫、ハムスター、ポメラニオン、スコティッシュフォールド、猫、子犬、ひな, 寿司, "
     "ウェルシュ小木, コッカースパニエル"},
};

constexpr BuildingTexts kEarthCage{
    3,
    {"흙 우리", "Earth cage", "土ケージ"},
    {"땅 모양 우리", "Earth cage", "土の形ケージ"},
    {"<font color='#FFE20E'>기를 수 있는 동물</font>|드래곤, 구미호, 사자, 시바견, 길냥이, 알파카, 공룡, 사막여우, "
     "테디베어, 미니피그, 골든햄스터",
     "<font color='#FFE20E'>An animal that can grow</font>|Dragon, Nine-Tailed Fox, Lion, Shiba Inu, Feral Cat, "
     "Alpaca, Dinosaur, Fennec fox, Teddy Bear, Mini pig, Golden Hamster",
     "<font color='#FFE20E'>栽培できる動物</font>|ドラゴン、九尾の狐、獅子、柴犬、野良猫、アルパカ、恐竜, "
     "砂漠のキツネ, テディベア, ミニブタ, ゴールデンハムスター"},
};

constexpr BuildingTexts kForestCage{
    4,
    {"숲속 우리", "Forest cage", "森の中ケージ"},
    {"숲 모양 우리", "Forest cage", "森の形ケージ"},
    {"<font color='#FFE20E'>기를 수 있는 동물</font>|유니콘, 루돌프, 몬스터, 팬더, 곰돌이, 토끼, 부엉이, 고슴도치, "
     "너구리, 푸들, 양, 원숭이, 코끼리",
     "<font color='#FFE20E'>An animal that can grow</font>|Unicorn, Rudolph, Monster, Panda, Bear, Rabbit, Owl, "
     "Hedgehog, Raccoon, Poodle, Sheep, Monkey, Elephants",
     "<font color='#FFE20E'>栽培できる動物</font>|ユニコーン、ルドルフ、モンスター、パンダ、くま、ウサギ, フクロウ, "
     "ハリネズミ, アライグマ, プードル, 羊, モンキー, 象"},
};

constexpr BuildingTexts kSeaCage{
    5,
    {"바다 우리", "Sea cage", "海ケージ"},
    {"바다 모양 우리", "Sea cage", "海の形ケージ"},
    {"<font color='#FFE20E'>기를 수 있는 동물</font>|슬라임, 하프물범, 펭귄, 거북이, 정령",
     "<font color='#FFE20E'>An animal that can grow</font>|Slime, Harp seal, Penguin, Tortoise, Spirit",
     "<font color='#FFE20E'>栽培できる動物</font>|スライム、タテゴトアザラシ、ペンギン、亀, 精霊"},
};

// The hours come in through "{}": a cool-down of 4 gives "Gold available every 4 hours". The 5% is
// plain text, written twice in each language, so another bonus means six edits.
constexpr BuildingTexts kGoldDeco{
    6,
    {"골드획득", "Gold ornament", "ゴールド装飾"},
    {"동물의 <font color='#FFE20E'>골드 생산량을 5%</font> 늘려줌\n<font color='#FFE20E'>{}시간마다 골드</font>를 획득 "
     "가능",
     "Increase animal <font color='#FFE20E'>gold production by 5% </font><font color='#FFE20E'>Gold available every {} "
     "hours</font>",
     "動物の<font color='#FFE20E'>ゴールド生産量を5%</font>増やしてズーム\n<font "
     "color='#FFE20E'>{}時間ごとにゴールド</font>を獲得可能"},
    {"<font color='#FFE20E'>생산증가 : 5%</font>", "<font color='#FFE20E'>Increased production : 5%</font>",
     "<font color='#FFE20E'>生産増加 : 5%</font>"},
};

constexpr BuildingTexts kFeedDeco{
    7,
    {"사료획득", "Feed ornament", "飼料装飾"},
    {"사료공장의 <font color='#FFE20E'>사료 생산량을 5%</font> 늘려줌\n<font color='#FFE20E'>{}시간마다 사료</font>를 "
     "획득 가능",
     "Increase feed mills <font color='#FFE20E'>feed production by 5% </font><font color='#FFE20E'>Feed available "
     "every {} hours</font>",
     "飼料工場の<font color='#FFE20E'>飼料の生産量を5%</font>増やしてズーム\n<font "
     "color='#FFE20E'>{}時間ごとに飼料</font>を獲得可能"},
    {"<font color='#FFE20E'>생산증가 : 5%</font>", "<font color='#FFE20E'>Increased production : 5%</font>",
     "<font color='#FFE20E'>生産増加 : 5%</font>"},
};

// The 12 hours are fixed in the words; without a "{}" the cool-down that getTownInfo() passes does
// not appear.
constexpr BuildingTexts kRubyDeco{
    8,
    {"루비획득", "Ruby ornament", "ルビー装飾"},
    {"12시간마다 루비를 획득 가능", "Ruby available every 12 hours", "12時間ごとにルビを獲得可能"},
    {},
};

const BuildingTexts* cageTexts(std::string_view area)
{
    static constexpr std::array<std::pair<std::string_view, const BuildingTexts*>, 5> kCages{{
        {Const::AREA_NONE, &kVacantLot},
        {Const::AREA_HOUSE, &kHouseCage},
        {Const::AREA_LAND, &kEarthCage},
        {Const::AREA_WOOD, &kForestCage},
        {Const::AREA_WATER, &kSeaCage},
    }};
    // An unknown habitat gives null and not the vacant lot. The pointers lead to constants that
    // last as long as the program, so a caller may keep one.
    for (const auto& [habitat, texts] : kCages)
        if (habitat == area)
            return texts;
    return nullptr;
}

const BuildingTexts* decoTexts(int kind)
{
    // The kind number itself does not choose the text, only the area that DecoRules gives for it,
    // so kinds that pay the same share an entry.
    const auto pays = DecoRules::decoArea(kind);
    if (pays == Const::AREA_GOLD_DECO)
        return &kGoldDeco;
    if (pays == Const::AREA_FEED_DECO)
        return &kFeedDeco;
    return pays == Const::AREA_RUBY_DECO ? &kRubyDeco : nullptr;
}

const BuildingTexts* buildingTexts(std::string_view type, int typeIdx, std::string_view area)
{
    if (type == Const::TOWN_FARM)
        return cageTexts(area);
    if (type == Const::TOWN_DECO)
        return decoTexts(typeIdx);
    return type == Const::TOWN_FEED ? &kMill : nullptr;
}

} // namespace

std::vector<AnimalResource> ResourceMgr::initAnimal()
{
    std::vector<AnimalResource> rows;
    for (const auto& kind : animalKinds())
        rows.push_back({kind});
    return rows;
}

TownInfo ResourceMgr::getTownInfo(std::string_view type, int typeIdx, std::string_view area)
{
    const auto* texts = buildingTexts(type, typeIdx, area);
    // The empty result has no frame at all, which tells it from the mills, whose frame is 0.
    if (!texts)
        return {};
    // The cool-down is looked up for cages and mills as well, with their own `typeIdx`, so
    // getCoolTime() has to accept those indexes too.
    return {texts->title.str(), texts->desc.format(DecoRules::getCoolTime(typeIdx)), texts->subDesc.str(),
            texts->frame};
}

} // namespace mirrowen

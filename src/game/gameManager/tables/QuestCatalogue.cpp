/*
 * Describes quests as ladders of goals with rewards, and converts the claimed levels to and from
 * text with one character per quest. A quest is addressed by category and type: town quests index
 * kTownQuests directly, while a collection quest indexes the animal catalogue and takes its ladder
 * from that animal's grade. questCount() supplies the bounds for questLadder() and the length of a
 * decoded progress list. The naming functions and closingGoal() do no checking of their own, so
 * callers must pass a quest that exists.
 */
#include "game/gameManager/tables/QuestCatalogue.h"

#include "game/gameManager/tables/AnimalKind.h"
#include "game/main/Const.h"

#include <algorithm>
#include <array>

namespace mirrowen {
namespace {

// Short names for the reward kinds, to keep the ladders below readable as goal, kind, amount.
constexpr int kGold = Const::PRICE_GOLD;
constexpr int kRuby = Const::PRICE_RUBY;
constexpr int kExp = Const::PRICE_EXP;
constexpr int kFeed = Const::PRICE_FEED;

// Goals must climb from step to step, because closingGoal() takes the last one as the highest.
// With 12 steps this is as long as a ladder may get: the progress alphabet has characters for
// levels 0 to 12 only.
constexpr auto kTownLevel = std::to_array<QuestStep>({{4, kRuby, 100},
                                                      {5, kRuby, 150},
                                                      {6, kRuby, 200},
                                                      {8, kRuby, 250},
                                                      {10, kRuby, 300},
                                                      {12, kRuby, 350},
                                                      {14, kRuby, 400},
                                                      {16, kRuby, 450},
                                                      {18, kRuby, 500},
                                                      {20, kRuby, 600},
                                                      {25, kRuby, 600},
                                                      {30, kRuby, 600}});

// Shared by the four cage quests, so a change here moves all four habitats at once.
constexpr auto kCageLevel = std::to_array<QuestStep>({{2, kExp, 30},
                                                      {4, kExp, 60},
                                                      {6, kExp, 120},
                                                      {8, kExp, 250},
                                                      {10, kExp, 500},
                                                      {12, kExp, 1000},
                                                      {14, kExp, 2500},
                                                      {16, kExp, 5200},
                                                      {18, kExp, 11000},
                                                      {20, kExp, 23000}});

constexpr auto kCollection = std::to_array<QuestStep>({{10, kExp, 50},
                                                       {30, kExp, 100},
                                                       {50, kExp, 200},
                                                       {70, kExp, 500},
                                                       {85, kExp, 1200},
                                                       {100, kExp, 3000},
                                                       {115, kExp, 8000},
                                                       {130, kExp, 15000},
                                                       {140, kExp, 32000},
                                                       {150, kExp, 60000},
                                                       {200, kExp, 70000},
                                                       {250, kExp, 80000}});

// Pays feed for the first five steps and rubies from 40 animals on. From there the goals and
// rewards equal those of kItems.
constexpr auto kAnimals = std::to_array<QuestStep>({{4, kFeed, 3000},
                                                    {8, kFeed, 10000},
                                                    {14, kFeed, 30000},
                                                    {21, kFeed, 50000},
                                                    {30, kFeed, 80000},
                                                    {40, kRuby, 200},
                                                    {50, kRuby, 250},
                                                    {60, kRuby, 300},
                                                    {80, kRuby, 400},
                                                    {100, kRuby, 500},
                                                    {120, kRuby, 500},
                                                    {150, kRuby, 500}});

constexpr auto kItems = std::to_array<QuestStep>({{3, kGold, 2300},
                                                  {8, kGold, 7500},
                                                  {14, kGold, 23000},
                                                  {21, kGold, 37500},
                                                  {30, kGold, 60000},
                                                  {40, kRuby, 200},
                                                  {50, kRuby, 250},
                                                  {60, kRuby, 300},
                                                  {80, kRuby, 400},
                                                  {100, kRuby, 500},
                                                  {120, kRuby, 500},
                                                  {150, kRuby, 500}});

// Serves both contests, each of which climbs it separately. One full climb pays 5 * 100 + 4 * 200
// + 300 = 1600 rubies.
constexpr auto kContest = std::to_array<QuestStep>({{5, kRuby, 100},
                                                    {20, kRuby, 100},
                                                    {50, kRuby, 100},
                                                    {100, kRuby, 100},
                                                    {300, kRuby, 100},
                                                    {800, kRuby, 200},
                                                    {1500, kRuby, 200},
                                                    {2500, kRuby, 200},
                                                    {4000, kRuby, 200},
                                                    {6000, kRuby, 300}});

constexpr auto kMillLevel = std::to_array<QuestStep>({{2, kExp, 30},
                                                      {3, kExp, 70},
                                                      {4, kExp, 150},
                                                      {5, kExp, 350},
                                                      {6, kExp, 800},
                                                      {7, kExp, 1800},
                                                      {8, kExp, 4000},
                                                      {9, kExp, 9000},
                                                      {10, kExp, 20000}});

// The grade ladders count up one by one, so the step at index i has goal i + 1. Gold comes first
// and rubies close the ladder.
constexpr auto kGradeC = std::to_array<QuestStep>({{1, kGold, 500},
                                                   {2, kGold, 1000},
                                                   {3, kGold, 2000},
                                                   {4, kGold, 3000},
                                                   {5, kGold, 4000},
                                                   {6, kGold, 5000},
                                                   {7, kRuby, 50}});

// Exactly twice the grade C reward at each step.
constexpr auto kGradeB = std::to_array<QuestStep>({{1, kGold, 1000},
                                                   {2, kGold, 2000},
                                                   {3, kGold, 4000},
                                                   {4, kGold, 6000},
                                                   {5, kGold, 8000},
                                                   {6, kGold, 10000},
                                                   {7, kRuby, 100}});

constexpr auto kGradeA = std::to_array<QuestStep>({{1, kGold, 2000},
                                                   {2, kGold, 4000},
                                                   {3, kGold, 8000},
                                                   {4, kGold, 15000},
                                                   {5, kGold, 30000},
                                                   {6, kGold, 50000},
                                                   {7, kRuby, 200}});

// The only grade with an eighth step. Collection ladders must stay within nine steps, since their
// progress is read with the ten digits alone.
constexpr auto kGradeS = std::to_array<QuestStep>({{1, kGold, 4000},
                                                   {2, kGold, 8000},
                                                   {3, kGold, 15000},
                                                   {4, kGold, 30000},
                                                   {5, kGold, 50000},
                                                   {6, kGold, 80000},
                                                   {7, kRuby, 300},
                                                   {8, kRuby, 600}});

// Indexed by grade number, so the order must follow the numbers of grades C, B, A and S. The spans
// refer to the arrays above and copy nothing.
constexpr std::array<std::span<const QuestStep>, 4> kCollectionLadders{kGradeC, kGradeB, kGradeA, kGradeS};

// What a town quest consists of. The ladder is a view of one of the arrays above, which lets
// several quests share it.
struct TownQuest {
    std::span<const QuestStep> ladder;
    TrText name;
    TrText description;
};

// The position is the quest's type and also its place in the progress string, so the order must
// match the QUEST_* constants. Swapping two entries would credit one quest with the levels claimed
// for the other. An omitted last entry would still compile, as a quest with an empty ladder.
constexpr std::array<TownQuest, QuestCatalogue::QUEST_NUM_NORMAL> kTownQuests{{
    {kTownLevel,
     {"마을 확장", "Town expansion", "村拡張"},
     {"마을 레벨을 STR1까지 올려보세요", "Raise the town level to STR1", "村レベルをSTR1まであげてください"}},
    {kCageLevel,
     {"집우리 확장", "House cage expansion", "家ケージ拡張"},
     {"집우리의 최대레벨을 STR1까지 올려보세요", "Please raise the maximum level of the cage up to STR1",
      "家ケージの最大レベルをSTR1まであげてください"}},
    {kCageLevel,
     {"흙우리 확장", "Earth cage extension", "土ケージ拡張"},
     {"흙우리의 최대레벨을 STR1까지 올려보세요", "Please raise the maximum level of the cage up to STR1",
      "土ケージの最大レベルをSTR1まであげてください"}},
    {kCageLevel,
     {"숲속우리 확장", "Forest cage expansion", "森ケージ拡張"},
     {"숲속우리의 최대레벨을 STR1까지 올려보세요", "Please raise the maximum level of the forest cage to STR1",
      "森ケージの最大レベルをSTR1まであげてください"}},
    {kCageLevel,
     {"바다우리 확장", "Sea cage expansion", "海ケージ拡張"},
     {"바다우리의 최대레벨을 STR1까지 올려보세요", "Please raise the maximum level of the sea cage to STR1",
      "海ケージの最大レベルをSTR1まであげてください"}},
    {kCollection,
     {"동물 수집", "Collecting animals", "動物の収集"},
     {"도감의 동물을 STR1마리 수집하세요", "Please collect STR1 animal from an illustration",
      "図鑑の動物をSTR1匹収集してください"}},
    {kAnimals,
     {"더 많은 동물", "More animals", "より多くの動物"},
     {"동물을 STR1마리까지 키워보세요", "Collect animals up to STR1", "動物をSTR1匹まで育ててみてください"}},
    {kItems,
     {"더 많은 아이템", "More items", "より多くのアイテム"},
     {"아이템을 STR1개 까지 모아보세요", "Collect items up to STR1", "アイテムをSTR1件まで集めてみてください"}},
    {kContest,
     {"밀치기대회 승점 획득", "Slam contest Victory Point", "押しのけ大会勝ち点獲得"},
     {"밀치기대회 승점을 STR1까지 획득해보세요", "Earn points to the STR1",
      "押しのけ大会勝ち点をSTR1まで獲得してみてください"}},
    {kContest,
     {"달리기대회 승점 획득", "Run contest Victory Point", "競走大会勝ち点獲得"},
     {"달리기대회 승점을 STR1까지 획득해보세요", "Earn points to the STR1",
      "競走大会勝ち点をSTR1まで獲得してみてください"}},
    {kMillLevel,
     {"사료공장 확장", "Feed mill expansion", "飼料工場拡張"},
     {"사료공장의 최대레벨을 STR1까지 올려보세요", "Please raise the maximum level of the feed mill to STR1",
      "飼料工場の最大レベルをSTR1まであげてください"}},
}};

// The braces take the animal's name. Unlike the town descriptions, the collection texts have no
// STR1 and so show no goal.
constexpr TrText kCollectionName{"{} 도감 완성", "{} Collecting", "{}図鑑完成"};
constexpr TrText kCollectionDescription{"{} 동물 도감을 완성하세요", "{} Complete animal illustrations",
                                        "{}動物図鑑を完成してください"};

// The index of a character is the level it stands for: "7" is 7, "a" is 10 and "c" is 12.
// Reordering would change the meaning of progress already recorded.
constexpr std::string_view kLevelCharacters = "0123456789abc";
// Collection quests accept digits only, so a letter in their string reads as level 0.
constexpr std::string_view kCollectionLevelCharacters = kLevelCharacters.substr(0, 10);

// Collection types index the animal catalogue, so the two counts must move together. A new animal
// kind stops the build until the quest count follows.
static_assert(QuestCatalogue::QUEST_NUM_COL == kAnimalKindCount);

} // namespace

int QuestCatalogue::questCount(int cate)
{
    if (cate == QUEST_CATE_NORMAL)
        return QUEST_NUM_NORMAL;
    return cate == QUEST_CATE_COL ? QUEST_NUM_COL : 0;
}

std::span<const QuestStep> QuestCatalogue::questLadder(int cate, int type)
{
    // An unknown category has a count of 0, so this test rejects it for every type. Past this
    // point the category is one of the two, and the type is a valid index.
    if (type < 0 || type >= questCount(cate))
        return {};
    return cate == QUEST_CATE_NORMAL ? kTownQuests[type].ladder : kCollectionLadders[animalKinds()[type].gradeNum];
}

int QuestCatalogue::closingGoal(int cate, int type)
{
    // back() needs a ladder with at least one step, so an unknown quest, whose ladder is empty,
    // must not get here.
    const int lastGoal = questLadder(cate, type).back().goal;
    // A finished town quest shows its last goal, such as 30 for the town level. A collection quest
    // shows one more than its last: 8 for grades C, B and A, 9 for grade S.
    return cate == QUEST_CATE_NORMAL ? lastGoal : lastGoal + 1;
}

std::string QuestCatalogue::questBaseName(int cate, int type)
{
    if (cate == QUEST_CATE_NORMAL)
        return kTownQuests[type].name.str();
    // Reached for any category other than the town one, with the type used as an index unchecked.
    return kCollectionName.format(animalKinds()[type].names.str());
}

std::string QuestCatalogue::questDescTemplate(int cate, int type)
{
    if (cate == QUEST_CATE_NORMAL)
        return kTownQuests[type].description.str();
    // Only the animal's name is filled in here. The town branch above returns its STR1 untouched
    // for the caller to replace.
    return kCollectionDescription.format(animalKinds()[type].names.str());
}

std::vector<int> QuestCatalogue::decodeProgress(int cate, std::string_view progress)
{
    const auto characters = cate == QUEST_CATE_NORMAL ? kLevelCharacters : kCollectionLevelCharacters;
    // The result has one level per quest whatever the text's length, and starts at 0 throughout.
    // An unknown category gives an empty list.
    std::vector<int> levels(questCount(cate));
    // Stopping at the shorter of the two leaves missing quests at 0 and ignores surplus
    // characters. The town string "3?a" gives 3, 0 and 10, then eight zeros: an unreadable
    // character costs only its own quest.
    for (std::size_t i = 0; i < std::min(levels.size(), progress.size()); ++i)
        if (const auto level = characters.find(progress[i]); level != std::string_view::npos)
            levels[i] = static_cast<int>(level);
    return levels;
}

std::string QuestCatalogue::encodeProgress(std::span<const int> levels)
{
    std::string progress;
    // Clamping keeps the index inside the alphabet, so -1 is written as "0" and 15 as "c". The
    // category is not known here and the full alphabet is used, so collection levels must be 9 or
    // less to be read back by decodeProgress().
    for (const int level : levels)
        progress += kLevelCharacters[std::clamp(level, 0, static_cast<int>(kLevelCharacters.size()) - 1)];
    return progress;
}

} // namespace mirrowen

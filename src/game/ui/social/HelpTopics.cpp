/*
 * Builds the texts of the help pages, one function for each topic, and helpTopics() gathers them
 * in order. Each function holds its body in Korean, English and Japanese side by side and returns
 * it with a title in the same three languages. Numbered placeholders are filled from the constants
 * of the rule tables, so those numbers follow the tables. What the sentences spell out, such as
 * grades, habitats or a weekday, has to be changed by hand in three places.
 */
#include "game/ui/social/HelpTopics.h"

#include "game/custom/InGameConst.h"
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/gameManager/tables/DecoRules.h"
#include "game/gameManager/tables/ItemRules.h"
#include "game/gameManager/tables/MillRules.h"
#include "game/gameManager/tables/OutingRules.h"
#include "game/gameManager/tables/PurseRules.h"
#include "game/gameManager/tables/TownRules.h"
#include "game/main/Tr.h"

namespace mirrowen {

namespace {

// The first level past the baby levels: if the last of those were 9, this would be 10. The pages
// on items, park walks and contests all quote it as the lowest level admitted, which keeps them in
// agreement.
constexpr int kAdultLevel = AnimalRules::kLastBabyLevel + 1;

// The division drops the rest: 600 becomes 10, but 90 becomes 1 and 45 becomes 0. Times quoted
// through it should be multiples of 60, or the help would promise a shorter time than the table
// holds.
constexpr std::int64_t minutes(std::int64_t seconds)
{
    return seconds / 60;
}

// {1} is the level after which growth adds to production, so with a value of 30 the first level to
// add some is 31. decorations() quotes the same constant, and a change shows on both pages. In the
// body, neighbouring literals join into one string and a comma ends each language; without the
// comma after the Korean, the English would run on from it.
HelpTopic town()
{
    // clang-format off
    constexpr TrText kBody{
        "- 퀘스트, 공원 산책, 대회에서 마을 경험치를 얻어요.\n"
        "- 마을 레벨이 오르면 빈터와 새 건물이 열려요. 최고 레벨은 {0}이에요.\n"
        "- 건물을 터치하면 골드로 업그레이드할 수 있어요.\n"
        "- {1}레벨을 넘으면 레벨마다 골드나 사료 생산량이 늘어나요.",

        "- Quests, park walks and contests earn town experience.\n"
        "- As the town levels up, new plots and buildings open. The top level is {0}.\n"
        "- Touch a building to upgrade it with gold.\n"
        "- Each level past {1} adds to the gold or the feed that your town makes.",

        "- クエスト、公園の散歩、大会で村の経験値がもらえます。\n"
        "- 村のレベルが上がると、空き地や新しい建物が増えます。最高レベルは{0}です。\n"
        "- 建物をタッチすると、ゴールドでアップグレードできます。\n"
        "- レベル{1}を超えると、レベルごとにゴールドか飼料の生産量が増えます。"};
    // clang-format on
    return {.picture = 0,
            .title = tr("마을 관리", "Your town", "村の運営"),
            .body = kBody.format(TownRules::TOWN_MAX_LEVEL, TownRules::TOWN_EX_RUBY)};
}

// {0} is what a new cage holds and {1} the most after upgrades, so the first should not exceed the
// second. The four habitats are spelled out, and a fifth would need new wording in each language.
// The designated initializers must keep the order in which HelpTopic declares its fields: key,
// picture, title, body. A field left out, as in other topics, takes its default.
HelpTopic cages()
{
    // clang-format off
    constexpr TrText kBody{
        "- 동물은 우리 안에 있어야 돌볼 수 있어요.\n"
        "- 우리는 빈터에 지어요. 빈터가 없다면 있던 우리를 철거하고 새로 지을 수 있어요.\n"
        "- 우리는 집, 흙, 숲, 바다의 네 종류예요.\n"
        "- 처음에는 {0}마리, 업그레이드하면 {1}마리까지 살 수 있어요.",

        "- Animals can only be cared for while they live in a cage.\n"
        "- Build a cage on a free plot, or remove an old one to make room.\n"
        "- There are four habitats: House, Earth, Forest and Sea.\n"
        "- A new cage holds {0} animals, and upgrades make room for up to {1}.",

        "- お世話ができるのは、ケージにいる動物だけです。\n"
        "- ケージは空き地に建てます。今あるケージを撤去して建て直すこともできます。\n"
        "- ケージは家、土、森、海の4種類です。\n"
        "- 最初は{0}匹、アップグレードすると最大{1}匹まで入れます。"};
    // clang-format on
    return {.key = "anicage",
            .picture = 1,
            .title = tr("동물 우리", "Animal cages", "動物のケージ"),
            .body = kBody.format(TownRules::FARM_MIN_ANIMAL_CNT, TownRules::FARM_MAX_ANIMAL_NUM)};
}

// Quotes the first and the last level limit, which fits as long as the table ends with grade S and
// the grades below it share one limit. Limits of 30, 30, 30 and 40 would read as 30, and 40 for
// grade S. A different limit for a middle grade would not show here.
HelpTopic gettingAnimals()
{
    // clang-format off
    constexpr TrText kBody{
        "- 상점의 뽑기로 새로운 동물을 만날 수 있어요.\n"
        "- 등급은 높은 순서대로 S, A, B, C이고, 높을수록 더 강하게 자라요.\n"
        "- 동물은 {0}레벨까지, S등급은 {1}레벨까지 자라요.\n"
        "- 동물마다 사는 곳이 정해져 있으니 맞는 우리를 준비해 주세요.",

        "- Draw in the shop to meet new animals.\n"
        "- The grades are S, A, B and C. The higher the grade, the stronger an animal grows.\n"
        "- Animals grow to level {0}, and those of grade S to level {1}.\n"
        "- Every animal has its own habitat, so have the right cage ready.",

        "- ショップのくじ引きで、新しい動物に出会えます。\n"
        "- 等級は高い順にS、A、B、Cで、高いほど強く育ちます。\n"
        "- 動物はレベル{0}まで、S等級はレベル{1}まで育ちます。\n"
        "- 動物ごとにすみかが決まっています。合うケージを用意しましょう。"};
    // clang-format on
    return {.title = tr("동물 얻기", "Getting animals", "動物の入手"),
            .body = kBody.format(InGameConst::ANIMAL_MAX_LEVEL.front(), InGameConst::ANIMAL_MAX_LEVEL.back())};
}

// The body has no placeholders, so it is taken with str(). A number added to these sentences from
// a table would need format() instead, as in the other topics.
HelpTopic gold()
{
    // clang-format off
    constexpr TrText kBody{
        "- 우리에 있는 동물은 시간이 지나면 골드를 만들어요.\n"
        "- 레벨이 높을수록 더 많은 골드를 모아 둘 수 있어요.\n"
        "- 마을에서 우리 위의 말풍선을 터치하거나, 우리 안에서 동물을 터치해 받으세요.\n"
        "- 골드가 가득 차면 더 늘지 않으니 자주 들러 주세요.",

        "- Animals in cages make gold as time passes.\n"
        "- The higher their level, the more gold they can save up.\n"
        "- To collect it, touch the bubble over a cage in town, or touch the animal inside the cage.\n"
        "- An animal with a full purse makes no more, so drop by often.",

        "- ケージの動物は、時間がたつとゴールドを作ります。\n"
        "- レベルが高いほど、たくさん貯められます。\n"
        "- 村でケージの吹き出しをタッチするか、ケージの中で動物をタッチして受け取ります。\n"
        "- いっぱいになると増えないので、こまめに集めましょう。"};
    // clang-format on
    return {.title = tr("골드 모으기", "Earning gold", "ゴールドの集め方"), .body = kBody.str()};
}

// Arguments are matched by index and not by position, which lets the English name the amount {1}
// before the minutes {0}, while the Korean and the Japanese do the reverse. Entry 1 of both arrays
// is quoted as the level 1 mill, so they are indexed by the level itself. {2} counts waiting
// orders and {3} mill levels; swapped, they would give a page that reads well and is wrong.
HelpTopic makingFeed()
{
    // clang-format off
    constexpr TrText kBody{
        "- 사료공장에서 골드를 내고 사료를 주문해요.\n"
        "- 한 번 누를 때마다 생산 시간이 늘어나요. 1레벨 공장은 {0}분 동안 {1}개를 만들어요.\n"
        "- 주문은 {2}번까지 쌓아 둘 수 있고, 게임을 꺼도 계속 만들어요.\n"
        "- {3}레벨까지 업그레이드할 수 있고, 레벨이 높을수록 많이 만들어요.",

        "- Pay gold at a feed mill to order feed.\n"
        "- Each press adds working time. A level 1 mill makes {1} feed in {0} minutes.\n"
        "- Up to {2} orders can wait, and the mill works on while you are away.\n"
        "- Upgrade a mill, up to level {3}, to make more with each order.",

        "- 飼料工場でゴールドを払って、飼料を注文します。\n"
        "- 1回押すごとに生産時間が増えます。レベル1の工場は{0}分で{1}個作ります。\n"
        "- 注文は{2}回分までためられ、留守の間も作り続けます。\n"
        "- レベル{3}までアップグレードでき、レベルが高いほどたくさん作れます。"};
    // clang-format on
    return {.key = "makefeed",
            .title = tr("사료 만들기", "Making feed", "飼料の生産"),
            .body = kBody.format(minutes(MillRules::FEED_CHARGE_TIME[1]), MillRules::FEED_CHARGE_AMOUNT[1],
                                 MillRules::FEED_CHARGE_MAX_GRADE, TownRules::FEED_UPG_MAX)};
}

// {0} is the starting size, {1} what one purchase adds and {2} the ceiling. With 20, 5 and 100,
// for instance, it would take (100 - 20) / 5 = 16 purchases to get there. The wording suits a step
// that divides the distance evenly.
HelpTopic managingAnimals()
{
    // clang-format off
    constexpr TrText kBody{
        "- 동물 관리 화면에서 우리와 보관함 사이로 동물을 옮길 수 있어요.\n"
        "- 동물은 사는 곳이 같은 우리에만 들어가요.\n"
        "- 보관함의 동물은 골드를 만들지 않아요.\n"
        "- 슬롯은 처음에 {0}칸이고, 루비로 {1}칸씩 {2}칸까지 늘릴 수 있어요.",

        "- On the Animals screen you can move animals between cages and storage.\n"
        "- An animal only goes into a cage of its own habitat.\n"
        "- Animals in storage make no gold.\n"
        "- You start with {0} slots. Rubies add {1} at a time, up to {2}.",

        "- 動物の管理画面で、ケージと保管箱の間で動物を移動できます。\n"
        "- 動物は、すみかが同じケージにだけ入れます。\n"
        "- 保管箱の動物はゴールドを作りません。\n"
        "- スロットは最初{0}個で、ルビーで{1}個ずつ、{2}個まで増やせます。"};
    // clang-format on
    return {.key = "amgr",
            .picture = 2,
            .title = tr("동물 관리", "Managing animals", "動物の管理"),
            .body = kBody.format(InGameConst::SLOT_NUM_INIT, InGameConst::SLOT_NUM_PLUS, InGameConst::SLOT_NUM_MAX)};
}

// The two levels count different things: {0} is the limit of an item, {1} the lowest level of an
// animal that may wear one. The item grades go two steps above S, so their list is separate from
// the one in gettingAnimals().
HelpTopic items()
{
    // clang-format off
    constexpr TrText kBody{
        "- 아이템은 상점의 뽑기로 얻어요.\n"
        "- 등급은 높은 순서대로 SSS, SS, S, A, B, C예요.\n"
        "- 착용하면 파워, 에너지, 스피드가 올라요.\n"
        "- 다른 아이템을 재료로 써서 {0}레벨까지 강화할 수 있어요.\n"
        "- {1}레벨 이상의 어른 동물만 착용할 수 있어요.",

        "- Items come from the shop's draws.\n"
        "- From the top, the grades are SSS, SS, S, A, B and C.\n"
        "- A worn item adds power, energy and speed.\n"
        "- Use spare items to upgrade an item, up to level {0}.\n"
        "- Only grown animals, of level {1} and up, can wear items.",

        "- アイテムはショップのくじ引きで手に入ります。\n"
        "- 等級は高い順にSSS、SS、S、A、B、Cです。\n"
        "- 装着するとパワー、エネルギー、スピードが上がります。\n"
        "- ほかのアイテムを材料にして、レベル{0}まで強化できます。\n"
        "- 装着できるのは、レベル{1}以上の大人の動物だけです。"};
    // clang-format on
    return {.key = "imgr",
            .title = tr("아이템 관리", "Managing items", "アイテムの管理"),
            .body = kBody.format(ItemRules::ITEM_MAX_LEVEL, kAdultLevel)};
}

// {0} is the top level of a cage, not of an animal or of the town. The care items and rewards
// improve with the cage, so the same number marks where they stop improving.
HelpTopic care()
{
    // clang-format off
    constexpr TrText kBody{
        "- 동물은 원하는 것이 생기면 말풍선으로 알려줘요.\n"
        "- 말풍선과 같은 돌보기 용품을 골라 동물에게 끌어다 주세요.\n"
        "- 돌봐 주면 골드나 사료를 받아요.\n"
        "- 우리를 업그레이드하면 용품이 좋아지고 보상도 커져요. 최고 레벨은 {0}이에요.",

        "- When an animal wants something, it shows you in a bubble.\n"
        "- Choose the matching care item and drag it to the animal.\n"
        "- A happy animal thanks you with gold or feed.\n"
        "- Upgrade the cage, up to level {0}, for better care items and bigger rewards.",

        "- 動物は、してほしいことを吹き出しで教えてくれます。\n"
        "- 吹き出しと同じお世話グッズを選んで、動物までドラッグしましょう。\n"
        "- お世話をすると、ゴールドや飼料がもらえます。\n"
        "- ケージをアップグレードすると、グッズも報酬もよくなります。最高レベルは{0}です。"};
    // clang-format on
    return {.picture = 3,
            .title = tr("동물 돌보기", "Caring for animals", "動物のお世話"),
            .body = kBody.format(TownRules::FARM_UPG_MAX)};
}

// {0} is the number of feedings that make one level. With a value of 5, ten levels would take 50
// feedings, while the feed spent rises faster, since each bite costs more at a higher level. The
// last line stops at the level for evolving, the barrier that evolution() explains.
HelpTopic feeding()
{
    // clang-format off
    constexpr TrText kBody{
        "- 우리에서 동물을 고르고 먹이 버튼을 누르세요. 꾹 누르면 계속 먹어요.\n"
        "- {0}번 먹을 때마다 레벨이 하나 올라요.\n"
        "- 레벨이 높을수록 사료가 더 많이 필요해요.\n"
        "- 먹이 상자를 동물들 위로 끌면 진화 레벨까지 한 번에 먹일 수 있어요.",

        "- Choose an animal in its cage and press Feed. Hold the button to keep feeding.\n"
        "- Every {0} feedings raise its level by one.\n"
        "- The higher the level, the more feed each bite takes.\n"
        "- Drag the feed box over your animals to feed each one until it can evolve.",

        "- ケージで動物を選び、エサボタンを押しましょう。長押しすると続けて食べます。\n"
        "- {0}回食べるごとにレベルが1上がります。\n"
        "- レベルが高いほど、飼料がたくさん必要です。\n"
        "- エサ箱を動物たちの上へドラッグすると、進化できるレベルまで一度にあげられます。"};
    // clang-format on
    return {
        .picture = 5, .title = tr("먹이 주기", "Feeding", "エサやり"), .body = kBody.format(InGameConst::FEED_MAX_EAT)};
}

// {0} is the number of levels between two evolutions: with 10, an animal would stop at 10, evolve,
// and stop again at 20. The picture is 4 although feeding(), which comes earlier in the list, has
// 5, so picture numbers must not be derived from a topic's place.
HelpTopic evolution()
{
    // clang-format off
    constexpr TrText kBody{
        "- 동물은 {0}레벨마다 진화해야 더 자랄 수 있어요.\n"
        "- 등급과 레벨이 같은 동물을 재료로 쓰고 골드를 내면 진화해요. 재료가 된 동물은 사라져요.\n"
        "- 재료가 없다면 진화의 별을 골라 루비로 진화할 수 있어요.\n"
        "- 진화하면 모습이 바뀌고 능력치가 올라요.",

        "- Every {0} levels, an animal must evolve before it can grow further.\n"
        "- It takes gold and another animal of the same grade and level, which is used up.\n"
        "- With no such animal, choose the evolution star and pay in rubies.\n"
        "- Evolving brings a new look and higher stats.",

        "- 動物は{0}レベルごとに進化しないと、それ以上育ちません。\n"
        "- 等級とレベルが同じ動物を材料にして、ゴールドで進化します。材料の動物はいなくなります。\n"
        "- 材料がいなくても、進化の星を選べばルビーで進化できます。\n"
        "- 進化すると姿が変わり、能力が上がります。"};
    // clang-format on
    return {.key = "evol",
            .picture = 4,
            .title = tr("진화", "Evolution", "進化"),
            .body = kBody.format(AnimalRules::kTierLevels)};
}

// The course times are kept in seconds and go through minutes() first, so 1800 would read as 30.
// The text speaks of three courses and quotes entries 0 to 2. A fourth course would need another
// argument here and new wording in each language.
HelpTopic park()
{
    // clang-format off
    constexpr TrText kBody{
        "- {0}레벨 이상의 동물을 골드를 내고 산책 보낼 수 있어요.\n"
        "- 코스는 {1}분, {2}분, {3}분의 세 가지예요.\n"
        "- 돌아오면 마을 경험치와 깜짝 선물을 받아요. 코스가 길수록 선물도 커져요.\n"
        "- 산책 중이거나 쉬고 있는 동물은 내보낼 수 없어요. 대회 뒤에는 레벨이 높을수록 오래 쉬어요.",

        "- For some gold, an animal of level {0} and up can go for a walk.\n"
        "- The three courses take {1}, {2} and {3} minutes.\n"
        "- It comes back with town experience and surprise gifts. Longer walks bring more.\n"
        "- An animal that is walking or resting cannot go out. The higher its level, the longer it rests after a contest.",

        "- レベル{0}以上の動物は、ゴールドを払って散歩に出せます。\n"
        "- コースは{1}分、{2}分、{3}分の3種類です。\n"
        "- 帰ってくると、村の経験値とおみやげがもらえます。長いコースほど豪華です。\n"
        "- 散歩中や休憩中の動物は出かけられません。大会の後は、レベルが高いほど長く休みます。"};
    // clang-format on
    return {.key = "park",
            .title = tr("공원 산책", "Park walks", "公園の散歩"),
            .body = kBody.format(kAdultLevel, minutes(InGameConst::PARK_WARK_TIME[0]),
                                 minutes(InGameConst::PARK_WARK_TIME[1]), minutes(InGameConst::PARK_WARK_TIME[2]))};
}

// {2} and {3} come from asking the rules about the smallest case. contestPrize(1, 1) is the
// winner's prize for a fee of 1, and so the multiplier itself; contestRestSeconds(1) is the rest
// at level 1, quoted as seconds per level. Were it 30, the page would promise a level 12 animal
// 360 seconds. Both sentences hold only while prize and rest grow in proportion, with no fixed
// part and no cap.
HelpTopic contests()
{
    // clang-format off
    constexpr TrText kBody{
        "- 밀치기나 달리기를 고르고, {0}레벨 이상의 동물을 {1}마리까지 내보내세요.\n"
        "- 대회 중에 파워업을 쓰면 잠시 동안 훨씬 강해져요.\n"
        "- 1등은 참가비의 {2}배를 상금으로 받아요. 순위가 높을수록 보상이 커요.\n"
        "- 참가한 동물은 레벨당 {3}초씩 쉬어요. 루비를 쓰면 바로 회복해요.",

        "- Choose Slam or Run, and enter up to {1} animals of level {0} and up.\n"
        "- A power-up makes your animal much stronger for a moment.\n"
        "- The better your place, the bigger the prize. The winner gets {2} times the entry fee.\n"
        "- Each animal then rests for {3} seconds per level. Rubies end a rest at once.",

        "- 押しのけか競走を選び、レベル{0}以上の動物を{1}匹まで出場させます。\n"
        "- パワーアップを使うと、しばらくの間とても強くなります。\n"
        "- 順位が高いほど報酬が増え、1位の賞金は参加費の{2}倍です。\n"
        "- 出場した動物は、1レベルにつき{3}秒休みます。ルビーを使えばすぐ回復します。"};
    // clang-format on
    return {.key = "contest",
            .title = tr("동물대회", "Animal contests", "動物大会"),
            .body = kBody.format(kAdultLevel, OutingRules::kMaxLineUp, OutingRules::contestPrize(1, 1),
                                 OutingRules::contestRestSeconds(1))};
}

// One star with first place, then with second, gives the points per star. If those were 3 and 2, a
// team with 4 stars would expect 12 or 8, which needs points that grow in step with the stars. The
// day and hour of the weekly reset are plain text, so moving the reset means editing three
// sentences here.
HelpTopic rankings()
{
    // clang-format off
    constexpr TrText kBody{
        "- 대회마다 주간 랭킹과 전체 랭킹이 있어요.\n"
        "- 승점은 순위에 따라 받아요. 참가한 동물의 별 하나당 1등은 {0}점, 2등은 {1}점이에요.\n"
        "- 별은 동물이 진화할 때마다 하나씩 늘어나요.\n"
        "- 주간 랭킹은 매주 목요일 새벽 2시에 새로 시작하고, 전체 승점은 계속 쌓여요.",

        "- Each contest has a weekly ranking and a total ranking.\n"
        "- Victory points go by place: for each star in your team, {0} for first and {1} for second.\n"
        "- An animal gains a star each time it evolves.\n"
        "- The weekly ranking starts afresh on Thursday at 2 a.m. Total points are yours to keep.",

        "- 大会ごとに、週間ランキングと総合ランキングがあります。\n"
        "- 勝ち点は順位で決まります。出場した動物の星1つにつき、1位は{0}点、2位は{1}点です。\n"
        "- 星は、動物が進化するたびに1つ増えます。\n"
        "- 週間ランキングは毎週木曜日の午前2時にリセットされます。総合の勝ち点は残ります。"};
    // clang-format on
    return {.key = "rank",
            .title = tr("대회 랭킹", "Contest rankings", "大会ランキング"),
            .body = kBody.format(OutingRules::contestPoints(1, 1), OutingRules::contestPoints(1, 2))};
}

// The first and the last kind serve as the two ends of the range, so the kinds must be ordered by
// waiting time, shortest first. Waits of 4, 8 and 24 would read as 4 to 24 hours. The value is
// printed as it comes, without a conversion, so getCoolTime() has to answer in hours. {3} is the
// same town level that town() quotes.
HelpTopic decorations()
{
    // clang-format off
    constexpr TrText kBody{
        "- 장식 건물은 {0}~{1}시간마다 골드, 사료 또는 루비를 줘요. 말풍선이 뜨면 터치하세요.\n"
        "- 골드 장식과 사료 장식은 마을 전체의 생산량도 늘려 줘요.\n"
        "- {2}레벨까지 업그레이드할 수 있고, 레벨이 높을수록 많이 받아요.\n"
        "- 루비 장식은 마을이 {3}레벨이 되면 저절로 업그레이드돼요.",

        "- Decorations give gold, feed or rubies every {0} to {1} hours. Touch the bubble to collect.\n"
        "- Gold and feed decorations also raise what the whole town makes.\n"
        "- Upgrade them, up to level {2}, for bigger gifts.\n"
        "- The ruby decoration upgrades itself when the town reaches level {3}.",

        "- デコレーションからは{0}〜{1}時間ごとに、ゴールドや飼料、ルビーがもらえます。吹き出しをタッチしましょう。\n"
        "- ゴールドと飼料のデコレーションは、村全体の生産量も増やします。\n"
        "- レベル{2}までアップグレードでき、もらえる量が増えます。\n"
        "- ルビーのデコレーションは、村がレベル{3}になると自動でアップグレードされます。"};
    // clang-format on
    return {.key = "deco",
            .title = tr("장식 건물", "Decorations", "デコレーション"),
            .body = kBody.format(DecoRules::getCoolTime(0), DecoRules::getCoolTime(DecoRules::kKindCount - 1),
                                 TownRules::DECO_UPG_MAX, TownRules::TOWN_EX_RUBY)};
}

// {0} limits the help given in one visit, while {1} limits the hearts held at one time, so the two
// are unrelated and come from different classes. The text keeps the two sides of a visit apart:
// the helper is paid in gold or feed, and the owner of the cage gets the heart, which waits there
// for a touch.
HelpTopic friends()
{
    // clang-format off
    constexpr TrText kBody{
        "- 친구 버튼을 누르면 다른 마을에 놀러 갈 수 있어요.\n"
        "- 우리 위의 말풍선을 터치해 도와주면 골드나 사료를 받고, 친구에게는 하트가 남아요. 한 번 방문에 {0}곳까지 도울 수 있어요.\n"
        "- 내 우리에 친구가 남긴 하트는 터치해서 받으세요. {1}개까지 모을 수 있어요.\n"
        "- 모은 하트는 하트 상점에서 쓸 수 있어요.",

        "- Press Visit to drop in on another town.\n"
        "- Touch a bubble over a cage to help out. You earn gold or feed, and leave your friend a heart. Up to {0} cages need help on each visit.\n"
        "- Touch the hearts that friends leave on your cages. You can hold {1}.\n"
        "- Spend your hearts in the heart shop.",

        "- 友だちボタンを押すと、ほかの村へ遊びに行けます。\n"
        "- ケージの吹き出しをタッチして手伝うと、ゴールドか飼料がもらえ、相手にはハートが届きます。1回の訪問で{0}か所まで手伝えます。\n"
        "- 自分のケージに届いたハートは、タッチして受け取ります。{1}個まで持てます。\n"
        "- 集めたハートは、ハートショップで使えます。"};
    // clang-format on
    return {.key = "fri",
            .title = tr("친구와 하트", "Friends and hearts", "友だちとハート"),
            .body = kBody.format(FriMgr::MAX_FRI_POP, PurseRules::kMaxHearts)};
}

// The limit includes the player's own town: with a value of 50, there would be room for 49 others.
// If the constant came to leave the player out, the wording would have to change with it in each
// language.
HelpTopic likes()
{
    // clang-format off
    constexpr TrText kBody{
        "- 놀러 간 마을에서 좋아요를 누르면 즐겨찾기에 추가돼요. 한 번 더 누르면 빠져요.\n"
        "- 즐겨찾기에는 나를 포함해 {0}명까지 담을 수 있어요.\n"
        "- 좋아요를 많이 받은 마을은 좋아요 랭킹에 올라요.\n"
        "- 친구의 ID를 입력하면 그 마을로 바로 갈 수 있어요. 내 ID는 설정에서 확인하세요.",

        "- Press Like in a town that you visit to add it to your favorites. Press again to remove it.\n"
        "- Your favorites hold up to {0} towns, counting your own.\n"
        "- The most liked towns appear in the like ranking.\n"
        "- Type a friend's ID to go straight to their town. Your own ID is in Settings.",

        "- 訪ねた村でいいねを押すと、お気に入りに登録されます。もう一度押すと外れます。\n"
        "- お気に入りには、自分を含めて{0}人まで登録できます。\n"
        "- いいねの多い村は、いいねランキングに載ります。\n"
        "- 友だちのIDを入力すると、その村へすぐ行けます。自分のIDは設定で確認できます。"};
    // clang-format on
    return {.key = "like", .title = tr("좋아요", "Likes", "いいね"), .body = kBody.format(InGameConst::MAX_FAV)};
}

} // namespace

// Calls the sixteen functions from left to right and returns a new list each time, so a caller
// that keeps the result keeps the texts as they were built. The order written here is the order of
// the topics, and a new topic appears only once its function is added. The vector copies its
// elements out of the braced list, so HelpTopic has to stay copyable.
std::vector<HelpTopic> helpTopics()
{
    return {town(),    cages(),     gettingAnimals(), gold(),     makingFeed(), managingAnimals(), items(),   care(),
            feeding(), evolution(), park(),           contests(), rankings(),   decorations(),     friends(), likes()};
}

} // namespace mirrowen

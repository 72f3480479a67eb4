/*
 * Holds the guide's words for the tutorial and hands them out by step key, ready for the banner.
 * tutorialTip() looks the key up in a fixed table, takes the matching row's text in the device's
 * language and passes it through withKeywordsColored(), which turns each bracketed keyword into
 * coloured markup. A key without a row gives no text, so a step on which the guide is silent needs
 * no entry. The table is constant and the markup is built anew at each call.
 */
#include "game/ui/tutorial/TutorialTips.h"

#include "game/main/Tr.h"
#include "game/objects/TextStyles.h"

#include <algorithm>

namespace mirrowen {

namespace {

// Shared by the keywords of every row and language. The rows hold no colour of their own, so a
// change here reaches them all.
constexpr std::string_view kKeywordColor = "#e2541b";

// One row of the table. The lookup stops at the first match, so a second row with the same key
// would never be shown; apart from that, the order of the rows has no effect.
struct StepTip {
    // Compared whole and by exact spelling, so "tuto_farm_4" and "tuto_farm_4_3" are separate
    // tips, and "tuto_rabit_1" has to be spelled just so by whoever asks for it.
    std::string_view step;
    // Korean, English and Japanese, in that order in each row. Line breaks are set by hand for
    // each language, and no keyword runs across one: "[same grade]" and "[and level]" are marked
    // separately for that reason.
    TrText text;
};

// The banner holds three or four short lines. Words in [brackets] stand out.
// clang-format off
constexpr StepTip kTips[]{
    {"tuto_start_1",
     {"[미로웬]에 오신 걸 환영해요!\n저는 부엉 박사예요. 함께 동물을\n키우며 마을을 가꿔 봐요.",
      "Welcome to [Mirrowen]!\nI'm Professor Hoot. Let's raise\nsome animals and grow your town!",
      "[ミロウェン]へようこそ！\nわたしはホー博士。いっしょに\n動物を育てて、村を大きくしましょう。"}},
    {"tuto_shop_1",
     {"[상점]에는 새 동물과 아이템이 있어요.\n먼저 새 친구를 입양해 볼까요?",
      "The [shop] has new animals\nand items. Let's start by\nadopting a new friend!",
      "[ショップ]には動物やアイテムがあります。\nまずは新しい友だちを迎えましょう！"}},
    {"tuto_shop_2",
     {"[무료 쿠폰]을 한 장 드릴게요.\n버튼을 눌러 누가 오는지 볼까요?",
      "Here's a [free coupon] for you.\nPress the button and see\nwho comes!",
      "[無料クーポン]をプレゼント！\nボタンを押してみましょう。\nだれが来るかな？"}},
    {"tuto_shop_3",
     {"귀여운 [고양이]를 입양했어요!\n이제 우리에 넣어 줄까요?",
      "A [cat]! What a little darling.\nNow it needs a cage to live in.",
      "かわいい[ネコ]が来てくれました！\nさっそくケージに入れてあげましょう。"}},
    {"tuto_amgr_1",
     {"[메뉴]를 열고 [동물]을 누르면\n내 동물들을 관리할 수 있어요.",
      "Open the [Menu] and choose\n[Animals] to see all your friends.",
      "[メニュー]を開いて[動物]を選ぶと、\nみんなの様子が見られます。"}},
    {"tuto_amgr_3",
     {"동물은 [집, 흙, 숲, 바다] 중\n자기 서식지에서만 살아요.\n고양이를 골라 [넣기]를 눌러요.",
      "Each animal has its own habitat:\n[House, Earth, Forest] or [Sea].\nPick the cat and press [Put in].",
      "動物は[家・土・森・海]のうち、\n自分に合う場所でだけ暮らせます。\nネコを選んで[入れる]を押しましょう。"}},
    {"tuto_amgr_5",
     {"고양이가 [집 우리]에 들어갔어요!\n다음은 토끼 차례예요.",
      "The cat is snug in the [house cage]!\nNow, what about the rabbit?",
      "ネコが[家のケージ]に入りました！\n次はウサギの番ですね。"}},
    {"tuto_amgr_6",
     {"이런, 토끼가 살 [숲속 우리]가\n아직 없네요. 하나 지어 줄까요?",
      "Oh dear, rabbits need a\n[forest cage], and we have none.\nLet's build one!",
      "おや、ウサギが暮らす[森のケージ]が\nまだありません。建ててあげましょう！"}},
    {"tuto_build_1",
     {"[빈터]를 누르고, 화살표로\n[숲속 우리]를 골라 구매하세요.",
      "Tap the [empty plot], find the\n[forest cage] with the arrow,\nand buy it.",
      "[空き地]をタップし、矢印で\n[森のケージ]を選んで購入しましょう。"}},
    {"tuto_rabit_1",
     {"멋진 우리가 생겼어요!\n이제 [토끼]를 넣어 주세요.",
      "What a lovely place!\nNow let's move the [rabbit] in.",
      "すてきなケージができました！\n[ウサギ]を入れてあげましょう。"}},
    {"tuto_feed_1",
     {"동물은 [사료]를 먹고 자라요.\n[사료공장]에서 만들어 봐요.",
      "Animals need [feed] to grow.\nLet's make some at the [feed mill].",
      "動物は[飼料]を食べて育ちます。\n[飼料工場]で作ってみましょう。"}},
    {"tuto_feed_2",
     {"사료를 만들려면 [골드]가 들어요.\n누를 때마다 더 많이 주문돼요.",
      "Making feed costs a little [gold].\nEach press orders another batch.",
      "飼料を作るには[ゴールド]が必要です。\n押すたびに追加で注文できますよ。"}},
    {"tuto_feed_4",
     {"벌써 사료가 나왔어요!\n[말풍선]을 눌러 수확하세요.",
      "The first feed is ready!\nTap the [bubble] to harvest it.",
      "もう飼料ができました！\n[ふきだし]をタップして受け取りましょう。"}},
    {"tuto_care_1",
     {"사료는 나올 때마다 수확할 수 있어요.\n이제 동물들을 [돌보러] 가 볼까요?",
      "Come back for more feed\nwhenever it's ready. Now let's\ngo and [care] for your animals!",
      "飼料はできるたびに受け取れます。\n次は動物の[お世話]に行きましょう！"}},
    {"tuto_farm_1",
     {"여기서 동물을 돌봐요. 동물은\n시간이 지나면 [골드]를 모으고,\n원하는 걸 해 주면 더 준답니다.",
      "Here you care for your animals.\nThey make [gold] over time, and\nmore when they get what they want.",
      "ここで動物のお世話をします。\n動物は少しずつ[ゴールド]をためて、\nお願いをかなえるとお礼もくれます。"}},
    {"tuto_farm_2",
     {"강아지가 골드를 모아 뒀네요!\n[강아지를 터치]해서 받으세요.",
      "The puppy has saved up some gold.\n[Tap the puppy] to collect it!",
      "子イヌがゴールドをためています。\n[子イヌをタップ]して受け取りましょう！"}},
    {"tuto_farm_3",
     {"앗, 강아지가 아파요!\n화살표로 [약]을 고른 다음\n강아지에게 [끌어다] 주세요.",
      "Oh no, the puppy feels ill!\nSwitch to the [medicine], then\n[drag] it onto the puppy.",
      "たいへん、子イヌが病気です！\n矢印で[くすり]に切りかえて、\n子イヌまで[ドラッグ]しましょう。"}},
    {"tuto_farm_4",
     {"고양이가 배고픈가 봐요.\n고양이를 터치하고, [레벨 5]가 될\n때까지 [먹이] 버튼을 눌러 주세요.",
      "Someone's hungry! Tap the cat,\nthen keep tapping [Feed]\nuntil it reaches [level 5].",
      "ネコはおなかがぺこぺこ。\nネコをタップして、[レベル5]になるまで\n[エサ]ボタンを何度も押しましょう。"}},
    {"tuto_farm_4_3",
     {"더 빠른 방법도 있어요!\n[먹이 상자]를 고양이에게 끌어다\n주면 단번에 [레벨 10]이 돼요.",
      "Here's a quicker way: drag the\n[feed box] onto the cat to reach\n[level 10] in one go!",
      "もっと早い方法もあります。\n[エサ箱]をネコまでドラッグすると、\n一気に[レベル10]になりますよ！"}},
    {"tuto_farm_5",
     {"[등급과 레벨이 같은] 두 동물을\n합치면 [진화]할 수 있어요.\n강아지와 함께 해 봐요!",
      "Two animals of the [same grade]\n[and level] can merge and [evolve].\nLet's try it with the puppy!",
      "[等級とレベルが同じ]2匹を合わせると\n[進化]できます。\n子イヌといっしょに試しましょう！"}},
    {"tuto_farm_6",
     {"[진화] 버튼을 눌러 보세요.\n재료가 된 동물은 사라지니\n앞으로는 신중하게 골라 주세요.",
      "Now press [Evolve]! The animal\nused as material won't come back,\nso always choose with care.",
      "[進化]ボタンを押しましょう。\n材料にした動物はいなくなるので、\nよく考えて選んでくださいね。"}},
    {"tuto_farm_7",
     {"[진화 성공!] 어엿한 어른이 됐어요.\n이제 공원으로 산책하러 가요.",
      "[It evolved!] All grown up.\nHow about a walk in the park?",
      "[進化成功！] りっぱな大人になりました。\n次は公園へ散歩に行きましょう。"}},
    {"tuto_park_1",
     {"산책하기 딱 좋은 날씨네요!\n[공원 산책로]를 터치하세요.",
      "What a fine day for a stroll!\nTap the [park].",
      "いい散歩びよりですね！\n[公園の散歩道]をタップしましょう。"}},
    {"tuto_park_2",
     {"산책하면 [골드, 사료, 루비]나\n[마을 경험치]를 얻어요.\n고양이를 골라 산책을 보내요!",
      "Walks bring [gold, feed, rubies]\nor [town experience].\nPick the cat and press [Start]!",
      "散歩では[ゴールド・飼料・ルビー]や\n[村の経験値]が手に入ります。\nネコを選んでスタート！"}},
    {"tuto_park_4",
     {"산책이 끝났어요!\n[고양이를 터치]해서 보상을 받고\n[확인]을 눌러 주세요.",
      "Back already! [Tap the cat] to see\nwhat it found, then press [OK].",
      "散歩から帰ってきました！\n[ネコをタップ]してごほうびを受け取り、\n[OK]を押しましょう。"}},
    {"tuto_park_6",
     {"[대회장]이 문을 열었어요!\n마을 레벨이 오를수록\n새 건물이 생긴답니다.",
      "The [contest hall] has opened!\nNew buildings appear as\nyour town levels up.",
      "[大会の会場]がオープンしました！\n村のレベルが上がると、\n新しい建物がふえていきます。"}},
    {"tuto_contest_1",
     {"이제 실력을 뽐낼 시간이에요!\n[대회장]을 터치하세요.",
      "Time to show what your cat\ncan do! Tap the [contest hall].",
      "いよいよ腕だめしです！\n[大会の会場]をタップしましょう。"}},
    {"tuto_contest_2",
     {"[레벨 11] 이상의 어른 동물만\n나갈 수 있어요. 고양이를 골라\n[출전]시키고 [시작]을 눌러요!",
      "Only grown-ups of [level 11]\nand above may enter. Pick the cat,\npress [Apply], then [Start]!",
      "出られるのは[レベル11]以上の大人だけ。\nネコを選んで[出場]させたら、\n[スタート]を押しましょう！"}},
    {"tuto_townup_2",
     {"새 [빈터]가 생겼어요!\n마지막으로 [바다 우리]를 지으면\n수업은 끝이에요.",
      "A new [empty plot] is yours!\nBuy a [sea cage] for it, and\nour lesson is done.",
      "新しい[空き地]が手に入りました！\n最後に[海のケージ]を建てたら、\nレッスンはおしまいです。"}},
    {"tuto_townup_7",
     {"정말 잘했어요! 수업은 여기까지.\n이제 [나만의 동물]들을\n마음껏 키워 보세요!",
      "Hoo-ray, you've learned it all!\nThe town is yours now. Have fun\nraising [your very own animals]!",
      "よくできました！ これで卒業です。\nこれからは[あなただけの動物]を\nたくさん育ててくださいね！"}},
};
// clang-format on

std::string withKeywordsColored(std::string text)
{
    // Works from left to right on the one string. Searching by bytes is enough for Korean and
    // Japanese too, since in UTF-8 the byte of an ASCII bracket never occurs inside a longer
    // character. A text without brackets comes back unchanged.
    for (auto open = text.find('['); open != std::string::npos; open = text.find('[', open)) {
        // Counts both brackets: in "A [cat]!" they stand at 2 and 6, so the length is 5. The sum
        // relies on a "]" following each "[", so a new row must keep them in pairs.
        const auto length = text.find(']', open) - open + 1;
        // The keyword begins one past the bracket and is two shorter than the whole, so "[cat]" at
        // 2 gives substr(3, 3). The next search starts again at the same place, where the markup
        // now stands, so that markup must not itself hold a "[".
        text.replace(open, length, inColor(kKeywordColor, text.substr(open + 1, length - 2)));
    }
    return text;
}

} // namespace

std::optional<std::string> tutorialTip(std::string_view step)
{
    const auto* tip = std::ranges::find(kTips, step, &StepTip::step);
    // With no match the pointer is one past the last row and must not be read, so this test comes
    // before the text is taken.
    if (tip == std::end(kTips))
        return std::nullopt;
    return withKeywordsColored(tip->text.str());
}

} // namespace mirrowen

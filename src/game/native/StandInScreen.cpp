/*
 * Builds a dimmed cover from the table row that the cover's kind selects, and leads the corner,
 * the button and the back key to one close(). A video starts with a progress bar and gets its
 * button only when endVideo() is called from outside: a full bar does not end it. The panel has to
 * be built before either, since it sets the place that both the bar and the button use.
 */
#include "game/native/StandInScreen.h"

#include "engine/Engine.h"
#include "engine/text/TextField.h"
#include "game/main/Assets.h"
#include "game/main/Tr.h"
#include "game/native/PlaceholderAd.h"
#include "game/objects/BarObj.h"
#include "game/objects/Controls.h"
#include "game/objects/PopupFrame.h"
#include "game/objects/TextStyles.h"

namespace mirrowen {

namespace {

constexpr double kVeilOpacity = 0.75;
constexpr double kOpeningScale = 0.85;

// From the middle of the screen. The message and the button are measured up from the panel's lower edge.
constexpr Rect kAdPanel{-222, -250, 444, 510};
constexpr Rect kNoticePanel{-210, -120, 420, 240};
constexpr double kAdY = -66;
constexpr Size kMessage{372, 84};
constexpr double kMessageRise = 144;
constexpr double kOkRise = 62;
constexpr double kBarHeight = 30;

// What one kind of cover shows. `ad` also decides the panel: a row without one gets the smaller
// notice panel and no drawing.
struct Look {
    std::string_view name;
    std::optional<PlaceholderAd::Show> ad;
    TrText title;
    TrText message;
};

constexpr TrText kShareTitle{"공유", "Share", "シェア"};

// In the order of StandInCover::Kind.
constexpr Look kLooks[] = {
    {"interstitialAd",
     PlaceholderAd::Show::Poster,
     {"광고", "Ad break", "広告"},
     {"광고가 나올 자리예요.\n연결된 광고 서비스는 없어요.", "An ad would be shown here.\nNo ad network is connected.",
      "ここに広告が表示されます。\n広告サービスには接続していません。"}},
    {"videoAd",
     PlaceholderAd::Show::Parade,
     {"동영상 광고", "Video ad", "動画広告"},
     {"끝까지 보면 보상을 받아요.\n지금 닫으면 받을 수 없어요.",
      "Watch to the end for your reward.\nClosing early earns nothing.",
      "最後まで見ると報酬がもらえます。\n途中で閉じるともらえません。"}},
    {"offerwall",
     PlaceholderAd::Show::EmptyBoard,
     {"무료 충전소", "Free offers", "無料オファー"},
     {"지금은 참여할 수 있는 이벤트가 없어요.\n연결된 광고 서비스는 없어요.",
      "There are no offers.\nNo ad network is connected.",
      "参加できるオファーはありません。\n広告サービスには接続していません。"}},
    {"shareNotice",
     std::nullopt,
     kShareTitle,
     {"사진을 열고, 글을 클립보드에 복사했어요.\n원하는 곳에 붙여 넣으세요!",
      "Your picture is open and its text\nis copied. Paste it anywhere!",
      "写真を開き、文章をコピーしました。\n好きな場所に貼り付けてね！"}},
    {"shareNotice",
     std::nullopt,
     kShareTitle,
     {"글을 클립보드에 복사했어요.\n원하는 곳에 붙여 넣으세요!", "The text is on your clipboard.\nPaste it anywhere!",
      "文章をコピーしました。\n好きな場所に貼り付けてね！"}},
};

constexpr TrText kVideoEnded{"끝까지 봐 주셔서 고마워요!", "Thank you for watching!", "最後まで見てくれてありがとう！"};

} // namespace

StandInScreen::StandInScreen(const StandInCover& cover, std::function<void()> closed) : closed_(std::move(closed))
{
    const Look& look = kLooks[static_cast<std::size_t>(cover.kind)];
    setName(std::string(look.name));
    add<Quad>(kStageWidth, kStageHeight, kBlack, kVeilOpacity);
    box_ = place({kStageCentre.x, kStageCentre.y});
    // A title given by the cover replaces the table's; the message comes from the table in either
    // case.
    addPanel(look.ad ? kAdPanel : kNoticePanel, cover.title.empty() ? look.title.str() : cover.title,
             look.message.str());
    if (look.ad)
        box_->place<PlaceholderAd>({0, kAdY}, *look.ad);
    if (cover.kind == StandInCover::Kind::Video)
        addProgress(cover.seconds);
    else
        addOk(Assets::getPopup1().frame("okBtn0000"));
    growIn(*box_, kOpeningScale);

    engine().inputArrived.connect(*this, [this](const InputEvent& event) {
        if (const auto* key = std::get_if<input::Key>(&event); key && key->code == input::Key::Back) {
            // Consumed before close() activates the engine again, so the press is used up by the
            // time the game runs.
            engine().consumeInput();
            close();
        }
    });
}

void StandInScreen::addPanel(const Rect& area, std::string_view title, std::string_view message)
{
    Button& corner = box_->add<PopupFrame>(area, title).closeButton();
    corner.setName("standInClose");
    corner.onTriggered(*this, [this] { close(); });
    // The ad panel's lower edge is at -250 + 510 = 260, which puts the message at 116 and the
    // button at 198; the notice's edge at 120 gives -24 and 58.
    message_ = box_->place<TextField>({0, area.bottom() - kMessageRise, Anchor::Centre}, kMessage.width,
                                      kMessage.height, message, boldText(20));
    // Kept in a field because a video's button is added long after its panel.
    okPlace_ = {0, area.bottom() - kOkRise};
}

void StandInScreen::addProgress(double seconds)
{
    // Raised by half its height, to 198 - 15 = 183, so that its middle lies where the button will
    // come.
    auto& bar = box_->place<BarObj>({0, okPlace_.y - kBarHeight / 2}, BarObj::SIZE_M);
    const auto fill = [&bar](double fraction) { bar.setBar(fraction, BarObj::Move::Instant); };
    fill(0);
    // Linear, so that the bar tells the time truly: 5 seconds into a video of 20 it stands at
    // 0.25.
    bar.tween(seconds)
        .value(
            "played", [] { return 0.0; }, fill, 1)
        .ease(Ease::Linear);
    progress_ = bar;
}

void StandInScreen::addOk(const Frame& face)
{
    addButton(*box_, "standInOk", face, okPlace_).onTriggered(*this, [this] { close(); });
}

void StandInScreen::endVideo()
{
    // Only addProgress() sets the bar, so a call on a cover that is no video changes nothing.
    if (!progress_)
        return;
    progress_->removeFromParent();
    // The first message warns against closing early, which no longer applies.
    message_->setText(kVideoEnded.str());
    addOk(langFrame(Assets::getPlain(), "adCollect"));
}

void StandInScreen::close()
{
    releaseOwned();
    removeFromParent();
    engine().activate();
    // Called last, when the cover is off the stage and the engine is active: from here on
    // StandInLayer::open() no longer refuses a new cover. An empty handler is allowed.
    if (closed_)
        closed_();
}

} // namespace mirrowen

/*
 * Shows queued announcements one at a time: showNext() slides the toast in, a timer calls hide(),
 * and a second timer calls showNext() again until waiting_ is empty. Visibility is the busy flag,
 * and nextStep_ holds whichever of the two timers is pending.
 */
#include "game/ui/TopRewardPop.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/gameManager/QuestData.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Tr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/TextStyles.h"

namespace mirrowen {

namespace {

constexpr double kRestY = -140;
constexpr double kShownY = -10;
constexpr double kSlideTime = 0.3;
constexpr double kStayTime = 2.5;

constexpr Rect kTextBox{-122, 46, 310, 60};
constexpr Color kTextColor = 0x603a37;

constexpr TrText kAnnouncement{"<font color='{}'>{}</font> 퀘스트 달성!\n보상을 확인해보세요~",
                               "<font color='{}'>{}</font> Achieve Quest!\nCheck your rewards ~",
                               "<font color='{}'>{}</font> クエスト達成！\n補償を確認してください〜"};

} // namespace

void TopRewardPop::buildContents()
{
    setY(kRestY);
    place<Image>({0, 0, Anchor::Top}, Assets::getCommon().frame("toastPopBg0000"));
    TextStyle style = withMarkup(boldText(16, kTextColor));
    style.wrap = false; // a long name shrinks, and the announcement keeps its two lines
    text_ = place<TextField>({kTextBox.x, kTextBox.y}, kTextBox.width, kTextBox.height, "", style);
    text_->setName("questToastText");
}

void TopRewardPop::init(const QuestPtr& quest)
{
    waiting_.push_back(quest);
    // While the toast is up or still sliding out, the quest only joins the queue, and the timer in
    // hide() fetches it.
    if (!visible())
        showNext();
}

void TopRewardPop::showNext()
{
    if (waiting_.empty())
        return;
    ensureBuilt();
    text_->setText(kAnnouncement.format(Const::COLOR_RUBY, waiting_.front()->questName()));
    waiting_.pop_front();

    setVisible(true);
    tween(kSlideTime).y(kShownY).ease(Ease::BackOut);
    // Counted from the start of the slide, so the toast rests for 2.5 - 0.3 = 2.2 seconds.
    nextStep_ = after(kStayTime, [this] { hide(); });
    playSound(Sounds::SOUND_FEVER);
}

void TopRewardPop::closeAll()
{
    // Emptied first, so that the showNext() after the slide finds nothing.
    waiting_.clear();
    if (visible())
        hide();
}

void TopRewardPop::hide()
{
    tween(kSlideTime).y(kRestY).ease(Ease::BackIn);
    // When closed early, the stay timer is still pending and would call hide() a second time.
    nextStep_.cancel();
    nextStep_ = after(kSlideTime, [this] {
        setVisible(false);
        showNext();
    });
}

} // namespace mirrowen

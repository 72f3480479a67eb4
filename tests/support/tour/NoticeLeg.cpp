#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/ui/PopImgNotice.h"
#include "game/ui/PopMsg.h"
#include "support/Tour.h"

#include <stdexcept>

namespace mirrowen::test {
namespace {

// It is the server that starts these, so the leg does it in the server's place.
const Tour::Leg kLeg("notices", [](Tour& tour, Driver& game) {
    PopMsg::getInstance().init("ret_park_msg", RewardSummary{.gold = 2400, .exp = 35, .a2 = 1});
    game.wait(0.5);
    tour.look("PopMsg");
    game.click("messageOk");

    if (!game.storage.write("com.qav.notice.tour.png", Assets::create(Picture::Logo).resized(330, 550).encodePng()))
        throw std::runtime_error("the notice's picture could not be laid down");
    game.game().getCustomPopup<PopImgNotice>().initData("tour.png", "");
    game.game().showCustomPopup(Const::POPUP_IMG_NOTI);
    tour.look("PopImgNotice");
    game.click("noticeClose");
});

} // namespace
} // namespace mirrowen::test

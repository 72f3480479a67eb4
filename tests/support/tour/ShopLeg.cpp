#include "game/ui/PopAttend.h"
#include "support/Tour.h"
#include "support/TownPlay.h"

namespace mirrowen::test {
namespace {

const Tour::Leg kShops("shops", [](Tour& tour, Driver& game) {
    game.click("shopButton");
    tour.look("PopShop");
    game.click("shopItemTab");
    tour.look("PopShop-items");
    game.click("shopFeedTab");
    tour.look("PopShop-feed");
    game.click("shopGoldTab");
    tour.look("PopShop-gold");
    game.click("closeButton");

    game.click("heartButton");
    tour.look("PopHeartShop");
    game.click("closeButton");
});

const Tour::Leg kKeepsakes("keepsakes", [](Tour& tour, Driver& game) {
    openMenuEntry(game, "collectionButton");
    tour.look("PopCollect");
    game.click("kindButton");
    tour.look("PopCollect-kinds");
    game.click("closeButton");

    game.click("cameraButton");
    tour.look("PopShare");
    game.click("closeButton");
});

// The board shows once in a run, and the driver has closed it: the leg opens it in the server's place.
const Tour::Leg kAttendance("attendance", [](Tour& tour, Driver& game) {
    game.game().getCustomPopup<PopAttend>().init(3, 15, false);
    tour.look("PopAttend");
    game.click("closeButton");
});

} // namespace
} // namespace mirrowen::test

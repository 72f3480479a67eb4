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

} // namespace
} // namespace mirrowen::test

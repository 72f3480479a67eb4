/*
 * Builds the stall, the purse and one shelf of tiles, and enters or leaves the game's stack of
 * custom popups as it opens and closes. While the shop is open a frame listener copies the balance
 * from DataMgr into the purse. Buying checks the offer, the room and the price here first, and
 * only then asks the server for the draw.
 */
#include "game/ui/PopHeartShop.h"

#include "engine/display/Image.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/NumObj.h"
#include "game/ui/PopMsg.h"
#include "game/ui/shop/PopHeartShopObj.h"
#include "game/util/ScrollSprite.h"

namespace mirrowen {

namespace {

constexpr Point kHelpCentre{440, 104};
constexpr Point kPurseCentre{240, 762};
constexpr Point kCountOnPurse{222, 30};

} // namespace

void PopHeartShop::buildContents()
{
    const Atlas& atlas = Assets::getPopup1();
    shop::addStall(*this);
    shop::addBackButton(*this).onTriggered(*this, [this] {
        playSound(Sounds::SOUND_CLICK);
        hide();
    });
    addClickButton(*this, "helpButton", atlas.frame("qBtn0000"), kHelpCentre).onTriggered(*this, [this] {
        game_.showCustomPopup(Const::POPUP_HELP, std::string("fri"));
    });

    // The town's own heart counter is hidden while the shop is open.
    auto& purse = place<Image>({kPurseCentre.x, kPurseCentre.y, Anchor::Centre}, atlas.frame("heartPurse0000"));
    hearts_ = purse.place<NumObj>({kCountOnPurse.x, kCountOnPurse.y, Anchor::Centre}, 2, NumObj::PWM, NumObj::CENTER);
    hearts_->setName("heartsHeld");

    ScrollSprite& shelves = shop::addShelves(*this);
    for (int index = 0; index < ItemMgr::kRowsPerTab; ++index)
        shelves.addItem<PopHeartShopObj>(*this, index).setPosition(shop::tilePlace(index));
    shelves.update();
}

void PopHeartShop::init()
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    playSound(Sounds::SOUND_POP_OPEN);
    showHearts();
    // init may run while the shop is already open. Only a hidden shop attaches the listener, so
    // this test has to come before setVisible(true), and a second call adds no second listener.
    if (!visible())
        onFrame(*this, [this] { showHearts(); });
    setVisible(true);
}

void PopHeartShop::hide()
{
    if (!visible())
        return;
    // Undoes the onFrame of init, which would otherwise go on refreshing a hidden purse.
    enterFrame.disconnect(*this);
    game_.popCustomPop(*this, true);
    setVisible(false);
}

void PopHeartShop::showHearts()
{
    hearts_->setNum(DataMgr::getInstance().heart());
}

void PopHeartShop::buyItem(int index)
{
    const ShopData* offer = ItemMgr::getInstance().getShopData(Const::SHOP_HEART, index);
    // An index without an offer, or too little room for what it draws, ends the purchase before
    // the price is looked at.
    if (!offer || !shop::checkRoom(PopHeartShopObj::drawnBy(index), offer->value))
        return;
    // A balance equal to the price is enough: at a price of 10, 10 hearts go through and 9 bring
    // up the message. Nothing is deducted here.
    if (offer->price > DataMgr::getInstance().heart())
        PopMsg::getInstance().init("not_enough_heart");
    else
        ConnectMgr::getInstance().drawItem(Const::SHOP_HEART, index);
}

} // namespace mirrowen

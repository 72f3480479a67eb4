/*
 * Fills one set of tiles with the offers of whichever tab is in front, and turns a chosen offer
 * into a request to the server. Choosing a tab stores its key and reloads every tile; a frame
 * handler, connected only while the shop is open, lets the tiles refresh their timers. A purchase
 * can first go through a question, then a check for room if it is a draw, then a check of means.
 * The free marks are set separately and may build the shop before it first opens.
 */
#include "game/ui/PopShop.h"

#include "engine/display/Image.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Controls.h"
#include "game/ui/PopMsg.h"
#include "game/ui/shop/PopShopObj.h"
#include "game/ui/shop/ShopFront.h"
#include "game/util/ScrollSprite.h"
#include "game/views/Views.h"

namespace mirrowen {

namespace {

// One timer pass in 60 frames, which is a second at 60 frames per second.
constexpr int kFramesPerTimerPass = 60;

constexpr Point kTnkCentre{375, 104};
constexpr Point kNasCentre{441, 104};
constexpr Point kFirstTabCentre{66, 761};
constexpr double kTabPitch = 116;
constexpr Point kMarkOnTab{88, 10};

struct Tab {
    std::string_view key;
    std::string_view name;
    std::string_view frames; // in front, then behind
};

constexpr std::array<Tab, 4> kTabs{{
    {Const::SHOP_ANIMAL, "shopAnimalTab", "animalTabBtn"},
    {Const::SHOP_ITEM, "shopItemTab", "itemTabBtn"},
    {Const::SHOP_FEED, "shopFeedTab", "feedTabBtn"},
    {Const::SHOP_GOLD, "shopGoldTab", "goldTabBtn"},
}};

Node& addFreeMark(Button& tab)
{
    auto& mark =
        tab.place<Image>({kMarkOnTab.x, kMarkOnTab.y, Anchor::Centre}, Assets::getPopup1().frame("freeMark0000"));
    mark.setName(tab.name() + "Mark");
    mark.setVisible(false);
    return mark;
}

} // namespace

PopShop::PopShop(Game& game) : Popup(game)
{
    views().popShop = *this;
}

void PopShop::buildContents()
{
    shop::addStall(*this);
    shop::addBackButton(*this).onTriggered(*this, [this] {
        OfferwallMgr::getInstance().chkUpRuby();
        playSound(Sounds::SOUND_CLICK);
        hide();
    });
    addOfferwallButtons();
    addTabs();

    ScrollSprite& shelves = shop::addShelves(*this);
    // The tiles are made once and keep their index; a change of tab only loads them with another
    // key.
    for (int index = 0; index < ItemMgr::kRowsPerTab; ++index)
        vObj_.emplace_back(shelves.addItem<PopShopObj>(*this, index))->setPosition(shop::tilePlace(index));
    shelves.update();
}

void PopShop::addOfferwallButtons()
{
    const Atlas& atlas = Assets::getPopup1();
    addButton(*this, "tnkButton", atlas.frame("freeBtn0000"), kTnkCentre).onTriggered(*this, [] {
        OfferwallMgr::getInstance().showTNK();
    });
    addButton(*this, "nasButton", atlas.frame("freeBtn0001"), kNasCentre).onTriggered(*this, [] {
        OfferwallMgr::getInstance().openNas(SaveMgr::getInstance().getCustno().value_or(""));
    });
}

void PopShop::addTabs()
{
    Point centre = kFirstTabCentre;
    for (const Tab& tab : kTabs) {
        Button& button = addClickButton(*this, std::string(tab.name), Assets::getPopup1().frame(tab.frames, 1), centre);
        button.onTriggered(*this, [this, key = tab.key] {
            if (key != shopType_)
                setData(key);
        });
        tabButtons_.emplace_back(button);
        centre.x += kTabPitch;
    }
    // These positions follow kTabs, where animals come first and items second; reordering the
    // table would move the marks to other tabs.
    animalFreeMark_ = addFreeMark(*tabButtons_[0]);
    itemFreeMark_ = addFreeMark(*tabButtons_[1]);
}

void PopShop::init(std::string_view key)
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    setData(key); // also on the tab shown last: a coupon may have gone since
    actT_ = 0;
    // The handler is connected only when the shop comes from hidden, so moving an open shop to
    // another tab does not connect it twice. This has to be tested before setVisible below.
    if (!visible())
        onFrame(*this, [this] { countFrame(); });
    setVisible(true);
}

void PopShop::hide()
{
    if (!visible())
        return;
    enterFrame.disconnect(*this);
    game_.popCustomPop(*this, true);
    setVisible(false);
}

void PopShop::setData(std::string_view key)
{
    shopType_ = key;
    // The comparison serves as the frame number: false gives 0, the tab in front, and true gives
    // 1, a tab behind.
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        tabButtons_[i]->setFrame(Assets::getPopup1().frame(kTabs[i].frames, kTabs[i].key != key));
    updateBtn();
}

void PopShop::updateBtn()
{
    // updateFreeMark can build the tiles before any tab was chosen, and then there is no key to
    // load them with.
    if (shopType_.empty())
        return;
    for (const auto& row : vObj_)
        row->init(shopType_);
}

void PopShop::countFrame()
{
    if (++actT_ % kFramesPerTimerPass != 0)
        return;
    for (const auto& row : vObj_)
        row->updateTimer();
}

void PopShop::updateFreeMark()
{
    ensureBuilt(); // the marks keep this answer until the next call, also through the first opening
    const DataMgr& data = DataMgr::getInstance();
    const FreeMgr& free = FreeMgr::getInstance();
    animalFreeMark_->setVisible(data.free_a_g1 > 0 || data.free_a_g2 > 0 || data.free_a_r1 > 0 ||
                                free.isAnmaiFreeDraw());
    itemFreeMark_->setVisible(data.free_i_g1 > 0 || data.free_i_g2 > 0 || data.free_i_r1 > 0 || free.isItemFreeDraw());
}

void PopShop::buyItem(std::string_view key, int index, bool confirm)
{
    const ShopData* offer = ItemMgr::getInstance().getShopData(key, index);
    if (!offer)
        return;
    if (confirm) {
        PopMsg::getInstance().init("buy_shop_item", key, index);
        return;
    }

    const bool isDraw = key == Const::SHOP_ANIMAL || key == Const::SHOP_ITEM;
    // Feed and gold also come out as Items here, but the value is read only for draws.
    const auto kind = key == Const::SHOP_ANIMAL ? shop::Drawn::Animals : shop::Drawn::Items;
    // Room is tested before means, so a draw without room never reaches the message about money.
    if ((isDraw && !shop::checkRoom(kind, offer->value)) || !checkMeans(*offer))
        return;

    playSound(Sounds::SOUND_BUY);
    if (isDraw)
        ConnectMgr::getInstance().drawItem(key, index);
    else
        ConnectMgr::getInstance().buyShopItem(key, index);
}

// Tells the player if it cannot be paid. Whether a free draw is due is for the server to judge.
bool PopShop::checkMeans(const ShopData& offer)
{
    // An offer priced in time, or one with at least one coupon, passes without a look at the
    // balance.
    if (offer.priceType == Const::PRICE_TIME || shop::couponsFor(offer.code) > 0)
        return true;
    const DataMgr& data = DataMgr::getInstance();
    const bool forGold = offer.priceType == Const::PRICE_GOLD;
    // An exact balance is enough: a price of 50 passes with 50 and fails with 49. Any price type
    // other than gold is measured in rubies here.
    if (offer.price <= (forGold ? data.userGold() : data.userRuby()))
        return true;
    PopMsg::getInstance().init(forGold ? "not_enough_gold_charge" : "not_enough_ruby");
    return false;
}

} // namespace mirrowen

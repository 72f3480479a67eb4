#include "game/objects/OrderObj.h"

#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/manager/SoundMgr.h"

namespace mirrowen {

namespace {

struct Order {
    std::string_view key;
    std::string_view entryFrame;
    std::string_view mainFrame;
};

constexpr auto kOrders = std::to_array<Order>({
    {Const::ORDER_LEVEL_DN, "orderBLevel0000", "orderALevel0000"},
    {Const::ORDER_LEVEL_UP, "orderBLevel0001", "orderALevel0001"},
    {Const::ORDER_GRADE_DN, "orderBGrade0000", "orderAGrade0000"},
    {Const::ORDER_GRADE_UP, "orderBGrade0001", "orderAGrade0001"},
});

constexpr double kEntryPitch = 36;

} // namespace

OrderObj::OrderObj() : dropDown_(add()), main_(add<Button>(Assets::getPopup1().frame(kOrders[0].mainFrame)))
{
    main_.setName("orderButton");
    main_.onTriggered(*this, [this] { toggle(); });

    double top = 0;
    for (const Order& order : kOrders) {
        top += kEntryPitch;
        auto& entry = dropDown_.place<Button>({0, top}, Assets::getPopup1().frame(order.entryFrame));
        entry.setName(std::string(order.key));
        entry.onTriggered(*this, [this, key = order.key] { choose(key); });
    }
    dropDown_.setVisible(false);
    hide();
}

void OrderObj::init(std::string_view order)
{
    if (const auto found = std::ranges::find(kOrders, order, &Order::key); found != kOrders.end())
        main_.setFrame(Assets::getPopup1().frame(found->mainFrame));
    dropDown_.setVisible(false);
    setTouchable(true);
}

void OrderObj::toggle()
{
    playSound(dropDown_.visible() ? Sounds::SOUND_LEFT : Sounds::SOUND_RIGHT);
    dropDown_.setVisible(!dropDown_.visible());
}

void OrderObj::choose(std::string_view order)
{
    init(order);
    orderChosen.emit(order);
    playSound(Sounds::SOUND_EQP);
}

} // namespace mirrowen

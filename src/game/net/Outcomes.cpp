/*
 * Carries the common endings of server actions to the save data and the screen. Each view is asked
 * for through views() at the moment of the call and skipped while there is none, so these
 * functions can run with the message box, the town or the contest popup away. Only the account
 * wipe and the ruby count touch stored state; the rest just refreshes what is on show.
 */
#include "game/net/Outcomes.h"

#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownData.h"
#include "game/net/Reply.h"
#include "game/views/InTownView.h"
#include "game/views/PopContestView.h"
#include "game/views/SoundMgrView.h"
#include "game/views/TownObjView.h"
#include "game/views/Views.h"

namespace mirrowen::net {

void showMessage(std::string_view key, const MsgValue& value)
{
    if (const auto& box = views().popMsg)
        box->init(key, value);
}

void wipeAccount(const Reply&)
{
    SaveMgr::getInstance().resetAllLocal();
    SaveMgr::getInstance().resetCustnoLocal();
    showMessage("err_custno_exit");
}

void reportRubyShortage(const Reply& reply)
{
    showMessage("not_enough_ruby");
    takeRubies(reply);
}

void takeRubies(const Reply& reply)
{
    // The reply holds the new total, not a change. amount() gives 0 for an absent field, so a
    // reply without "ruby" sets the count to 0.
    DataMgr::getInstance().setUserRuby(reply["ruby"].amount(), true);
}

void showCover()
{
    if (const auto& box = views().popMsg)
        box->showLoading();
}

void hideCover()
{
    if (const auto& box = views().popMsg)
        box->hideLoading();
}

void playBuySound()
{
    if (const auto& sound = views().soundMgr)
        sound->playSound("SOUND_BUY");
}

void updateFreeMark()
{
    if (const auto& town = views().inTown)
        town->updateFreeMark();
}

void updateHeart()
{
    if (const auto& town = views().inTown)
        town->updateHeart();
}

void updatePowerup()
{
    if (const auto& popup = views().popContest)
        popup->updatePowerup();
}

void redraw(const TownData& plot)
{
    if (plot.townObj)
        plot.townObj->init();
}

} // namespace mirrowen::net

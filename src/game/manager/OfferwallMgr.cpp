/*
 * Opens the two offerwalls and remembers in chkUpRubyF_ that one was opened, so that chkUpRuby()
 * asks the server for the new count only when it may have changed.
 */
#include "game/manager/OfferwallMgr.h"

#include "game/gameManager/SaveMgr.h"
#include "game/main/Tr.h"
#include "game/native/ContactMgr.h"
#include "game/native/TnkOfferwallBridge.h"
#include "game/net/ConnectMgr.h"

#include <utility>

namespace mirrowen {

namespace {

// These exist in Korean and English only.
constexpr TrText kWallTitle{"무료 루비 얻기", "Get free ruby", "Get free ruby"};
constexpr TrText kReceived{"무료 루비 {}개를 획득하였습니다!", "Received {} free ruby!", "Received {} free ruby!"};

} // namespace

void OfferwallMgr::init()
{
    if (MainConfig::debug)
        return;
    chkUpRubyF_ = false;
    // The pointer doubles as the sign that init() has run; in debug it stays null and showTNK()
    // does nothing.
    tnk_ = &TnkOfferwallBridge::getInstance();
    initNas(false);
}

void OfferwallMgr::showTNK()
{
    if (!tnk_)
        return;
    tnk_->setCustno(SaveMgr::getInstance().getCustno().value_or(""));
    tnk_->showAdList(kWallTitle.str());
    chkUpRubyF_ = true;
}

void OfferwallMgr::openNas(std::string_view custno)
{
    if (!nas_.initialized())
        return;
    nas_.open(custno);
    chkUpRubyF_ = true;
}

void OfferwallMgr::chkUpRuby(bool force)
{
    // The exchange stands first so that a forced check clears the flag too; otherwise the next
    // call would ask again.
    if (std::exchange(chkUpRubyF_, false) || force)
        ConnectMgr::getInstance().getUpRuby();
}

void OfferwallMgr::makeRuby(int count)
{
    // A count of zero or less shows no message.
    if (count > 0)
        showToast(kReceived.format(count));
}

void OfferwallMgr::showToast(std::string_view text)
{
    if (!MainConfig::debug)
        ContactMgr::getInstance().toastMsg(text);
}

} // namespace mirrowen

/*
 * Hands resending and forgetting on to the link, and opens the market and more-games links.
 */
#include "game/net/ConnectMgr.h"

#include "game/main/MainConfig.h"
#include "game/net/Link.h"
#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/Url.h"

namespace mirrowen {

ConnectMgr::ConnectMgr() : link_(std::make_unique<net::Link>()) {}

// Defined here because the header only declares net::Link, and unique_ptr needs the whole type to
// delete it.
ConnectMgr::~ConnectMgr() = default;

bool ConnectMgr::hasUnsentRequest() const
{
    return link_->hasUnsent();
}

void ConnectMgr::resave()
{
    link_->resend();
}

void ConnectMgr::forgetAccount()
{
    link_->forgetAccount();
}

void ConnectMgr::linkMarket() const
{
    device().desktop.openLink("market://details?id=" + percentEncode(MainConfig::APP_ID));
}

void ConnectMgr::linkMoreGames() const
{
    // applyVersion() takes this address from the version reply.
    device().desktop.openLink(moreGamesLink_);
}

} // namespace mirrowen

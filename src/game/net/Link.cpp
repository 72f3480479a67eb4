/*
 * Turns an Action into a form post, sends it and picks the handler for the answer. Both kinds of
 * sending meet in send(HttpRequest, Action); held ones get there through attempt, which stores the
 * request again if the transfer is lost.
 */
#include "game/net/Link.h"

#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/net/Hosts.h"
#include "platform/Device.h"

#include <utility>

namespace mirrowen::net {

namespace {

Fields requestObject(const Action& action)
{
    Fields object = action.keys;
    object.emplace_back("flag", action.flag);
    if (action.envelope != Envelope::Bare)
        object.emplace_back("custno", SaveMgr::getInstance().getCustno().value_or(""));
    if (action.envelope == Envelope::Wallet) {
        object.emplace_back("gold", DataMgr::getInstance().userGold());
        object.emplace_back("feed", DataMgr::getInstance().userFeed());
    }
    return object;
}

// A success without an onSuccess handler falls through to the refusals and then to otherwise. The
// result refers into action, which must outlive it.
const Handler& handlerFor(const Action& action, std::string_view code)
{
    if (code == kSuccess && action.onSuccess)
        return action.onSuccess;
    for (const Refusal& refusal : action.refusals)
        if (refusal.code == code)
            return refusal.handler;
    return action.otherwise;
}

// The HTTP status says nothing: any body that is a reply is the reply.
void dispatch(const Action& action, const std::optional<HttpReply>& answer)
{
    if (const auto reply = answer ? Reply::parse(answer->body) : std::nullopt) {
        if (const Handler& handler = handlerFor(action, reply->code()))
            handler(*reply);
    } else if (action.onLost) {
        action.onLost();
    }
}

} // namespace

HttpRequest formPost(std::string url, const Fields& object)
{
    return {
        .url = std::move(url), .method = HttpRequest::Method::FormPost, .fields = {{"myObject", toJsonText(object)}}};
}

void Link::send(Action action)
{
    // The request is built in its own statement because the action is moved from in the next one.
    HttpRequest request = formPost(hosts().actionUrl(), requestObject(action));
    send(std::move(request), std::move(action));
}

void Link::send(HttpRequest request, Action action)
{
    if (action.cover == Cover::Shown)
        showCover();
    // A request sent at count 0 is dropped if forgetAccount has raised the count to 1, but its
    // cover still comes down.
    auto complete = [this, action = std::move(action), wipesBefore = wipeCount_](const auto& answer) {
        if (action.cover == Cover::Shown)
            hideCover();
        if (wipeCount_ == wipesBefore)
            dispatch(action, answer);
    };
    device().http.send(transfers_, std::move(request), std::move(complete));
}

void Link::sendHeld(const Action& action)
{
    if (heldUrl_.empty() || heldHost_ != hosts().game) {
        heldHost_ = hosts().game;
        heldUrl_ = hosts().actionUrl();
    }
    // Only one request is held: a new one replaces an older one still waiting.
    unsent_.reset();
    attempt({formPost(heldUrl_, requestObject(action)), action});
}

void Link::resend()
{
    // Emptied before the attempt, so hasUnsent is false while the request is under way.
    if (const auto held = std::exchange(unsent_, std::nullopt))
        attempt(*held);
}

void Link::attempt(const Held& held)
{
    Action action = held.action;
    // Keeps the original action, not this altered copy, so repeated failures do not nest handlers.
    action.onLost = [this, held] {
        unsent_ = held;
        showMessage("conn_resave");
    };
    send(held.request, std::move(action));
}

void Link::forgetAccount()
{
    ++wipeCount_;
    unsent_.reset();
}

} // namespace mirrowen::net

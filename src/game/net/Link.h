// Carries actions to the server and each reply to the handlers of its own request, however many overlap.
// An action's cover comes down before its handler runs, so no answer can leave it up; a follow-up raises it again
// within the same frame.
#pragma once

#include "game/net/Action.h"
#include "platform/Http.h"

namespace mirrowen::net {

class Link {
public:
    void send(Action action);

    // For an endpoint or a body of its own. Only the action's cover and handlers are used.
    void send(HttpRequest request, Action action);

    // For progress that the server must receive: after a failed transfer the request is kept, to be sent again.
    void sendHeld(const Action& action);
    bool hasUnsent() const { return unsent_.has_value(); }
    void resend();

    // Replies to everything sent so far are dropped. The transfers run on, so the server still hears of them.
    void forgetAccount();

private:
    struct Held {
        HttpRequest request;
        Action action;
    };

    void attempt(const Held& held);

    Owner transfers_;
    std::optional<Held> unsent_;
    // Drawn once for the game host in use, and reused for every held request sent there. The game sets its hosts
    // once a run, but a game started again in the same process may be on another server.
    std::string heldHost_;
    std::string heldUrl_;
    int wipeCount_ = 0;
};

HttpRequest formPost(std::string url, const Fields& object);

} // namespace mirrowen::net

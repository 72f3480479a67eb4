// The real network with a tap on it: it notes the game's requests, and can make them fail in several ways.
// Replies are handed over in the order of their requests, so that a play never depends on which was quicker.
#pragma once

#include "platform/CurlHttp.h"

#include <deque>
#include <utility>

namespace mirrowen::test {

enum class Net {
    Ok,
    Down,      // the request never arrives
    LoseReply, // the server acts, but its answer is lost
    Garbage,   // the server acts, but its answer is no reply
};

class WatchedHttp : public Http {
public:
    void setNet(Net net) { net_ = net; }

    // The JSON texts posted to the server since the last call.
    std::vector<std::string> takeRequests() { return std::exchange(requests_, {}); }

    Handle send(const Owner& owner, HttpRequest request, Completion completion) override;
    void poll() override;
    std::size_t pendingCount() const override { return exchanges_.size(); }

    std::vector<std::string> urls; // of every request so far

private:
    struct Exchange : Pending {
        using Pending::Pending;

        Completion completion;
        bool answered = false;
        std::optional<HttpReply> reply;
    };

    std::deque<std::shared_ptr<Exchange>> exchanges_;
    CurlHttp real_;
    Net net_ = Net::Ok;
    std::vector<std::string> requests_;
};

} // namespace mirrowen::test

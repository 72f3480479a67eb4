// Records requests and leaves each open until the test answers or fails it. The outcome arrives in the next poll().
#pragma once

#include "platform/Http.h"

#include <deque>
#include <memory>

namespace mirrowen::test {

class FakeHttp : public Http {
public:
    Handle send(const Owner& owner, HttpRequest request, Completion completion) override;
    void poll() override;
    std::size_t pendingCount() const override;

    // Settle the oldest open request. They throw if there is none.
    void answer(std::string body, int status = 200);
    void fail();

    // Settles requests[index], in any order. Nothing stands for an I/O error.
    void settle(std::size_t index, std::optional<HttpReply> reply);

    // Forgets every request, which must all have been settled and delivered, so that a long run keeps its pace.
    void forgetAll();

    // The value of a form field of a request, if it has one.
    static std::optional<std::string> field(const HttpRequest& request, std::string_view name);

    std::deque<HttpRequest> requests; // all that were ever sent

    // If set, it settles each request as it is sent.
    std::function<std::optional<HttpReply>(const HttpRequest&)> responder;

private:
    struct Exchange : Pending {
        using Pending::Pending;

        Completion completion;
        bool settled = false;
        std::optional<HttpReply> reply;
    };

    std::size_t oldestOpen() const;

    std::vector<std::shared_ptr<Exchange>> exchanges_; // one for each request
    std::vector<std::shared_ptr<Exchange>> settled_;
};

} // namespace mirrowen::test

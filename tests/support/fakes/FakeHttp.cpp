/*
 * Keeps an exchange beside each request, at the same index. Settling stores the outcome and queues
 * the exchange, and poll() then calls the completions in the order of settling, not of sending.
 */
#include "support/fakes/FakeHttp.h"

#include <algorithm>

namespace mirrowen::test {

Handle FakeHttp::send(const Owner& owner, HttpRequest request, Completion completion)
{
    const auto exchange = std::make_shared<Exchange>(owner);
    exchange->completion = std::move(completion);
    exchanges_.push_back(exchange);
    requests.push_back(std::move(request));
    // Even with a responder the completion does not run inside send(); it waits for poll().
    if (responder)
        settle(exchanges_.size() - 1, responder(requests.back()));
    return Handle(exchange);
}

void FakeHttp::poll()
{
    // The queue is taken out whole, so a completion may send and settle further requests; those
    // are delivered by the next poll.
    for (const auto& exchange : std::exchange(settled_, {})) {
        // Taken out even for a cancelled request, so that what the callback captured is released.
        const auto completion = std::exchange(exchange->completion, nullptr);
        if (!exchange->active())
            continue;
        exchange->ended = true;
        const auto pinned = exchange->lease.pin();
        completion(exchange->reply);
    }
}

std::size_t FakeHttp::pendingCount() const
{
    return std::ranges::count_if(exchanges_, &Exchange::active);
}

void FakeHttp::answer(std::string body, int status)
{
    settle(oldestOpen(), HttpReply{status, std::move(body)});
}

void FakeHttp::fail()
{
    settle(oldestOpen(), std::nullopt);
}

void FakeHttp::settle(std::size_t index, std::optional<HttpReply> reply)
{
    const auto& exchange = exchanges_.at(index);
    // The flag is set and tested in one go, so each request has one outcome at most. An index out
    // of range throws from at().
    if (std::exchange(exchange->settled, true))
        throw std::logic_error("the request is settled already");
    exchange->reply = std::move(reply);
    settled_.push_back(exchange);
}

void FakeHttp::forgetAll()
{
    // The second test catches requests that were settled and then cancelled, which the pending
    // count leaves out.
    if (pendingCount() > 0 || !settled_.empty())
        throw std::logic_error("a request is still on its way");
    // Both lists are emptied together to keep their indexes matched; the next request has index 0
    // again.
    exchanges_.clear();
    requests.clear();
}

std::optional<std::string> FakeHttp::field(const HttpRequest& request, std::string_view name)
{
    // If a name occurs twice, the first value is answered.
    for (const auto& [key, value] : request.fields)
        if (key == name)
            return value;
    return std::nullopt;
}

std::size_t FakeHttp::oldestOpen() const
{
    // Cancelled requests are passed over as well as settled ones: with the first settled and the
    // second cancelled, the answer is index 2.
    const auto open = std::ranges::find_if(exchanges_, [](const auto& one) { return one->active() && !one->settled; });
    if (open == exchanges_.end())
        throw std::logic_error("no request is waiting for an answer");
    return open - exchanges_.begin();
}

} // namespace mirrowen::test

/*
 * Notes each request, passes it to the real network and queues an exchange for its reply. poll()
 * lets the network work, then delivers from the front of the queue.
 */
#include "support/WatchedHttp.h"

namespace mirrowen::test {

Handle WatchedHttp::send(const Owner& owner, HttpRequest request, Completion completion)
{
    // Noted before the address is replaced below, so a request that is made to fail is still
    // listed under its own.
    urls.push_back(request.url);
    for (const auto& [name, value] : request.fields)
        if (name == "myObject")
            requests_.push_back(value);

    if (net_ == Net::Down)
        request.url = "unreachable://";
    const auto exchange = exchanges_.emplace_back(std::make_shared<Exchange>(owner));
    exchange->completion = std::move(completion);
    // The mode is captured at sending; a later setNet() leaves requests under way as they were.
    // LoseReply marks the exchange answered but leaves its reply empty.
    real_.send(owner, std::move(request), [exchange, net = net_](const auto& reply) {
        exchange->answered = true;
        if (net == Net::Garbage)
            exchange->reply = HttpReply{200, "<html>{\"info\":\xff"};
        else if (net != Net::LoseReply)
            exchange->reply = reply;
    });
    return Handle(exchange);
}

void WatchedHttp::poll()
{
    real_.poll();
    // An unanswered request holds back those behind it: if the second reply comes first, it waits
    // for the first. Cancelled requests are dropped without a call.
    while (!exchanges_.empty() && (exchanges_.front()->answered || !exchanges_.front()->active())) {
        const auto exchange = std::move(exchanges_.front());
        exchanges_.pop_front();
        if (exchange->active()) {
            exchange->ended = true;
            const auto pinned = exchange->lease.pin();
            exchange->completion(exchange->reply);
        }
    }
}

} // namespace mirrowen::test

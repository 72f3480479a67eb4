#include "support/WatchedHttp.h"

namespace mirrowen::test {

Handle WatchedHttp::send(const Owner& owner, HttpRequest request, Completion completion)
{
    urls.push_back(request.url);
    for (const auto& [name, value] : request.fields)
        if (name == "myObject")
            requests_.push_back(value);

    if (net_ == Net::Down)
        request.url = "unreachable://";
    return real_.send(owner, std::move(request), [net = net_, completion = std::move(completion)](const auto& reply) {
        if (net == Net::LoseReply)
            completion(std::nullopt);
        else if (net == Net::Garbage)
            completion(HttpReply{200, "<html>{\"info\":\xff"});
        else
            completion(reply);
    });
}

} // namespace mirrowen::test

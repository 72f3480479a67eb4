// A game server without HTTP, in a folder of its own, with an account well past the tutorial and the cookie of the
// device that owns it. Each input starts from the same store, so that what broke the server once breaks it again.
#pragma once

#include "platform/ManualClock.h"
#include "server/Service.h"
#include "support/TempFolder.h"

#include <memory>

namespace mirrowen::fuzz {

class ServerWorld {
public:
    ServerWorld();

    // Puts the store back as it was after the account was written, and the clock with it.
    void restore();

    server::Service& service() { return *service_; }
    const std::string& custno() const { return custno_; }
    const server::Caller& owner() const { return owner_; }
    ManualClock& clock() { return clock_; }

private:
    void start();

    test::TempFolder folder_;
    test::TempFolder snapshot_;
    ManualClock clock_;
    std::unique_ptr<server::Service> service_;
    std::string custno_;
    server::Caller owner_;
};

} // namespace mirrowen::fuzz

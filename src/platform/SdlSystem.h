// Keeps one of SDL's subsystems running. SDL counts its users, so the window and the mixer may go in either order.
#pragma once

#include <cstdint>

namespace mirrowen {

class SdlSystem {
public:
    explicit SdlSystem(std::uint32_t flag);
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
    ~SdlSystem();

    bool running() const { return running_; }

private:
    std::uint32_t flag_;
    bool running_;
};

} // namespace mirrowen

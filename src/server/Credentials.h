// Turns advertising ids and transfer codes into keyed digests, which are all that the store holds of them,
// and signs the cookie that stands for a device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirrowen::server {

class Credentials {
public:
    static constexpr std::size_t kCodeLength = 8;

    // Both come from the system's secure source and never from the seeded one.
    static std::string newSecret();
    static std::string newTransferCode();

    explicit Credentials(std::string secret) : secret_(std::move(secret)) {}

    std::string deviceOf(std::string_view advertisingId) const;
    std::string cookieFor(std::string_view device) const;

    // Nothing for a cookie that this server did not sign.
    std::optional<std::string> deviceInCookie(std::string_view cookie) const;

    // Capitals and small letters count the same.
    std::string digestOfCode(std::string code) const;

private:
    std::string digest(std::string_view purpose, std::string_view text) const;

    std::string secret_;
};

} // namespace mirrowen::server

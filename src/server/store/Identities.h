// Which device may act for which account, and the transfer codes that move that link. All of it is digests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirrowen::server {

class Database;

class Identities {
public:
    explicit Identities(Database& database) : database_(database) {}

    // The key of this store's digests and cookies, made on first use.
    std::string secret();

    std::optional<int> accountOf(std::string_view device);

    // An account has one device and a device one account: the earlier links of both end.
    void link(std::string_view device, int custno);

    // Replaces the account's earlier code.
    void issueCode(std::string_view digest, int custno, std::int64_t expires);

    // Uses the code up and names its account. Nothing for an unknown or expired one.
    std::optional<int> redeemCode(std::string_view digest, std::int64_t now);

private:
    Database& database_;
};

} // namespace mirrowen::server

/*
 * Keeps in the database one secret, the links from devices to player numbers, and codes that stand
 * for a player until they expire or are redeemed.
 */
#include "server/store/Identities.h"

#include "server/Credentials.h"
#include "server/store/Database.h"

namespace mirrowen::server {

std::string Identities::secret()
{
    // The secret is made on the first call and stored, so later calls return the same one.
    if (auto stored = database_.one<std::string>("SELECT value FROM secret"))
        return *stored;
    std::string secret = Credentials::newSecret();
    database_.run("INSERT INTO secret VALUES (?)", secret);
    return secret;
}

std::optional<int> Identities::accountOf(std::string_view device)
{
    return database_.one<int>("SELECT owner FROM links WHERE device = ?", device);
}

void Identities::link(std::string_view device, int custno)
{
    database_.run("REPLACE INTO links VALUES (?, ?)", device, custno);
}

void Identities::issueCode(std::string_view digest, int custno, std::int64_t expires)
{
    database_.run("REPLACE INTO codes VALUES (?, ?, ?)", digest, custno, expires);
}

std::optional<int> Identities::redeemCode(std::string_view digest, std::int64_t now)
{
    // Finding and deleting are one statement, so a code works only once. One that expires at 100
    // is still good at 99 but not at 100.
    return database_.one<int>("DELETE FROM codes WHERE digest = ? AND expires > ? RETURNING owner", digest, now);
}

} // namespace mirrowen::server

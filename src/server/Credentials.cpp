/*
 * Makes random secrets and transfer codes, and derives digests keyed with secret_. The derived
 * values all go through digest(), which puts a purpose before the text, so the same text gives
 * different results as a device, a cookie or a code. A cookie is a device, a dot and that device's
 * digest, so deviceInCookie() checks one by building it again, with no stored list. Another
 * secret_ would make earlier cookies and digests stop matching.
 */
#include "server/Credentials.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>

namespace mirrowen::server {
namespace {

constexpr std::size_t kSecretBytes = 32;

// No 0, O, 1 or I, which are misread. There are 32, so a random byte picks one without bias.
constexpr std::string_view kCodeSymbols = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
static_assert(256 % kCodeSymbols.size() == 0);

template <std::size_t Count>
std::array<unsigned char, Count> secureBytes()
{
    std::array<unsigned char, Count> bytes{};
    // Going on after a failure could hand out the zeros that the array starts with.
    if (RAND_bytes(bytes.data(), Count) != 1)
        throw std::runtime_error("the system gives no secure random numbers");
    return bytes;
}

std::string toHex(std::span<const unsigned char> bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The high half comes first: 175 gives 175 / 16 = 10, "a", and 175 % 16 = 15, "f".
    for (const unsigned char byte : bytes)
        text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

} // namespace

std::string Credentials::newSecret()
{
    return toHex(secureBytes<kSecretBytes>());
}

std::string Credentials::newTransferCode()
{
    std::string code;
    // A byte of 40 gives 40 % 32 = 8, which picks "A".
    for (const unsigned char byte : secureBytes<kCodeLength>())
        code += kCodeSymbols[byte % kCodeSymbols.size()];
    return code;
}

std::string Credentials::deviceOf(std::string_view advertisingId) const
{
    return digest("device", advertisingId);
}

std::string Credentials::cookieFor(std::string_view device) const
{
    return fmt::format("{}.{}", device, digest("cookie", device));
}

std::optional<std::string> Credentials::deviceInCookie(std::string_view cookie) const
{
    // Without a dot the whole cookie is taken as the device; the rebuilt one is then longer, and
    // the size check refuses it.
    const std::string_view device = cookie.substr(0, cookie.find('.'));
    const std::string genuine = cookieFor(device);
    // Sizes are compared first because CRYPTO_memcmp reads genuine.size() bytes from both. Its
    // running time does not tell where they differ.
    if (cookie.size() != genuine.size() || CRYPTO_memcmp(cookie.data(), genuine.data(), genuine.size()) != 0)
        return std::nullopt;
    return std::string(device);
}

std::string Credentials::digestOfCode(std::string code) const
{
    // Codes use capitals only, so one typed as "ab3" has to give the same digest as "AB3".
    for (char& symbol : code) {
        if (symbol >= 'a' && symbol <= 'z')
            symbol = static_cast<char>(symbol - 'a' + 'A');
    }
    return digest("code", code);
}

std::string Credentials::digest(std::string_view purpose, std::string_view text) const
{
    const std::string message = fmt::format("{}:{}", purpose, text);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> mac{};
    if (!HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(), nullptr))
        throw std::runtime_error("cannot compute a digest");
    return toHex(mac);
}

} // namespace mirrowen::server

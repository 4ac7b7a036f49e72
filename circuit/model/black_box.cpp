/*
 * Turns a black box's password into a digest text and checks typed text against it. `set_password`
 * draws a salt, stretches the password with `pbkdf2_sha256` and stores the result through
 * `format_digest`. `password_matches` takes that text apart with `parse_digest` and repeats the
 * derivation with the stored salt and round count. `is_valid_password_digest` uses the same
 * parser, so a digest it refuses can never match.
 */
#include "circuit/model/black_box.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

namespace circuit {
namespace {

constexpr std::string_view scheme = "pbkdf2-sha256";
// Applies to new digests only; matching uses the count stored in the digest, so changing this
// leaves existing boxes openable.
constexpr int iterations = 20000;
constexpr int salt_bytes = 16;
constexpr int hash_bytes = 32;

QByteArray to_bytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

/// PBKDF2 with HMAC-SHA-256, one block: the digest is exactly one hash long.
QByteArray pbkdf2_sha256(std::string_view password, const QByteArray& salt, int rounds) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, to_bytes(password));
    mac.addData(salt);
    // The block number, a four-byte big-endian 1, which PBKDF2 appends to the salt in the first
    // round only.
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray t = u;
    // Starts at 1 because the first round is already in `u` and `t`.
    for (int i = 1; i < rounds; ++i) {
        // Clears the message but keeps the key, so the password is set only once.
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype k = 0; k < t.size(); ++k) t[k] = static_cast<char>(t[k] ^ u[k]);
    }
    return t;
}

std::string format_digest(int rounds, const QByteArray& salt, const QByteArray& hash) {
    return std::string(scheme) + "$" + std::to_string(rounds) + "$" + salt.toHex().toStdString() + "$" +
           hash.toHex().toStdString();
}

struct Digest {
    int rounds = 0;
    QByteArray salt;
    QByteArray hash;
};

bool is_lower_hex(std::string_view text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

/// Splits a digest into its parts; false for anything `format_digest` would not write.
bool parse_digest(std::string_view text, Digest& out) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('$', start);
        // Empty parts are kept, so a doubled `$` changes the number of parts and fails the count
        // below.
        parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (parts.size() != 4 || parts[0] != scheme) return false;
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), out.rounds);
    // The end check refuses trailing characters, as in "20000x"; the upper bound limits how long a
    // digest read from a file can keep `password_matches` busy.
    if (error != std::errc{} || end != parts[1].data() + parts[1].size() || out.rounds < 1 || out.rounds > 1000000)
        return false;
    // At most 64 bytes of salt, in whole bytes; `set_password` writes 16, which is 32 digits.
    if (parts[2].empty() || parts[2].size() % 2 != 0 || parts[2].size() > 128) return false;
    if (parts[3].size() != 2 * hash_bytes) return false;
    // Must come before the decoding, because `QByteArray::fromHex` skips invalid characters
    // instead of failing.
    if (!is_lower_hex(parts[2]) || !is_lower_hex(parts[3])) return false;
    out.salt = QByteArray::fromHex(to_bytes(parts[2]));
    out.hash = QByteArray::fromHex(to_bytes(parts[3]));
    return true;
}

/// Compares in time that does not depend on where the texts differ.
bool same_bytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // Gathers every differing bit without leaving early.
    for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

void set_password(BlackBox& box, std::string_view password) {
    if (password.empty()) {
        box.password_digest.clear();
        return;
    }
    // Four 32-bit words make up the 16 salt bytes.
    std::array<quint32, salt_bytes / 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    const QByteArray salt(reinterpret_cast<const char*>(words.data()), salt_bytes);
    box.password_digest = format_digest(iterations, salt, pbkdf2_sha256(password, salt, iterations));
}

bool password_matches(const BlackBox& box, std::string_view typed) {
    // An empty digest has no parts to parse, so the unlocked box is settled first.
    if (!box.locked()) return typed.empty();
    Digest digest;
    if (!parse_digest(box.password_digest, digest)) return false;
    return same_bytes(pbkdf2_sha256(typed, digest.salt, digest.rounds), digest.hash);
}

bool is_valid_password_digest(std::string_view digest) {
    Digest parsed;
    // Checks the form only; no password is needed and no hash is computed.
    return digest.empty() || parse_digest(digest, parsed);
}

} // namespace circuit

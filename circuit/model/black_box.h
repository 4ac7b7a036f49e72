#pragma once
#include "circuit/model/geometry_types.h"

#include "common/base/colour.h"

#include <string>
#include <string_view>

namespace circuit {

/// An opaque cover over part of the circuit. A box with a password opens only when it is typed.
/// The password itself is never kept: `password_digest` holds a salted, stretched hash of it
/// ("pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>"), empty when the box is not locked.
struct BlackBox {
    Rect area; // canvas pixels
    base::Colour cover_colour = base::colours::black;
    std::string password_digest;

    bool locked() const { return !password_digest.empty(); }
    friend bool operator==(const BlackBox&, const BlackBox&) = default;
};

/// Locks the box with `password` under a fresh random salt; an empty password unlocks it.
void set_password(BlackBox& box, std::string_view password);
/// True when `typed` is the password, byte for byte (no trimming, case-sensitive). An unlocked box
/// matches only the empty text.
bool password_matches(const BlackBox& box, std::string_view typed);
/// True for an empty digest and for one of the form `set_password` writes; files check with it.
bool is_valid_password_digest(std::string_view digest);

} // namespace circuit

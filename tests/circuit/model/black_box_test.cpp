/*
 * Checks how a black box is locked with a password. set_password stores a salted digest in the
 * box, and password_matches derives the digest of a candidate again with the stored salt and count
 * and compares the two. The digest is text of four fields split by dollar signs: scheme, iteration
 * count, salt and derived key, the last two in hexadecimal. is_valid_password_digest judges that
 * form alone, without a password.
 */
#include "circuit/model/black_box.h"

#include <gtest/gtest.h>

namespace circuit {
namespace {

TEST(BlackBoxPassword, MatchesExactlyWhatWasTyped) {
    BlackBox box;
    EXPECT_FALSE(box.locked());
    // A box without a password accepts the empty one and nothing else.
    EXPECT_TRUE(password_matches(box, ""));
    EXPECT_FALSE(password_matches(box, "x"));

    set_password(box, "盒子 xyz");
    EXPECT_TRUE(box.locked());
    EXPECT_TRUE(is_valid_password_digest(box.password_digest));
    // Never kept in the clear (letters beyond f, since the digest is hexadecimal).
    EXPECT_EQ(box.password_digest.find("xyz"), std::string::npos);
    EXPECT_TRUE(password_matches(box, "盒子 xyz"));
    // The candidates differ by a trailing space, by case, by a lost space or by a missing last
    // letter, so trimming or case folding in the comparison would fail here.
    for (const char* wrong : {"", "盒子 xyz ", "盒子 XYZ", "盒子xyz", "盒子 xy"})
        EXPECT_FALSE(password_matches(box, wrong)) << wrong;

    BlackBox other;
    set_password(other, "盒子 xyz");
    // Equal passwords give unequal digests, so comparing digests of two boxes says nothing about
    // their passwords.
    EXPECT_NE(other.password_digest, box.password_digest); // a fresh salt each time

    set_password(box, "");
    EXPECT_FALSE(box.locked());
}

// The stretching is PBKDF2-HMAC-SHA-256; published vectors for "password" with the salt "salt".
TEST(BlackBoxPassword, KnownDerivations) {
    // Writing the digest directly fixes the salt and the count. Both 1 and 4096 iterations must
    // work, which shows that the count is read from the digest and not assumed.
    BlackBox box;
    box.password_digest = "pbkdf2-sha256$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b";
    EXPECT_TRUE(password_matches(box, "password"));
    EXPECT_FALSE(password_matches(box, "Password"));
    box.password_digest =
        "pbkdf2-sha256$4096$73616c74$c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a";
    EXPECT_TRUE(password_matches(box, "password"));
}

// The entries break one rule at a time: field count, scheme name, a count of zero or too large,
// stray characters in a number or in the hexadecimal, and key length. A malformed digest must fail
// even for the empty password, or a damaged box would open without one.
TEST(BlackBoxPassword, MalformedDigestsAreRefusedAndNeverMatch) {
    const char* bad[] = {
        "secret",
        "pbkdf2-sha256$1$73616c74",
        "pbkdf2-sha1$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$0$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$99999999$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$1x$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$1$7361zz74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$1$73616c74$120fb6",
        "pbkdf2-sha256$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b$",
    };
    for (const char* digest : bad) {
        EXPECT_FALSE(is_valid_password_digest(digest)) << digest;
        BlackBox box;
        box.password_digest = digest;
        EXPECT_FALSE(password_matches(box, "password")) << digest;
        EXPECT_FALSE(password_matches(box, "")) << digest;
    }
    EXPECT_TRUE(is_valid_password_digest(""));
}

} // namespace
} // namespace circuit

/*
 * Checks SHA-256 against known digests, and random bytes and GUIDs against the rules of their
 * format. Digests are compared as lower-case hex text. GUIDs are written to text and parsed back,
 * so formatting and parsing check each other.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/system/Crypto.h"
#include "engine/system/Guid.h"

using namespace engine;

namespace {

TEST(CryptoTests, Sha256KnownVectors) {
    struct Case {
        std::string text;
        const char* hex;
    };
    // The lengths exercise the padding. The 56-byte text plus one marker byte and an 8-byte length
    // makes 65 bytes and spills into a second 64-byte block. A million bytes fill exactly 15625
    // blocks, so the padding needs a block of its own.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        // Cuts the label to 20 characters, or the last case would print a million letters on
        // failure.
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(Crypto::Sha256Hex(c.text), c.hex);
    }
}

// The PKCE example of RFC 7636: the challenge's octets are the SHA-256 of the verifier's text.
TEST(CryptoTests, DigestOfThePkceExampleVerifier) {
    auto d = Crypto::Sha256("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
    EXPECT_EQ(Crypto::Hex(d.data(), d.size()),
              "13d31e961a1ad8ec2f16b10c4c982e0876a878ad6df144566ee1894acb70f9c3");
}

TEST(CryptoTests, RandomBytesAndGuidsAreFreshAndWellFormed) {
    EXPECT_EQ(Crypto::RandomBytes(32).size(), 32u);
    EXPECT_NE(Crypto::RandomBytes(32), Crypto::RandomBytes(32));
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string text = Guid::NewGuid().ToString();
        SCOPED_TRACE(text);
        // Stops the test on a wrong length, since the checks below index up to position 23.
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text[14], '4');                                          // version 4
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);  // RFC 4122 variant
        for (size_t k : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[k], '-');
        Guid back;
        ASSERT_TRUE(Guid::TryParse(text, back));
        EXPECT_EQ(back.ToString(), text);
        seen.insert(text);
    }
    // A set keeps one copy of equal texts, so a single repeat among the 50 would make it smaller.
    EXPECT_EQ(seen.size(), 50u);
    Guid g;
    ASSERT_TRUE(Guid::TryParse("0123ABCD-4567-89ab-CDEF-0123456789ab", g));
    EXPECT_EQ(g.ToString(), "0123abcd-4567-89ab-cdef-0123456789ab");
    // Apart from the empty text, each of these is exactly 36 characters long, so a length check
    // alone would let them through: one has a digit in place of the first dash, one ends in a
    // letter that is not hex, one is wrapped in braces.
    for (const char* bad : {"", "0123abcd45670-89ab-cdef-0123456789ab",
                            "0123abcd-4567-89ab-cdef-0123456789ag", "{0123abcd-4567-89ab-cdef-0123456789}"})
        EXPECT_FALSE(Guid::TryParse(bad, g)) << bad;
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
}

}  // namespace

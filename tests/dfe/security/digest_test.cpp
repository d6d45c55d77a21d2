/*
 * Holds the hashes, HMACs and signatures of the crypto back ends against fixed values and against
 * their own verification. Digests and HMACs need no certificate, while signing uses the key of the
 * one that the fixture sets. The vectors run on two back ends; the last test shows where those two
 * differ.
 */
#include "base/text.h"
#include "dfe/security/facade_fixture.h"

namespace zarvo::dfe {
namespace {

using testing::StartsWith;

using DigestTest = FacadeTest;

TEST_F(DigestTest, MatchesThePublishedVectors) {
  for (const TSSLCryptLib library : {cryOpenSSL, cryWinCrypt}) {
    ssl.SetSSLCryptLib(library);
    EXPECT_EQ(ssl.CalcHash("abc", dgstMD4), "A448017AAF21D8525FC10AE87AA6729D");
    EXPECT_EQ(ssl.CalcHash("abc", dgstSHA1, outBase64), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");

    // RFC 2202 and RFC 4231: a short key, and one longer than any block.
    const auto short_key = [&](TSSLDgst digest) {
      // CalcHMAC gives raw bytes here, unlike CalcHash, whose default is hexadecimal in capitals.
      return ToHex(ssl.CalcHMAC("what do ya want for nothing?", "Jefe", digest));
    };
    EXPECT_EQ(short_key(dgstMD5), "750C783E6AB0B503EAA86E310A5DB738");
    EXPECT_EQ(short_key(dgstSHA1), "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79");
    EXPECT_THAT(short_key(dgstSHA512), StartsWith("164B7A7BFCF819E2E395FBE73B56E0A387BD6422"));
    const auto long_key = [&](TSSLDgst digest) {
      // 131 bytes exceed the 64-byte block of SHA-256 and the 128-byte block of SHA-512, so the
      // key is itself hashed first in both.
      return ToHex(
          ssl.CalcHMAC("Test Using Larger Than Block-Size Key - Hash Key First", std::string(131, '\xAA'), digest));
    };
    EXPECT_THAT(long_key(dgstSHA256), StartsWith("60E431591EE0B67F0D8A26AACBF5B77F8E0BC621"));
    EXPECT_THAT(long_key(dgstSHA512), StartsWith("80B24263C7C1A3EBB71493C1DD7BE8B49B46D1F4"));
  }
}

TEST_F(DigestTest, AcceptsOnlyTheExactDigestOrSignature) {
  const std::string digest = ssl.CalcHash("abc", dgstSHA256, outBinary);
  EXPECT_TRUE(ssl.ValidarHash("abc", dgstSHA256, digest));
  // An extra byte after a right digest must be refused, so comparing only a common prefix would
  // not do.
  EXPECT_FALSE(ssl.ValidarHash("abc", dgstSHA256, digest + "x"));

  // The last argument asks for a signature by the certificate's private key; 256 bytes is what a
  // 2048-bit RSA key gives.
  const std::string signature = ssl.CalcHash("abc", dgstSHA256, outBinary, true);
  EXPECT_EQ(signature.size(), 256U);
  EXPECT_TRUE(ssl.ValidarHash("abc", dgstSHA256, signature, true));
  EXPECT_FALSE(ssl.ValidarHash("abd", dgstSHA256, signature, true));
}

TEST_F(DigestTest, SaysWhatItCannotDo) {
  EXPECT_EQ(FailureOf([&] { ssl.CalcHash("", dgstSHA1); }), "Stream vazio");
  EXPECT_EQ(FailureOf([&] { ssl.ValidarHash("a", dgstSHA1, ""); }), "Hash vazio");
  // The fixture's OpenSSL back end has no digest of this name, whereas WinCrypt below takes it for
  // SHA-1.
  EXPECT_THAT(FailureOf([&] { ssl.CalcHash("a", dgstSHA); }), StartsWith("Erro ao carregar Digest: sha\r\nError: "));

  ssl.SetSSLCryptLib(cryWinCrypt);
  EXPECT_EQ(ssl.CalcHash("a", dgstSHA), ssl.CalcHash("a", dgstSHA1));
  EXPECT_EQ(FailureOf([&] { ssl.CalcHash("a", dgstRMD160); }), "Digest dgstRMD160 não suportado em TDFeWinCrypt");
}

}  // namespace
}  // namespace zarvo::dfe

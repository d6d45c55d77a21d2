/*
 * Builds CryptoAPI's private key blob from an RSA key in PEM, and repairs a blob whose derived
 * numbers don't fit its primes. Both ways rest on one layout, which follows from the key's length
 * in bits: two headers, then seven little-endian numbers in fields of fixed size. Failures give
 * none instead of raising, and the copies of key material that OpenSSL holds are cleared on the
 * way out.
 */
#include "dfe/security/win32/key_blob.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/pem.h>

#include "dfe/security/openssl.h"
#include "dfe/security/win32/crypto_api.h"

namespace zarvo::dfe::cryptoapi {
namespace {

/// The fields after the headers, in their order; the first and the last are as long as the modulus, the others half.
enum Field { kModulus, kPrime1, kPrime2, kExponent1, kExponent2, kCoefficient, kPrivateExponent, kFields };

/// Where each field starts, and where the last one ends.
using Layout = std::array<std::size_t, kFields + 1>;

constexpr DWORD kKeyPair = 0x32415352;  // "RSA2"

// The headers take 20 bytes, so for 2048 bits the fields start at 20, 276, 404, 532, 660, 788 and
// 916, and the blob ends at 1172.
Layout LayoutOf(DWORD bits) {
  Layout layout{sizeof(BLOBHEADER) + sizeof(RSAPUBKEY)};
  for (int field = 0; field < kFields; ++field) {
    const bool full = field == kModulus || field == kPrivateExponent;
    layout[field + 1] = layout[field] + bits / (full ? 8 : 16);
  }
  return layout;
}

std::optional<Layout> LayoutOf(std::string_view blob, DWORD& public_exponent) {
  RSAPUBKEY key{};
  if (blob.size() < sizeof(BLOBHEADER) + sizeof key) return std::nullopt;
  std::memcpy(&key, blob.data() + sizeof(BLOBHEADER), sizeof key);
  // A multiple of 16 makes the half-length fields whole bytes.
  if (key.magic != kKeyPair || key.bitlen == 0 || key.bitlen % 16 != 0) return std::nullopt;
  const Layout layout = LayoutOf(key.bitlen);
  // Bytes beyond the last field are tolerated. `public_exponent` is set only once the blob has
  // passed these checks.
  if (layout.back() > blob.size()) return std::nullopt;
  public_exponent = key.pubexp;
  return layout;
}

using Number = openssl::Owned<BIGNUM, BN_clear_free>;

}  // namespace

std::optional<std::string> PrivateKeyBlobOf(std::string_view key_pem) {
  const openssl::Key key(PEM_read_bio_PrivateKey(openssl::NewReader(key_pem).get(), nullptr, nullptr, nullptr));
  if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return std::nullopt;
  const int bits = EVP_PKEY_get_bits(key.get());
  if (bits <= 0 || bits % 16 != 0) return std::nullopt;

  // In the order of Field, which indexes it.
  static constexpr std::array<const char*, kFields> kNames{
      OSSL_PKEY_PARAM_RSA_N,         OSSL_PKEY_PARAM_RSA_FACTOR1,   OSSL_PKEY_PARAM_RSA_FACTOR2,
      OSSL_PKEY_PARAM_RSA_EXPONENT1, OSSL_PKEY_PARAM_RSA_EXPONENT2, OSSL_PKEY_PARAM_RSA_COEFFICIENT1,
      OSSL_PKEY_PARAM_RSA_D};
  // Gives null when the key lacks the number, which the callers of this lambda test for.
  const auto read = [&](const char* name) {
    BIGNUM* number = nullptr;
    EVP_PKEY_get_bn_param(key.get(), name, &number);
    return Number(number);
  };
  const Number public_exponent = read(OSSL_PKEY_PARAM_RSA_E);
  // The header has 32 bits for the public exponent; the common 65537 needs 17.
  if (!public_exponent || BN_num_bits(public_exponent.get()) > 32) return std::nullopt;

  const Layout layout = LayoutOf(static_cast<DWORD>(bits));
  std::string blob(layout.back(), '\0');
  const BLOBHEADER header{PRIVATEKEYBLOB, CUR_BLOB_VERSION, 0, CALG_RSA_KEYX};
  const RSAPUBKEY numbers{kKeyPair, static_cast<DWORD>(bits), static_cast<DWORD>(BN_get_word(public_exponent.get()))};
  std::memcpy(blob.data(), &header, sizeof header);
  std::memcpy(blob.data() + sizeof header, &numbers, sizeof numbers);
  for (int field = 0; field < kFields; ++field) {
    const Number number = read(kNames[field]);
    const int size = static_cast<int>(layout[field + 1] - layout[field]);
    // Pads with zeros at the high end, so a 127-byte number in a 128-byte field gets one zero
    // after it. A number too long for its field gives -1, as happens when one prime is longer than
    // half the modulus.
    if (!number || BN_bn2lebinpad(number.get(), WritableBytes(blob) + layout[field], size) != size) {
      // Part of the private key may already be in the blob, and a string doesn't clear its memory
      // when it goes.
      SecureZeroMemory(blob.data(), blob.size());
      return std::nullopt;
    }
  }
  return blob;
}

// Tests the stored numbers against each other, then confirms that the primes still multiply to the
// modulus, and only then derives the rest. With p = 11, q = 7 and e = 7, lcm(10, 6) is 30, so d
// becomes 13, dp 3, dq 1 and the coefficient 8.
std::optional<std::string> MendedPrivateKeyBlob(std::string_view blob) {
  DWORD public_exponent = 0;
  const std::optional<Layout> layout = LayoutOf(blob, public_exponent);
  if (!layout) return std::nullopt;
  const auto place = [&](Field field) {
    return blob.substr((*layout)[field], (*layout)[field + 1] - (*layout)[field]);
  };

  // Every number lives in the context, which clears them when it goes.
  const openssl::Owned<BN_CTX, BN_CTX_free> owner(BN_CTX_secure_new());
  BN_CTX* const context = owner.get();
  if (!context) return std::nullopt;
  BN_CTX_start(context);
  const openssl::Owned<BN_CTX, BN_CTX_end> frame(context);  // closed before the context goes
  std::array<BIGNUM*, kFields> number{};
  for (int field = 0; field < kFields; ++field) {
    const std::string_view bytes = place(Field(field));
    BIGNUM* const slot = BN_CTX_get(context);
    number[field] = slot ? BN_lebin2bn(Bytes(bytes), static_cast<int>(bytes.size()), slot) : nullptr;
  }
  BIGNUM* const e = BN_CTX_get(context);
  BIGNUM* const p_1 = BN_CTX_get(context);
  BIGNUM* const q_1 = BN_CTX_get(context);
  BIGNUM* const lambda = BN_CTX_get(context);
  BIGNUM* const scratch = BN_CTX_get(context);
  // In the order of Field again. These are the same pointers as in `number`, so a new value for
  // `d` or `dp` is what the last loop writes out.
  const auto [n, p, q, dp, dq, coefficient, d] = number;
  // Once BN_CTX_get has failed, its later calls fail too, so testing `scratch`, the last one
  // taken, covers the four before it.
  if (!scratch || std::ranges::find(number, nullptr) != number.end() || !BN_set_word(e, public_exponent) ||
      !BN_sub(p_1, p, BN_value_one()) || !BN_sub(q_1, q, BN_value_one())) {
    return std::nullopt;
  }

  // Both tests overwrite `scratch`, so nothing may be kept there across them.
  const auto is_residue = [&](const BIGNUM* value, const BIGNUM* of, const BIGNUM* modulo) {
    return BN_nnmod(scratch, of, modulo, context) && BN_cmp(scratch, value) == 0;
  };
  const auto inverts = [&](const BIGNUM* value, const BIGNUM* of, const BIGNUM* modulo) {
    return BN_mod_mul(scratch, value, of, modulo, context) && BN_is_one(scratch);
  };
  // The private exponent needn't be the least one: in the example above 43 passes as well as 13,
  // since 7 * 43 = 301 leaves 1 by 10 and by 6.
  if (inverts(d, e, p_1) && inverts(d, e, q_1) && is_residue(dp, d, p_1) && is_residue(dq, d, q_1) &&
      inverts(coefficient, q, p)) {
    return std::nullopt;
  }
  // Without the primes nothing can be worked out.
  if (!BN_mul(scratch, p, q, context) || BN_cmp(scratch, n) != 0) return std::nullopt;

  // The least private exponent, e⁻¹ mod lcm(p - 1, q - 1), and what follows from it.
  if (!BN_gcd(scratch, p_1, q_1, context) || !BN_mul(lambda, p_1, q_1, context) ||
      !BN_div(lambda, nullptr, lambda, scratch, context) || !BN_mod_inverse(d, e, lambda, context) ||
      !BN_nnmod(dp, d, p_1, context) || !BN_nnmod(dq, d, q_1, context) || !BN_mod_inverse(coefficient, q, p, context)) {
    // Reached, for one, when the public exponent shares a factor with lambda and so has no
    // inverse.
    return std::nullopt;
  }
  std::string mended(blob);
  // The headers, the modulus and the primes stay as they came.
  for (const Field field : {kExponent1, kExponent2, kCoefficient, kPrivateExponent}) {
    // Each result is smaller than the number it was reduced by, so it fits its field, and the
    // padding overwrites what is left of the old value.
    BN_bn2lebinpad(number[field], WritableBytes(mended) + (*layout)[field], static_cast<int>(place(field).size()));
  }
  return mended;
}

}  // namespace zarvo::dfe::cryptoapi

#include "dfe/security/win32/key_blob.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <openssl/bn.h>

#include "dfe/security/openssl.h"
#include "dfe/security/win32/crypto_api.h"

namespace zarvo::dfe::cryptoapi {
namespace {

/// The fields after the headers, in their order; the first and the last are as long as the modulus, the others half.
enum Field { kModulus, kPrime1, kPrime2, kExponent1, kExponent2, kCoefficient, kPrivateExponent, kFields };

/// Where each field starts, and where the last one ends.
using Layout = std::array<std::size_t, kFields + 1>;

std::optional<Layout> LayoutOf(std::string_view blob, DWORD& public_exponent) {
  constexpr DWORD kKeyPair = 0x32415352;  // "RSA2"
  RSAPUBKEY key{};
  if (blob.size() < sizeof(BLOBHEADER) + sizeof key) return std::nullopt;
  std::memcpy(&key, blob.data() + sizeof(BLOBHEADER), sizeof key);
  if (key.magic != kKeyPair || key.bitlen == 0 || key.bitlen % 16 != 0) return std::nullopt;
  Layout layout{sizeof(BLOBHEADER) + sizeof key};
  for (int field = 0; field < kFields; ++field) {
    const bool full = field == kModulus || field == kPrivateExponent;
    layout[field + 1] = layout[field] + key.bitlen / (full ? 8 : 16);
  }
  if (layout.back() > blob.size()) return std::nullopt;
  public_exponent = key.pubexp;
  return layout;
}

}  // namespace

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
  const auto [n, p, q, dp, dq, coefficient, d] = number;
  if (!scratch || std::ranges::find(number, nullptr) != number.end() || !BN_set_word(e, public_exponent) ||
      !BN_sub(p_1, p, BN_value_one()) || !BN_sub(q_1, q, BN_value_one())) {
    return std::nullopt;
  }

  const auto is_residue = [&](const BIGNUM* value, const BIGNUM* of, const BIGNUM* modulo) {
    return BN_nnmod(scratch, of, modulo, context) && BN_cmp(scratch, value) == 0;
  };
  const auto inverts = [&](const BIGNUM* value, const BIGNUM* of, const BIGNUM* modulo) {
    return BN_mod_mul(scratch, value, of, modulo, context) && BN_is_one(scratch);
  };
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
    return std::nullopt;
  }
  std::string mended(blob);
  for (const Field field : {kExponent1, kExponent2, kCoefficient, kPrivateExponent}) {
    BN_bn2lebinpad(number[field], WritableBytes(mended) + (*layout)[field], static_cast<int>(place(field).size()));
  }
  return mended;
}

}  // namespace zarvo::dfe::cryptoapi

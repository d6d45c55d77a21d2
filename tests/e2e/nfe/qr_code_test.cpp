// The NFC-e's QR code of each version, against a text worked out here from the authorised note and the layout.
#include <array>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/evp.h>

#include "base/text.h"
#include "e2e/nfe/nfe_host.h"

namespace zarvo::test {
namespace {

// EVP_Digest sets `size` to the digest's length, 20 bytes for SHA-1, so the loop leaves out the
// unused rest of the larger buffer and gives 40 upper-case digits.
std::string Sha1Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha1(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02X}", digest[i]);
  return hex;
}

/// São Paulo wants its hexadecimal in lower case.
std::string LowerHex(std::string_view text) {
  std::string hex;
  // Each byte of the text becomes two digits, so "2026" gives "32303236". Without the cast, a byte
  // above 0x7F could be formatted as a negative number.
  for (const char c : text) hex += fmt::format("{:02x}", static_cast<unsigned char>(c));
  return hex;
}

std::string Field(std::string_view xml, std::string_view name) {
  std::string value = RetornarConteudoEntre(xml, fmt::format("<{}>", name), fmt::format("</{}>", name));
  // The opening marker takes 9 characters and the closing "]]>" 3, hence the 12 taken off the
  // length.
  if (value.starts_with("<![CDATA[")) value = value.substr(9, value.size() - 12);
  return value;
}

class QrCode : public NFeHost {};

TEST_F(QrCode, OfEachVersionSaysWhatTheLayoutDemands) {
  // `number` rises with the version, so each pass authorises a note of its own and not a
  // duplicate.
  for (int number = 1; const int version : {1, 2, 3}) {
    SCOPED_TRACE(version);
    const std::string key = Authorise(Model::kNFCe, number++, version);
    const std::string record = RecordOf(key, Model::kNFCe);
    ASSERT_EQ(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), "");

    std::string expected;
    if (version == 1) {
      // The hash covers these parameters followed by the CSC. The address shows the parameters and
      // the hash, but not the CSC.
      const std::string parameters =
          fmt::format("chNFe={}&nVersao=100&tpAmb=2&dhEmi={}&vNF=100.00&vICMS=18.00&digVal={}&cIdToken=000001", key,
                      LowerHex(Field(record, "dhEmi")), LowerHex(Field(record, "DigestValue")));
      expected = fmt::format("{}?{}&cHashQRCode={}", kQrCodePage, parameters, Sha1Hex(parameters + std::string(kCSC)));
    } else if (version == 2) {
      const std::string text = key + "|2|2|1";
      expected = fmt::format("{}?p={}|{}", kQrCodePage, text, Sha1Hex(text + std::string(kCSC)));
    } else {
      // This form carries no hash, so the CSC plays no part in it.
      expected = fmt::format("{}?p={}|3|2", kQrCodePage, key);
    }
    EXPECT_EQ(Field(record, "qrCode"), expected);
    EXPECT_THAT(Field(record, "urlChave"), testing::StartsWith("https://www.homologacao.nfce.fazenda.sp.gov.br/"));
  }
}

}  // namespace
}  // namespace zarvo::test

// The expected texts were worked out apart from the library, with Python's hashlib.
#include "base/base64.h"
#include "nfe/component_fixture.h"

namespace zarvo::nfe {
namespace {

constexpr std::string_view kAddress = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode";

// The model for the expected texts below, so changing a value here changes their hashes. The key
// is written by hand: 34 fixed digits, one for the form of emission, then nine more, which makes
// 44. Its last digit stays 0 whatever the form.
TNFe Sale(TZUZeTipoEmissao emission) {
  TNFe note = test::MinimalNFCe();
  note.infNFe.ID = "NFe3526031122233300018165001000000001" + TpEmisToStr(emission) + "123456780";
  note.Ide.tpEmis = emission;
  note.Ide.dEmi = DateTime(2026, 3, 5, 14, 30);
  note.Dest.CNPJCPF = "52998224725";
  note.Dest.EnderDest.cMun = 3550308;
  note.Total.ICMSTot.vNF = 100.5_cur;
  note.Total.ICMSTot.vICMS = 18;
  note.signature.DigestValue = "ZGlnZXN0";
  return note;
}

class QrCode : public test::NFeComponentTest {
 protected:
  // Leaves the chosen version in the settings, and returns the address from its "?" on, so that
  // the expected texts hold only the query.
  std::string Query(TdfeVersaoQrCode version, TZUZeTipoEmissao emission) {
    settings_.Geral.VersaoQRCode = version;
    const std::string url = component_.GetURLQRCode(Sale(emission));
    EXPECT_THAT(url, testing::StartsWith(std::string(kAddress)));
    return url.substr(kAddress.size());
  }
};

TEST_F(QrCode, HasTheFormOfItsVersion) {
  settings_.Geral.SetIdCSC("12");
  EXPECT_EQ(Query(veqr200, teNormal),
            "?p=35260311222333000181650010000000011123456780|2|2|12|551E8E282AA207EDB4AE576EAC44C15DBC1835C5");

  // Nothing but the code changes, and with it only the hash: the same version 2 query ended in
  // 551E before and ends in 1610 below.
  settings_.Geral.SetCSC("SEGREDO");
  // Version 1 writes the issue time and the digest as hexadecimal of their characters: the
  // digest's text begins with "ZG", which gives 5a47. It also pads the code's number to 000012,
  // where version 2 writes 12.
  EXPECT_EQ(Query(veqr000, teNormal),
            "?chNFe=35260311222333000181650010000000011123456780&nVersao=100&tpAmb=2&cDest=52998224725"
            "&dhEmi=323032362d30332d30355431343a33303a30302d30333a3030&vNF=100.50&vICMS=18.00"
            "&digVal=5a476c6e5a584e30&cIdToken=000012&cHashQRCode=608A2E5D51C2D3453413AC59786A89D3041B6844");
  EXPECT_EQ(Query(veqr200, teNormal),
            "?p=35260311222333000181650010000000011123456780|2|2|12|1610971E5F22016416B485BE09C56AF103602328");
  // Offline, version 2 adds the day of issue, the total and the digest before the code's number.
  EXPECT_EQ(Query(veqr200, teOffLine),
            "?p=35260311222333000181650010000000019123456780|2|2|05|100.50|5a476c6e5a584e30|12|"
            "1BC246DB455A71F24D86CADD22343C2186E08049");
  // Online, version 3 stops after the environment, with neither the code's number nor a hash.
  EXPECT_EQ(Query(veqr300, teNormal), "?p=35260311222333000181650010000000011123456780|3|2");
}

TEST_F(QrCode, OfVersion3IsSignedWhenOffline) {
  const std::string text = "35260311222333000181650010000000019123456780|3|2|05|100.50|2|52998224725";
  const std::string query = Query(veqr300, teOffLine);
  ASSERT_THAT(query, testing::StartsWith("?p=" + text + "|"));
  // The signature covers the text without the bar that follows it. The 4 skips "?p=" and that bar,
  // and the rest is the signature in Base64.
  EXPECT_TRUE(
      component_.SSL.ValidarHash(text, dgstSHA1, DecodeBase64(query.substr(text.size() + 4)), /*Assinado=*/true));
}

TEST_F(QrCode, CarriesTheLettersOfACNPJ) {
  // The issuer's key and the recipient's CNPJ keep their letters; 839 by the weights leaves 3, so the digit is 8.
  TNFe note = Sale(teOffLine);
  note.infNFe.ID = "NFe35260312ABC34501DE35650010000000019123456788";
  // Punctuation and small letters are normalised to 12ABC34501DE35. The 1 before it in the query
  // marks a CNPJ, where the CPF of the test above has 2.
  note.Dest.CNPJCPF = "12.abc.345/01de-35";
  settings_.Geral.VersaoQRCode = veqr300;
  const std::string text = "35260312ABC34501DE35650010000000019123456788|3|2|05|100.50|1|12ABC34501DE35|";
  EXPECT_THAT(component_.GetURLQRCode(note), testing::HasSubstr("?p=" + text));
  settings_.Geral.VersaoQRCode = veqr000;
  EXPECT_THAT(component_.GetURLQRCode(note),
              testing::HasSubstr("?chNFe=35260312ABC34501DE35650010000000019123456788&nVersao=100&tpAmb=2"
                                 "&cDest=12ABC34501DE35&"));

  note.Ide.tpEmis = teFSDA;
  note.Dest.EnderDest.cMun = 3550308;
  // The first 17 characters are the state 35 from the municipality's code, the form of emission 5
  // and the 14 characters of the CNPJ.
  EXPECT_EQ(TZUZeNFe::GerarChaveContingencia(note).substr(0, 17), "35512ABC34501DE35");
}

TEST(ContingencyKey, HasThirtySixDigits) {
  TNFe note = Sale(teFSDA);
  // Reads as 35, 5, the CPF padded to 00052998224725, the total of 100.50 as 00000000010050, 1 for
  // ICMS present, 2 for no ICMS by substitution, the day 05 and the check digit 2. The weighted
  // sum is 350, which leaves 9 by 11, and 11 - 9 = 2.
  EXPECT_EQ(TZUZeNFe::GerarChaveContingencia(note), "355000529982247250000000001005012052");
  // Without a municipality there is no state to begin the key with, so an exception is raised
  // instead of a shorter key.
  note.Dest.EnderDest.cMun = 0;
  EXPECT_THROW(TZUZeNFe::GerarChaveContingencia(note), EConvertError);
}

}  // namespace
}  // namespace zarvo::nfe

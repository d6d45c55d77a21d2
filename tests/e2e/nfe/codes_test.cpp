// The layout codes that a host passes for a note: each is taken with or without the zeros in front and the blanks
// around, or refused with the list of those taken. A blank code is refused too, unless the host gave the field its code
// before. What is taken goes into the authorised note as it was meant.

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "e2e/host/codes.h"
#include "e2e/nfe/nfe_host.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The refusals are compared whole, so the order of this list counts as well as its members. PIS
// and COFINS share it.
const std::string kPisCodes =
    "01, 02, 03, 04, 05, 06, 07, 08, 09, 49, 50, 51, 52, 53, 54, 55, 56, 60, 61, 62, 63, 64, 65, 66, 67, 70, 71, 72, "
    "73, 74, 75, 98, 99";
const std::string kOrigins = "0, 1, 2, 3, 4, 5, 6, 7, 8, 9";

// `field` is the name as the message gives it, which for a tax or a payment carries its number,
// such as "orig do item 1".
Given Invalid(std::string_view field, std::string text, std::string_view taken) {
  // Built before `text` is moved into the result, since the message quotes it.
  std::string refusal = fmt::format("Código inválido para {}: \"{}\". Aceitos: {}.", field, text, taken);
  return {.text = std::move(text), .shows = testing::_, .refusal = std::move(refusal)};
}

// The message does not quote the text, so "" and "\t" expect the same words, and `text` can be
// moved before the message is built.
Given Missing(std::string_view field, std::string text, std::string_view taken) {
  return {.text = std::move(text),
          .shows = testing::_,
          .refusal = fmt::format("Informe o código de {}. Aceitos: {}.", field, taken)};
}

class NFeCodes : public NFeHost {
 protected:
  // Every test begins with note 61 already filled in, so a case can give one code anew and leave
  // the rest of the note as it is.
  NFeCodes() {
    Start();
    Fill(Model::kNFe, 61);
  }

  /// "OK", or the failure that the export stored.
  std::string Answer(ZarvoFlag result) const { return result == 1 ? "OK" : Call<GetUltimoErro>(); }

  // The `test::` is needed: inside the class, the plain name would find this method and not the
  // function that it wraps.
  void Check(const Argument& argument, const std::vector<Given>& cases) const {
    test::Check(
        argument, [&] { return Call<GetXML>(); }, cases);
  }
};

TEST_F(NFeCodes, ACodeIsTakenWithOrWithoutZerosAndBlanksAndABlankKeepsTheOneGiven) {
  // The cases build on one another, so their order matters. "03" sets 3, the two refusals after it
  // must leave that alone, and the blank at the end then still shows 3. The name of a constant is
  // refused like any other text that is not in the list.
  Check({"CRT",
         [&](const std::string& text) {
           return Answer(Call<Emitente>(cnpj_, "EMPRESA DE TESTE LTDA", "Teste", "Rua das Flores", "100", "", "Centro",
                                        "3550308", "Sao Paulo", "SP", "01001000", "1058", "BRASIL", "1133334444",
                                        "110042490114", "", nullptr, nullptr, text));
         },
         [](const std::string& xml) { return Last(xml, "emit"); }},
        {Taken(" 01", HasSubstr("<CRT>1</CRT>")), Taken("03", HasSubstr("<CRT>3</CRT>")),
         Invalid("CRT", "7", "3, 1, 2, 4"), Invalid("CRT", "crtRegimeNormal", "3, 1, 2, 4"),
         Taken("", HasSubstr("<CRT>3</CRT>"))});
  // As with CRT, the last case proves two things at once: a blank keeps the 9 given first, and the
  // refused "3" did not replace it.
  Check({"indIEDest",
         [&](const std::string& text) {
           return Answer(Call<Destinatario>(std::string(kCustomer), "", "Cliente Exemplo SA", "Avenida Paulista",
                                            "1000", "", "Bela Vista", "Sao Paulo", "SP", "BRASIL", "", text, "", "", "",
                                            "", 3550308, 1310100, 1058));
         },
         [](const std::string& xml) { return Last(xml, "dest"); }},
        {Taken(" 09 ", HasSubstr("<indIEDest>9</indIEDest>")), Invalid("indIEDest", "3", "1, 2, 9"),
         Invalid("indIEDest", "inNaoContribuinte", "1, 2, 9"), Taken("", HasSubstr("<indIEDest>9</indIEDest>"))});

  // The fourth argument is the item, here 1, which is why the refusals below end in "do item 1".
  const auto icms = [&](const std::string& orig, const std::string& cst) {
    return Answer(Call<ICMS>(orig, cst, 0, 1, 3, 0, 0, 0.0, 100.0, 18.0, 18.0));
  };
  const auto item_icms = [](const std::string& xml) { return Last(xml, "ICMS"); };
  // The blank has to come before "00", while the origin is still 2. "00" then loses one zero only
  // and is taken as 0, not as a blank.
  Check({"orig", [&](const std::string& text) { return icms(text, "00"); }, item_icms},
        {Taken(" 2 ", HasSubstr("<orig>2</orig>")), Invalid("orig do item 1", "A", kOrigins),
         Taken("", HasSubstr("<orig>2</orig>")), Taken("00", HasSubstr("<orig>0</orig>"))});
  const std::string situations =
      "61, P10, P90, S41, 00, 10, 20, 30, 40, 41, 45, 50, 51, 60, 70, 80, 81, 90, SN, 02, 15, 53, 01, 12, 13, 14, 21, "
      "72, 73, 74";
  // This code has two digits, so zeros are both dropped and added: "041" becomes 41, and "0 "
  // becomes 00. The code also chooses the group that holds it, as 41 goes into ICMS40 and 00 into
  // ICMS00. The last case leaves 00 for the note that is sent below.
  Check({"CST do ICMS", [&](const std::string& text) { return icms("0", text); }, item_icms},
        {Taken("041", HasSubstr("<ICMS40><orig>0</orig><CST>41</CST>")),
         Invalid("CST do ICMS do item 1", "99", situations), Taken(" ", HasSubstr("<CST>41</CST>")),
         Taken("0 ", HasSubstr("<ICMS00><orig>0</orig><CST>00</CST>"))});
  // "1" gains its zero and is written as 01, which the blank keeps after "10" is refused. The last
  // case moves the item to 07, whose group is PISNT.
  Check({"CST do PIS", [&](const std::string& text) { return Answer(Call<PIS>(1, text)); },
         [](const std::string& xml) { return Last(xml, "PIS"); }},
        {Taken("1", HasSubstr("<CST>01</CST>")), Invalid("CST do PIS do item 1", "10", kPisCodes),
         Taken("", HasSubstr("<CST>01</CST>")), Taken(" 7", HasSubstr("<PISNT><CST>07</CST></PISNT>"))});
  Check({"CST da COFINS", [&](const std::string& text) { return Answer(Call<COFINS>(1, text)); },
         [](const std::string& xml) { return Last(xml, "COFINS"); }},
        {Invalid("CST da COFINS do item 1", "A7", kPisCodes), Taken("007 ", HasSubstr("<COFINSNT><CST>07</CST>"))});

  // Sends the note with the last code that each check above left in it, so changing the order of
  // those cases changes what is expected of the record.
  ASSERT_EQ(Call<Enviar>(61, 0, 0), 1) << Call<GetUltimoErro>();
  const std::vector<std::string> answer = Retorno();
  ASSERT_EQ(answer[0], "100") << answer[1];
  const std::string record = RecordOf(answer[4]);
  // The codes must satisfy the schema too, not just appear in the text.
  EXPECT_THAT(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), IsEmpty());
  EXPECT_THAT(record, AllOf(HasSubstr("<CRT>3</CRT>"), HasSubstr("<indIEDest>9</indIEDest>"),
                            HasSubstr("<ICMS00><orig>0</orig><CST>00</CST>"), HasSubstr("<PISNT><CST>07</CST>"),
                            HasSubstr("<COFINSNT><CST>07</CST>")));
}

TEST_F(NFeCodes, ABlankCodeForAFieldThatTheHostNeverGaveIsRefusedNamingIt) {
  // A second item, whose taxes the host has not given yet.
  ASSERT_EQ(Answer(Call<Produto>("P2", "SEM GTIN", "Caneta preta", "96081000", nullptr, "", "UN", "SEM GTIN", "UN", 0,
                                 0, 0, 0, 0, 0, "", 5102, 1, 2, 1.0, 5.0, 5.0, 1.0, 5.0)),
            "OK");
  // Item 1 has its taxes by now, but a blank keeps only what the same item was given, so item 2 is
  // refused.
  EXPECT_EQ(Answer(Call<ICMS>(" ", "00", 0, 2, 3)),
            fmt::format("Informe o código de orig do item 2. Aceitos: {}.", kOrigins));
  EXPECT_EQ(Answer(Call<PIS>(2, "")), "Informe o código de CST do PIS do item 2. Aceitos: " + kPisCodes + ".");
  // A null pointer counts as a blank code, just as "" does for PIS.
  EXPECT_EQ(Answer(Call<COFINS>(2, nullptr)),
            "Informe o código de CST da COFINS do item 2. Aceitos: " + kPisCodes + ".");

  // On goods other than fuels "61" is "60", and on a fuel it is the tax retained once for the whole chain.
  ASSERT_EQ(Answer(Call<ICMS>("0", "061", 0, 2, 3)), "OK");
  EXPECT_THAT(Last(Call<GetXML>(), "ICMS"), HasSubstr("<ICMS60><orig>0</orig><CST>60</CST>"));
  ASSERT_EQ(Answer(Call<Produto>("P3", "SEM GTIN", "Gasolina comum", "27101259", nullptr, "", "L", "SEM GTIN", "L", 0,
                                 0, 0, 0, 0, 0, "", 5656, 1, 3, 1.0, 6.0, 6.0, 1.0, 6.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                 0.0, 0.0, "320102001", "SP", "", "", "", "GASOLINA C COMUM", "")),
            "OK");
  ASSERT_EQ(Answer(Call<ICMS>("0", " 61 ", 0, 3, 3)), "OK");
  EXPECT_THAT(Last(Call<GetXML>(), "ICMS"), HasSubstr("<ICMS61><orig>0</orig><CST>61</CST>"));

  // Each payment is a new one, and has no code of its own before.
  const std::string means = "01, 02, 03, 04, 05, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 90, 98, 99, 20, 21, 22, 91";
  const auto payment = [](const std::string& xml) { return Last(xml, "detPag"); };
  // The numbers in the refusals show what was added. The note holds one payment from the start,
  // "4" and " 017 " add the second and third, and so the next is 4. It stays 4 through all three
  // refusals, since a refused payment is not added.
  Check(
      {"tPag", [&](const std::string& text) { return Answer(Call<Pagamento>(text, nullptr, "", "", nullptr, 0, 5.0)); },
       payment},
      {Taken("4", HasSubstr("<tPag>04</tPag>")), Taken(" 017 ", HasSubstr("<tPag>17</tPag>")),
       Invalid("tPag do pagamento 4", "6", means), Missing("tPag do pagamento 4", "", means),
       Missing("tPag do pagamento 4", "\t", means)});
  // The payment taken here is number 4, so the refused one after it is number 5. The card brand
  // "2" is padded to 02, while tpIntegra has one digit and drops its zero.
  Check({"tpIntegra",
         [&](const std::string& text) { return Answer(Call<Pagamento>("03", nullptr, "2", text, nullptr, 0, 5.0)); },
         payment},
        {Taken(" 02", AllOf(HasSubstr("<tpIntegra>2</tpIntegra>"), HasSubstr("<tBand>02</tBand>"))),
         Invalid("tpIntegra do pagamento 5", "3", "1, 2")});

  const auto permit = [](const std::string& xml) { return Last(xml, "guiaTransito"); };
  // The first blank is refused because no guide has a code yet, and the last is taken because " 05
  // " gave one. Code 0 is accepted but writes no guiaTransito element, hence the empty match.
  Check({"tpGuia", [&](const std::string& text) { return Answer(Call<AgroGuiaTransito>("123", "1", text, "SP")); },
         permit},
        {Missing("tpGuia", "", "0, 1, 2, 3, 4, 5, 6, 7"), Taken("0", IsEmpty()),
         Taken(" 05 ", HasSubstr("<tpGuia>5</tpGuia>")), Invalid("tpGuia", "8", "0, 1, 2, 3, 4, 5, 6, 7"),
         Taken("", HasSubstr("<tpGuia>5</tpGuia>"))});

  // A new note holds no code that the host gave.
  Start();
  // The note before this one had CRT 3, and the same blank was taken there. After Start it has
  // nothing to keep.
  EXPECT_EQ(Answer(Call<Emitente>(cnpj_, "EMPRESA DE TESTE LTDA", "Teste", "Rua das Flores", "100", "", "Centro",
                                  "3550308", "Sao Paulo", "SP", "01001000", "1058", "BRASIL", "1133334444",
                                  "110042490114", "", nullptr, nullptr, " ")),
            "Informe o código de CRT. Aceitos: 3, 1, 2, 4.");

  // A number is a code as well.
  EXPECT_EQ(Answer(Call<Identificador>(35, 48291375, 0, 55, 1, 61, 1, 4, 1, 1, 0, 2, 1, 0, 1, 0, 0,
                                       "Venda de mercadoria", Now(), Now(), "3550308", 0, "Loja 1.0")),
            "Código inválido para idDest: \"4\". Aceitos: 1, 2, 3.");
}

}  // namespace
}  // namespace zarvo::test

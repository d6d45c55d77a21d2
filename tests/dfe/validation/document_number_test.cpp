/*
 * Runs the document validators and formatters over tables of numbers and compares the exact
 * messages or masked texts. Numbers that must pass are also tried with one digit changed, which
 * shows that the check digits are really computed. Most cases go through the free functions; the
 * last validator test uses one object throughout, so its options and document carry over from step
 * to step and the order of its lines matters.
 */
#include "dfe/validation/document_number.h"

#include <gmock/gmock.h>

#include "base/exception.h"
#include "dfe/validation/ZUZeValidador.h"
#include "dfe/validation/formatting.h"

namespace zarvo::dfe {
namespace {

// Adding 1, with 9 wrapping to 0, changes the digit whatever it was. The position must be inside
// the text and hold a digit. The text is taken by value, so the caller's number stays intact.
std::string WithOtherDigit(std::string number, std::size_t position) {
  number[position] = number[position] == '9' ? '0' : static_cast<char>(number[position] + 1);
  return number;
}

TEST(DocumentNumber, AcceptsTheRightCheckDigitOnly) {
  // The two CNH numbers take different paths. For 123456781 the weights 9 to 1 give 157, which
  // leaves 3 by 11, the first check digit. For 123456788 they give 164, which leaves 10, so the
  // digit becomes 0.
  const struct {
    TZUZeValTipoDocto kind;
    std::string number;
    const char* message;
  } cases[] = {
      {docCPF, "529.982.247-25", "CPF inválido."},
      {docCNPJ, "11.222.333/0001-81", "CNPJ inválido."},
      {docCNPJ, "12.abc.345/01de-35", "CNPJ inválido."},
      {docGTIN, "96385074", "Código GTIN inválido."},
      {docGTIN, "036000291452", "Código GTIN inválido."},
      {docGTIN, "7891000315507", "Código GTIN inválido."},
      {docPrefixoGTIN, "17891000315504", "Código GTIN inválido."},
      {docPIS, "120.56789.01-0", "PIS inválido."},
      {docNumCheque, "850001-0", "Número de Cheque inválido."},
      {docCartaoCredito, "4539148803436467", "Numero do Cartão Inválido."},
      {docSuframa, "101234562", "Número SUFRAMA inválido."},
      {docRenavam, "00639884962", "RENAVAM inválido."},
      {docCAEPF, "293.118.610/001-84", "CAEPF inválido."},
      {docCNH, "12345678134", "C.N.H. Inválida !!"},
      {docCNH, "12345678800", "C.N.H. Inválida !!"},
      {docCNS, "123456789100018", "O número do Cartão Nacional do SUS informado é inválido!"},
      {docCNS, "700000000000005", "O número do Cartão Nacional do SUS informado é inválido!"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValidarDocumento(c.kind, c.number), "") << c.number;
    // The last character is a check digit in each of these numbers, so changing it alone must
    // bring the message of that kind.
    EXPECT_EQ(ValidarDocumento(c.kind, WithOtherDigit(c.number, c.number.size() - 1)), c.message) << c.number;
  }
}

TEST(DocumentNumber, SaysWhatIsWrong) {
  // Eleven ones have correct CPF check digits (54 and 65 both leave 10 by 11, giving 1 and 1) and
  // are refused for the repetition, with a message of their own. "AC,AL" must fail even if the
  // states are searched as one list. A lower-case state passes as a document, but not as the
  // complement of a state registration.
  const struct {
    TZUZeValTipoDocto kind;
    const char* number;
    const char* complement;
    const char* message;
  } cases[] = {
      {docCPF, " .-", "", "CPF não pode ser vazio."},
      {docCPF, "11111111111", "", "CPF inválido !"},
      {docCPF, "5299822472é", "", "CPF deve ter 11 dígitos. (Apenas números)"},
      {docCNPJ, "00000000000000", "", "CNPJ inválido."},
      {docUF, "sp", "", ""},
      {docUF, "AC,AL", "", "UF inválido: AC,AL"},
      {docCEP, "01310-100", " SP ", ""},
      {docCEP, "20000000", "SP", "CEP inválido para SP !"},
      {docCEP, "78900000", "", "CEP inválido !"},
      {docCEP, "01310100", "XX", "UF inválido: XX"},
      {docGTIN, "12345678901", "", "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."},
      {docPrefixoGTIN, "96385074", "", ""},
      {docPrefixoGTIN, "1500000000004", "", R"(Prefixo "150" do GTIN "1500000000004" informado inválido)"},
      {docPlacaMercosul, "abc-1d23", "", ""},
      {docEmail, "a-b.c@d.com", "", ""},
      {docEmail, "a@b.com", "", "e-mail não pode conter menos do que 8 caracteres!"},
      {docInscEst, " isento ", "", ""},
      {docInscEst, "1", "", "Informe a UF no campo Complemento"},
      {docInscEst, "1", "sp", "UF inválido: sp"},
      {docInscEst, "1P", "SP", "Caracteres inválidos na Inscrição Estadual"},
      {docInscEst, "123", "EX",
       "Insc.Estadual inválida para EX Tamanho inválido: Esperado 0 caracteres, mas foram digitados somente 3 caracteres."},
      {docInscEst, "29999993", "RJ", "Insc.Estadual inválida para RJ Dígito 1 deveria ser 1,7,8,9 "},
      {docInscEst, "152345671", "GO", "Insc.Estadual inválida para GO Prefixo IE Inválido 10 ou 11 / 20 a 29"},
  };
  for (const auto& c : cases) EXPECT_EQ(ValidarDocumento(c.kind, c.number, c.complement), c.message) << c.number;
  // Each address has at least 8 characters, so it is refused for its form and not for its length.
  // In "a.bc@dcom" the dot stands before the at sign, and the domain has none.
  for (const char* address : {"a@b@cd.com", "ab@cd.com.", "ab.@cd.com", "a.bc@dcom", "a b@cd.com", "joão@cd.com"}) {
    EXPECT_EQ(ValidarDocumento(docEmail, address), "e-mail inválido!") << address;
  }
}

TEST(DocumentNumber, TellsACompanyFromAPersonAlsoWhenItHasLetters) {
  EXPECT_TRUE(IsValidCNPJouCPF("529.982.247-25"));
  EXPECT_TRUE(IsValidCNPJouCPF("12.ABC.345/01DE-35"));
  // Twelve digits are too many for a CPF, so the message speaks of a CNPJ.
  EXPECT_EQ(ValidarCNPJouCPF("123456789012"), "CNPJ deve ter 14 dígitos. (Apenas números)");
}

// The worked examples of the states' own instructions, and numbers computed by hand from them.
TEST(StateRegistration, EveryStateAndForm) {
  // Some states have two forms of one number: RO keeps the last six digits, 625213, and fills up
  // with zeros; TO has an extra 01 after the 29; MT merely gains leading zeros.
  const std::pair<const char*, std::string> cases[] = {
      {"AC", "0100482300112"}, {"AC", "012345679"},   {"AL", "240000048"},      {"AM", "999999990"},
      {"AP", "030123459"},     {"AP", "030170071"},   {"AP", "030190231"},      {"BA", "12345663"},
      {"BA", "61234557"},      {"BA", "100000306"},   {"CE", "060000015"},      {"DF", "0730000100109"},
      {"ES", "999999990"},     {"GO", "109876547"},   {"GO", "101031051"},      {"MA", "120000385"},
      {"MG", "0623079040081"}, {"MS", "283123451"},   {"MT", "00130000019"},    {"MT", "130000019"},
      {"PA", "159999995"},     {"PB", "161234569"},   {"PE", "032141840"},      {"PE", "18100100000049"},
      {"PI", "193016567"},     {"PR", "1234567850"},  {"RJ", "99999993"},       {"RN", "200400401"},
      {"RN", "2000400400"},    {"RO", "101625213"},   {"RO", "00000000625213"}, {"RR", "240066281"},
      {"RS", "2243658792"},    {"SC", "251040852"},   {"SE", "271234563"},      {"SP", "110042490114"},
      {"SP", "P011004243002"}, {"TO", "29010227836"}, {"TO", "290227836"}};
  for (const auto& [UF, number] : cases) {
    EXPECT_EQ(ValidarIE(number, UF), "") << UF << ' ' << number;
    // In the SP form that starts with P, the check digit is at index 9 and three more digits
    // follow it: in P011004243002 it is the 3 before 002. Elsewhere the number ends in its check
    // digit.
    const std::size_t last_digit = number.starts_with('P') ? 9 : number.size() - 1;
    for (const std::size_t position : {last_digit - 1, last_digit}) {
      // Only the end is compared, as the message starts with text that names the state.
      EXPECT_THAT(ValidarIE(WithOtherDigit(number, position), UF), testing::EndsWith(" Dígito verificador inválido."))
          << UF << ' ' << number << ' ' << position;
    }
  }
}

TEST(Validator, Options) {
  TZUZeValidador validator;
  // Without this option an empty document would be an error; no kind is set, and the results below
  // are those of a CPF.
  validator.PermiteVazio = true;
  EXPECT_TRUE(validator.Validar());

  // A new document discards the earlier result, so the message says that validation has not run
  // yet. Without its dot the text is 191, too short for a CPF.
  validator.SetDocumento("1.91");
  EXPECT_EQ(validator.MsgErro(), "Função Validar não foi chamada");
  EXPECT_FALSE(validator.Validar());
  // The number is now filled with zeros on the left to 00000000191, whose check digits are 91, and
  // the formatted text shows the filled number.
  validator.AjustarTamanho = true;
  EXPECT_TRUE(validator.Validar());
  EXPECT_EQ(validator.Formatar(), "000.000.001-91");

  std::string heard;
  // The handler must receive the message even though RaiseExcept makes the same call throw.
  validator.OnMsgErro = [&](const std::string& message) { heard = message; };
  validator.ExibeDigitoCorreto = validator.RaiseExcept = true;
  // The digits should be 25: the weights 10 to 2 give 295, which leaves 9 by 11, and 11 - 9 = 2;
  // then 11 to 2 give 347, which leaves 6, and 11 - 6 = 5.
  validator.SetDocumento("52998224700");
  EXPECT_THROW(validator.Validar(), EZUZeException);
  EXPECT_EQ(heard, "CPF inválido... Dígito calculado: 25");
}

TEST(Formatting, Masks) {
  // What fits no mask comes back as it was, like "1.2", while surplus CPF digits are cut off. The
  // CEP "1310" is filled to five digits on the left and then to eight on the right; a CEP given as
  // an integer only regains its leading zero. Telephone numbers lose the zero before the area code
  // but keep that of 0800, and one of zeros alone becomes empty.
  const std::pair<std::string, const char*> cases[] = {
      {FormatarCNPJouCPF("12ABC34501DE35"), "12.ABC.345/01DE-35"},
      {FormatarCNPJouCPF("1.2"), "1.2"},
      {FormatarCPF("5299822472599"), "529.982.247-25"},
      {FormatarPlaca(" abc1d23"), "ABC-1D23"},
      {FormatarCEP("1310"), "01310-000"},
      {FormatarCEP(1310100), "01310-100"},
      {FormatarFone("000"), ""},
      {FormatarFone("33334444", "11"), "(11)3333-4444"},
      {FormatarFone("011 99999-8888"), "(11)99999-8888"},
      {FormatarFone("08001234567"), "0800-123-4567"},
      {FormatarFone("55 011 99999 8888"), "+55(11)99999-8888"},
      {FormatarIE("P011004243002", "sp"), "P-01100424.3/002"},
      {FormatarIE("0321418-40", "PE"), "0321418-40"},
      {FormatarIE("20.040.040-1", "RN"), "20.040.040-1"},
      {FormatarIE("12.3", "EX"), "123"},
      {FormatarIE("Isento", "SP"), "Isento"},
  };
  for (const auto& [formatted, expected] : cases) EXPECT_EQ(formatted, expected);
}

}  // namespace
}  // namespace zarvo::dfe

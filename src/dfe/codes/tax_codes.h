// The situation codes of ICMS, PIS, COFINS and ISSQN.
#pragma once

#include "base/code_table.h"

namespace zarvo::dfe {

// The empty value stands last, so a value-initialised origin is `oeNacional` and is written as
// "0", not left empty. A field that starts out unset has to be given `oeVazio` explicitly. The
// first ten values agree with their digits by position.
enum class TOrigemMercadoria {
  oeNacional,
  oeEstrangeiraImportacaoDireta,
  oeEstrangeiraAdquiridaBrasil,
  oeNacionalConteudoImportacaoSuperior40,
  oeNacionalProcessosBasicos,
  oeNacionalConteudoImportacaoInferiorIgual40,
  oeEstrangeiraImportacaoDiretaSemSimilar,
  oeEstrangeiraAdquiridaBrasilSemSimilar,
  oeNacionalConteudoImportacaoSuperior70,
  oeReservadoParaUsoFuturo,
  oeVazio
};
using enum TOrigemMercadoria;
// `oeVazio` has the empty text as its code, which makes it distinct from `oeNacional`, whose code
// is "0".
inline constexpr auto kOrigemMercadoria =
    Codes<TOrigemMercadoria>("TOrigemMercadoria", {{oeNacional, "0"},
                                                   {oeEstrangeiraImportacaoDireta, "1"},
                                                   {oeEstrangeiraAdquiridaBrasil, "2"},
                                                   {oeNacionalConteudoImportacaoSuperior40, "3"},
                                                   {oeNacionalProcessosBasicos, "4"},
                                                   {oeNacionalConteudoImportacaoInferiorIgual40, "5"},
                                                   {oeEstrangeiraImportacaoDiretaSemSimilar, "6"},
                                                   {oeEstrangeiraAdquiridaBrasilSemSimilar, "7"},
                                                   {oeNacionalConteudoImportacaoSuperior70, "8"},
                                                   {oeReservadoParaUsoFuturo, "9"},
                                                   {oeVazio, ""}});
inline constexpr auto OrigToStr = ToCode(kOrigemMercadoria);
inline constexpr auto StrToOrig = Lenient(kOrigemMercadoria);
inline constexpr auto OrigemMercadoriaToStr = ToCode(kOrigemMercadoria);
// Reads from the same table as `StrToOrig`, including the empty text for `oeVazio`; the two part
// ways for a text without a row.
inline constexpr auto StrToOrigemMercadoria = Strict(kOrigemMercadoria);

// The order is not that of the codes: `cst02` comes after `cst90`, and `cst01` later still.
// Comparing two values with `<` therefore says nothing about their codes. `cstVazio` stands first,
// so a value-initialised variable is empty, unlike one of `TOrigemMercadoria`.
enum class TCSTIcms {
  cstVazio,
  cst00,
  cst10,
  cst20,
  cst30,
  cst40,
  cst41,
  cst45,
  cst50,
  cst51,
  cst60,
  cst70,
  cst80,
  cst81,
  cst90,
  cstICMSOutraUF,
  cstICMSSN,
  cstPart10,
  cstPart90,
  cstRep41,
  cstRep60,
  cst02,
  cst15,
  cst53,
  cst61,
  cst01,
  cst12,
  cst13,
  cst14,
  cst21,
  cst72,
  cst73,
  cst74
};
using enum TCSTIcms;
// Some values share a code: "90" belongs to `cst90`, `cstICMSOutraUF` and `cstPart90`, and "10",
// "41" and "60" each belong to a plain value and to one with a `cstPart` or `cstRep` name. The
// code alone thus cannot bring back the value: `cstPart10` is written as "10", the same text as
// for `cst10`. In each such group the plain value has the first row.
inline constexpr auto kCSTIcms = Codes<TCSTIcms>(
    "TCSTIcms", {{cstVazio, ""},         {cst00, "00"},     {cst10, "10"},     {cst20, "20"},     {cst30, "30"},
                 {cst40, "40"},          {cst41, "41"},     {cst45, "45"},     {cst50, "50"},     {cst51, "51"},
                 {cst60, "60"},          {cst70, "70"},     {cst80, "80"},     {cst81, "81"},     {cst90, "90"},
                 {cstICMSOutraUF, "90"}, {cstICMSSN, "SN"}, {cstPart10, "10"}, {cstPart90, "90"}, {cstRep41, "41"},
                 {cstRep60, "60"},       {cst02, "02"},     {cst15, "15"},     {cst53, "53"},     {cst61, "61"},
                 {cst01, "01"},          {cst12, "12"},     {cst13, "13"},     {cst14, "14"},     {cst21, "21"},
                 {cst72, "72"},          {cst73, "73"},     {cst74, "74"}});
// Covers each value of the enum, also those from `cst01` on: `cst12` gives "12" here, while the
// table behind `CSTICMSToStr` has no row for it.
inline constexpr auto TCSTIcmsToStr = ToCode(kCSTIcms);
// A shared code such as "90" can yield just one of its values here, so whoever needs to tell
// `cstPart90` from `cst90` must use other information or the table below.
inline constexpr auto StrToTCSTIcms = Strict(kCSTIcms);

/// Tells apart the values that share a code: each is written with the shared code, which stands first, and read from
/// one of its own. It does not know `cst01` and the values after it.
inline constexpr auto kDistinctCSTIcms = Codes<TCSTIcms>(
    "TCSTIcms",
    {{cstVazio, ""},         {cstICMSOutraUF, "90"}, {cstICMSSN, "SN"},     {cstPart10, "10"},   {cstPart90, "90"},
     {cstRep41, "41"},       {cstRep60, "60"},       {cst00, "00"},         {cst10, "10"},       {cst20, "20"},
     {cst30, "30"},          {cst40, "40"},          {cst41, "41"},         {cst45, "45"},       {cst50, "50"},
     {cst51, "51"},          {cst60, "60"},          {cst70, "70"},         {cst80, "80"},       {cst81, "81"},
     {cst90, "90"},          {cst02, "02"},          {cst15, "15"},         {cst53, "53"},       {cst61, "61"},
     {cstICMSOutraUF, "91"}, {cstPart10, "10part"},  {cstPart90, "90part"}, {cstRep41, "41rep"}, {cstRep60, "60rep"}});
// For a value with two rows the first one counts: `cstPart10` has "10" and further down "10part",
// and gives "10". Moving the longer row to the front would put "10part" into the output.
inline constexpr auto CSTICMSToStr = ToCode(kDistinctCSTIcms);
// The second rows exist for this reader: "10part" gives `cstPart10`, "41rep" gives `cstRep41` and
// "91" gives `cstICMSOutraUF`. Writing a value and reading the result back does not restore these,
// since the written text is the shared code and not the distinct one.
inline constexpr auto StrToCSTICMS = Lenient(kDistinctCSTIcms);

// The empty value stands first, so a value-initialised variable means that there is no CSOSN. The
// positions have no relation to the numbers: `csosn900` stands at 10.
enum class TCSOSNIcms {
  csosnVazio,
  csosn101,
  csosn102,
  csosn103,
  csosn201,
  csosn202,
  csosn203,
  csosn300,
  csosn400,
  csosn500,
  csosn900
};
using enum TCSOSNIcms;
// One code for each value and no code twice, so writing and reading are inverse to each other
// here. This does not hold for the table of groups further down.
inline constexpr auto kCSOSNIcms = Codes<TCSOSNIcms>("TCSOSNIcms", {{csosnVazio, ""},
                                                                    {csosn101, "101"},
                                                                    {csosn102, "102"},
                                                                    {csosn103, "103"},
                                                                    {csosn201, "201"},
                                                                    {csosn202, "202"},
                                                                    {csosn203, "203"},
                                                                    {csosn300, "300"},
                                                                    {csosn400, "400"},
                                                                    {csosn500, "500"},
                                                                    {csosn900, "900"}});
inline constexpr auto CSOSNToStr = ToCode(kCSOSNIcms);
inline constexpr auto StrToCSOSN = Lenient(kCSOSNIcms);
inline constexpr auto CSOSNIcmsToStr = ToCode(kCSOSNIcms);
inline constexpr auto StrToCSOSNIcms = Strict(kCSOSNIcms);

/// What follows "ICMSSN" in the name of the group that carries a CSOSN.
inline constexpr auto kCSOSNGroup = Codes<TCSOSNIcms>("TCSOSNIcms", {{csosn101, "101"},
                                                                     {csosn102, "102"},
                                                                     {csosn103, "102"},
                                                                     {csosn201, "201"},
                                                                     {csosn202, "202"},
                                                                     {csosn203, "202"},
                                                                     {csosn300, "102"},
                                                                     {csosn400, "102"},
                                                                     {csosn500, "500"},
                                                                     {csosn900, "900"}});
// Gives part of an element's name, not the code itself. For `csosn400` the result is "102", hence
// the group "ICMSSN102", while `CSOSNToStr` still gives "400" for the same value. Since "102"
// stands for four values and "202" for two, the way back would be ambiguous, and there is no
// reader for this table. `csosnVazio` has no row, because without a CSOSN there is no group to
// name.
inline constexpr auto CSOSNIcmsToStrTagPos = ToCode(kCSOSNGroup);

// There is no empty value: a value-initialised variable is `pis01`, which is a real situation.
// Whether a situation was given at all must be known from elsewhere. The numbers have gaps, so the
// position fails as a code from `pis49` on, which stands at 9.
enum class TCSTPis {
  pis01,
  pis02,
  pis03,
  pis04,
  pis05,
  pis06,
  pis07,
  pis08,
  pis09,
  pis49,
  pis50,
  pis51,
  pis52,
  pis53,
  pis54,
  pis55,
  pis56,
  pis60,
  pis61,
  pis62,
  pis63,
  pis64,
  pis65,
  pis66,
  pis67,
  pis70,
  pis71,
  pis72,
  pis73,
  pis74,
  pis75,
  pis98,
  pis99
};
using enum TCSTPis;
// Codes below ten keep their leading zero, so `pis01` pairs with "01", and "1" has no row.
inline constexpr auto kCSTPis = Codes<TCSTPis>(
    "TCSTPIS", {{pis01, "01"}, {pis02, "02"}, {pis03, "03"}, {pis04, "04"}, {pis05, "05"}, {pis06, "06"}, {pis07, "07"},
                {pis08, "08"}, {pis09, "09"}, {pis49, "49"}, {pis50, "50"}, {pis51, "51"}, {pis52, "52"}, {pis53, "53"},
                {pis54, "54"}, {pis55, "55"}, {pis56, "56"}, {pis60, "60"}, {pis61, "61"}, {pis62, "62"}, {pis63, "63"},
                {pis64, "64"}, {pis65, "65"}, {pis66, "66"}, {pis67, "67"}, {pis70, "70"}, {pis71, "71"}, {pis72, "72"},
                {pis73, "73"}, {pis74, "74"}, {pis75, "75"}, {pis98, "98"}, {pis99, "99"}});
inline constexpr auto CSTPISToStr = ToCode(kCSTPis);
inline constexpr auto StrToCSTPIS = Lenient(kCSTPis);
inline constexpr auto TCSTPisToStr = ToCode(kCSTPis);
// Accepts the same codes as `StrToCSTPIS` and, like it, has no row for the empty text, so an
// absent element needs a decision of its own.
inline constexpr auto StrToTCSTPis = Strict(kCSTPis);

// Has the same numbers as `TCSTPis` but is a type of its own, so the compiler rejects a PIS
// situation where one of COFINS is expected. To carry a situation over from one tax to the other,
// go through the code: `pis49` gives "49", which reads as `cof49`. A cast would work just as long
// as both enums keep the same order.
enum class TCSTCofins {
  cof01,
  cof02,
  cof03,
  cof04,
  cof05,
  cof06,
  cof07,
  cof08,
  cof09,
  cof49,
  cof50,
  cof51,
  cof52,
  cof53,
  cof54,
  cof55,
  cof56,
  cof60,
  cof61,
  cof62,
  cof63,
  cof64,
  cof65,
  cof66,
  cof67,
  cof70,
  cof71,
  cof72,
  cof73,
  cof74,
  cof75,
  cof98,
  cof99
};
using enum TCSTCofins;
// Lists the same 33 codes as the table for PIS. The two are separate, so a code added to one is
// not known to the other.
inline constexpr auto kCSTCofins = Codes<TCSTCofins>(
    "TCSTCofins",
    {{cof01, "01"}, {cof02, "02"}, {cof03, "03"}, {cof04, "04"}, {cof05, "05"}, {cof06, "06"}, {cof07, "07"},
     {cof08, "08"}, {cof09, "09"}, {cof49, "49"}, {cof50, "50"}, {cof51, "51"}, {cof52, "52"}, {cof53, "53"},
     {cof54, "54"}, {cof55, "55"}, {cof56, "56"}, {cof60, "60"}, {cof61, "61"}, {cof62, "62"}, {cof63, "63"},
     {cof64, "64"}, {cof65, "65"}, {cof66, "66"}, {cof67, "67"}, {cof70, "70"}, {cof71, "71"}, {cof72, "72"},
     {cof73, "73"}, {cof74, "74"}, {cof75, "75"}, {cof98, "98"}, {cof99, "99"}});
inline constexpr auto CSTCOFINSToStr = ToCode(kCSTCofins);
inline constexpr auto StrToCSTCOFINS = Lenient(kCSTCofins);
inline constexpr auto TCSTCofinsToStr = ToCode(kCSTCofins);
inline constexpr auto StrToTCSTCofins = Strict(kCSTCofins);

// `RTISSNenhum` stands last although its code is "0", and the others are one below their codes:
// `RTISSMEI` stands at 4 and is "5". A value-initialised variable is therefore
// `RTISSMicroempresaMunicipal` and not the value for none.
enum class TRegTribISSQN {
  RTISSMicroempresaMunicipal,
  RTISSEstimativa,
  RTISSSociedadeProfissionais,
  RTISSCooperativa,
  RTISSMEI,
  RTISSMEEPP,
  RTISSNenhum
};
using enum TRegTribISSQN;
// The rows follow the codes and not the enum. This does no harm, as each row names its value.
inline constexpr auto kRegTribISSQN = Codes<TRegTribISSQN>("TRegTribISSQN", {{RTISSNenhum, "0"},
                                                                             {RTISSMicroempresaMunicipal, "1"},
                                                                             {RTISSEstimativa, "2"},
                                                                             {RTISSSociedadeProfissionais, "3"},
                                                                             {RTISSCooperativa, "4"},
                                                                             {RTISSMEI, "5"},
                                                                             {RTISSMEEPP, "6"}});
inline constexpr auto cRegTribToStr = ToCode(kRegTribISSQN);
inline constexpr auto StrTocRegTrib = Lenient(kRegTribISSQN);
inline constexpr auto RegTribISSQNToStr = ToCode(kRegTribISSQN);
inline constexpr auto StrToRegTribISSQN = Strict(kRegTribISSQN);

// A no is "2" here and not "0" as in `TIndicadorEx`, so the codes of the two must not be
// interchanged. There is no unset value: a value-initialised variable is `iiSim`.
enum class TindIncentivo { iiSim, iiNao };
using enum TindIncentivo;
inline constexpr auto kIndIncentivo = Codes<TindIncentivo>("TindIncentivo", {{iiSim, "1"}, {iiNao, "2"}});
inline constexpr auto indIncentivoToStr = ToCode(kIndIncentivo);
inline constexpr auto StrToindIncentivo = Lenient(kIndIncentivo);
inline constexpr auto TindIncentivoToStr = ToCode(kIndIncentivo);
// "0" and the empty text have no row, so neither is a known code for this reader.
inline constexpr auto StrToTindIncentivo = Strict(kIndIncentivo);

}  // namespace zarvo::dfe

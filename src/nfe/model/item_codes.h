// The coded fields of an item: its product, the product's special groups and its taxes.
#pragma once

#include "base/code_table.h"

namespace zarvo::nfe {

// Converts the coded fields of an item between enumerators and texts, from the product and its
// special groups to the taxes. An enum with a table has a `ToCode` writer and a `Lenient` or
// `Strict` reader over that same table, so both directions change together when a row does.
// `TdfeindISSRet` and `TForcarGeracaoTag` are plain choices without a table. Enumerator values
// often differ from the codes, so a conversion has to go through the table and not through a cast.
enum class TdfeIndicadorTotal { itSomaTotalNFe, itNaoSomaTotalNFe };
using enum TdfeIndicadorTotal;
// Value and digit are swapped: `itSomaTotalNFe` is 0 but "1", `itNaoSomaTotalNFe` is 1 but "0". A
// cast would reverse whether the item counts towards the total of the note.
inline constexpr auto kIndicadorTotal =
    Codes<TdfeIndicadorTotal>("TdfeIndicadorTotal", {{itNaoSomaTotalNFe, "0"}, {itSomaTotalNFe, "1"}});
inline constexpr auto indTotToStr = ToCode(kIndicadorTotal);
inline constexpr auto StrToindTot = Lenient(kIndicadorTotal);

enum class TdfeIndEscala { ieRelevante, ieNaoRelevante, ieNenhum };
using enum TdfeIndEscala;
// `ieNenhum` has the empty text and the value 2. A zeroed field is `ieRelevante`, with the text
// "S", so "not stated" has to be set explicitly.
inline constexpr auto kIndEscala =
    Codes<TdfeIndEscala>("TdfeIndEscala", {{ieRelevante, "S"}, {ieNaoRelevante, "N"}, {ieNenhum, ""}});
inline constexpr auto indEscalaToStr = ToCode(kIndEscala);
inline constexpr auto StrToindEscala = Lenient(kIndEscala);

enum class TdfeTipoViaTransp {
  tvMaritima,
  tvFluvial,
  tvLacustre,
  tvAerea,
  tvPostal,
  tvFerroviaria,
  tvRodoviaria,
  tvConduto,
  tvMeiosProprios,
  tvEntradaSaidaFicta,
  tvCourier,
  tvEmMaos,
  tvPorReboque
};
using enum TdfeTipoViaTransp;
// The code is the value plus one throughout, without a leading zero: `tvMaritima` is 0 and "1",
// `tvPorReboque` is 12 and "13". A new route belongs at the end, or the rule and the values behind
// it shift.
inline constexpr auto kTipoViaTransp = Codes<TdfeTipoViaTransp>("TdfeTipoViaTransp", {{tvMaritima, "1"},
                                                                                      {tvFluvial, "2"},
                                                                                      {tvLacustre, "3"},
                                                                                      {tvAerea, "4"},
                                                                                      {tvPostal, "5"},
                                                                                      {tvFerroviaria, "6"},
                                                                                      {tvRodoviaria, "7"},
                                                                                      {tvConduto, "8"},
                                                                                      {tvMeiosProprios, "9"},
                                                                                      {tvEntradaSaidaFicta, "10"},
                                                                                      {tvCourier, "11"},
                                                                                      {tvEmMaos, "12"},
                                                                                      {tvPorReboque, "13"}});
inline constexpr auto TipoViaTranspToStr = ToCode(kTipoViaTransp);
inline constexpr auto StrToTipoViaTransp = Lenient(kTipoViaTransp);

enum class TdfeTipoIntermedio { tiContaPropria, tiContaOrdem, tiEncomenda };
using enum TdfeTipoIntermedio;
// Counts from 1, so `tiContaPropria` is 0 and "1". No row has an empty text.
inline constexpr auto kTipoIntermedio =
    Codes<TdfeTipoIntermedio>("TdfeTipoIntermedio", {{tiContaPropria, "1"}, {tiContaOrdem, "2"}, {tiEncomenda, "3"}});
inline constexpr auto TipoIntermedioToStr = ToCode(kTipoIntermedio);
inline constexpr auto StrToTipoIntermedio = Lenient(kTipoIntermedio);

/// How a new vehicle is sold.
enum class TdfeTipoOperacao { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
using enum TdfeTipoOperacao;
// The first three are the value plus one, but `toOutros` is 3 and "0". The code "0" is thus a real
// answer, while the value 0 is a sale to a dealer with the code "1".
inline constexpr auto kTipoOperacao = Codes<TdfeTipoOperacao>(
    "TdfeTipoOperacao",
    {{toVendaConcessionaria, "1"}, {toFaturamentoDireto, "2"}, {toVendaDireta, "3"}, {toOutros, "0"}});
inline constexpr auto tpOPToStr = ToCode(kTipoOperacao);
inline constexpr auto StrTotpOP = Lenient(kTipoOperacao);

enum class TdfeCondicaoVeiculo { cvAcabado, cvInacabado, cvSemiAcabado };
using enum TdfeCondicaoVeiculo;
// Another table that counts from 1: `cvAcabado` is 0 and "1", `cvSemiAcabado` is 2 and "3".
inline constexpr auto kCondicaoVeiculo =
    Codes<TdfeCondicaoVeiculo>("TdfeCondicaoVeiculo", {{cvAcabado, "1"}, {cvInacabado, "2"}, {cvSemiAcabado, "3"}});
inline constexpr auto condVeicToStr = ToCode(kCondicaoVeiculo);
inline constexpr auto StrTocondVeic = Lenient(kCondicaoVeiculo);

enum class TdfeTipoArma { taUsoPermitido, taUsoRestrito };
using enum TdfeTipoArma;
inline constexpr auto kTipoArma = Codes<TdfeTipoArma>("TdfeTipoArma", {{taUsoPermitido, "0"}, {taUsoRestrito, "1"}});
inline constexpr auto tpArmaToStr = ToCode(kTipoArma);
inline constexpr auto StrTotpArma = Lenient(kTipoArma);

// The prefix `ii` is shared with `TdfeindISS` below and with `TindIntermed` of the document codes,
// all in one namespace, so a new name must differ from theirs.
enum class TindImport { iiNacional, iiImportado };
using enum TindImport;
inline constexpr auto kIndImport = Codes<TindImport>("TindImport", {{iiNacional, "0"}, {iiImportado, "1"}});
inline constexpr auto indImportToStr = ToCode(kIndImport);
inline constexpr auto StrToindImport = Lenient(kIndImport);

enum class TdfeDeterminacaoBaseIcms { dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiNenhum };
using enum TdfeDeterminacaoBaseIcms;
// Not the numbering of `kDeterminacaoBaseIcmsST`. The added-value margin is "0" here and "4"
// there, the fixed price list "1" here and "5" there, so a code must never be passed from one
// field to the other.
inline constexpr auto kDeterminacaoBaseIcms =
    Codes<TdfeDeterminacaoBaseIcms>("TdfeDeterminacaoBaseIcms", {{dbiMargemValorAgregado, "0"},
                                                                 {dbiPauta, "1"},
                                                                 {dbiPrecoTabelado, "2"},
                                                                 {dbiValorOperacao, "3"},
                                                                 {dbiNenhum, ""}});
inline constexpr auto modBCToStr = ToCode(kDeterminacaoBaseIcms);
inline constexpr auto StrTomodBC = Lenient(kDeterminacaoBaseIcms);

enum class TdfeDeterminacaoBaseIcmsST {
  dbisPrecoTabelado,
  dbisListaNegativa,
  dbisListaPositiva,
  dbisListaNeutra,
  dbisMargemValorAgregado,
  dbisPauta,
  dbisValordaOperacao,
  // Stands apart from the running values, so methods can be added before it without moving it. A
  // zeroed field is `dbisPrecoTabelado` with the text "0"; "not informed" has to be assigned.
  dbisNaoInformado = 255
};
using enum TdfeDeterminacaoBaseIcmsST;
// Values 0 to 6 agree with their digits, but 255 is the empty text, so a cast would give "255" for
// a base that is not stated.
inline constexpr auto kDeterminacaoBaseIcmsST =
    Codes<TdfeDeterminacaoBaseIcmsST>("TdfeDeterminacaoBaseIcmsST", {{dbisPrecoTabelado, "0"},
                                                                     {dbisListaNegativa, "1"},
                                                                     {dbisListaPositiva, "2"},
                                                                     {dbisListaNeutra, "3"},
                                                                     {dbisMargemValorAgregado, "4"},
                                                                     {dbisPauta, "5"},
                                                                     {dbisValordaOperacao, "6"},
                                                                     {dbisNaoInformado, ""}});
inline constexpr auto modBCSTToStr = ToCode(kDeterminacaoBaseIcmsST);
inline constexpr auto StrTomodBCST = Lenient(kDeterminacaoBaseIcmsST);

enum class TdfeMotivoDesoneracaoICMS {
  mdiTaxi,
  mdiDeficienteFisico,
  mdiProdutorAgropecuario,
  mdiFrotistaLocadora,
  mdiDiplomaticoConsular,
  mdiAmazoniaLivreComercio,
  mdiSuframa,
  mdiVendaOrgaosPublicos,
  mdiOutros,
  mdiDeficienteCondutor,
  mdiDeficienteNaoCondutor,
  mdiOrgaoFomento,
  mdiOlimpiadaRio2016,
  mdiSolicitadoFisco,
  // As with `dbisNaoInformado`, this is not the zero value: a zeroed field is `mdiTaxi`, with the
  // text "1", and would state a reason that nobody gave.
  mdiNaoInformado = 255
};
using enum TdfeMotivoDesoneracaoICMS;
// The code is the value plus one up to `mdiOrgaoFomento`, which is 11 and "12". Then it jumps:
// `mdiOlimpiadaRio2016` is 12 and "16", `mdiSolicitadoFisco` is 13 and "90". In that range a cast
// gives the code of another reason.
inline constexpr auto kMotivoDesoneracaoICMS =
    Codes<TdfeMotivoDesoneracaoICMS>("TdfeMotivoDesoneracaoICMS", {{mdiTaxi, "1"},
                                                                   {mdiDeficienteFisico, "2"},
                                                                   {mdiProdutorAgropecuario, "3"},
                                                                   {mdiFrotistaLocadora, "4"},
                                                                   {mdiDiplomaticoConsular, "5"},
                                                                   {mdiAmazoniaLivreComercio, "6"},
                                                                   {mdiSuframa, "7"},
                                                                   {mdiVendaOrgaosPublicos, "8"},
                                                                   {mdiOutros, "9"},
                                                                   {mdiDeficienteCondutor, "10"},
                                                                   {mdiDeficienteNaoCondutor, "11"},
                                                                   {mdiOrgaoFomento, "12"},
                                                                   {mdiOlimpiadaRio2016, "16"},
                                                                   {mdiSolicitadoFisco, "90"},
                                                                   {mdiNaoInformado, ""}});
inline constexpr auto motDesICMSToStr = ToCode(kMotivoDesoneracaoICMS);
inline constexpr auto StrTomotDesICMS = Lenient(kMotivoDesoneracaoICMS);

enum class TmotRedAdRem { motTranspColetivo, motOutros };
using enum TmotRedAdRem;
// Two codes at the ends of the digits: value 0 is "1" and value 1 is "9". An empty text has no
// row.
inline constexpr auto kMotRedAdRem = Codes<TmotRedAdRem>("TmotRedAdRem", {{motTranspColetivo, "1"}, {motOutros, "9"}});
inline constexpr auto motRedAdRemToStr = ToCode(kMotRedAdRem);
inline constexpr auto StrTomotRedAdRem = Lenient(kMotRedAdRem);

// Not in numeric order: 00, 49, 50 and 99 come first, the situations that the NF-e layout writes
// in the taxed IPI group. Comparing enumerators with `<` therefore does not compare the codes.
enum class TdfeCstIpi {
  ipi00,
  ipi49,
  ipi50,
  ipi99,
  ipi01,
  ipi02,
  ipi03,
  ipi04,
  ipi05,
  ipi51,
  ipi52,
  ipi53,
  ipi54,
  ipi55
};
using enum TdfeCstIpi;
// The digits in a name are its text, but not its value: `ipi99` is 3 and "99", `ipi01` is 4 and
// "01". The leading zero is part of the code.
inline constexpr auto kCstIpi = Codes<TdfeCstIpi>("TdfeCstIpi", {{ipi00, "00"},
                                                                 {ipi49, "49"},
                                                                 {ipi50, "50"},
                                                                 {ipi99, "99"},
                                                                 {ipi01, "01"},
                                                                 {ipi02, "02"},
                                                                 {ipi03, "03"},
                                                                 {ipi04, "04"},
                                                                 {ipi05, "05"},
                                                                 {ipi51, "51"},
                                                                 {ipi52, "52"},
                                                                 {ipi53, "53"},
                                                                 {ipi54, "54"},
                                                                 {ipi55, "55"}});
inline constexpr auto CSTIPIToStr = ToCode(kCstIpi);
inline constexpr auto StrToCSTIPI = Lenient(kCstIpi);

enum class TIndSomaPISST { ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe };
using enum TIndSomaPISST;
// Value 0 is the empty text, so the codes lag by one: `ispPISSTNaoCompoe` is 1 and "0",
// `ispPISSTCompoe` is 2 and "1". A cast would turn "not part of the total" into "part of it".
inline constexpr auto kIndSomaPISST =
    Codes<TIndSomaPISST>("TIndSomaPISST", {{ispNenhum, ""}, {ispPISSTNaoCompoe, "0"}, {ispPISSTCompoe, "1"}});
inline constexpr auto indSomaPISSTToStr = ToCode(kIndSomaPISST);
inline constexpr auto StrToindSomaPISST = Lenient(kIndSomaPISST);

enum class TIndSomaCOFINSST { iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe };
using enum TIndSomaCOFINSST;
// Shifted by one in the same way as `kIndSomaPISST`. The enums are separate types, so the compiler
// rejects a PIS value where a COFINS one is expected.
inline constexpr auto kIndSomaCOFINSST = Codes<TIndSomaCOFINSST>(
    "TIndSomaCOFINSST", {{iscNenhum, ""}, {iscCOFINSSTNaoCompoe, "0"}, {iscCOFINSSTCompoe, "1"}});
inline constexpr auto indSomaCOFINSSTToStr = ToCode(kIndSomaCOFINSST);
inline constexpr auto StrToindSomaCOFINSST = Lenient(kIndSomaCOFINSST);

enum class TdfeISSQNcSitTrib {
  ISSQNcSitTribVazio,
  ISSQNcSitTribNORMAL,
  ISSQNcSitTribRETIDA,
  ISSQNcSitTribSUBSTITUTA,
  ISSQNcSitTribISENTA
};
using enum TdfeISSQNcSitTrib;
// Letters instead of digits, so only the table can relate them to the values. The empty text is a
// state of its own, `ISSQNcSitTribVazio`, which is also the zero value.
inline constexpr auto kISSQNcSitTrib = Codes<TdfeISSQNcSitTrib>("TdfeISSQNcSitTrib", {{ISSQNcSitTribVazio, ""},
                                                                                      {ISSQNcSitTribNORMAL, "N"},
                                                                                      {ISSQNcSitTribRETIDA, "R"},
                                                                                      {ISSQNcSitTribSUBSTITUTA, "S"},
                                                                                      {ISSQNcSitTribISENTA, "I"}});
inline constexpr auto ISSQNcSitTribToStr = ToCode(kISSQNcSitTrib);
inline constexpr auto StrToISSQNcSitTrib = Lenient(kISSQNcSitTrib);

enum class TdfeindISS {
  iiExigivel,
  iiNaoIncidencia,
  iiIsencao,
  iiExportacao,
  iiImunidade,
  iiExigSuspDecisaoJudicial,
  iiExigSuspProcessoAdm
};
using enum TdfeindISS;
// The code is the value plus one, from `iiExigivel` with 0 and "1" to `iiExigSuspProcessoAdm` with
// 6 and "7". No row is empty, so the table has no way to express a field that is not stated.
inline constexpr auto kIndISS = Codes<TdfeindISS>("TdfeindISS", {{iiExigivel, "1"},
                                                                 {iiNaoIncidencia, "2"},
                                                                 {iiIsencao, "3"},
                                                                 {iiExportacao, "4"},
                                                                 {iiImunidade, "5"},
                                                                 {iiExigSuspDecisaoJudicial, "6"},
                                                                 {iiExigSuspProcessoAdm, "7"}});
inline constexpr auto indISSToStr = ToCode(kIndISS);
inline constexpr auto StrToindISS = Lenient(kIndISS);

// `iirSim` comes first, so a zeroed field means that the tax is withheld. Code that means "no" has
// to assign `iirNao`.
enum class TdfeindISSRet { iirSim, iirNao };
using enum TdfeindISSRet;

/// The situation of the selective tax.
enum class TCSTIS { cstisNenhum, cstis000 };
using enum TCSTIS;
// The code is a text of three digits, and "000" is a real situation. It is not the same as the
// empty text of `cstisNenhum`, a difference that is lost if the code is ever handled as a number.
inline constexpr auto kCSTIS = Codes<TCSTIS>("TCSTIS", {{cstisNenhum, ""}, {cstis000, "000"}});
inline constexpr auto CSTISToStr = ToCode(kCSTIS);
// `Strict`, yet an empty text matches the row of `cstisNenhum`. A new situation needs its row in
// the table before this reader can match it.
inline constexpr auto StrToCSTIS = Strict(kCSTIS);

/// The class of goods for the presumed IBS credit of the Manaus free-trade zone.
enum class TTpCredPresIBSZFM {
  tcpNenhum,
  tcpSemCredito,
  tcpBensConsumoFinal,
  tcpBensCapital,
  tcpBensIntermediarios,
  tcpBensInformaticaOutros
};
using enum TTpCredPresIBSZFM;
// The codes lag one behind the values because `tcpNenhum` is 0 with the empty text:
// `tcpSemCredito` is 1 and "0", `tcpBensInformaticaOutros` is 5 and "4". An explicit "no credit"
// therefore stays distinct from a field left empty.
inline constexpr auto kTpCredPresIBSZFM =
    Codes<TTpCredPresIBSZFM>("TTpCredPresIBSZFM", {{tcpNenhum, ""},
                                                   {tcpSemCredito, "0"},
                                                   {tcpBensConsumoFinal, "1"},
                                                   {tcpBensCapital, "2"},
                                                   {tcpBensIntermediarios, "3"},
                                                   {tcpBensInformaticaOutros, "4"}});
inline constexpr auto TpCredPresIBSZFMToStr = ToCode(kTpCredPresIBSZFM);
// The row for the empty text lets this `Strict` reader match an item that states no class, so keep
// it when the table changes.
inline constexpr auto StrToTpCredPresIBSZFM = Strict(kTpCredPresIBSZFM);

/// In which environments an optional ICMS element is written even without a value, as some states demand.
enum class TForcarGeracaoTag { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };
using enum TForcarGeracaoTag;

}  // namespace zarvo::nfe

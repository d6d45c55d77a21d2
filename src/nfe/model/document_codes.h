// The coded fields of the note as a whole: identification, issuer, transport, payment and the closing groups.
#pragma once

#include "base/code_table.h"

namespace zarvo::nfe {

// Maps the coded fields of a note between enumerators and the short texts that stand for them.
// Each field has an enum, a constexpr table of enumerator and text pairs, and converters built
// from that table: `ToCode` to write, `Lenient` or `Strict` to read. Both directions share the one
// table, so a new enumerator needs a row there before it has a text. Payment form, card brand and
// process origin have a second table with display texts, used for output only. `using enum` puts
// the enumerators straight into the namespace, so no two enums may use the same name.
enum class TdfeModeloDF { moNFe, moNFCe };
using enum TdfeModeloDF;
// The texts are the model numbers that `kModeloNFe` and `kModeloNFCe` hold as integers for
// `TIde::modelo`. The enumerators themselves are 0 and 1, so casting between `TIde::modelo` and
// this enum gives a wrong model.
inline constexpr auto kModeloDF = Codes<TdfeModeloDF>("TdfeModeloDF", {{moNFe, "55"}, {moNFCe, "65"}});
// The converters are constexpr variables, not functions. Argument-dependent lookup does not find
// them, so code outside `zarvo::nfe` has to qualify or import the name even when it passes one of
// these enums.
inline constexpr auto ModeloDFToStr = ToCode(kModeloDF);
inline constexpr auto StrToModeloDF = Lenient(kModeloDF);
// Tests for `moNFCe` alone, so an enumerator added to `TdfeModeloDF` would get "NFe" until this
// line is extended. The result points to a string literal, which lasts for the whole program and
// must not be freed.
constexpr const char* ModeloDFToPrefixo(TdfeModeloDF modelo) { return modelo == moNFCe ? "NFCe" : "NFe"; }

enum class TdfeIndicadorPagamento { ipVista, ipPrazo, ipOutras, ipNenhum };
using enum TdfeIndicadorPagamento;
// `ipNenhum` has the empty text, which sets "not stated" apart from the three real codes. It is
// the last enumerator and not the default: `TIde::indPag` starts as `ipVista`, whose text is "0".
inline constexpr auto kIndicadorPagamento = Codes<TdfeIndicadorPagamento>(
    "TdfeIndicadorPagamento", {{ipVista, "0"}, {ipPrazo, "1"}, {ipOutras, "2"}, {ipNenhum, ""}});
inline constexpr auto IndicadorPagamentoToStr = ToCode(kIndicadorPagamento);
// Two pairs of converters run over this one table. The writers are built alike, but the readers
// are not: this one is `Strict` and `StrToIndPag` is `Lenient`, so they are not interchangeable.
inline constexpr auto StrToIndicadorPagamento = Strict(kIndicadorPagamento);
inline constexpr auto IndPagToStr = ToCode(kIndicadorPagamento);
inline constexpr auto StrToIndPag = Lenient(kIndicadorPagamento);

enum class TdfeDestinoOperacao { doInterna, doInterestadual, doExterior };
using enum TdfeDestinoOperacao;
// The codes count from 1 and the enumerators from 0: `doInterna` is 0 with the text "1",
// `doExterior` is 2 with "3". Convert through the table, as a cast comes out one too low.
inline constexpr auto kDestinoOperacao =
    Codes<TdfeDestinoOperacao>("TdfeDestinoOperacao", {{doInterna, "1"}, {doInterestadual, "2"}, {doExterior, "3"}});
inline constexpr auto DestinoOperacaoToStr = ToCode(kDestinoOperacao);
inline constexpr auto StrToDestinoOperacao = Lenient(kDestinoOperacao);

enum class TdfeFinalidadeNFe { fnNormal, fnComplementar, fnAjuste, fnDevolucao, fnCredito, fnDebito };
using enum TdfeFinalidadeNFe;
// The text is one more than the enumerator's value, so `fnDevolucao` is 3 but "4". No row has an
// empty text; `TIde::finNFe` starts as `fnNormal`, which is "1".
inline constexpr auto kFinalidadeNFe = Codes<TdfeFinalidadeNFe>(
    "TdfeFinalidadeNFe",
    {{fnNormal, "1"}, {fnComplementar, "2"}, {fnAjuste, "3"}, {fnDevolucao, "4"}, {fnCredito, "5"}, {fnDebito, "6"}});
inline constexpr auto finNFeToStr = ToCode(kFinalidadeNFe);
inline constexpr auto StrTofinNFe = Lenient(kFinalidadeNFe);

enum class TtpNFDebito {
  tdNenhum,
  tdTransferenciaCreditoCooperativa,
  tdAnulacao,
  tdDebitosNaoProcessadas,
  tdMultaJuros,
  tdTransferenciaCreditoSucessao,
  tdPagamentoAntecipado,
  tdPerdaEmEstoque,
  tdDesenquadramentodoSN
};
using enum TtpNFDebito;
// Here the values do match the numbers, but the text has two digits: `tdMultaJuros` is 4 and "04".
// Printing the value without padding would give "4", which has no row.
inline constexpr auto kTpNFDebito = Codes<TtpNFDebito>("TtpNFDebito", {{tdNenhum, ""},
                                                                       {tdTransferenciaCreditoCooperativa, "01"},
                                                                       {tdAnulacao, "02"},
                                                                       {tdDebitosNaoProcessadas, "03"},
                                                                       {tdMultaJuros, "04"},
                                                                       {tdTransferenciaCreditoSucessao, "05"},
                                                                       {tdPagamentoAntecipado, "06"},
                                                                       {tdPerdaEmEstoque, "07"},
                                                                       {tdDesenquadramentodoSN, "08"}});
inline constexpr auto tpNFDebitoToStr = ToCode(kTpNFDebito);
// An empty text has a row of its own, so it matches `tdNenhum` even with a `Strict` reader.
// Without that row a note that states no debit type would bring a text that the table does not
// list.
inline constexpr auto StrTotpNFDebito = Strict(kTpNFDebito);

enum class TtpNFCredito {
  tcNenhum,
  tcMultaJuros,
  tcApropriacaoCreditoPresumido,
  tcRetorno,
  tcReducaoValores,
  tcTransferenciaCreditoSucessao
};
using enum TtpNFCredito;
// Numbered independently of `kTpNFDebito`: fines and interest are "01" here and "04" there, while
// a transfer of credit by succession is "05" in both. A bare code therefore says nothing until it
// is known which of the two tables it belongs to.
inline constexpr auto kTpNFCredito = Codes<TtpNFCredito>("TtpNFCredito", {{tcNenhum, ""},
                                                                          {tcMultaJuros, "01"},
                                                                          {tcApropriacaoCreditoPresumido, "02"},
                                                                          {tcRetorno, "03"},
                                                                          {tcReducaoValores, "04"},
                                                                          {tcTransferenciaCreditoSucessao, "05"}});
inline constexpr auto tpNFCreditoToStr = ToCode(kTpNFCredito);
inline constexpr auto StrTotpNFCredito = Strict(kTpNFCredito);

enum class TdfeConsumidorFinal { cfNao, cfConsumidorFinal };
using enum TdfeConsumidorFinal;
// Value and digit agree here, and `TIde::indFinal` starts as `cfNao`, so an untouched note has the
// text "0".
inline constexpr auto kConsumidorFinal =
    Codes<TdfeConsumidorFinal>("TdfeConsumidorFinal", {{cfNao, "0"}, {cfConsumidorFinal, "1"}});
inline constexpr auto ConsumidorFinalToStr = ToCode(kConsumidorFinal);
inline constexpr auto StrToConsumidorFinal = Lenient(kConsumidorFinal);

enum class TdfePresencaComprador {
  pcNao,
  pcPresencial,
  pcInternet,
  pcTeleatendimento,
  pcEntregaDomicilio,
  pcPresencialForaEstabelecimento,
  pcOutros
};
using enum TdfePresencaComprador;
// Value and digit agree from 0 to 5 only. `pcOutros` has the value 6 but the text "9", so a cast
// works for six enumerators and fails on the last.
inline constexpr auto kPresencaComprador =
    Codes<TdfePresencaComprador>("TdfePresencaComprador", {{pcNao, "0"},
                                                           {pcPresencial, "1"},
                                                           {pcInternet, "2"},
                                                           {pcTeleatendimento, "3"},
                                                           {pcEntregaDomicilio, "4"},
                                                           {pcPresencialForaEstabelecimento, "5"},
                                                           {pcOutros, "9"}});
inline constexpr auto PresencaCompradorToStr = ToCode(kPresencaComprador);
inline constexpr auto StrToPresencaComprador = Lenient(kPresencaComprador);

enum class TindIntermed { iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador };
using enum TindIntermed;
// The enumerators run one ahead of the codes, as `iiSemOperacao` takes the value 0 with an empty
// text. Value 1 is "0" and value 2 is "1", so a cast would turn "no intermediary" into "with
// intermediary". The code "0" is an explicit answer and differs from leaving the field empty.
inline constexpr auto kIndIntermed = Codes<TindIntermed>(
    "TindIntermed", {{iiSemOperacao, ""}, {iiOperacaoSemIntermediador, "0"}, {iiOperacaoComIntermediador, "1"}});
inline constexpr auto indIntermedToStr = ToCode(kIndIntermed);
inline constexpr auto StrToindIntermed = Lenient(kIndIntermed);

/// The model of a fiscal printer's coupon.
enum class TdfeECFModRef { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
using enum TdfeECFModRef;
// `ECFModRefVazio`, the default in `TRefECF`, has the empty text, so a reference that names no
// coupon has no model code either.
inline constexpr auto kECFModRef = Codes<TdfeECFModRef>(
    "TdfeECFModRef", {{ECFModRefVazio, ""}, {ECFModRef2B, "2B"}, {ECFModRef2C, "2C"}, {ECFModRef2D, "2D"}});
inline constexpr auto ECFModRefToStr = ToCode(kECFModRef);
inline constexpr auto StrToECFModRef = Lenient(kECFModRef);

/// The issuer's tax regime. An empty or unknown code reads as the normal one.
enum class TdfeCRT { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtMEI };
using enum TdfeCRT;
// The fallback to the normal regime does not follow the enum, whose value 0 is
// `crtSimplesNacional`; the table opens with the normal regime instead. That regime also has two
// rows, "3" and "", so an empty code is a listed one. Keep "3" as the first row and ahead of ""
// when adding a regime.
inline constexpr auto kCRT = Codes<TdfeCRT>("TdfeCRT", {{crtRegimeNormal, "3"},
                                                        {crtRegimeNormal, ""},
                                                        {crtSimplesNacional, "1"},
                                                        {crtSimplesExcessoReceita, "2"},
                                                        {crtMEI, "4"}});
inline constexpr auto CRTToStr = ToCode(kCRT);
inline constexpr auto StrToCRT = Lenient(kCRT);

enum class TdfeModalidadeFrete {
  mfContaEmitente,
  mfContaDestinatario,
  mfContaTerceiros,
  mfProprioRemetente,
  mfProprioDestinatario,
  mfSemFrete
};
using enum TdfeModalidadeFrete;
// Values and digits agree up to `mfProprioDestinatario`, which is 4 and "4". `mfSemFrete` breaks
// the run: it is 5 but "9".
inline constexpr auto kModalidadeFrete =
    Codes<TdfeModalidadeFrete>("TdfeModalidadeFrete", {{mfContaEmitente, "0"},
                                                       {mfContaDestinatario, "1"},
                                                       {mfContaTerceiros, "2"},
                                                       {mfProprioRemetente, "3"},
                                                       {mfProprioDestinatario, "4"},
                                                       {mfSemFrete, "9"}});
inline constexpr auto modFreteToStr = ToCode(kModalidadeFrete);
inline constexpr auto StrTomodFrete = Lenient(kModalidadeFrete);

enum class TdfeFormaPagamento {
  fpDinheiro,
  fpCheque,
  fpCartaoCredito,
  fpCartaoDebito,
  fpCreditoLoja,
  fpValeAlimentacao,
  fpValeRefeicao,
  fpValePresente,
  fpValeCombustivel,
  fpDuplicataMercantil,
  fpBoletoBancario,
  fpDepositoBancario,
  fpPagamentoInstantaneo,
  fpTransfBancario,
  fpProgramaFidelidade,
  fpSemPagamento,
  fpRegimeEspecial,
  fpOutro,
  // The enumerators from here on stand after `fpOutro`, although their codes "20", "21", "22" and
  // "91" are lower than its "99". Inserting one in numeric order would shift the values of those
  // behind it, which matters wherever a value is kept as a number.
  fpPagamentoInstantaneoEstatico,
  fpCreditoEmLojaPorDevolucao,
  fpFalhaHardware,
  fpPagamentoPosterior
};
using enum TdfeFormaPagamento;
// Neither the order nor the value of an enumerator tells its code. `fpDinheiro` is 0 and "01",
// `fpValeAlimentacao` is 5 and "10", and `fpPagamentoInstantaneoEstatico` is 18 and "20". Every
// text has two digits.
inline constexpr auto kFormaPagamento =
    Codes<TdfeFormaPagamento>("TdfeFormaPagamento", {{fpDinheiro, "01"},
                                                     {fpCheque, "02"},
                                                     {fpCartaoCredito, "03"},
                                                     {fpCartaoDebito, "04"},
                                                     {fpCreditoLoja, "05"},
                                                     {fpValeAlimentacao, "10"},
                                                     {fpValeRefeicao, "11"},
                                                     {fpValePresente, "12"},
                                                     {fpValeCombustivel, "13"},
                                                     {fpDuplicataMercantil, "14"},
                                                     {fpBoletoBancario, "15"},
                                                     {fpDepositoBancario, "16"},
                                                     {fpPagamentoInstantaneo, "17"},
                                                     {fpTransfBancario, "18"},
                                                     {fpProgramaFidelidade, "19"},
                                                     {fpSemPagamento, "90"},
                                                     {fpRegimeEspecial, "98"},
                                                     {fpOutro, "99"},
                                                     {fpPagamentoInstantaneoEstatico, "20"},
                                                     {fpCreditoEmLojaPorDevolucao, "21"},
                                                     {fpFalhaHardware, "22"},
                                                     {fpPagamentoPosterior, "91"}});
inline constexpr auto FormaPagamentoToStr = ToCode(kFormaPagamento);
inline constexpr auto StrToFormaPagamento = Lenient(kFormaPagamento);
// Pairs the same enumerators with texts for people, so a new payment form needs a row in both
// tables. Several texts have accented letters, which take more than one byte each in UTF-8; a
// column width taken from the byte length comes out too large.
inline constexpr auto kFormaPagamentoDesc =
    Codes<TdfeFormaPagamento>("TdfeFormaPagamento", {{fpDinheiro, "Dinheiro"},
                                                     {fpCheque, "Cheque"},
                                                     {fpCartaoCredito, "Cartão de Crédito"},
                                                     {fpCartaoDebito, "Cartão de Débito"},
                                                     {fpCreditoLoja, "Cartão da Loja (Private Label)"},
                                                     {fpValeAlimentacao, "Vale Alimentação"},
                                                     {fpValeRefeicao, "Vale Refeição"},
                                                     {fpValePresente, "Vale Presente"},
                                                     {fpValeCombustivel, "Vale Combustível"},
                                                     {fpDuplicataMercantil, "Duplicata Mercantil"},
                                                     {fpBoletoBancario, "Boleto Bancário"},
                                                     {fpDepositoBancario, "Deposito Bancário"},
                                                     {fpPagamentoInstantaneo, "PIX - Dinâmico"},
                                                     {fpTransfBancario, "Transferência Bancária"},
                                                     {fpProgramaFidelidade, "Programa Fidelidade"},
                                                     {fpSemPagamento, "Sem Pagamento"},
                                                     {fpRegimeEspecial, "Regime Especial NFF"},
                                                     {fpOutro, "Outro"},
                                                     {fpPagamentoInstantaneoEstatico, "PIX - Estático"},
                                                     {fpCreditoEmLojaPorDevolucao, "Crédito em Loja"},
                                                     {fpFalhaHardware, "Falha de hardware do sistema emissor"},
                                                     {fpPagamentoPosterior, "Pagamento Posterior"}});
// Uses `ToCode` on the table of descriptions, so the "code" it gives is the display text. No
// reader is built on that table, and `StrToFormaPagamento` knows the two-digit codes only.
inline constexpr auto FormaPagamentoToDescStr = ToCode(kFormaPagamentoDesc);

enum class TdfeBandeiraCartao {
  bcVisa,
  bcMasterCard,
  bcAmericanExpress,
  bcSorocred,
  bcDinersClub,
  bcElo,
  bcHipercard,
  bcAura,
  bcCabal,
  bcAlelo,
  bcBanesCard,
  bcCalCard,
  bcCredz,
  bcDiscover,
  bcGoodCard,
  bcGreenCard,
  bcHiper,
  bcJcB,
  bcMais,
  bcMaxVan,
  bcPolicard,
  bcRedeCompras,
  bcSodexo,
  bcValeCard,
  bcVerocheque,
  bcVR,
  bcTicket,
  bcOutros,
  // Has a fixed value away from the running ones, so brands can be added before it without moving
  // it. It is not what a zeroed field holds: value 0 is the first brand, so "not informed" has to
  // be assigned explicitly.
  bcNaoInformada = 255
};
using enum TdfeBandeiraCartao;
// Up to `bcTicket` the code is the value plus one, written with two digits: `bcTicket` is 26 and
// "27". `bcOutros` then has the value 27 but the text "99", so the number 27 means different
// things as a value and as a code.
inline constexpr auto kBandeiraCartao = Codes<TdfeBandeiraCartao>(
    "TdfeBandeiraCartao", {{bcVisa, "01"},        {bcMasterCard, "02"}, {bcAmericanExpress, "03"},
                           {bcSorocred, "04"},    {bcDinersClub, "05"}, {bcElo, "06"},
                           {bcHipercard, "07"},   {bcAura, "08"},       {bcCabal, "09"},
                           {bcAlelo, "10"},       {bcBanesCard, "11"},  {bcCalCard, "12"},
                           {bcCredz, "13"},       {bcDiscover, "14"},   {bcGoodCard, "15"},
                           {bcGreenCard, "16"},   {bcHiper, "17"},      {bcJcB, "18"},
                           {bcMais, "19"},        {bcMaxVan, "20"},     {bcPolicard, "21"},
                           {bcRedeCompras, "22"}, {bcSodexo, "23"},     {bcValeCard, "24"},
                           {bcVerocheque, "25"},  {bcVR, "26"},         {bcTicket, "27"},
                           {bcOutros, "99"},      {bcNaoInformada, ""}});
inline constexpr auto BandeiraCartaoToStr = ToCode(kBandeiraCartao);
inline constexpr auto StrToBandeiraCartao = Lenient(kBandeiraCartao);
// Holds a text for each brand and for `bcOutros`. `bcNaoInformada` stands only in
// `kBandeiraCartao`, where its text is empty.
inline constexpr auto kBandeiraCartaoDesc =
    Codes<TdfeBandeiraCartao>("TdfeBandeiraCartao", {{bcVisa, "Visa"},
                                                     {bcMasterCard, "MasterCard"},
                                                     {bcAmericanExpress, "AmericanExpress"},
                                                     {bcSorocred, "Sorocred"},
                                                     {bcDinersClub, "Diners Club"},
                                                     {bcElo, "Elo"},
                                                     {bcHipercard, "Hipercard"},
                                                     {bcAura, "Aura"},
                                                     {bcCabal, "Cabal"},
                                                     {bcAlelo, "Alelo"},
                                                     {bcBanesCard, "BanesCard"},
                                                     {bcCalCard, "CalCard"},
                                                     {bcCredz, "Credz"},
                                                     {bcDiscover, "Discover"},
                                                     {bcGoodCard, "GoodCard"},
                                                     {bcGreenCard, "GreenCard"},
                                                     {bcHiper, "Hiper"},
                                                     {bcJcB, "JcB"},
                                                     {bcMais, "Mais"},
                                                     {bcMaxVan, "MaxVan"},
                                                     {bcPolicard, "Policard"},
                                                     {bcRedeCompras, "RedeCompras"},
                                                     {bcSodexo, "Sodexo"},
                                                     {bcValeCard, "ValeCard"},
                                                     {bcVerocheque, "Verocheque"},
                                                     {bcVR, "VR"},
                                                     {bcTicket, "Ticket"},
                                                     {bcOutros, "Outros"}});
inline constexpr auto BandeiraCartaoToDescStr = ToCode(kBandeiraCartaoDesc);

/// Where a referenced process was opened.
enum class TdfeIndicadorProcesso { ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipCONFAZ, ipOutros };
using enum TdfeIndicadorProcesso;
// `ipOutros` is 5 but "9"; the others agree with their digit. It differs by one letter from
// `ipOutras` of `TdfeIndicadorPagamento`, which is visible in the same namespace.
inline constexpr auto kIndicadorProcesso =
    Codes<TdfeIndicadorProcesso>("TdfeIndicadorProcesso", {{ipSEFAZ, "0"},
                                                           {ipJusticaFederal, "1"},
                                                           {ipJusticaEstadual, "2"},
                                                           {ipSecexRFB, "3"},
                                                           {ipCONFAZ, "4"},
                                                           {ipOutros, "9"}});
inline constexpr auto indProcToStr = ToCode(kIndicadorProcesso);
inline constexpr auto StrToindProc = Lenient(kIndicadorProcesso);
// Display texts in capitals for the same six origins, to be written and not read back. A new
// origin needs a row here and in `kIndicadorProcesso`.
inline constexpr auto kIndicadorProcessoDesc =
    Codes<TdfeIndicadorProcesso>("TdfeIndicadorProcesso", {{ipSEFAZ, "SEFAZ"},
                                                           {ipJusticaFederal, "JUSTIÇA FEDERAL"},
                                                           {ipJusticaEstadual, "JUSTIÇA ESTADUAL"},
                                                           {ipSecexRFB, "SECEX / RFB"},
                                                           {ipCONFAZ, "CONFAZ"},
                                                           {ipOutros, "OUTROS"}});
inline constexpr auto indProcToDescStr = ToCode(kIndicadorProcessoDesc);

// The prefix `ta` is also used by `TdfeTipoAutor`, `TAutorizacao` and `TdfeTipoArma` in this
// namespace. Check those enums before adding a name here, as a repeated one conflicts where the
// headers are included together.
enum class TtpAto { taNenhum, taTermoAcordo, taRegimeEspecial, taAutorizacaoEspecifica, taAjusteSNIEF, taConvenioICMS };
using enum TtpAto;
// The codes have gaps: `taTermoAcordo` is 1 and "08", `taRegimeEspecial` is 2 and "10".
// `taNenhum`, the default in `TprocRefCollectionItem`, has the empty text.
inline constexpr auto kTpAto = Codes<TtpAto>("TtpAto", {{taNenhum, ""},
                                                        {taTermoAcordo, "08"},
                                                        {taRegimeEspecial, "10"},
                                                        {taAutorizacaoEspecifica, "12"},
                                                        {taAjusteSNIEF, "14"},
                                                        {taConvenioICMS, "15"}});
inline constexpr auto tpAtoToStr = ToCode(kTpAto);
inline constexpr auto StrTotpAto = Lenient(kTpAto);

/// The kind of permit under which animals, plants or timber travel.
enum class TtpGuia { tpgNenhum, tpgGTA, tpgTTA, tpgDTA, tpgATV, tpgPTV, tpgGTV, tpgGuiaFlorestal };
using enum TtpGuia;
// Values 1 to 7 agree with their digits, but value 0 is the empty text and not "0", so a cast
// fails for `tpgNenhum`, the default in `TguiaTransito`.
inline constexpr auto kTpGuia = Codes<TtpGuia>("TtpGuia", {{tpgNenhum, ""},
                                                           {tpgGTA, "1"},
                                                           {tpgTTA, "2"},
                                                           {tpgDTA, "3"},
                                                           {tpgATV, "4"},
                                                           {tpgPTV, "5"},
                                                           {tpgGTV, "6"},
                                                           {tpgGuiaFlorestal, "7"}});
inline constexpr auto tpGuiaToStr = ToCode(kTpGuia);
// `Strict`, unlike most readers here; an empty text still matches, through the row of `tpgNenhum`.
inline constexpr auto StrTotpGuia = Strict(kTpGuia);

}  // namespace zarvo::nfe

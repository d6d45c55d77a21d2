// The enumerations that only the MDF-e has, with their codes. No converter raises: a text that is not a code gives
// the first value of its table.
#pragma once

#include <string>
#include <string_view>

#include "base/code_table.h"
#include "dfe/codes/event_types.h"
#include "dfe/codes/general_codes.h"
#include "dfe/codes/layout_version.h"
#include "dfe/codes/transport.h"

namespace zarvo::mdfe {

using namespace dfe;

// XML compares namespaces character by character, so this text must stay exactly as it is. With
// "https" or a closing slash it would name a different namespace.
inline constexpr std::string_view kNamespaceMDFe = "http://www.portalfiscal.inf.br/mdfe";

// Layout versions

enum class TVersaoMDFe { ve100, ve300 };
using enum TVersaoMDFe;
// The enumerators must stay in rising order, because `BrokenRules` tests `VersaoDF >= ve300`. Only
// the writing direction is built from this table; a `LayoutVersion` becomes a `TVersaoMDFe`
// through `DblToVersaoMDFe`.
inline constexpr auto kVersaoMDFe = Codes<TVersaoMDFe>("TVersaoMDFe", {{ve100, "1.00"}, {ve300, "3.00"}});
inline constexpr auto VersaoMDFeToStr = ToCode(kVersaoMDFe);

/// Only exactly 3.00 is layout 3.00; every other version is written by the rules of 1.00.
constexpr TVersaoMDFe DblToVersaoMDFe(LayoutVersion versao) { return versao == kLayout300 ? ve300 : ve100; }
// Undoes `DblToVersaoMDFe` for 1.00 and 3.00 only. A layout 2.00 would become `ve100` there and
// come back from here as 1.00.
constexpr LayoutVersion VersaoMDFeToDbl(TVersaoMDFe versao) { return versao == ve300 ? kLayout300 : kLayout100; }

// Identification

enum class TModalMDFe { moRodoviario, moAereo, moAquaviario, moFerroviario };
using enum TModalMDFe;
// The codes start at 1 and the enumerators at 0, so a cast cannot replace the table: `moAereo` has
// the value 1 but the code "2". Road must stay the first row as long as an unknown modal is to
// read as road.
inline constexpr auto kModalMDFe =
    Codes<TModalMDFe>("TModalMDFe", {{moRodoviario, "1"}, {moAereo, "2"}, {moAquaviario, "3"}, {moFerroviario, "4"}});
inline constexpr auto ModalToStr = ToCode(kModalMDFe);
inline constexpr auto StrToModal = Lenient(kModalMDFe);

/// The schema of every modal has the version of the layout.
inline std::string GetVersaoModalMDFe(TVersaoMDFe versao, TModalMDFe /*modal*/) { return VersaoMDFeToStr(versao); }

enum class TTpEmitenteMDFe { teTransportadora, teTranspCargaPropria, teTranspCTeGlobalizado };
using enum TTpEmitenteMDFe;
// An empty or unknown code reads as `teTransportadora`, the first row. `BrokenRules` applies its
// rule on carriers only to `teTranspCargaPropria`, so such a text also keeps a manifest out of
// that rule.
inline constexpr auto kTpEmitente = Codes<TTpEmitenteMDFe>(
    "TTpEmitenteMDFe", {{teTransportadora, "1"}, {teTranspCargaPropria, "2"}, {teTranspCTeGlobalizado, "3"}});
inline constexpr auto TpEmitenteToStr = ToCode(kTpEmitente);
inline constexpr auto StrToTpEmitente = Lenient(kTpEmitente);

// `ttNenhum` means that no kind of carrier is declared. `BrokenRules` relies on it to tell an
// absent value from a filled one.
enum class TTransportadorMDFe { ttNenhum, ttETC, ttTAC, ttCTC };
using enum TTransportadorMDFe;
// Here "none" has a code of its own, "0", unlike the tables below that write it as an empty text.
// An empty text is not a row, yet it still reads as `ttNenhum` because that row is first.
inline constexpr auto kTransportador =
    Codes<TTransportadorMDFe>("TTransportadorMDFe", {{ttNenhum, "0"}, {ttETC, "1"}, {ttTAC, "2"}, {ttCTC, "3"}});
inline constexpr auto TTransportadorToStr = ToCode(kTransportador);
inline constexpr auto StrToTTransportador = Lenient(kTransportador);

// Insurance and cargo

enum class TRspSegMDFe { rsEmitente, rsTomadorServico };
using enum TRspSegMDFe;
inline constexpr auto kRspSeguroMDFe = Codes<TRspSegMDFe>("TRspSegMDFe", {{rsEmitente, "1"}, {rsTomadorServico, "2"}});
inline constexpr auto RspSeguroMDFeToStr = ToCode(kRspSeguroMDFe);
// There is no value for "not given": an empty text reads as `rsEmitente`, just as "1" does, so a
// caller that must tell them apart has to look at the text itself.
inline constexpr auto StrToRspSeguroMDFe = Lenient(kRspSeguroMDFe);
// A second table over the same enumeration, with words in place of codes. Only the writing
// direction is built from it, so these words cannot be read back; `StrToRspSeguroMDFe` knows "1"
// and "2" alone.
inline constexpr auto kRspSeguroMDFeText =
    Codes<TRspSegMDFe>("TRspSegMDFe", {{rsEmitente, "EMITENTE"}, {rsTomadorServico, "TOMADOR SERVICO"}});
inline constexpr auto RspSeguroMDFeToStrText = ToCode(kRspSeguroMDFeText);

// `using enum` puts these names straight into the namespace, next to those of `TComp` and
// `TcategCombVeic`, which also begin with `tc`. A new enumerator must therefore differ from the
// names in all three, or the header no longer compiles.
enum class TCarga {
  tcGranelSolido,
  tcGranelLiquido,
  tcFrigorificada,
  tcConteinerizada,
  tcCargaGeral,
  tcNeogranel,
  tcPerigosaGranelSolido,
  tcPerigosaGranelLiquido,
  tcPerigosaCargaFrigorificada,
  tcPerigosaConteinerizada,
  tcPerigosaCargaGeral,
  tcGranelPressurizada,
};
using enum TCarga;
// The codes are texts of two digits, and the leading zero is part of them. "05" reads as
// `tcCargaGeral`, but "5" matches no row and falls back to `tcGranelSolido`. An empty text ends
// there too, as the table has no row for "none".
inline constexpr auto kCarga = Codes<TCarga>("TCarga", {{tcGranelSolido, "01"},
                                                        {tcGranelLiquido, "02"},
                                                        {tcFrigorificada, "03"},
                                                        {tcConteinerizada, "04"},
                                                        {tcCargaGeral, "05"},
                                                        {tcNeogranel, "06"},
                                                        {tcPerigosaGranelSolido, "07"},
                                                        {tcPerigosaGranelLiquido, "08"},
                                                        {tcPerigosaCargaFrigorificada, "09"},
                                                        {tcPerigosaConteinerizada, "10"},
                                                        {tcPerigosaCargaGeral, "11"},
                                                        {tcGranelPressurizada, "12"}});
inline constexpr auto TCargaToStr = ToCode(kCarga);
inline constexpr auto StrToTCarga = Lenient(kCarga);

// Freight payment

enum class TIndPag { ipVista, ipPrazo };
using enum TIndPag;
// An unknown code reads as `ipVista`. That has a consequence beyond this field: the instalments in
// `infPrazo` are written only with `ipPrazo`, so they are left out as well.
inline constexpr auto kIndPag = Codes<TIndPag>("TIndPag", {{ipVista, "0"}, {ipPrazo, "1"}});
inline constexpr auto TIndPagToStr = ToCode(kIndPag);
inline constexpr auto StrToTIndPag = Lenient(kIndPag);

enum class TComp { tcValePedagio, tcImpostos, tcDespesas, tcFrete, tcOutros };
using enum TComp;
// `tcOutros` breaks the sequence with "99", so codes cannot be computed from positions. It is not
// the fallback either: "05" has no row and reads as `tcValePedagio`, the first one.
inline constexpr auto kComp = Codes<TComp>(
    "TComp", {{tcValePedagio, "01"}, {tcImpostos, "02"}, {tcDespesas, "03"}, {tcFrete, "04"}, {tcOutros, "99"}});
inline constexpr auto TCompToStr = ToCode(kComp);
inline constexpr auto StrToTComp = Lenient(kComp);

/// The layout says "no" by leaving the element out; callers also say it with "0".
inline constexpr auto kIndAltoDesemp = Codes<TIndicador>("TIndicador", {{tiSim, "1"}, {tiNao, ""}, {tiNao, "0"}});
inline constexpr auto indAltoDesempToStr = ToCode(kIndAltoDesemp);
// The empty text needs its row in the table, because the fallback is `tiSim`: without that row a
// missing element would read as "yes". A text such as "2" still does.
inline constexpr auto StrToindAltoDesemp = Lenient(kIndAltoDesemp);

enum class TtpAntecip { taNenhum, taNaoPermiteAntecipar, taPermiteAntecipar, taPermiteAnteciparComConfirmacao };
using enum TtpAntecip;
// An empty text and "0" are different answers here: the first is `taNenhum`, nothing stated, and
// the second is `taNaoPermiteAntecipar`, an explicit refusal. Merging the two rows would lose that
// difference. An unknown code such as "3" counts as nothing stated.
inline constexpr auto kTpAntecip = Codes<TtpAntecip>(
    "TtpAntecip",
    {{taNenhum, ""}, {taNaoPermiteAntecipar, "0"}, {taPermiteAntecipar, "1"}, {taPermiteAnteciparComConfirmacao, "2"}});
inline constexpr auto tpAntecipToStr = ToCode(kTpAntecip);
inline constexpr auto StrTotpAntecip = Lenient(kTpAntecip);

// Toll vouchers

enum class TtpValePed { tvpNenhum, tvpTAG, tvpCupom, tvpCartao, tvpLeituraPlaca };
using enum TtpValePed;
// With `tvpNenhum` first, a text without a row is taken as no type at all instead of a wrong one.
// "1" without its zero ends there, while "01" gives `tvpTAG`.
inline constexpr auto kTpValePed = Codes<TtpValePed>(
    "TtpValePed", {{tvpNenhum, ""}, {tvpTAG, "01"}, {tvpCupom, "02"}, {tvpCartao, "03"}, {tvpLeituraPlaca, "04"}});
inline constexpr auto tpValePedToStr = ToCode(kTpValePed);
inline constexpr auto StrTotpValePed = Lenient(kTpValePed);

enum class TcategCombVeic {
  tcNenhum,
  tcVeicCom2Eixos,
  tcVeicCom3Eixos,
  tcVeicCom4Eixos,
  tcVeicCom5Eixos,
  tcVeicCom6Eixos,
  tcVeicCom7Eixos,
  tcVeicCom8Eixos,
  tcVeicCom9Eixos,
  tcVeicCom10Eixos,
  tcVeicComAcima10Eixos,
};
using enum TcategCombVeic;
// The code is not the number of axles, and the sequence has gaps. "04" stands for three axles,
// "06" for four and "10" for seven, while "05" and "09" have no row and read as `tcNenhum`. Take
// the code from this table and never format it from an axle count.
inline constexpr auto kCategCombVeic = Codes<TcategCombVeic>("TcategCombVeic", {{tcNenhum, ""},
                                                                                {tcVeicCom2Eixos, "02"},
                                                                                {tcVeicCom3Eixos, "04"},
                                                                                {tcVeicCom4Eixos, "06"},
                                                                                {tcVeicCom5Eixos, "07"},
                                                                                {tcVeicCom6Eixos, "08"},
                                                                                {tcVeicCom7Eixos, "10"},
                                                                                {tcVeicCom8Eixos, "11"},
                                                                                {tcVeicCom9Eixos, "12"},
                                                                                {tcVeicCom10Eixos, "13"},
                                                                                {tcVeicComAcima10Eixos, "14"}});
inline constexpr auto categCombVeicToStr = ToCode(kCategCombVeic);
inline constexpr auto StrTocategCombVeic = Lenient(kCategCombVeic);

// Events

inline constexpr auto kTpEventoMDFe = Codes<TdfeTpEvento>("TdfeTpEvento", {{teNaoMapeado, "-99999"},
                                                                           {teCancelamento, "110111"},
                                                                           {teEncerramento, "110112"},
                                                                           {teInclusaoCondutor, "110114"},
                                                                           {teInclusaoDFe, "110115"},
                                                                           {tePagamentoOperacao, "110116"},
                                                                           {teEncerramentoFisco, "310112"},
                                                                           {teRegistroPassagemBRId, "510620"},
                                                                           {teConfirmaServMDFe, "110117"},
                                                                           {teAlteracaoPagtoServMDFe, "110118"}});
// `teNaoMapeado` must stay the first row of the table, since that makes it the result for every
// code without a row. "110112" gives `teEncerramento`, whereas "999999" gives `teNaoMapeado`. With
// another row first, an unknown event would pass for a real one.
inline constexpr auto StrToTpEventoMDFe = Lenient(kTpEventoMDFe);

// Web services and their schemas

enum class TStatusZUZeMDFe {
  // As the first enumerator it has the value 0, so a value-initialised status is idle.
  stMDFeIdle,
  stMDFeStatusServico,
  stMDFeRecepcao,
  stMDFeRetRecepcao,
  stMDFeConsulta,
  stMDFeRecibo,
  stMDFeEmail,
  stMDFeEvento,
  stMDFeDistDFeInt,
  stMDFeEnvioWebService,
};
using enum TStatusZUZeMDFe;

// A service is described in two places keyed by this enumeration: `kServicoMDFe` gives the name
// under which its address is listed, and `LayOutToSchema` gives the schema of its request. A new
// service needs an entry in both.
enum class TLayOutMDFe {
  LayMDFeRecepcao,
  LayMDFeRetRecepcao,
  LayMDFeConsulta,
  LayMDFeStatusServico,
  LayMDFeEvento,
  LayMDFeConsNaoEnc,
  LayMDFeDistDFeInt,
  LayMDFeRecepcaoSinc,
  LayMDFeURLQRCode,
  LayURLConsultaMDFe,
};
using enum TLayOutMDFe;
/// The names under which the service table lists the addresses. The two web pages have none.
inline constexpr auto kServicoMDFe = Codes<TLayOutMDFe>("TLayOutMDFe", {{LayMDFeRecepcao, "MDFeRecepcao"},
                                                                        {LayMDFeRetRecepcao, "MDFeRetRecepcao"},
                                                                        {LayMDFeConsulta, "MDFeConsultaProtocolo"},
                                                                        {LayMDFeStatusServico, "MDFeStatusServico"},
                                                                        {LayMDFeEvento, "RecepcaoEvento"},
                                                                        {LayMDFeConsNaoEnc, "MDFeConsNaoEnc"},
                                                                        {LayMDFeDistDFeInt, "MDFeDistDFeInt"},
                                                                        {LayMDFeRecepcaoSinc, "MDFeRecepcaoSinc"}});
// The names do not follow the enumerators closely, so they cannot be derived: `LayMDFeEvento` is
// listed as "RecepcaoEvento" and `LayMDFeConsulta` as "MDFeConsultaProtocolo".
inline constexpr auto LayOutToServico = ToCode(kServicoMDFe);
// An unknown name gives `LayMDFeRecepcao`, the first row, so the result alone does not show
// whether the name was found.
inline constexpr auto ServicoToLayOut = Lenient(kServicoMDFe);

// The values fall into three kinds: whole messages, the part for one modal (`schmdfeModal...`) and
// the detail of one event (`schev...`). `LayOutToSchema` returns only whole messages or `schErro`;
// the other two kinds have to be chosen by modal or event type.
enum class TSchemaMDFe {
  schErro,
  schMDFe,
  schEventoMDFe,
  schconsReciMDFe,
  schconsSitMDFe,
  schconsStatServMDFe,
  schmdfeModalAereo,
  schmdfeModalAquaviario,
  schmdfeModalFerroviario,
  schmdfeModalRodoviario,
  schevCancMDFe,
  schevEncMDFe,
  schevIncCondutorMDFe,
  schdistDFeInt,
  schconsMDFeNaoEnc,
  schevInclusaoDFeMDFe,
  schevPagtoOperMDFe,
  schevConfirmaServMDFe,
  schevAlteracaoPagtoServMDFe,
};
using enum TSchemaMDFe;
/// The stems of the schema files' names.
inline constexpr auto kSchemaMDFe =
    Codes<TSchemaMDFe>("TSchemaMDFe", {{schErro, "Erro"},
                                       {schMDFe, "MDFe"},
                                       {schEventoMDFe, "EventoMDFe"},
                                       {schconsReciMDFe, "consReciMDFe"},
                                       {schconsSitMDFe, "consSitMDFe"},
                                       {schconsStatServMDFe, "consStatServMDFe"},
                                       {schmdfeModalAereo, "mdfeModalAereo"},
                                       {schmdfeModalAquaviario, "mdfeModalAquaviario"},
                                       {schmdfeModalFerroviario, "mdfeModalFerroviario"},
                                       {schmdfeModalRodoviario, "mdfeModalRodoviario"},
                                       {schevCancMDFe, "evCancMDFe"},
                                       {schevEncMDFe, "evEncMDFe"},
                                       {schevIncCondutorMDFe, "evIncCondutorMDFe"},
                                       {schdistDFeInt, "distDFeInt"},
                                       {schconsMDFeNaoEnc, "consMDFeNaoEnc"},
                                       {schevInclusaoDFeMDFe, "evInclusaoDFeMDFe"},
                                       {schevPagtoOperMDFe, "evPagtoOperMDFe"},
                                       {schevConfirmaServMDFe, "evConfirmaServMDFe"},
                                       {schevAlteracaoPagtoServMDFe, "evAlteracaoPagtoServMDFe"}});
// Each stem is the enumerator's name without `sch`, and upper and lower case count where file
// names are case-sensitive. `schErro` has a stem too, "Erro", so a failed lookup shows in the
// enumerator and not as an empty text.
inline constexpr auto SchemaMDFeToStr = ToCode(kSchemaMDFe);

/// The schema of a service's request.
constexpr TSchemaMDFe LayOutToSchema(TLayOutMDFe layout) {
  // Because of the `default` branch, a compiler that checks switches for missing enumerators may
  // stay silent when a layout is added; the new one would quietly get `schErro`.
  switch (layout) {
    // Both ways of sending a manifest are checked against the same schema, that of the manifest
    // itself.
    case LayMDFeRecepcao:
    case LayMDFeRecepcaoSinc: return schMDFe;
    case LayMDFeRetRecepcao: return schconsReciMDFe;
    case LayMDFeConsulta: return schconsSitMDFe;
    case LayMDFeStatusServico: return schconsStatServMDFe;
    // This covers the common envelope of an event. Its detail has a schema of its own, such as
    // `schevCancMDFe` for a cancellation.
    case LayMDFeEvento: return schEventoMDFe;
    case LayMDFeConsNaoEnc: return schconsMDFeNaoEnc;
    case LayMDFeDistDFeInt: return schdistDFeInt;
    // Reached by the QR code and consultation pages, which have no request to check.
    default: return schErro;
  }
}

}  // namespace zarvo::mdfe

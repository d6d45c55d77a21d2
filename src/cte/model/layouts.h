// What selects a CT-e layout, schema or web service: versions, forms, service names and event codes.
#pragma once

#include <string>
#include <string_view>

#include "base/code_table.h"
#include "cte/model/codes.h"
#include "dfe/codes/layout_version.h"

namespace zarvo::cte {

inline constexpr std::string_view kNamespaceCTe = "http://www.portalfiscal.inf.br/cte";

/// In ascending order, so that `versao >= ve300` reads as it should.
enum class TVersaoCTe { ve200, ve300, ve400 };
using enum TVersaoCTe;
inline constexpr auto kVersaoCTe = Codes<TVersaoCTe>("TVersaoCTe", {{ve200, "2.00"}, {ve300, "3.00"}, {ve400, "4.00"}});
inline constexpr auto VersaoCTeToStr = ToCode(kVersaoCTe);
inline constexpr auto StrToVersaoCTe = Lenient(kVersaoCTe);

constexpr LayoutVersion VersaoCTeToDbl(TVersaoCTe versao) {
  if (versao == ve400) return kLayout400;
  return versao == ve300 ? kLayout300 : kLayout200;
}

/// A version that is no CT-e layout is written by the rules of 2.00.
constexpr TVersaoCTe DblToVersaoCTe(LayoutVersion versao) {
  if (versao == kLayout400) return ve400;
  return versao == kLayout300 ? ve300 : ve200;
}

/// A modal group always carries the version of its document.
inline std::string GetVersaoModalCTe(TVersaoCTe versao) { return VersaoCTeToStr(versao); }

/// The form of the document. The simplified CT-e has no model number of its own: "57" is read as moCTe.
enum class TModeloCTe { moCTe, moGTVe, moCTeOS, moCTeSimp };
using enum TModeloCTe;
inline constexpr auto kModeloCTe = Codes<TModeloCTe>("TModeloCTe", {{moCTe, "57"}, {moGTVe, "64"}, {moCTeOS, "67"}});
inline constexpr auto StrToModeloCTe = Lenient(kModeloCTe);
inline std::string ModeloCTeToStr(TModeloCTe modelo) {
  return ToCode(kModeloCTe)(modelo == moCTeSimp ? moCTe : modelo);
}

/// The word that names the form in the service tables.
inline constexpr auto kPrefixoCTe =
    Codes<TModeloCTe>("TModeloCTe", {{moCTe, "CTe"}, {moGTVe, "GTVe"}, {moCTeOS, "CTeOS"}, {moCTeSimp, "CTeSimp"}});
inline constexpr auto ModeloCTeToPrefixo = ToCode(kPrefixoCTe);

/// A schema; its code is the stem of the schema's file name.
enum class TSchemaCTe {
  schErro,
  schCTe,
  schCTeOS,
  schGTVe,
  schcancCTe,
  schInutCTe,
  schEventoCTe,
  schCTeSimp,
  schconsReciCTe,
  schconsSitCTe,
  schconsStatServCTe,
  schconsCad,
  schcteModalAereo,
  schcteModalAquaviario,
  schcteModalDutoviario,
  schcteModalFerroviario,
  schcteModalRodoviario,
  schcteMultiModal,
  schevEPECCTe,
  schevCancCTe,
  schevRegMultimodal,
  schevCCeCTe,
  schdistDFeInt,
  schcteModalRodoviarioOS,
  schevPrestDesacordo,
  schevGTV,
  schevCECTe,
  schevCancCECTe,
  schevCancPrestDesacordo,
  schevIECTe,
  schevCancIECTe
};
using enum TSchemaCTe;
inline constexpr auto kSchemaCTe = Codes<TSchemaCTe>("TSchemaCTe", {{schErro, "Erro"},
                                                                    {schCTe, "CTe"},
                                                                    {schCTeOS, "CTeOS"},
                                                                    {schGTVe, "GTVe"},
                                                                    {schcancCTe, "cancCTe"},
                                                                    {schInutCTe, "InutCTe"},
                                                                    {schEventoCTe, "EventoCTe"},
                                                                    {schCTeSimp, "CTeSimp"},
                                                                    {schconsReciCTe, "consReciCTe"},
                                                                    {schconsSitCTe, "consSitCTe"},
                                                                    {schconsStatServCTe, "consStatServCTe"},
                                                                    {schconsCad, "consCad"},
                                                                    {schcteModalAereo, "cteModalAereo"},
                                                                    {schcteModalAquaviario, "cteModalAquaviario"},
                                                                    {schcteModalDutoviario, "cteModalDutoviario"},
                                                                    {schcteModalFerroviario, "cteModalFerroviario"},
                                                                    {schcteModalRodoviario, "cteModalRodoviario"},
                                                                    {schcteMultiModal, "cteMultiModal"},
                                                                    {schevEPECCTe, "evEPECCTe"},
                                                                    {schevCancCTe, "evCancCTe"},
                                                                    {schevRegMultimodal, "evRegMultimodal"},
                                                                    {schevCCeCTe, "evCCeCTe"},
                                                                    {schdistDFeInt, "distDFeInt"},
                                                                    {schcteModalRodoviarioOS, "cteModalRodoviarioOS"},
                                                                    {schevPrestDesacordo, "evPrestDesacordo"},
                                                                    {schevGTV, "evGTV"},
                                                                    {schevCECTe, "evCECTe"},
                                                                    {schevCancCECTe, "evCancCECTe"},
                                                                    {schevCancPrestDesacordo, "evCancPrestDesacordo"},
                                                                    {schevIECTe, "evIECTe"},
                                                                    {schevCancIECTe, "evCancIECTe"}});
inline constexpr auto SchemaCTeToStr = ToCode(kSchemaCTe);

/// A web service or public page; the code of a service is its key in the service tables.
enum class TLayOutCTe {
  LayCTeRecepcao,
  LayCTeRetRecepcao,
  LayCTeCancelamento,
  LayCTeInutilizacao,
  LayCTeConsulta,
  LayCTeStatusServico,
  LayCTeCadastro,
  LayCTeEvento,
  LayCTeEventoAN,
  LayCTeDistDFeInt,
  LayCTeRecepcaoOS,
  LayCTeRecepcaoSinc,
  LayCTeRecepcaoGTVe,
  LayCTeURLQRCode,
  LayURLConsultaCTe,
  LayCTeRecepcaoSimp
};
using enum TLayOutCTe;
inline constexpr auto kLayOutCTe = Codes<TLayOutCTe>("TLayOutCTe", {{LayCTeRecepcao, "CTeRecepcao"},
                                                                    {LayCTeRetRecepcao, "CTeRetRecepcao"},
                                                                    {LayCTeCancelamento, "CTeCancelamento"},
                                                                    {LayCTeInutilizacao, "CTeInutilizacao"},
                                                                    {LayCTeConsulta, "CTeConsultaProtocolo"},
                                                                    {LayCTeStatusServico, "CTeStatusServico"},
                                                                    {LayCTeCadastro, "CTeConsultaCadastro"},
                                                                    {LayCTeEvento, "RecepcaoEvento"},
                                                                    {LayCTeEventoAN, "RecepcaoEventoAN"},
                                                                    {LayCTeDistDFeInt, "CTeDistribuicaoDFe"},
                                                                    {LayCTeRecepcaoOS, "CTeRecepcaoOS"},
                                                                    {LayCTeRecepcaoSinc, "CTeRecepcaoSinc"},
                                                                    {LayCTeRecepcaoGTVe, "CTeRecepcaoGTVe"},
                                                                    {LayCTeRecepcaoSimp, "CTeRecepcaoSimp"}});
inline constexpr auto LayOutToServico = ToCode(kLayOutCTe);
inline constexpr auto ServicoToLayOut = Lenient(kLayOutCTe);

/// The service that receives documents of a form.
TLayOutCTe ReceptionLayout(TModeloCTe form);

/// The schema of the message that a service takes; schErro for the public pages.
TSchemaCTe LayOutToSchema(TLayOutCTe layout);

/// What the CT-e component is doing.
enum class TStatusZUZeCTe {
  stCTeIdle,
  stCTeStatusServico,
  stCTeRecepcao,
  stCTeRetRecepcao,
  stCTeConsulta,
  stCTeCancelamento,
  stCTeInutilizacao,
  stCTeRecibo,
  stCTeCadastro,
  stCTeEmail,
  stCTeCCe,
  stCTeEvento,
  stCTeDistDFeInt,
  stCTeEnvioWebService
};
using enum TStatusZUZeCTe;

/// The events that a CT-e can have. Other families use some of these codes for other events.
inline constexpr auto kEventoCTe = Codes<TdfeTpEvento>("TdfeTpEvento", {{teNaoMapeado, "-99999"},
                                                                        {teCCe, "110110"},
                                                                        {teCancelamento, "110111"},
                                                                        {teEPEC, "110113"},
                                                                        {teMultiModal, "110160"},
                                                                        {teGTV, "110170"},
                                                                        {teComprEntrega, "110180"},
                                                                        {teCancComprEntrega, "110181"},
                                                                        {tePrestDesacordo, "610110"},
                                                                        {teMDFeAutorizado2, "310610"},
                                                                        {teMDFeCancelado2, "310611"},
                                                                        {teCancPrestDesacordo, "610111"},
                                                                        {teInsucessoEntregaCTe, "110190"},
                                                                        {teCancInsucessoEntregaCTe, "110191"},
                                                                        {teRegistroPassagemMDFe, "510630"}});
inline constexpr auto StrToTpEventoCTe = Lenient(kEventoCTe);

}  // namespace zarvo::cte

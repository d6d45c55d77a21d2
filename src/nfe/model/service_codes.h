// The layout versions of the NF-e, its web services and the schemas of their messages.
#pragma once

#include <string_view>
#include <utility>

#include "base/code_table.h"
#include "dfe/codes/event_types.h"
#include "dfe/codes/layout_version.h"

namespace zarvo::nfe {

using namespace dfe;

// XML namespaces are compared character by character as names, not fetched, so any change to this
// text, even of the scheme or a trailing slash, makes it a different namespace.
inline constexpr std::string_view kNamespaceNFe = "http://www.portalfiscal.inf.br/nfe";

// The `using enum` after each enum here puts its enumerators straight into the namespace. Their
// names must therefore be unique across all these enums, which is why each enum has its own
// prefix.
enum class TdfeVersaoDF { ve200, ve300, ve310, ve400 };
using enum TdfeVersaoDF;
// The text has two decimals, so ve310 is written "3.10" and not "3.1". Only the direction to text
// is made from this table; a number is turned into an enumerator by DblToVersaoDF.
inline constexpr auto kVersaoDF =
    Codes<TdfeVersaoDF>("TdfeVersaoDF", {{ve200, "2.00"}, {ve300, "3.00"}, {ve310, "3.10"}, {ve400, "4.00"}});
inline constexpr auto VersaoDFToStr = ToCode(kVersaoDF);
// Gives the number of a layout. DblToVersaoDF leads back to the same enumerator for the four known
// layouts, but numbers in between are rounded down, so the opposite round trip can lose the
// original number.
LayoutVersion VersaoDFToDbl(TdfeVersaoDF versao);
/// The newest layout that is not newer than `version`; 2.00 for anything older.
TdfeVersaoDF DblToVersaoDF(LayoutVersion version);

enum class TdfeVersaoQrCode { veqr000, veqr100, veqr200, veqr300 };
using enum TdfeVersaoQrCode;
// The written code is the bare major digit: veqr200 is "2", not "200".
inline constexpr auto kVersaoQrCode =
    Codes<TdfeVersaoQrCode>("TdfeVersaoQrCode", {{veqr000, "0"}, {veqr100, "1"}, {veqr200, "2"}, {veqr300, "3"}});
inline constexpr auto VersaoQrCodeToStr = ToCode(kVersaoQrCode);
// Built from the same table as VersaoQrCodeToStr, so a new version needs just one new row to work
// in both directions.
inline constexpr auto StrToVersaoQrCode = Lenient(kVersaoQrCode);

/// What a request for the security codes of the NFC-e asks for.
enum class TdfeIndOperacao { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };
using enum TdfeIndOperacao;
// The codes begin at "1" while the enumerators begin at 0. Casting ioConsultaCSC to int gives 0,
// not its code, so conversions have to go through this table.
inline constexpr auto kIndOperacao =
    Codes<TdfeIndOperacao>("TdfeIndOperacao", {{ioConsultaCSC, "1"}, {ioNovoCSC, "2"}, {ioRevogaCSC, "3"}});
inline constexpr auto IndOperacaoToStr = ToCode(kIndOperacao);
inline constexpr auto StrToIndOperacao = Lenient(kIndOperacao);

/// What the component is doing.
enum class TStatusZUZeNFe {
  // First, hence zero: a value-initialised status means idle.
  stIdle,
  stNFeStatusServico,
  stNFeRecepcao,
  stNFeRetRecepcao,
  stNFeConsulta,
  stNFeCancelamento,
  stNFeInutilizacao,
  stNFeRecibo,
  stNFeCadastro,
  stNFeEmail,
  stNFeCCe,
  stNFeEvento,
  stConsNFeDest,
  stDownloadNFe,
  stAdmCSCNFCe,
  stDistDFeInt,
  stEnvioWebService
};
using enum TStatusZUZeNFe;

// Names the schemas of whole messages and those of single events in one enum. Two tables below
// give it text: kSchemaNFe has a row for every enumerator, kSchemaEvento only for some. Which one
// to use depends on whether the message or the event's detail is meant.
enum class TSchemaNFe {
  // The zero value, so a value-initialised schema reads as an error and not as a note.
  // LayOutToSchema also returns it when a layout has no schema.
  schErro,
  schNfe,
  // Carries two meanings: the message of the cancellation service in LayOutToSchema, and the
  // detail of event 110111 in kSchemaEvento. schEnvEventoCancNFe has no row in that event table.
  schcancNFe,
  schInutNFe,
  schEnvCCe,
  schEnvEventoCancNFe,
  schEnvConfRecebto,
  // This one has the detail stem "e110140"; scheventoEPEC, despite the similar name, is the schema
  // for LayNFCeEPEC and has no event stem.
  schEnvEPEC,
  schconsReciNFe,
  schconsSitNFe,
  schconsStatServ,
  schconsCad,
  // The general request for events, chosen by LayOutToSchema for LayNFeCCe, LayNFeEvento and
  // LayNFeEventoAN alike.
  schenvEvento,
  schconsNFeDest,
  schdownloadNFe,
  schretEnviNFe,
  schadmCscNFCe,
  schdistDFeInt,
  scheventoEPEC,
  schCancSubst,
  schPedProrrog1,
  schPedProrrog2,
  schCanPedProrrog1,
  schCanPedProrrog2,
  // The four manifestation schemas each have a detail stem of their own, e210200 to e210240, while
  // their requests share "envConfRecebto" in kEventRequestSchemas.
  schManifDestConfirmacao,
  schManifDestCiencia,
  schManifDestDesconhecimento,
  schManifDestOperNaoRealizada,
  schCompEntrega,
  schCancCompEntrega,
  schAtorInteressadoNFe,
  schInsucessoEntregaNFe,
  schCancInsucessoEntregaNFe,
  schConcFinanceira,
  schCancConcFinanceira,
  schCancGenerico,
  schPagIntegLibCredPresAdq,
  schImporALCZFM,
  schPerecPerdaRouboFurtoTranspContratFornec,
  schFornecNaoRealizPagAntec,
  schSolicApropCredPres,
  schDestItemConsPessoal,
  schPerecPerdaRouboFurtoTranspContratAqu,
  schAceiteDebitoApuracaoNotaCredito,
  schImobilizacaoItem,
  schSolicApropCredCombustivel,
  schSolicApropCredBensServicos,
  schManifPedTransfCredIBSSucessao,
  schManifPedTransfCredCBSSucessao
};
using enum TSchemaNFe;
// Each text is the enumerator without its "sch" prefix, in the same letter case. Case matters
// where file names are case-sensitive: schconsCad gives "consCad" but schEnvCCe gives "EnvCCe". A
// new enumerator needs a row here as well.
inline constexpr auto kSchemaNFe = Codes<TSchemaNFe>(
    "TSchemaNFe", {{schErro, "Erro"},
                   {schNfe, "Nfe"},
                   {schcancNFe, "cancNFe"},
                   {schInutNFe, "InutNFe"},
                   {schEnvCCe, "EnvCCe"},
                   {schEnvEventoCancNFe, "EnvEventoCancNFe"},
                   {schEnvConfRecebto, "EnvConfRecebto"},
                   {schEnvEPEC, "EnvEPEC"},
                   {schconsReciNFe, "consReciNFe"},
                   {schconsSitNFe, "consSitNFe"},
                   {schconsStatServ, "consStatServ"},
                   {schconsCad, "consCad"},
                   {schenvEvento, "envEvento"},
                   {schconsNFeDest, "consNFeDest"},
                   {schdownloadNFe, "downloadNFe"},
                   {schretEnviNFe, "retEnviNFe"},
                   {schadmCscNFCe, "admCscNFCe"},
                   {schdistDFeInt, "distDFeInt"},
                   {scheventoEPEC, "eventoEPEC"},
                   {schCancSubst, "CancSubst"},
                   {schPedProrrog1, "PedProrrog1"},
                   {schPedProrrog2, "PedProrrog2"},
                   {schCanPedProrrog1, "CanPedProrrog1"},
                   {schCanPedProrrog2, "CanPedProrrog2"},
                   {schManifDestConfirmacao, "ManifDestConfirmacao"},
                   {schManifDestCiencia, "ManifDestCiencia"},
                   {schManifDestDesconhecimento, "ManifDestDesconhecimento"},
                   {schManifDestOperNaoRealizada, "ManifDestOperNaoRealizada"},
                   {schCompEntrega, "CompEntrega"},
                   {schCancCompEntrega, "CancCompEntrega"},
                   {schAtorInteressadoNFe, "AtorInteressadoNFe"},
                   {schInsucessoEntregaNFe, "InsucessoEntregaNFe"},
                   {schCancInsucessoEntregaNFe, "CancInsucessoEntregaNFe"},
                   {schConcFinanceira, "ConcFinanceira"},
                   {schCancConcFinanceira, "CancConcFinanceira"},
                   {schCancGenerico, "CancGenerico"},
                   {schPagIntegLibCredPresAdq, "PagIntegLibCredPresAdq"},
                   {schImporALCZFM, "ImporALCZFM"},
                   {schPerecPerdaRouboFurtoTranspContratFornec, "PerecPerdaRouboFurtoTranspContratFornec"},
                   {schFornecNaoRealizPagAntec, "FornecNaoRealizPagAntec"},
                   {schSolicApropCredPres, "SolicApropCredPres"},
                   {schDestItemConsPessoal, "DestItemConsPessoal"},
                   {schPerecPerdaRouboFurtoTranspContratAqu, "PerecPerdaRouboFurtoTranspContratAqu"},
                   {schAceiteDebitoApuracaoNotaCredito, "AceiteDebitoApuracaoNotaCredito"},
                   {schImobilizacaoItem, "ImobilizacaoItem"},
                   {schSolicApropCredCombustivel, "SolicApropCredCombustivel"},
                   {schSolicApropCredBensServicos, "SolicApropCredBensServicos"},
                   {schManifPedTransfCredIBSSucessao, "ManifPedTransfCredIBSSucessao"},
                   {schManifPedTransfCredCBSSucessao, "ManifPedTransfCredCBSSucessao"}});
/// The stem of the schema's file name.
inline constexpr auto SchemaNFeToStr = ToCode(kSchemaNFe);

// A second table over the same enum, where each stem is "e" followed by the six digits of the
// event type: schEnvCCe gives "e110110". Rows are matched by enumerator, so their order need not
// follow the enum. SchemaNFeToStr would give "EnvCCe" for the same value, so the two functions are
// not interchangeable.
inline constexpr auto kSchemaEvento =
    Codes<TSchemaNFe>("TSchemaNFe", {{schEnvCCe, "e110110"},
                                     {schcancNFe, "e110111"},
                                     {schCancSubst, "e110112"},
                                     {schEnvEPEC, "e110140"},
                                     {schPedProrrog1, "e111500"},
                                     {schPedProrrog2, "e111501"},
                                     {schCanPedProrrog1, "e111502"},
                                     {schCanPedProrrog2, "e111503"},
                                     {schManifDestConfirmacao, "e210200"},
                                     {schManifDestCiencia, "e210210"},
                                     {schManifDestDesconhecimento, "e210220"},
                                     {schManifDestOperNaoRealizada, "e210240"},
                                     {schCompEntrega, "e110130"},
                                     {schCancCompEntrega, "e110131"},
                                     {schAtorInteressadoNFe, "e110150"},
                                     {schInsucessoEntregaNFe, "e110192"},
                                     {schCancInsucessoEntregaNFe, "e110193"},
                                     {schConcFinanceira, "e110750"},
                                     {schCancConcFinanceira, "e110751"},
                                     {schSolicApropCredPres, "e211110"},
                                     {schDestItemConsPessoal, "e211120"},
                                     {schPerecPerdaRouboFurtoTranspContratAqu, "e211124"},
                                     {schAceiteDebitoApuracaoNotaCredito, "e211128"},
                                     {schImobilizacaoItem, "e211130"},
                                     {schSolicApropCredCombustivel, "e211140"},
                                     {schSolicApropCredBensServicos, "e211150"},
                                     {schCancGenerico, "e110001"},
                                     {schPagIntegLibCredPresAdq, "e112110"}});
/// The stem of the schema of an event's detail; empty for a schema that is no event's.
inline constexpr auto SchemaEventoToStr = ToCode(kSchemaEvento);

/// The stem of the published schema of a request of events of one type, for the types that have one besides the
/// general `envEvento`.
inline constexpr std::pair<TdfeTpEvento, std::string_view> kEventRequestSchemas[] = {
    {teCCe, "envCCe"},
    {teCancelamento, "envEventoCancNFe"},
    {teManifDestConfirmacao, "envConfRecebto"},
    {teManifDestCiencia, "envConfRecebto"},
    {teManifDestDesconhecimento, "envConfRecebto"},
    {teManifDestOperNaoRealizada, "envConfRecebto"},
    {teEPECNFe, "envEPEC"},
    {teComprEntregaNFe, "envEventoEntregaNFe"},
    {teCancComprEntregaNFe, "envEventoCancEntregaNFe"},
    {teAtorInteressadoNFe, "envEventoAtorInteressado"},
    {teInsucessoEntregaNFe, "envEventoInsucessoNFe"},
    {teCancInsucessoEntregaNFe, "envEventoCancInsucessoNFe"},
};

// Identifies what is being called, and is the key to both the service name, through kLayOut, and
// the request schema, through LayOutToSchema. A new service has to be added to both, since neither
// is derived from the other.
enum class TLayOut {
  // Shares schNfe with LayNfeAutorizacao, although the two have different service names.
  LayNfeRecepcao,
  LayNfeRetRecepcao,
  LayNfeCancelamento,
  LayNfeInutilizacao,
  LayNfeConsulta,
  LayNfeStatusServico,
  LayNfeCadastro,
  LayNFeCCe,
  LayNFeEvento,
  LayNFeEventoAN,
  LayNFeConsNFeDest,
  LayNFeDownloadNFe,
  LayNfeAutorizacao,
  LayNfeRetAutorizacao,
  LayAdministrarCSCNFCe,
  LayDistDFeInt,
  LayNFCeEPEC,
  // This and the next two are plain addresses: they have no row in kLayOut and LayOutToSchema
  // gives schErro for them.
  LayNFeURLQRCode,
  LayURLConsultaNFe,
  LayURLConsultaNFCe
};
using enum TLayOut;
// The service name cannot be worked out from the enumerator: LayNfeConsulta is
// "NfeConsultaProtocolo" and LayDistDFeInt is "NFeDistribuicaoDFe". Three rows carry the same
// text, "RecepcaoEvento", so the table is unambiguous only from layout to name.
inline constexpr auto kLayOut = Codes<TLayOut>("TLayOut", {{LayNfeRecepcao, "NfeRecepcao"},
                                                           {LayNfeRetRecepcao, "NfeRetRecepcao"},
                                                           {LayNfeCancelamento, "NfeCancelamento"},
                                                           {LayNfeInutilizacao, "NfeInutilizacao"},
                                                           {LayNfeConsulta, "NfeConsultaProtocolo"},
                                                           {LayNfeStatusServico, "NfeStatusServico"},
                                                           {LayNfeCadastro, "NfeConsultaCadastro"},
                                                           {LayNFeCCe, "RecepcaoEvento"},
                                                           {LayNFeEvento, "RecepcaoEvento"},
                                                           {LayNFeEventoAN, "RecepcaoEvento"},
                                                           {LayNFeConsNFeDest, "NfeConsultaDest"},
                                                           {LayNFeDownloadNFe, "NfeDownloadNF"},
                                                           {LayNfeAutorizacao, "NfeAutorizacao"},
                                                           {LayNfeRetAutorizacao, "NfeRetAutorizacao"},
                                                           {LayAdministrarCSCNFCe, "AdministrarCSCNFCe"},
                                                           {LayDistDFeInt, "NFeDistribuicaoDFe"},
                                                           {LayNFCeEPEC, "EventoEPEC"}});
inline constexpr auto LayOutToServico = ToCode(kLayOut);
// A single result cannot tell apart the three layouts named "RecepcaoEvento". Code that must know
// whether it deals with LayNFeCCe, LayNFeEvento or LayNFeEventoAN should keep the TLayOut value
// and not recover it from the name.
inline constexpr auto ServicoToLayOut = Lenient(kLayOut);
/// The schema of the request; schErro for the addresses that are no service.
TSchemaNFe LayOutToSchema(TLayOut layout);

}  // namespace zarvo::nfe

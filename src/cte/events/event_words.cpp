/*
 * Describes the CT-e events to the shared event code: the names of the document, its namespace,
 * the converter for event types and a table of wordings. A row ties a type to one description and,
 * for some, to a second that differs in accents, case or spelling. Not every type has a row; teCCe
 * and teEPEC, for instance, have none here.
 */
#include "cte/events/ZUZeCTe.EventoClass.h"

namespace zarvo::cte {
namespace {

/// Two descriptions are misspelt, and hosts know them so.
constexpr EventWords kWords[] = {
    {teCancelamento, "Cancelamento", "CANCELAMENTO DO CT-e"},
    {teManifDestDesconhecimento, "Resultonhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"},
    {tePrestDesacordo, "Prestacao do Servico em Desacordo", "Prestação do Serviço em Desacordo"},
    {teCancPrestDesacordo, "Cancelamento Prestacao do Servico em Desacordo"},
    {teGTV, "Informacoes da GTV", "Informações da GTV"},
    {teAutCteComplementar, "Autorizado CTe Complemetnar", "Autorizado CTe Complementar"},
    {teCancCteComplementar, "Cancelado CTe Complementar"},
    {teCTeSubstituicao, "CTe de Substituicao"},
    {teCTeAnulacao, "CTe de Anulacao"},
    {teLiberacaoEPEC, "Liberacao de EPEC"},
    {teLiberacaoPrazoCanc, "Liberacao Prazo Cancelamento"},
    {teAutorizadoRedespacho, "Autorizado Redespacho"},
    {teautorizadoRedespIntermed, "Autorizado Redespacho Intermediario"},
    {teAutorizadoSubcontratacao, "Autorizado Subcontratacao"},
    {teautorizadoServMultimodal, "Autorizado Servico Vinculado Multimodal"},
    {teComprEntrega, "Comprovante de Entrega do CT-e"},
    {teCancComprEntrega, "Cancelamento do Comprovante de Entrega do CT-e"},
    {teInsucessoEntregaCTe, "Insucesso na Entrega do CT-e"},
    {teCancInsucessoEntregaCTe, "Cancelamento do Insucesso de Entrega do CT-e"},
};

}  // namespace

// Constant initialization sets this before dynamic initializers run, so static objects elsewhere
// can use it at start-up. Whatever it refers to, kWords included, must stay a compile-time
// constant, or the build fails.
constinit const EventFamily kCTeEvents{"CTe", "CT-e", kNamespaceCTe, StrToTpEventoCTe, kWords};

}  // namespace zarvo::cte

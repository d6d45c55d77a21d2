/*
 * Holds the wording of the NF-e event types and joins it with the family's names, its namespace
 * and the function that turns a code into a type. The result, kNFeEvents, is the one object that
 * the answer, INI and XML code pass to the shared event routines, so a change of wording here
 * reaches all of them.
 */
#include "nfe/events/ZUZeNFe.EventoClass.h"

namespace zarvo::nfe {
namespace {

// The type is the key, not the text, since several types share one: "Evento Fisco" stands in four
// rows. Some types in use, such as teCCe and teEPECNFe, have no row, so a search must allow for a
// miss. Two rows have an empty text, and their types have no layout either.
constexpr EventWords kWords[] = {
    {teCancelamento, "Cancelamento", "CANCELAMENTO DE NF-e"},
    {teRegistroPassagemNFe, "Registro de Passagem NF-e", "REGISTRO DE PASSAGEM NF-e"},
    {tePedProrrog1, "Pedido de Prorrogacao"},
    {tePedProrrog2, "Pedido de Prorrogacao"},
    {teCanPedProrrog1, "Cancelamento de Pedido de Prorrogacao"},
    {teCanPedProrrog2, "Cancelamento de Pedido de Prorrogacao"},
    {teEventoFiscoPP1, "Evento Fisco"},
    {teEventoFiscoPP2, "Evento Fisco"},
    {teEventoFiscoCPP1, "Evento Fisco"},
    {teEventoFiscoCPP2, "Evento Fisco"},
    {teCancSubst, "Cancelamento por substituicao"},
    {teComprEntrega, "Comprovante de Entrega do CT-e"},
    {teComprEntregaNFe, "Comprovante de Entrega da NF-e"},
    {teCancComprEntregaNFe, "Cancelamento Comprovante de Entrega da NF-e"},
    {teAtorInteressadoNFe, "Ator interessado na NF-e"},
    {teInsucessoEntregaNFe, "Insucesso na Entrega da NF-e"},
    {teCancInsucessoEntregaNFe, "Cancelamento Insucesso na Entrega da NF-e"},
    {teConcFinanceira, "ECONF"},
    {teCancConcFinanceira, "Cancelamento Conciliação Financeira"},
    {teCancGenerico, "Evento de Cancelamento"},
    {tePagIntegLibCredPresAdq, "Informação de efetivo pagamento integral para liberar crédito presumido do adquirente"},
    {teImporALCZFM, "Importação em ALC/ZFM não convertida em isenção"},
    {tePerecPerdaRouboFurtoTranspContratFornec,
     "Perecimento, perda, roubo ou furto durante o transporte contratado pelo fornecedor"},
    {teFornecNaoRealizPagAntec, "Fornecimento não realizado com pagamento antecipado"},
    {teSolicApropCredPres, "Solicitação de Apropriação de crédito presumido"},
    {teDestItemConsPessoal, "Destinação de item para consumo pessoal"},
    {tePerecPerdaRouboFurtoTranspContratAqu,
     "Perecimento, perda, roubo ou furto durante o transporte contratado pelo adquirente"},
    {teAceiteDebitoApuracaoNotaCredito, "Aceite de débito na apuração por emissão de nota de crédito"},
    {teImobilizacaoItem, "Imobilização de Item"},
    {teSolicApropCredCombustivel, "Solicitação de Apropriação de Crédito de Combustível"},
    {teSolicApropCredBensServicos,
     "Solicitação de Apropriação de Crédito para bens e serviços que dependem de atividade do adquirente"},
    {teManifPedTransfCredIBSSucessao, ""},
    {teManifPedTransfCredCBSSucessao, ""},
};

}  // namespace

// With constinit the compiler refuses any value that would need code at start-up, so static
// objects elsewhere can use the family in whatever order they are built.
constinit const EventFamily kNFeEvents{"NFe", "NF-e", kNamespaceNFe, StrToTpEventoNFe, kWords};

}  // namespace zarvo::nfe

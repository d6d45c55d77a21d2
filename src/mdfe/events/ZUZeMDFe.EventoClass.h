// One event of a manifest. Its head and the authority's result are those of every family: see dfe/events/event.h.
#pragma once

#include <string>
#include <vector>

#include "dfe/events/event.h"
#include "mdfe/model/mdfeConversaoMDFe.h"
#include "mdfe/model/payment.h"

namespace zarvo::mdfe {

inline constexpr EventWords kEventWordsMDFe[] = {
    {teCancelamento, "Cancelamento", "CANCELAMENTO DO MDF-e"},
    {teInclusaoDFe, "Inclusao DF-e", "INCLUSAO DF-e"},
    {tePagamentoOperacao, "Pagamento Operacao MDF-e", "PAGAMENTO OPERACAO MDF-e"},
    {teEncerramentoFisco, "Encerramento Fisco", "ENCERRAMENTO FISCO"},
    {teConfirmaServMDFe, "Confirmacao Servico Transporte", "CONFIRMACAO SERVICO TRANSPORTE"},
    {teAlteracaoPagtoServMDFe, "Alteracao Pagamento Servico MDFe", "ALTERACAO PAGAMENTO SERVICO MDF-e"},
};

inline constexpr EventFamily kEventsMDFe{"MDFe", "MDF-e", kNamespaceMDFe, StrToTpEventoMDFe, kEventWordsMDFe};

/// An invoice that a DF-e inclusion adds to the manifest.
struct TInfDocCollectionItem {
  int cMunDescarga = 0;
  std::string xMunDescarga;
  std::string chNFe;
};

struct TInfViagens {
  int qtdViagens = 0;
  int nroViagem = 0;
};

/// Each type of event uses only its own fields.
struct TDetEvento {
  std::string descEvento;  ///< As read; the writer writes the description of the type.
  std::string nProt;       ///< The manifest's authorisation; in all types but the inclusion of a driver.

  // Cancellation
  std::string xJust;

  // Closing
  DateTime dtEnc;
  int cUF = 0;
  int cMun = 0;
  TIndicador indEncPorTerceiro = tiNao;

  // Inclusion of a driver
  std::string xNome;
  std::string CPF;

  // Inclusion of documents
  int cMunCarrega = 0;
  std::string xMunCarrega;
  std::vector<TInfDocCollectionItem> infDoc;

  // Payment of the operation; a change of the payment has only `infPag`.
  TInfViagens infViagens;
  std::vector<TinfPagCollectionItem> infPag;
};

struct TInfEvento : EventHead {
  TDetEvento detEvento;

  std::string DescEvento() const { return kEventsMDFe.DescEvento(tpEvento); }
  static std::string DescricaoTipoEvento(TdfeTpEvento type) { return kEventsMDFe.DescricaoTipoEvento(type); }
};

}  // namespace zarvo::mdfe

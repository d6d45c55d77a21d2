// One event of an NF-e or NFC-e as plain data. Every type has the same detail and uses only its own part of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/currency.h"
#include "base/date_time.h"
#include "dfe/codes/tax_reform_codes.h"
#include "dfe/events/event.h"
#include "dfe/model/common_groups.h"
#include "nfe/model/codes.h"
#include "nfe/model/item.h"

namespace zarvo::nfe {

extern const EventFamily kNFeEvents;

/// The conditions of use that the authority demands of a correction letter.
inline constexpr std::string_view kCondicaoDeUsoCCe =
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e "
    "pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao "
    "esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, "
    "diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados cadastrais que "
    "implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.";

/// The recipient of a note that is registered in contingency (EPEC).
struct TDestinatario {
  std::string UF;
  std::string CNPJCPF;
  std::string idEstrangeiro;
  std::string IE;
};

/// An item for which an extension of the tax suspension is asked.
struct TitemPedidoCollectionItem {
  Currency qtdeItem;
  int numItem = 0;
};

/// A payment of the financial reconciliation.
struct TdetPagCollectionItem {
  TdfeIndicadorPagamento indPag = ipVista;
  TdfeFormaPagamento tPag = fpDinheiro;
  std::string xPag;
  Currency vPag;
  DateTime dPag;
  std::string CNPJPag;
  std::string UFPag;
  std::string CNPJIF;
  TdfeBandeiraCartao tBand = bcNaoInformada;
  std::string cAut;
  std::string CNPJReceb;
  std::string UFReceb;
};

// The items of the tax reform's events

struct TgIBSgCBS {
  TcCredPres cCredPres = cpNenhum;
  double pCredPres = 0;
  double vCredPres = 0;
};

struct TgCredPresCollectionItem {
  int nItem = 0;
  double vBC = 0;
  TgIBSgCBS gIBS;
  TgIBSgCBS gCBS;
};

struct TgControleEstoque {
  double qConsumo = 0;
  std::string uConsumo;
};

struct TgControleEstoquePerecimento {
  double qPerecimento = 0;
  std::string uPerecimento;
};

struct TgControleEstoqueImobilizacao {
  double qImobilizado = 0;
  std::string uImobilizado;
};

struct TgControleEstoqueComb {
  double qComb = 0;
  std::string uComb;
};

/// An item that leaves the stock, with its taxes.
template <typename Stock>
struct StockItem {
  int nItem = 0;
  double vIBS = 0;
  double vCBS = 0;
  Stock gControleEstoque;
};

struct TgConsumoCollectionItem : StockItem<TgControleEstoque> {
  TDFeReferenciado DFeReferenciado;
};
using TgPerecimentoCollectionItem = StockItem<TgControleEstoquePerecimento>;
using TgImobilizacaoCollectionItem = StockItem<TgControleEstoqueImobilizacao>;
using TgConsumoCombCollectionItem = StockItem<TgControleEstoqueComb>;

struct TgCreditoCollectionItem {
  int nItem = 0;
  double vCredIBS = 0;
  double vCredCBS = 0;
};

struct TDetEvento {
  // As read; the writer takes them from the batch and from the event's type.
  std::string versao;
  std::string descEvento;

  // Of several types
  int cOrgaoAutor = 0;
  TdfeTipoAutor tpAutor = taEmpresaEmitente;
  std::string verAplic;
  std::string nProt;  ///< Of the note.
  std::string xJust;
  std::string nProtEvento;  ///< Of the event that is cancelled.
  double latGPS = 0;
  double longGPS = 0;

  // Correction letter
  std::string xCorrecao;
  std::string xCondUso;  ///< Left empty, it is written as kCondicaoDeUsoCCe.

  // Cancellation by substitution, and of another event
  std::string chNFeRef;
  std::string tpEventoAut;

  // EPEC
  DateTime dhEmi;
  TTipoNFe tpNF = tnEntrada;
  std::string IE;
  TDestinatario dest;
  Currency vNF;
  Currency vICMS;
  Currency vST;

  // Extension request, and its cancellation
  std::vector<TitemPedidoCollectionItem> itemPedido;
  std::string idPedidoCancelado;

  // Delivery receipt
  DateTime dhEntrega;
  std::string nDoc;
  std::string xNome;
  std::string hashComprovante;
  DateTime dhHashComprovante;

  // Interested party
  std::vector<TautXMLCollectionItem> autXML;
  TAutorizacao tpAutorizacao = taNaoPermite;

  // Failed delivery
  DateTime dhTentativaEntrega;
  int nTentativa = 0;
  TtpMotivo tpMotivo = tmNaoEncontrado;
  std::string xJustMotivo;
  std::string hashTentativaEntrega;
  DateTime dhHashTentativaEntrega;
  std::string UF;  ///< Gives both moments their time zone.

  // Financial reconciliation
  std::vector<TdetPagCollectionItem> detPag;

  // Tax reform
  std::vector<TgCredPresCollectionItem> gCredPres;
  std::vector<TgConsumoCollectionItem> gConsumo;
  std::vector<TgPerecimentoCollectionItem> gPerecimento;
  std::vector<TgImobilizacaoCollectionItem> gImobilizacao;
  std::vector<TgConsumoCombCollectionItem> gConsumoComb;
  std::vector<TgCreditoCollectionItem> gCredito;
};

/// `conditions`, or the standard ones in place of an empty text.
inline std::string CondicaoDeUso(std::string_view conditions) {
  return std::string(conditions.empty() ? kCondicaoDeUsoCCe : conditions);
}

struct TInfEvento : EventHead {
  std::string DescEvento() const { return kNFeEvents.DescEvento(tpEvento); }
  static std::string DescricaoTipoEvento(TdfeTpEvento type) { return kNFeEvents.DescricaoTipoEvento(type); }

  TDetEvento detEvento;
};

}  // namespace zarvo::nfe

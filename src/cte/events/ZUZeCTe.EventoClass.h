// One event of a CT-e as plain data. Every type has the same detail and uses only its own part of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/currency.h"
#include "base/date_time.h"
#include "cte/model/codes.h"
#include "cte/model/layouts.h"
#include "dfe/events/event.h"

namespace zarvo::cte {

extern const EventFamily kCTeEvents;

struct TInfCorrecaoCollectionItem {
  std::string grupoAlterado;
  std::string campoAlterado;
  std::string valorAlterado;
  int nroItemAlterado = 0;  ///< Which occurrence of a repeated group; 0 for none.
};

struct TInfRemDest {
  std::string CNPJCPF;
  std::string IE;
  std::string UF;
  std::string xNome;
};

struct TInfEspecieCollectionItem {
  TEspecie tpEspecie = teNumerario;
  Currency vEspecie;
};

/// A waybill for the transport of valuables.
struct TInfGTVCollectionItem {
  std::string nDoc;
  std::string id;
  std::string serie;
  std::string subserie;
  DateTime dEmi;
  int nDV = 0;
  Currency qCarga;
  std::vector<TInfEspecieCollectionItem> infEspecie;
  TInfRemDest rem;
  TInfRemDest dest;
  std::string placa;
  std::string UF;
  std::string RNTRC;
};

struct TInfEntregaCollectionItem {
  std::string chNFe;
};

/// The manifest that carries the CT-e.
struct TMDFe {
  std::string chMDFe;
  TModal modal = mdRodoviario;
  DateTime dhEmi;
  std::string nProt;
  DateTime dhRecbto;
};

struct TDetEvento {
  std::string descEvento;  ///< As read; the writer takes it from the event's type.

  // Of several types
  std::string nProt;  ///< Of the CT-e; in the cancellation of a disagreement, of that event.
  std::string xJust;
  std::string UF;  ///< Of the EPEC's taker; gives every moment of the detail its time zone.
  std::string nDoc;
  double latitude = 0;
  double longitude = 0;
  std::vector<TInfEntregaCollectionItem> infEntrega;

  // Correction letter, whose conditions of use nobody may change
  std::vector<TInfCorrecaoCollectionItem> infCorrecao;
  static constexpr std::string_view xCondUso =
      "A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de "
      "carta de correcao, para regularizacao de erro ocorrido na emissao de documentos fiscais relativos a prestacao "
      "de servico de transporte, desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor "
      "do imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da prestacao;II - a "
      "correcao de dados cadastrais que implique mudanca do emitente, tomador, remetente ou do destinatario;III - a "
      "data de emissao ou de saida.";

  // EPEC
  Currency vICMS;
  Currency vICMSST;
  Currency vTPrest;
  Currency vCarga;
  TcteTomador toma = tmRemetente;
  std::string CNPJCPF;
  std::string IE;
  TModal modal = mdRodoviario;
  std::string UFIni;
  std::string UFFim;
  TcteTipoCTe tpCTe = tcNormal;  ///< As read; only a normal CT-e may have an EPEC.
  DateTime dhEmi;

  // Multimodal registration, service in disagreement, GTV
  std::string xRegistro;
  std::string xOBS;
  std::vector<TInfGTVCollectionItem> infGTV;

  // Delivery proof, and its cancellation
  DateTime dhEntrega;
  std::string xNome;
  std::string hashEntrega;
  DateTime dhHashEntrega;
  std::string nProtCE;

  // Failed delivery, and its cancellation
  DateTime dhTentativaEntrega;
  int nTentativa = 0;
  TtpMotivo tpMotivo = tmNaoEncontrado;
  std::string xJustMotivo;
  std::string hashTentativaEntrega;
  DateTime dhHashTentativaEntrega;
  std::string nProtIE;

  // Registered by the authority, and only read: a manifest, and its passage through a checkpoint
  TMDFe MDFe;
  TInfRemDest emit;
  int cUFTransito = 0;
  int cUnidFiscal = 0;
  std::string xUnidFiscal;
  DateTime dhPass;
  std::string CPFFunc;
  std::string xFunc;
  std::string tpTransm;
  std::string tpSentido;
  std::string placa;
  std::string chMDFe;
  std::string SegCodBarras;
};

struct TInfEvento : EventHead {
  std::string DescEvento() const { return kCTeEvents.DescEvento(tpEvento); }
  static std::string DescricaoTipoEvento(TdfeTpEvento type) { return kCTeEvents.DescricaoTipoEvento(type); }

  TDetEvento detEvento;
};

}  // namespace zarvo::cte

// One electronic cargo manifest (MDF-e, model 58) as plain data that mirrors the XML of layouts 1.00 and 3.00.
// Every group always exists; the writer decides from the values which ones the XML gets.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "dfe/model/common_groups.h"
#include "dfe/xml/protocol.h"
#include "dfe/xml/signature.h"
#include "mdfe/model/documents.h"          // IWYU pragma: export
#include "mdfe/model/mdfeConversaoMDFe.h"  // IWYU pragma: export
#include "mdfe/model/modals.h"             // IWYU pragma: export

namespace zarvo::mdfe {

struct TinfMDFe {
  std::string Id;  ///< "MDFe" and the access key; set by the writer.
  LayoutVersion versao;
};

struct TinfMunCarregaCollectionItem {
  int cMunCarrega = 0;
  std::string xMunCarrega;
};

struct TinfPercursoCollectionItem {
  std::string UFPer;
};

struct TIde {
  int cUF = 0;
  TZUZeTipoAmbiente tpAmb = taProducao;
  TTpEmitenteMDFe tpEmit = teTransportadora;
  TTransportadorMDFe tpTransp = ttNenhum;
  std::string modelo;  ///< The element `mod`: "58".
  int serie = 0;
  int nMDF = 0;
  int cMDF = 0;  ///< With 0 the writer chooses a code, and keeps it here.
  int cDV = 0;   ///< Set by the writer.
  TModalMDFe modal = moRodoviario;
  DateTime dhEmi;
  TZUZeTipoEmissao tpEmis = teNormal;
  TZUZeProcessoEmissao procEmi = peAplicativoContribuinte;
  std::string verProc;
  std::string UFIni;
  std::string UFFim;
  std::vector<TinfMunCarregaCollectionItem> infMunCarrega;
  std::vector<TinfPercursoCollectionItem> infPercurso;
  DateTime dhIniViagem;
  TIndicador indCanalVerde = tiNao;
  TIndicador indCarregaPosterior = tiNao;
};

struct TenderEmit {
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  int CEP = 0;
  std::string UF;
  std::string fone;
  std::string email;
};

struct Temit {
  std::string CNPJCPF;
  std::string IE;
  std::string xNome;
  std::string xFant;
  TenderEmit enderEmit;
};

struct TAverCollectionItem {
  std::string nAver;
};

/// An insurance of the cargo.
struct TSegCollectionItem {
  TRspSegMDFe respSeg = rsEmitente;
  std::string CNPJCPF;  ///< Of the responsible party.
  std::string xSeg;
  std::string CNPJ;  ///< Of the insurer.
  std::string nApol;
  std::vector<TAverCollectionItem> aver;
};

/// A place, given by its postal code or else by its coordinates.
struct TinfLocal {
  int CEP = 0;
  double latitude = 0;
  double longitude = 0;
};

/// The predominant product.
struct TprodPred {
  TCarga tpCarga = tcGranelSolido;
  std::string xProd;
  std::string cEAN;
  std::string NCM;
  TinfLocal infLocalCarrega;
  TinfLocal infLocalDescarrega;
};

/// Whoever fills the manifest sets the counts: they are not derived from the lists.
struct Ttot {
  int qCTe = 0;
  int qCT = 0;
  int qNFe = 0;
  int qNF = 0;
  int qMDFe = 0;
  double vCarga = 0;
  TUnidMed cUnid = uM3;
  double qCarga = 0;
};

struct TinfAdic {
  std::string infAdFisco;
  std::string infCpl;
};

struct TinfMDFeSupl {
  std::string qrCodMDFe;
};

struct TMDFe {
  TinfMDFe infMDFe;
  TIde Ide;
  Temit emit;
  Trodo rodo;
  Taereo aereo;
  Taquav aquav;
  Tferrov ferrov;
  TinfDoc infDoc;
  std::vector<TSegCollectionItem> seg;
  Ttot tot;
  std::vector<TlacresCollectionItem> lacres;
  std::vector<TautXMLCollectionItem> autXML;
  TinfAdic infAdic;
  TinfRespTec infRespTec;
  TinfSolicNFF infSolicNFF;  ///< This and the next only from layout 3.00.
  TinfPAA infPAA;
  TinfMDFeSupl infMDFeSupl;
  TprodPred prodPred;
  TProcDFe procMDFe;
  TSignature signature;
};

}  // namespace zarvo::mdfe

// One document or event that the distribution service hands out, with its main fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/currency.h"
#include "base/date_time.h"
#include "dfe/codes/event_types.h"
#include "dfe/codes/general_codes.h"

namespace zarvo::dfe {

/// Filled from a summary or from a whole document.
struct TresDFe {
  std::string chDFe;
  std::string CNPJCPF;
  std::string xNome;
  std::string IE;
  DateTime dhEmi;
  TTipoNFe tpNF = tnEntrada;
  Currency vNF;
  std::string digVal;
  DateTime dhRecbto;
  std::string nProt;
  TSituacaoDFe cSitDFe = snAutorizado;
};

struct TresEvento {
  int cOrgao = 0;
  std::string CNPJCPF;
  std::string chDFe;
  DateTime dhEvento;
  TdfeTpEvento tpEvento = teNaoMapeado;
  std::string event_code;  ///< `tpEvento` as received, which tells apart the types that we do not know.
  int nSeqEvento = 0;
  std::string xEvento;
  DateTime dhRecbto;
  std::string nProt;
};

struct TDetEventoCTe {
  std::string chCTe;
  TModal modal = mdRodoviario;
  DateTime dhEmi;
  std::string nProt;
  DateTime dhRecbto;
};

struct TDetEventoEmit {
  std::string CNPJ;
  std::string IE;
  std::string xNome;
};

struct TitensAverbadosCollectionItem {
  DateTime dhEmbarque;
  DateTime dhAverbacao;
  std::string nDue;
  int nItem = 0;
  int nItemDue = 0;
  double qItem = 0;
  int motAlteracao = 0;
};

struct TprocEvento_DetEvento {
  std::string Versao;
  std::string DescEvento;
  std::string nProt;
  std::string xJust;
  std::string xCorrecao;
  int tpAutor = 0;
  std::string verAplic;
  TDetEventoCTe CTe;
  TDetEventoEmit emit;
  std::vector<TitensAverbadosCollectionItem> itensAverbados;
};

/// The authority's registration of an event.
struct TprocEvento_RetInfEvento {
  std::string Id;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int cOrgao = 0;
  int cStat = 0;
  std::string xMotivo;
  std::string chDFe;
  TdfeTpEvento tpEvento = teNaoMapeado;
  std::string xEvento;
  int nSeqEvento = 0;
  std::string CNPJDest;
  std::string emailDest;
  int cOrgaoAutor = 0;
  DateTime dhRegEvento;
  std::string nProt;
};

struct TprocEvento {
  std::string Id;
  int cOrgao = 0;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string CNPJ;  ///< Or the CPF.
  std::string chDFe;
  DateTime dhEvento;
  TdfeTpEvento tpEvento = teNaoMapeado;
  int nSeqEvento = 0;
  std::string verEvento;
  TprocEvento_DetEvento DetEvento;
  TprocEvento_RetInfEvento RetInfEvento;
};

struct TdocZipCollectionItem {
  std::string NSU;
  TSchemaDFe schema = schresNFe;
  std::string InfZip;  ///< As received: Base64 of gzip.
  /// As it was packed, after an XML declaration. Empty when it could not be read, or is not of the family.
  std::string XML;
  std::string NomeArq;  ///< Folder and name to save it under; empty for a schema that is not saved.
  /// Why it could not be read, or may not be kept (a signed one that is not the sound record of its protocol); empty
  /// when it was read and may be.
  std::string refusal;

  // The one that fits the document is filled.
  TresDFe resDFe;
  TresEvento resEvento;
  TprocEvento procEvento;
};

/// Fills `XML` and the summary from an unpacked document of the family ("NFe"). Raises for a malformed one.
void LerDocumentoDecodificado(std::string_view text, const std::string& family, TdocZipCollectionItem& item);

/// What the host is told of an item that has a `refusal`: its NSU, and why it was not kept.
std::string SkippedMessage(const TdocZipCollectionItem& item);

/// Empty for a schema that is not saved. Of the document's own texts, only letters and digits get into it.
std::string GerarNomeArquivo(const TdocZipCollectionItem& item);

}  // namespace zarvo::dfe

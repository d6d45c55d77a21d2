// Writes a note as the XML of layout 2.00, 3.00, 3.10 or 4.00. A wrong value never stops it: the XML is written as
// given, and each problem becomes a line of `ListaDeAlertas`.
#pragma once

#include <string>

#include "dfe/xml/ZUZeXmlWriter.h"
#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe {

struct TNFeXmlWriterOptions : TZUZeXmlWriterOptions {
  /// Zero-fills house numbers to three digits.
  bool AjustarTagNro = false;
  bool GerarTagIPIparaNaoTributado = true;
  /// Looks a missing municipality code or name up in the table file `PathArquivoMunicipios`.
  bool NormatizarMunicipios = false;
  std::string PathArquivoMunicipios;
  TZUZeTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
  /// Checks state and SUFRAMA registrations.
  bool ValidarInscricoes = false;
  bool ValidarListaServicos = false;
  /// From layout 4.00, writes all four fields of an invoice even when they are zero.
  bool CamposFatObrigatorios = true;
  /// Writes the ICMS retained by substitution even when it is zero, against the authority's rejection 938.
  TForcarGeracaoTag ForcarGerarTagRejeicao938 = fgtNunca;
  /// The same for the effective ICMS of a sale to a final consumer, against rejection 906.
  TForcarGeracaoTag ForcarGerarTagRejeicao906 = fgtNunca;
};

class TNFeXmlWriter : public TZUZeXmlWriter {
 public:
  /// `note` must outlive the writer.
  explicit TNFeXmlWriter(TNFe& note) : TZUZeXmlWriter(&Opcoes), NFe(note) {}

  /// Builds `Document`: `NFe`, inside `nfeProc` when the note has its protocol. A second call gives the same bytes.
  ///
  /// What it decides stays in the note: the access key with `cNF` and `cDV`, the homologation texts, "SEM GTIN", the
  /// default `cEnq`, and `indIEDest` below layout 3.10. The result is always false and says nothing.
  bool GerarXml();

  /// Appends the group outside the signed element, as the last generation would have written it, to `document`: the
  /// document element of that generation's tree.
  void WriteSupplement(TZUZeXmlNode document);

  /// The access key and "-nfe.xml".
  std::string ObterNomeArquivo() const;

  TNFe& NFe;
  TNFeXmlWriterOptions Opcoes;
  /// The technical responsible's security code. It is a secret: only its hash is written.
  int IdCSRT = 0;
  std::string CSRT;
};

}  // namespace zarvo::nfe

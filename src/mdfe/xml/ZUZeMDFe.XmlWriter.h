// Writes a manifest as the XML of layout 1.00 or 3.00. A problem with a value never stops it: see `ListaDeAlertas`.
#pragma once

#include <string>

#include "dfe/xml/ZUZeXmlWriter.h"
#include "mdfe/ZUZeMDFe.Classes.h"

namespace zarvo::mdfe {

struct TMDFeXmlWriterOptions : TZUZeXmlWriterOptions {
  /// Fills a house number of one or two digits to three.
  bool AjustarTagNro = true;
  /// Looks up the issuer's municipality code or name, whichever is missing.
  bool NormatizarMunicipios = false;
  /// The file of the municipality table.
  std::string PathArquivoMunicipios;
  TZUZeTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
  /// Checks the state registrations of the issuer and of vehicle owners.
  bool ValidarInscricoes = false;
};

class TMDFeXmlWriter : public TZUZeXmlWriter {
 public:
  /// `manifest` must outlive the writer.
  explicit TMDFeXmlWriter(TMDFe& manifest) : TZUZeXmlWriter(&Opcoes), MDFe(manifest) {}

  /// Builds `Document`: `MDFe`, or `mdfeProc` around it when the manifest has a protocol number. Leaves the access key
  /// in the manifest (`Id`, `cMDF`, `cDV`), so that a second generation gives the same one. Raises EConvertError when
  /// `Ide.modelo` is no number.
  void GerarXml();

  /// Appends the group outside the signed element, as the last generation would have written it, to `document`: the
  /// document element of that generation's tree.
  void WriteSupplement(TZUZeXmlNode document);

  std::string ObterNomeArquivo() const;

  TMDFe& MDFe;
  TMDFeXmlWriterOptions Opcoes;
  /// The layout of the last generation.
  TVersaoMDFe VersaoDF = ve100;
  /// The technical responsible's security code. Only its hash reaches the XML.
  int IdCSRT = 0;
  std::string CSRT;

 private:
  std::string ComputeKey() const;
  void WriteManifest(TZUZeXmlNode element, const std::string& key);
};

}  // namespace zarvo::mdfe

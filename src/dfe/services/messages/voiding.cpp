/*
 * Reads the voiding of a number range from a request, an answer or a proof holding both. The same
 * text is searched twice, once for each part, and both share the reading of the range. What only
 * one part holds is then carried over to the other where it is missing.
 */
#include "dfe/services/messages/voiding.h"

#include "dfe/services/messages/answer.h"
#include "dfe/validation/access_key.h"
#include "dfe/xml/ZUZeXmlReader.h"
#include "dfe/xml/binder.h"
#include "dfe/xml/declaration.h"

namespace zarvo::dfe {
namespace {

/// The `infInut` of the request ("inut") or of the answer ("retInut"), which may be the root or a child of it.
TZUZeXmlNode FindVoiding(TZUZeXmlNode root, std::string_view prefix) {
  // The prefix is matched with its case, so "inut" finds `inutNFe` but passes over `retInutNFe`.
  if (root.LocalName().starts_with(prefix)) return root.Find("infInut");
  for (const TZUZeXmlNode child : root.Childrens()) {
    if (child.LocalName().starts_with(prefix)) return child.Find("infInut");
  }
  return {};
}

void ReadRange(xml::Binder& x, VoidedRange& range) {
  // Chooses the names of both limits; without `nNFIni` the CT-e's names are read.
  const bool is_note = x.Has("nNFIni");
  x.Read("tpAmb", range.tpAmb, StrToTpAmb);
  x.Read("cUF", range.cUF);
  x.Read("ano", range.ano);
  range.CNPJ = ObterCNPJCPF(x.Element());
  x.Read("mod", range.modelo);
  x.Read("serie", range.serie);
  x.Read(is_note ? "nNFIni" : "nCTIni", range.nIni);
  x.Read(is_note ? "nNFFin" : "nCTFin", range.nFin);
  x.Read("xJust", range.xJust);
}

}  // namespace

bool TRetInutDFe::LerXml() {
  return ReadAnswer(XmlRetorno, [&](TZUZeXmlNode root) {
    versao = Trim(root.Attribute("versao"));
    const TZUZeXmlNode answer = FindVoiding(root, "retInut");
    // No answer in the text leaves `cStat` at its earlier value, which `LerXMLFromString` uses to
    // tell that none came.
    if (!answer) return;
    xml::Binder x(answer);
    x.Attribute("Id", Id);
    ReadRange(x, *this);
    x.Read("verAplic", verAplic);
    x.Read("cStat", cStat);
    x.Read("xMotivo", xMotivo);
    x.Read("dhRecbto", dhRecbto, tcDatHor);
    x.Read("nProt", nProt);
  });
}

bool TinutDFe::LerXMLFromString(std::string_view text) {
  bool has_request = false;
  ReadAnswer(text, [&](TZUZeXmlNode root) {
    const TZUZeXmlNode request = FindVoiding(root, "inut");
    if (!request) return;
    xml::Binder x(request);
    x.Attribute("Id", ID);
    ReadRange(x, *this);
    // The version and the signature belong to the element around `infInut`, hence the step up to
    // the parent.
    Versao = Trim(request.Parent().Attribute("versao"));
    LerSignature(request.Parent().Find("Signature"), signature);
    has_request = true;
  });

  // Starts from an empty answer, so that `cStat` is 0 below unless this text holds one.
  RetInut = {};
  RetInut.XmlRetorno = text;
  RetInut.LerXml();
  if (!has_request && RetInut.cStat == 0) return false;

  XML = text;
  // An answer alone gives this object only its Id and environment; the range itself stays in
  // `RetInut`.
  if (!has_request) {
    ID = RetInut.Id;
    tpAmb = RetInut.tpAmb;
  }
  // An answer without a justification takes the request's.
  if (RetInut.xJust.empty()) RetInut.xJust = xJust;
  return true;
}

bool TinutDFe::LerXML(std::string_view path) { return LerXMLFromString(ReadXmlFile(path)); }

std::string TinutDFe::ObterNomeArquivo() const { return KeyCharacters(ID) + "-ped-inu.xml"; }

}  // namespace zarvo::dfe

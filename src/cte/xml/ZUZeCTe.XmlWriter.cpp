/*
 * Settles the access key first and stores it, with its code and check digit, in the CT-e, because
 * the Id attribute, the signature's URI and the choice of the CSRT proof all depend on it. Then
 * the document element is created, inside a wrapper when there is a protocol number, and a
 * CTeBinder runs the shared group descriptions over it. The signature comes after the content, and
 * the protocol last.
 */
#include "cte/xml/ZUZeCTe.XmlWriter.h"

#include <utility>

#include "base/text.h"
#include "cte/xml/cte_binder.h"
#include "cte/xml/proc_wrapper.h"
#include "cte/xml/protocol.h"
#include "dfe/validation/access_key.h"

namespace zarvo::cte {
namespace {

std::string KeyWithCode(const TCTe& cte, int code) {
  const TIde& ide = cte.ide;
  // With an offset the time is taken as it stands, which is how dhEmi is written.
  return GerarChaveAcesso(ide.cUF, ide.dhEmi.WithUtcOffset(0), cte.emit.CNPJ, ide.serie, ide.nCT,
                          StrToInt(TpEmisToStr(ide.tpEmis)), code, ide.modelo);
}

std::string AccessKey(const TCTe& cte) {
  // A code of 0 asks for a random one, unless the document already has the key whose code is all zeros.
  constexpr int kZeros = -2;
  const bool keeps_zeros = cte.ide.cCT == 0 && KeyCharacters(cte.infCTe.Id) == KeyWithCode(cte, kZeros);
  return KeyWithCode(cte, keeps_zeros ? kZeros : cte.ide.cCT);
}

}  // namespace

bool TCTeXmlWriter::GerarXml() {
  ChaveCTe = AccessKey(CTe);
  // The former Id is kept so that ChooseCsrtProof can be told whether this generation changed the
  // key.
  const std::string previous_id = std::exchange(CTe.infCTe.Id, "CTe" + ChaveCTe);
  CTe.ide.cDV = ExtrairDigitoChaveAcesso(ChaveCTe);
  CTe.ide.cCT = ExtrairCodigoChaveAcesso(ChaveCTe);

  const TModeloCTe form = FormOf(CTe);
  const WrappedKind& names = WrappedKindOf(form);
  const std::string versao = CTe.infCTe.versao.ToString();
  const bool wrapped = !CTe.procCTe.nProt.empty();
  const TZUZeXmlNode root = Start(wrapped ? names.wrapper : names.document, kNamespaceCTe);
  // Without a protocol, root and document are the same element; with one, the content and the
  // signature still go to the inner element and the protocol becomes its sibling.
  const TZUZeXmlNode document = wrapped ? root.AddChild(names.document, kNamespaceCTe) : root;
  if (OneOf(form, moGTVe, moCTeOS)) document.SetAttribute("versao", versao);

  CTeBinder x(*this, document);
  x.csrt_proof = xml::ChooseCsrtProof(CTe.infRespTec, IdCSRT, CSRT, ChaveCTe, previous_id != CTe.infCTe.Id);
  Bind(x, CTe);

  if (xml::WritesSignature(Opcoes.GerarTagAssinatura, CTe.signature)) {
    CTe.signature.URI = "#" + CTe.infCTe.Id;
    GerarSignature(document, CTe.signature);
  }
  if (wrapped) {
    root.SetAttribute("versao", versao);
    WriteProtocol(*this, root.AddChild("protCTe"), CTe.procCTe, versao, CTe.ide.cUF);
  }
  return ListaDeAlertas.empty();
}

void TCTeXmlWriter::WriteSupplement(TZUZeXmlNode document) {
  CTeBinder x(*this, document);
  BindSupplement(x, CTe.infCTeSupl);
}

std::string TCTeXmlWriter::ObterNomeArquivo() const { return KeyCharacters(CTe.infCTe.Id) + "-cte.xml"; }

}  // namespace zarvo::cte

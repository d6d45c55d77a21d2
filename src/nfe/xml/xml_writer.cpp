/*
 * Builds the XML document of the NFe record. GerarXml derives the access key from the note's own
 * fields, writes the key back into the record, and then binds infNFe, the supplement and, where
 * wanted, the signature. A note with a protocol number is wrapped in nfeProc and followed by its
 * protocol. ObterNomeArquivo builds the name from infNFe.ID, so it reflects the key stored last.
 */
#include "nfe/xml/ZUZeNFe.XmlWriter.h"

#include "dfe/validation/access_key.h"
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

// The issuer is Avulsa.CNPJ when filled, otherwise Emit.CNPJCPF.
std::string ComputeKey(const TNFe& note) {
  const TIde& ide = note.Ide;
  const std::string& issuer = note.Avulsa.CNPJ.empty() ? note.Emit.CNPJCPF : note.Avulsa.CNPJ;
  return GerarChaveAcesso(ide.cUF, ide.dEmi, issuer, ide.serie, ide.nNF, StrToInt(TpEmisToStr(ide.tpEmis)), ide.cNF,
                          ide.modelo);
}

// Takes the check digit and numeric code from the key itself, so the record agrees with its Id. An
// extracted code of 0 is stored as kZeroCode.
void StoreKey(TNFe& note, const std::string& key) {
  note.infNFe.ID = "NFe" + key;
  note.Ide.cDV = ExtrairDigitoChaveAcesso(key);
  const int code = ExtrairCodigoChaveAcesso(key);
  note.Ide.cNF = code == 0 ? kZeroCode : code;
}

void WriteProtocol(const NoteBinder& x, TZUZeXmlNode wrapper) {
  const TProcNFe& protocol = x.Note().procNFe;
  // Date, "T" and time take 10 + 1 + 8 characters: "2024-05-10T14:30:00-03:00" is cut to
  // "2024-05-10T14:30:00" for layouts before kLayout310.
  constexpr std::size_t kLengthWithoutOffset = 19;
  const std::string received = x.StateTime(protocol.dhRecbto);
  const TZUZeXmlNode infProt = xml::WriteProtocol(wrapper, "NFe", x.Note().infNFe.Versao.ToString(), protocol,
                                                  x.From(kLayout310) ? received : Left(received, kLengthWithoutOffset));
  if (protocol.xMsg.empty()) return;
  infProt.AddChild("cMsg").SetContent(std::to_string(protocol.cMsg));
  infProt.AddChild("xMsg").SetContent(protocol.xMsg);
}

}  // namespace

bool TNFeXmlWriter::GerarXml() {
  const std::string key = ComputeKey(NFe);
  // Must come before StoreKey: key_changed compares the new key with the old Id, and afterwards
  // the two would match.
  const auto proof =
      xml::ChooseCsrtProof(NFe.infRespTec, IdCSRT, CSRT, key, /*key_changed=*/key != KeyCharacters(NFe.infNFe.ID));
  StoreKey(NFe, key);

  const std::string version = NFe.infNFe.Versao.ToString();
  const bool authorised = !NFe.procNFe.nProt.empty();
  const TZUZeXmlNode root = Start(authorised ? "nfeProc" : "NFe", kNamespaceNFe);
  NoteBinder x(*this, authorised ? root.AddChild("NFe", kNamespaceNFe) : root);
  if (const auto group = x.Group("infNFe")) {
    x.Element().SetAttribute("Id", NFe.infNFe.ID);
    x.Element().SetAttribute("versao", version);
    BindInfNFe(x, NFe, proof);
  }
  BindSupplement(x, NFe.infNFeSupl);
  if (xml::WritesSignature(Opcoes.GerarTagAssinatura, NFe.signature)) {
    // The reference has to name the Id attribute written on infNFe, so it is built from the same
    // string.
    NFe.signature.URI = "#" + NFe.infNFe.ID;
    GerarSignature(x.Element(), NFe.signature);
  }
  if (authorised) {
    root.SetAttribute("versao", version);
    WriteProtocol(x, root);
  }
  return false;
}

void TNFeXmlWriter::WriteSupplement(TZUZeXmlNode document) {
  NoteBinder x(*this, document);
  BindSupplement(x, NFe.infNFeSupl);
}

std::string TNFeXmlWriter::ObterNomeArquivo() const { return KeyCharacters(NFe.infNFe.ID) + "-nfe.xml"; }

}  // namespace zarvo::nfe

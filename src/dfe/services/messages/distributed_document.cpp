/*
 * Turns an unpacked document or event into the fields of its item, and forms the name of the file
 * to save it in. The root element's name decides which reader runs, and that reader fills one of
 * resDFe, resEvento and procEvento. The text itself is stored last, so an unknown root or an
 * exception leaves XML as it was. The file name is built from the fields so filled, hence reading
 * comes before naming.
 */
#include "dfe/services/messages/distributed_document.h"

#include <fmt/core.h>

#include "dfe/services/family.h"
#include "dfe/validation/access_key.h"
#include "dfe/xml/ZUZeXmlReader.h"
#include "dfe/xml/binder.h"
#include "dfe/xml/declaration.h"

namespace zarvo::dfe {
namespace {

using xml::Binder;

// The name of the key's element follows the family, as in chNFe, while cSitNFe is read under that
// one name whatever the family.
void LerResumo(Binder& x, const std::string& family, TresDFe& summary) {
  x.Read("ch" + family, summary.chDFe);
  summary.CNPJCPF = ObterCNPJCPF(x.Element());
  x.Read("xNome", summary.xNome);
  x.Read("IE", summary.IE);
  x.Read("dhEmi", summary.dhEmi, tcDatHor);
  x.Read("tpNF", summary.tpNF, StrToTpNF);
  x.Read("vNF", summary.vNF, tcDe2);
  x.Read("digVal", summary.digVal);
  x.Read("dhRecbto", summary.dhRecbto, tcDatHor);
  x.Read("nProt", summary.nProt);
  x.Read("cSitNFe", summary.cSitDFe, StrToSituacaoDFe);
}

/// What an event, its summary and its registration all begin with.
template <typename Event>
void ReadEventIdentity(Binder& x, const std::string& family, Event& event) {
  x.Read("cOrgao", event.cOrgao, tcInt);
  x.Read("ch" + family, event.chDFe);
  event.tpEvento = StrToTpEventoDFe(x.Text("tpEvento"), family);
  x.Read("nSeqEvento", event.nSeqEvento, tcInt);
}

void LerResumoEvento(Binder& x, const std::string& family, TresEvento& summary) {
  ReadEventIdentity(x, family, summary);
  summary.CNPJCPF = ObterCNPJCPF(x.Element());
  x.Read("dhEvento", summary.dhEvento, tcDatHor);
  // ReadEventIdentity has already converted this element to the enumeration; the raw code is kept
  // too because GerarNomeArquivo puts it in the file name.
  x.Read("tpEvento", summary.event_code);
  x.Read("xEvento", summary.xEvento);
  x.Read("dhRecbto", summary.dhRecbto, tcDatHor);
  x.Read("nProt", summary.nProt);
}

void ReadDocumentFields(Binder& x, TresDFe& summary) {
  // The Id is a prefix and the 44 characters of the key. Counting from the right drops "NFe" and
  // the longer "MDFe" alike.
  summary.chDFe = Right(Trim(x.Element().Attribute("Id")), 44);
  if (const auto ide = x.Group("ide")) {
    x.Read("dhEmi", summary.dhEmi, tcDatHor);
    // A document without a dhEmi may give its date of issue in dEmi, which has no time of day.
    if (summary.dhEmi.IsZero()) x.Read("dEmi", summary.dhEmi, tcDat);
    x.Read("tpNF", summary.tpNF, StrToTpNF);
  }
  // x reads inside emit only while `group` lives, so the tax number, name and IE are the issuer's
  // and not those of another party to the document.
  if (const auto emit = x.Group("emit")) {
    summary.CNPJCPF = ObterCNPJCPF(x.Element());
    x.Read("xNome", summary.xNome);
    x.Read("IE", summary.IE);
  }
  if (const auto total = x.Group("total")) {
    if (const auto icms = x.Group("ICMSTot")) x.Read("vNF", summary.vNF, tcDe2);
  }
  // The total of a transport service shares vNF with the total of goods, so a user of the summary
  // finds either in one field.
  if (const auto vPrest = x.Group("vPrest")) x.Read("vTPrest", summary.vNF, tcDe2);
}

// The order of the tests settles the result: 101 gives snCancelado and 132 gives snEncerrado. A
// code that no test takes counts as authorised, as 100 does; LerDocumento passes 0 when cStat is
// not a number.
TSituacaoDFe SituationOf(int cStat) {
  if (OneOf(cStat, 101, 151, 155)) return snCancelado;
  if (kDenied.Has(cStat)) return snDenegado;
  return cStat == 132 ? snEncerrado : snAutorizado;
}

void LerDocumento(TZUZeXmlNode root, std::string_view document, const std::string& family, TresDFe& summary) {
  // The CT-e spells this element infCte, unlike its family name, and its OS, Simp and GTVe forms
  // use it too; other families give infNFe or infMDFe. When it is not found, the protocol below is
  // still read.
  if (const TZUZeXmlNode fields = root.FindAnyNs(document).FindAnyNs(family == "CTe" ? "infCte" : "inf" + family)) {
    Binder x(fields);
    ReadDocumentFields(x, summary);
  }
  Binder x(root.FindAnyNs("prot" + family).FindAnyNs("infProt"));
  x.Read("digVal", summary.digVal);
  x.Read("dhRecbto", summary.dhRecbto, tcDatHor);
  x.Read("nProt", summary.nProt);
  summary.cSitDFe = SituationOf(StrToIntDef(x.Text("cStat"), 0));
}

// One structure serves the different types of event, so a given event fills just the fields that
// its type carries: a cancellation has xJust, a correction letter xCorrecao.
void ReadDetail(Binder& x, TprocEvento_DetEvento& detail) {
  detail.Versao = Trim(x.Element().Attribute("versao"));
  x.Read("nProt", detail.nProt);
  x.Read("xJust", detail.xJust);
  x.Read("xCorrecao", detail.xCorrecao);
  x.Read("descEvento", detail.DescEvento);
  x.Read("tpAutor", detail.tpAutor, tcInt);
  x.Read("verAplic", detail.verAplic);
  // Inside this group nProt and dhRecbto are those of the CT-e, kept apart from the detail's own
  // nProt read above.
  if (const auto group = x.Group("CTe")) {
    x.Read("chCTe", detail.CTe.chCTe);
    x.Read("modal", detail.CTe.modal, StrToTpModal);
    x.Read("dhEmi", detail.CTe.dhEmi, tcDatHor);
    x.Read("nProt", detail.CTe.nProt);
    x.Read("dhRecbto", detail.CTe.dhRecbto, tcDatHor);
  }
  if (const auto group = x.Group("emit")) {
    x.Read("CNPJ", detail.emit.CNPJ);
    x.Read("IE", detail.emit.IE);
    x.Read("xNome", detail.emit.xNome);
  }
  // The list gets an entry for each itensAverbados element, and x reads from that element during
  // its pass.
  for (auto& item : x.List("itensAverbados", detail.itensAverbados)) {
    x.Read("dhEmbarque", item.dhEmbarque, tcDatHor);
    x.Read("dhAverbacao", item.dhAverbacao, tcDatHor);
    x.Read("nDue", item.nDue);
    x.Read("nItem", item.nItem, tcInt);
    x.Read("nItemDue", item.nItemDue, tcInt);
    x.Read("qItem", item.qItem, tcDe4);
    x.Read("motAlteracao", item.motAlteracao, tcInt);
  }
}

// The binder is taken by value because LerEvento passes a temporary, which could not bind to the
// plain reference that the other readers take.
void ReadRegistration(Binder x, const std::string& family, TprocEvento_RetInfEvento& registration) {
  registration.Id = Trim(x.Element().Attribute("Id"));
  ReadEventIdentity(x, family, registration);
  x.Read("tpAmb", registration.tpAmb, StrToTpAmb);
  x.Read("verAplic", registration.verAplic);
  x.Read("cStat", registration.cStat, tcInt);
  x.Read("xMotivo", registration.xMotivo);
  x.Read("xEvento", registration.xEvento);
  x.Read("CNPJDest", registration.CNPJDest);
  x.Read("emailDest", registration.emailDest);
  x.Read("cOrgaoAutor", registration.cOrgaoAutor, tcInt);
  x.Read("dhRegEvento", registration.dhRegEvento, tcDatHor);
  x.Read("nProt", registration.nProt);
}

void LerEvento(TZUZeXmlNode root, const std::string& family, TprocEvento& event) {
  // The NF-e's `evento` is `eventoCTe` and `eventoMDFe` in the other families.
  const auto fields_of = [&](const std::string& name) {
    // The suffixed name is tried first: for "CTe", eventoCTe and then evento. The same lookup
    // finds the registration, as retEventoCTe or retEvento.
    const TZUZeXmlNode suffixed = root.FindAnyNs(name + family);
    return Binder((suffixed ? suffixed : root.FindAnyNs(name)).FindAnyNs("infEvento"));
  };
  Binder x = fields_of("evento");
  event.Id = Trim(x.Element().Attribute("Id"));
  ReadEventIdentity(x, family, event);
  x.Read("tpAmb", event.tpAmb, StrToTpAmb);
  event.CNPJ = ObterCNPJCPF(x.Element());
  x.Read("dhEvento", event.dhEvento, tcDatHor);
  x.Read("verEvento", event.verEvento);
  if (const auto group = x.Group("detEvento")) ReadDetail(x, event.DetEvento);
  ReadRegistration(fields_of("retEvento"), family, event.RetInfEvento);
}

/// The document element inside a wrapper of that name; empty when the family has no such wrapper.
std::string WrappedDocument(std::string_view root_name, const std::string& family) {
  // For "CTe" the stem is "cte", so cteProc gives CTe, cteOSProc gives CTeOS and cteSimpProc gives
  // CTeSimp.
  const std::string stem = LowerCase(family);
  if (root_name == stem + "Proc") return family;
  if (root_name == stem + "OSProc") return family + "OS";
  if (root_name == stem + "SimpProc") return family + "Simp";
  // This wrapper's name is not built from the stem, so it is compared whole. An empty result makes
  // the caller leave the item alone.
  return root_name == "GTVeProc" ? "GTVe" : "";
}

}  // namespace

void LerDocumentoDecodificado(std::string_view text, const std::string& family, TdocZipCollectionItem& item) {
  TZUZeXmlDocument document;
  document.LoadFromXml(text);
  const TZUZeXmlNode root = document.Root();
  Binder x(root);
  if (root.Name() == "res" + family) {
    LerResumo(x, family, item.resDFe);
  } else if (root.Name() == "resEvento") {
    LerResumoEvento(x, family, item.resEvento);
  } else if (root.Name() == "procEvento" + family) {
    LerEvento(root, family, item.procEvento);
  } else if (const std::string name = WrappedDocument(root.Name(), family); !name.empty()) {
    LerDocumento(root, name, family, item.resDFe);
  } else {
    return;
  }
  // The text has parsed by now, so a '<' exists and the prefix is within range; a UTF-8 mark, for
  // one, takes 3 bytes. It is dropped before a declaration is put in front, or it would end up in
  // the middle of the text.
  text.remove_prefix(text.find('<'));  // A byte-order mark, or white space.
  item.XML = fmt::format("{}{}", ObtemDeclaracaoXML(text).empty() ? kUtf8Declaration : "", text);
}

std::string SkippedMessage(const TdocZipCollectionItem& item) {
  return fmt::format("O documento de NSU {} não foi lido nem salvo ({})", item.NSU, item.refusal);
}

// The schema, not the root's name, picks the form of the name, so it has to agree with the part of
// the item that was filled.
std::string GerarNomeArquivo(const TdocZipCollectionItem& item) {
  const std::string key = KeyCharacters(item.resDFe.chDFe);
  const std::string event_id = KeyCharacters(item.procEvento.Id);
  const TresEvento& event = item.resEvento;
  switch (item.schema) {
    case schresNFe: return key + "-resNFe.xml";
    case schresEvento:
      // The type, the key and the sequence padded to two digits keep apart the events of one
      // document: code 110111 with sequence 1 gives 110111, the key, then 01.
      return fmt::format("{}{:02}-resEventoNFe.xml", KeyCharacters(event.event_code + event.chDFe), event.nSeqEvento);
    case schprocNFe: return key + "-nfe.xml";
    case schprocEventoNFe: return event_id + "-procEventoNFe.xml";
    // The four kinds of CT-e share one suffix, and the key alone tells their files apart.
    case schprocCTe:
    case schprocCTeOS:
    case schprocCTeSimp:
    case schprocGTVe: return key + "-cte.xml";
    case schprocEventoCTe: return event_id + "-procEventoCTe.xml";
    case schprocMDFe: return key + "-mdfe.xml";
    case schprocEventoMDFe: return event_id + "-procEventoMDFe.xml";
    default: return {};
  }
}

}  // namespace zarvo::dfe

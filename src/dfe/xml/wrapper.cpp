/*
 * Joins a document and its authorisation protocol into one wrapper element. When the caller
 * supplies neither text, both are loaded: the document's file yields the key, and the key selects
 * the protocol from a receipt or situation answer; if no answer is named, the protocol is composed
 * from the record's own fields. Problems travel as a list of faults, which one entry point turns
 * into alerts and another into an exception or an empty text. Loaded texts are stored in the
 * caller's record, where the later steps and later calls find them.
 */
#include "dfe/xml/wrapper.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "base/code_page.h"
#include "base/exception.h"
#include "base/text.h"
#include "dfe/codes/states.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/time_zone.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/element_text.h"
#include "dfe/xml/field.h"
#include "dfe/xml/xml_text.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

using enum WrapperFault;
using Faults = std::vector<WrapperFault>;

constexpr std::string_view kFileNotFound = "Arquivo não encontrado";

std::string KeyTag(const WrapperRules& rules) { return fmt::format("ch{}", rules.family); }

// A missing file gives nullopt, which callers report as a fault of its own; a file that is there
// but empty gives an empty text.
std::optional<std::string> ReadIfThere(const std::string& path) {
  if (!platform::FileExists(path)) return std::nullopt;
  return ReadXmlFile(path);
}

std::string Markup(std::string_view tag, std::string_view content) {
  return fmt::format("<{0}>{1}</{0}>", tag, content);
}

/// All three texts are markup already.
std::string ProtocolElement(const WrapperRules& rules, std::string_view id, std::string_view fields,
                            std::string_view message) {
  // The plain form carries the message inside infProt. The other puts it after infProt, in an
  // infFisco that is left out when there is no message.
  const bool plain = rules.form == ProtocolForm::kPlain;
  return fmt::format(R"(<prot{0} versao="{1}"><infProt{2}>{3}{4}</infProt>{5}</prot{0}>)", rules.family,
                     EscapeXml(rules.version), id.empty() ? "" : fmt::format(R"( Id="{}")", id), fields,
                     plain ? message : "", plain || message.empty() ? "" : Markup("infFisco", message));
}

std::string ReceptionTime(const TProtDFe& protocol, const WrapperRules& rules) {
  if (rules.version < rules.offset_since) return DateTimeTodh(protocol.dhRecbto);
  // `verAplic` begins with the authorising state, or with "SV" where a shared authority stands in for it.
  const bool by_key = rules.form == ProtocolForm::kWithInfFisco || protocol.verAplic.starts_with("SV");
  // The time is written for a state: "SP123" in `verAplic` gives "SP", while the other branch
  // derives the state from the access key.
  return XmlDateTime(protocol.dhRecbto,
                     by_key ? CodigoUFparaUF(ExtrairUFChaveAcesso(protocol.chDFe)) : Left(protocol.verAplic, 2));
}

// The empty key is refused first, since it would otherwise equal the empty key of an answer that
// names none.
bool IsProtocolOf(std::string_view key, std::string_view its_key, std::string_view its_number) {
  return !key.empty() && Trim(its_key) == key && !IsBlank(its_number);
}

// A receipt may hold the protocols of several documents; the first one with this key and a number
// is taken.
Faults TakeFromReceipt(TProcDFe& proc, const WrapperRules& rules, std::string_view answer) {
  const std::vector<ElementText> protocols = FindElements(answer, fmt::format("prot{}", rules.family));
  for (const ElementText& protocol : protocols) {
    const std::string number = Trim(ElementContent(protocol.content, "nProt"));
    if (!IsProtocolOf(proc.chDFe, ElementContent(protocol.content, KeyTag(rules)), number)) continue;
    proc.nProt = number;
    // Only a prefix needs declaring: the wrapper has the default namespace.
    proc.XML_prot = ProtocolText(protocol, rules.uri);
    if (rules.form == ProtocolForm::kPlain) {
      // The number 123 gives Id="ID123". An infProt that already has attributes does not match the
      // search text and stays as received.
      proc.XML_prot = ReplaceAll(proc.XML_prot, "<infProt>", fmt::format(R"(<infProt Id="ID{}">)", EscapeXml(number)));
    }
    return {};
  }
  // There is one fault for each protocol that did not fit, so three strangers give three. A
  // receipt without protocols gives none, and Wrap then reports the empty XML_prot.
  return Faults(protocols.size(), kNoProtocol);
}

/// The protocol of a situation answer; empty when it has none of this document.
std::string CutFromSituation(std::string_view key, const WrapperRules& rules, std::string_view answer) {
  const bool cancelled = OneOf(Trim(ElementContent(answer, "cStat")), "101", "151", "155");
  std::optional<ElementText> group = cancelled ? FindElement(answer, "infCanc") : std::nullopt;
  // infProt is also the fallback for a cancelled document whose answer has no infCanc.
  if (!group) group = FindElement(answer, "infProt");
  if (!group) return {};

  // The plain form takes only the time and the number from the group, and so tells the document's present status.
  const bool plain = rules.form == ProtocolForm::kPlain;
  const std::string_view source = plain ? answer : group->content;
  const std::string_view number = ElementContent(group->content, "nProt");
  if (!IsProtocolOf(key, ElementContent(source, KeyTag(rules)), number)) return {};

  // The time and number are read from the group in both forms. Read from the whole answer, they
  // could come from another group that stands earlier.
  const std::string fields = PreencherTAG("tpAmb", source) + PreencherTAG("verAplic", source) +
                             PreencherTAG(KeyTag(rules), source) + PreencherTAG("dhRecbto", group->content) +
                             PreencherTAG("nProt", group->content) + PreencherTAG("digVal", source) +
                             PreencherTAG("cStat", source) + PreencherTAG("xMotivo", source);
  // The plain form writes the message elements even when they are empty; the other needs a cMsg
  // with content.
  const bool has_message = plain || !ElementContent(source, "cMsg").empty();
  const std::string id = plain ? "ID" + EscapeXml(number) : RetornarConteudoEntre(group->start_tag, "Id=\"", "\"");
  return ProtocolElement(rules, id, fields,
                         has_message ? PreencherTAG("cMsg", source) + PreencherTAG("xMsg", source) : "");
}

Faults LoadProtocol(TProcDFe& proc, const WrapperRules& rules) {
  const bool from_receipt = !proc.PathRetConsReciDFe.empty();
  const bool from_situation = !proc.PathRetConsSitDFe.empty();
  // With both answers named, neither is read and no fault is given here. XML_prot stays empty,
  // which Wrap reports once it has found the document.
  if (from_receipt && from_situation) return {};
  if (from_receipt) {
    const auto answer = ReadIfThere(proc.PathRetConsReciDFe);
    return answer ? TakeFromReceipt(proc, rules, *answer) : Faults{kNoReceiptFile};
  }
  if (from_situation) {
    const auto answer = ReadIfThere(proc.PathRetConsSitDFe);
    if (!answer) return {kNoSituationFile};
    // An answer without this document's protocol leaves XML_prot empty, which is also left for
    // Wrap to report.
    proc.XML_prot = CutFromSituation(proc.chDFe, rules, *answer);
    return {};
  }
  // Either the key or the number is enough to compose a protocol.
  if (proc.chDFe.empty() && proc.nProt.empty()) return {kNoProtocolSource};
  proc.XML_prot = ComposeProtocol(proc, rules);
  return {};
}

// The order of the faults matters, because GerarXML decides by the first one. A missing document
// file gives kNoDocumentFile and then kNoKey, as there is no text to take a key from.
Faults LoadTexts(TProcDFe& proc, const WrapperRules& rules) {
  Faults faults;
  const auto document = ReadIfThere(proc.PathDFe);
  if (!document) faults.push_back(kNoDocumentFile);
  proc.XML_DFe = document.value_or("");
  // The family name is part of the search text and so not of the key: for a family "X", Id="X123"
  // gives "123". This replaces a key set by the caller and has to come before LoadProtocol, which
  // searches by it.
  proc.chDFe = Trim(RetornarConteudoEntre(proc.XML_DFe, fmt::format("Id=\"{}", rules.family), "\""));
  if (proc.chDFe.empty()) faults.push_back(kNoKey);
  std::ranges::copy(LoadProtocol(proc, rules), std::back_inserter(faults));
  return faults;
}

Wrapper Wrap(const TProcDFe& proc, const WrapperRules& rules) {
  // The kinds are tried in order and the first whose document is found decides the wrapper.
  for (const WrappedKind& kind : rules.kinds) {
    // The one that a reader takes, and the signature verifies: none of a text that holds another of the name.
    const auto document = FindDocumentElement(proc.XML_DFe, kind.document);
    if (!document) continue;
    // Tested only once a document is found, so a text without one is reported as kNoDocument even
    // if the protocol is missing too.
    if (proc.XML_prot.empty()) return {.faults = {kNoProtocol}};
    const std::string version = fmt::format(R"(versao="{}")", EscapeXml(rules.version));
    const std::string xmlns = fmt::format(R"(xmlns="{}")", rules.uri);
    return {fmt::format("{0}<{1} {2}>{3}{4}</{1}>", rules.standalone ? kUtf8Declaration : "", kind.wrapper,
                        rules.standalone ? version + " " + xmlns : xmlns + " " + version,
                        WithNamespace(*document, rules.uri), proc.XML_prot)};
  }
  return {.faults = {kNoDocument}};
}

}  // namespace

Wrapper BuildWrapper(TProcDFe& proc, const WrapperRules& rules) {
  // One text set by the caller is enough to keep the files from being read; Wrap then reports the
  // other if it is missing. After a successful load a second call reuses the stored texts.
  if (proc.XML_DFe.empty() && proc.XML_prot.empty()) {
    if (Faults faults = LoadTexts(proc, rules); !faults.empty()) return {.faults = std::move(faults)};
  }
  return Wrap(proc, rules);
}

std::vector<std::string> WrapperAlerts(const Wrapper& wrapper, std::string_view family, std::string_view document_tag,
                                       std::string_view key_description) {
  // No path of open groups exists here, so its place in the alert pattern is emptied.
  const std::string pattern = ReplaceAll(kFormatoAlertaPadrao, kTagNivel, "");
  const auto no_file = [&](std::string_view id, std::string_view what) {
    return FormatAlert(pattern, id, what, what, kFileNotFound);
  };
  const auto no_value = [&](std::string_view tag, std::string_view description) {
    return FormatAlert(pattern, "XR01", tag, description, kNenhumValorInformado);
  };
  std::vector<std::string> alerts;
  // Repeated faults give repeated alerts, in the order in which they were found.
  for (const WrapperFault fault : wrapper.faults) {
    switch (fault) {
      case kNoDocumentFile: alerts.push_back(no_file("XR04", document_tag)); break;
      case kNoKey: alerts.push_back(no_value(fmt::format("ID/{}", document_tag), key_description)); break;
      case kNoProtocolSource: alerts.push_back(no_file("XR06", "RECIBO/SITUAÇÃO")); break;
      case kNoReceiptFile: alerts.push_back(no_file("XR06", "PROTOCOLO")); break;
      case kNoSituationFile: alerts.push_back(no_file("XR06", "SITUAÇÃO")); break;
      case kNoProtocol: alerts.push_back(no_value(fmt::format("PROTOCOLO/{}", family), "Numero do protocolo")); break;
      case kNoDocument: alerts.push_back(no_value(document_tag, document_tag)); break;
    }
  }
  return alerts;
}

std::string GerarXML(TProcDFe& proc, const WrapperRules& rules) {
  // This is the same condition under which BuildWrapper loads the texts, and it has to run first
  // because a composed protocol uses the number.
  if (proc.XML_DFe.empty() && proc.XML_prot.empty()) proc.nProt = OnlyNumber(proc.nProt);
  Wrapper wrapper = BuildWrapper(proc, rules);
  // A missing protocol or document does not raise: the caller gets an empty text.
  if (wrapper.faults.empty() || OneOf(wrapper.faults.front(), kNoProtocol, kNoDocument)) return std::move(wrapper.xml);
  // Left as on entry, a second call reads the files again.
  proc.XML_DFe.clear();
  proc.XML_prot.clear();
  if (wrapper.faults.front() == kNoKey)
    throw EZUZeException(fmt::format("Numero da chave da DFe:{}", kNenhumValorInformado));
  // The remaining faults, kNoProtocolSource among them, share this message.
  throw EZUZeException(std::string(kFileNotFound));
}

std::string ComposeProtocol(const TProtDFe& protocol, const WrapperRules& rules) {
  // The record holds plain text, so it is escaped here, unlike the content cut from an answer.
  const auto field = [](std::string_view tag, std::string_view text) { return Markup(tag, EscapeXml(text)); };
  const std::string fields = field("tpAmb", TpAmbToStr(protocol.tpAmb)) + field("verAplic", protocol.verAplic) +
                             field(KeyTag(rules), protocol.chDFe) + field("dhRecbto", ReceptionTime(protocol, rules)) +
                             field("nProt", protocol.nProt) + field("digVal", protocol.digVal) +
                             field("cStat", std::to_string(protocol.cStat)) + field("xMotivo", protocol.xMotivo);
  const std::string message = field("cMsg", std::to_string(protocol.cMsg)) + field("xMsg", protocol.xMsg);
  if (rules.form == ProtocolForm::kPlain) {
    // "123" becomes "ID123", while a number that already contains "ID" is used as it is.
    const std::string id = Contains(protocol.nProt, "ID") ? protocol.nProt : "ID" + protocol.nProt;
    return ProtocolElement(rules, EscapeXml(id), fields, message);
  }
  // This form writes the record's own Id, or no attribute when it is empty, and the message only
  // if it has a positive code or a text.
  return ProtocolElement(rules, EscapeXml(protocol.Id), fields,
                         protocol.cMsg > 0 || !protocol.xMsg.empty() ? message : "");
}

// The content is markup already and is not escaped again. The new tag carries none of the
// attributes of the old one.
std::string PreencherTAG(std::string_view tag, std::string_view text) { return Markup(tag, ElementContent(text, tag)); }

}  // namespace zarvo::dfe

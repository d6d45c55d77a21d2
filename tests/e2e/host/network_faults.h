// The faults of the network and of the authority that a host meets, and what it reads of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "support/authority.h"

namespace zarvo::test {

/// The libraries give WinHTTP's codes and texts on Linux too; Wine's WinHTTP passes on those of its sockets.
inline const testing::Matcher<std::string> kDropped = testing::AnyOf(
    testing::HasSubstr("A conexão com o servidor foi redefinida"), testing::HasSubstr("Connection reset by peer"));
inline const testing::Matcher<std::string> kTimedOut =
    testing::AnyOf(testing::HasSubstr("TimeOut de Requisição"), testing::HasSubstr("Connection Time Out"));
inline const testing::Matcher<std::string> kNoAnswer = testing::HasSubstr("Erro ao obter resposta do webservice.");
inline const testing::Matcher<std::string> kForeign =
    testing::HasSubstr("A resposta do webservice é de outro documento");
inline const testing::Matcher<std::string> kOtherDigest = testing::HasSubstr("DigestValue do documento ");
inline const testing::Matcher<std::string> kWithoutNumber = testing::HasSubstr("não tem número (nProt)");
inline const testing::Matcher<std::string> kOtherEnvironment =
    testing::HasSubstr("A resposta do webservice é de outro ambiente: tpAmb ");
/// A query of a document of `key` that is not the one that the authority authorised: the answer says so, and what has
/// become of that one.
inline testing::Matcher<std::string> NotTheAuthorised(const std::string& key) {
  return testing::AllOf(testing::HasSubstr("O documento " + key + " difere do que foi autorizado. Situação: "),
                        testing::Not(testing::StartsWith("100|")), testing::Not(testing::EndsWith("|OK")));
}
/// The text of the stand-in's SOAP fault, which the failure shows.
inline const std::string kFaultText = "Servidor em manutencao";

struct NetworkFault {
  const char* kind;
  /// What the failure says; none where the whole answer has arrived, and the call succeeds.
  std::optional<testing::Matcher<std::string>> failure;
  /// Whether the authority has done the work all the same.
  bool done = false;
};

/// The faults that can strike any call.
inline const std::vector<NetworkFault> kNetworkFaults = {
    {"drop-before-processing", kDropped},
    {"drop-before-answer", kDropped, true},
    {"drop-during-answer", kDropped, true},
    {"drop-after-answer", std::nullopt, true},
    {"soap-fault", testing::HasSubstr(kFaultText)},
    {"html", kNoAnswer},
    {"encoded-bomb", kNoAnswer},
    {"other-environment", kOtherEnvironment, true},
};

/// Those and the ones that strike a document's sending: a hang until the time-out, and answers that show the
/// protocol of another document or of other bytes, a key that climbs out of its folder, which is another key, or an
/// authorisation without its number.
inline std::vector<NetworkFault> SendingFaults() {
  std::vector<NetworkFault> faults = kNetworkFaults;
  faults.insert(faults.end(), {{"hang", kTimedOut},
                               {"other-protocol", kForeign, true},
                               {"wrong-digest", kOtherDigest, true},
                               {"path-traversal", kForeign, true},
                               {"no-protocol-number", kWithoutNumber, true}});
  return faults;
}

/// Whether the fault leaves a request that went out without an answer to read, so that what became of it is unknown.
inline bool LeavesUnanswered(const NetworkFault& fault) {
  return std::string_view(fault.kind).starts_with("drop-before") ||
         std::string_view(fault.kind).starts_with("drop-during") || std::string_view(fault.kind) == "hang" ||
         std::string_view(fault.kind) == "html" || std::string_view(fault.kind) == "encoded-bomb" ||
         std::string_view(fault.kind) == "soap-fault";
}

/// What a host is told of a document that went out unanswered: that the authority may have authorised it, and which
/// `call` tells.
inline testing::Matcher<std::string> TellsOfTheUnanswered(const std::string& key, const std::string& call) {
  return testing::AllOf(testing::HasSubstr("pode ter autorizado"), testing::HasSubstr(key),
                        testing::HasSubstr(call + " "));
}

/// Whether the authority decides on the document and the library refuses the protocol of its answer.
inline bool RefusesADecision(const NetworkFault& fault) {
  return std::string_view(fault.kind) == "wrong-digest" || std::string_view(fault.kind) == "no-protocol-number";
}

/// What a host is told of a decision whose protocol the library refused: what the authority answered about `key`, by
/// the protocol `nProt` where the answer gave one, and which `call` brings the document to its record.
inline testing::Matcher<std::string> TellsOfTheDecision(const std::string& key, const std::string& nProt,
                                                        const std::string& call) {
  return testing::AllOf(testing::HasSubstr("A SEFAZ respondeu 100 - "), testing::HasSubstr("sobre o documento " + key),
                        testing::HasSubstr(nProt.empty() ? "sem o número do protocolo" : "com o protocolo " + nProt),
                        testing::HasSubstr(call + " "));
}

/// Answers to a query of a document that show another one's protocol, a key that climbs out of its folder, or the
/// protocol of other bytes; with what the host reads of each.
inline const std::vector<std::pair<const char*, testing::Matcher<std::string>>> kForeignAnswers = {
    {"other-protocol", kForeign}, {"path-traversal", kForeign}, {"wrong-digest", kOtherDigest}};

/// The document element `root` of a text, from its start tag to its end tag; empty when there is none.
inline std::string ElementOf(std::string_view xml, std::string_view root) {
  const std::size_t start = xml.find("<" + std::string(root) + " ");
  const std::string end = "</" + std::string(root) + ">";
  const std::size_t stop = start == std::string_view::npos ? start : xml.find(end, start);
  return stop == std::string_view::npos ? std::string() : std::string(xml.substr(start, stop + end.size() - start));
}

/// The document element `root` that went last to `service`, as the authority received it.
inline std::string LastSent(const Authority& authority, std::string_view service, std::string_view root) {
  const std::vector<Authority::Request> requests = authority.Requests();
  for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
    if (request->service == service) return ElementOf(request->message, root);
  }
  return {};
}

/// The protocol number that the authority gave the document of `key`; empty when it authorised none.
inline std::string AuthorisedAs(const Authority& authority, std::string_view family, std::string_view key) {
  for (const Authority::Authorised& document : authority.Documents(family)) {
    if (document.key == key) return document.nProt;
  }
  return {};
}

/// The next request to `service` meets the fault.
inline void Strike(const Authority& authority, const NetworkFault& fault, const char* service) {
  authority.Script({.kind = fault.kind, .service = service, .xMotivo = kFaultText});
}

/// `succeeded` for a call that the fault lets through; otherwise a failure that says what the fault is.
inline testing::Matcher<std::string> AnswerTo(const NetworkFault& fault,
                                              const testing::Matcher<std::string>& succeeded) {
  if (!fault.failure) return succeeded;
  return testing::AllOf(*fault.failure, testing::Not(succeeded));
}

}  // namespace zarvo::test

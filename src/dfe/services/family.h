// What a document family tells the service engine about itself. One engine generates, signs, sends, polls, queries and
// saves for the NF-e, the CT-e and the MDF-e; all that differs between them is said in these structs.
#pragma once

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dfe/codes/ZUZeDFe.Conversao.h"
#include "dfe/codes/layout_version.h"
#include "dfe/xml/wrapper.h"

namespace zarvo::dfe {

/// A few values of `cStat`.
class StatusSet {
 public:
  constexpr StatusSet(std::initializer_list<int> codes = {}) : size_(codes.size()) {
    std::ranges::copy(codes, codes_.begin());
  }

  constexpr bool Empty() const { return size_ == 0; }
  constexpr bool Has(int cStat) const { return std::count(codes_.begin(), codes_.begin() + size_, cStat) > 0; }

 private:
  std::array<int, 8> codes_{};
  std::size_t size_;
};

/// Authorised, in time or late.
inline constexpr StatusSet kConfirmed{100, 150};
/// Denied: the number is spent, and the issuer keeps the document with the protocol of its denial.
inline constexpr StatusSet kDenied{110, 301, 302};

/// The family's own wording, where it is more than its name.
struct FamilyTexts {
  // Followed by the document's number.
  std::string_view invalid_data;
  std::string_view invalid_modal;
  std::string_view invalid_signature;

  std::string_view nothing_to_send;
  std::string_view nothing_to_query;
  std::string_view nothing_to_cancel;
  // These two have a "{}": for the model's name, and for the key.
  std::string_view nothing_loaded;
  std::string_view key_not_loaded;
  std::string_view not_confirmed;
  /// For a sending whose answer never came, with a "{}" for the keys: that they may be authorised, and what tells.
  std::string_view unanswered;
  std::string_view invalid_event = "Falha na validação dos dados do Evento: ";
  /// How the message of one document joins those of the others.
  std::string_view error_line = "{}\r\n";
};

struct EventRules {
  FromCode<TdfeTpEvento> StrToTpEvento;
  /// The element of one event.
  std::string_view element;
  /// The element around the events of one request; without it, each event has a request of its own.
  std::string_view batch_element;
  std::size_t most = 20;
  /// The statuses of an answer that has results, and of a result whose event is registered.
  StatusSet answered;
  StatusSet registered;
};

struct DistributionRules {
  /// `ListaArqs` has the files' folders too.
  bool lists_folders = false;
  /// A document without a key is named by its NSU, where it would otherwise not be saved.
  bool names_by_nsu = false;
};

struct GenericRules {
  /// The component shows that it is busy with a caller's own message.
  bool reports_activity = true;
  /// An answer without a SOAP body is a failure.
  bool needs_body = true;
};

struct Family {
  /// As in `protNFe`, `chNFe` and `procEventoNFe`.
  std::string_view name;
  std::string_view uri;
  std::string_view signed_element;
  /// "-nfe.xml"
  std::string_view file_suffix;
  /// Without its version, which is that of the protocol.
  WrapperRules wrapper;
  /// Names that other software gives a wrapper.
  std::span<const std::string_view> other_wrappers;
  std::exception_ptr (*make_exception)(const std::string& message);
  FamilyTexts texts;
  EventRules events;
  DistributionRules distribution;
  GenericRules generic;

  StatusSet processed = kConfirmed;
  StatusSet cancelled;
  StatusSet closed;
  /// The situations whose answer has its protocol read, besides a denial.
  StatusSet with_protocol;
  StatusSet in_operation{107};

  /// Every document of a file that holds several gets that file as its `NomeArq`.
  bool names_shared_file = false;
  /// Clearing the result query also takes back the protocols that authorised a document.
  bool takes_back_confirmed = false;
  /// The result query shows the outcome of a synchronous send too.
  bool mirrors_reception = false;
  /// A situation query saves the events also when it does not update the document.
  bool always_extracts_events = false;

  /// Raises the family's own exception.
  [[noreturn]] void Raise(const std::string& message) const { std::rethrow_exception(make_exception(message)); }
  /// `Named("prot")` is "protNFe".
  std::string Named(std::string_view prefix) const { return std::string(prefix).append(name); }
};

/// For `Family::make_exception`.
template <typename Exception>
std::exception_ptr MakeException(const std::string& message) {
  return std::make_exception_ptr(Exception(message));
}

/// What a component can be busy with.
enum class Activity {
  kIdle,
  kStatus,
  kReception,
  kResult,
  kReceipt,
  kSituation,
  kEvent,
  kVoiding,
  kRegister,
  kDistribution,
  kGeneric,
  kSecurityCodes,
  kNotClosed,
  kEmail,
};

/// What one call is about. It starts from the configuration; a service puts in what its document, key or event says.
struct Call {
  Activity service = Activity::kIdle;
  int cUF = 0;
  TZUZeTipoAmbiente tpAmb = taProducao;
  LayoutVersion version;
  /// The model's code, such as 65; 0 leaves it to the configuration.
  int model = 0;

  /// The form of emission of the document or the key, which may choose a contingency authority.
  TZUZeTipoEmissao tpEmis = teNormal;

  // Of the first document, when documents are sent or their result is asked for.
  std::string_view root;
  bool synchronous = false;
  bool zipped = false;

  TdfeTpEvento event = teNaoMapeado;
  /// Whose register is asked.
  std::string UF;
};

/// Where a call goes, and the names that the service there uses.
struct Route {
  // What the table of addresses is asked: "NFCe", "SVC-RS", "NfeAutorizacao".
  std::string model;
  std::string authority;
  std::string table_key;

  /// The service's namespace, after the family's WSDL base unless it is a whole URI; and what the SOAP action adds to
  /// it.
  std::string wsdl;
  std::string action;
  /// A namespace or action in the table holds over these two.
  bool table_may_rename = false;

  std::string soap_prefix = "soap12";
  /// Empty for no SOAP header.
  std::string header;
  std::string body;
  /// An element around the data message, inside `body`.
  std::string inner;
  /// The answer is the content of the first of these that it has.
  std::vector<std::string_view> results;

  /// What follows "consStatServ" in a status request.
  std::string_view root_suffix;
  /// Whether a status or distribution request says which state asks.
  bool names_state = true;
  /// Whether a linked payment-validator bridge carries the call.
  bool through_bridge = true;
};

/// How documents travel to the reception.
struct Shipment {
  /// The protocol comes in the answer, not by receipt.
  bool synchronous = false;
  std::size_t most = 1;
  /// For the message about too many: "CT-e OS", "transmitidos".
  std::string_view display_name;
  std::string_view transmitted = "transmitidos";

  /// The element around the documents; without it, the one document is the message.
  std::string_view batch_element;
  /// The batch says in `indSinc` whether it is synchronous, and may get a receipt all the same.
  bool has_indSinc = false;
  bool zipped = false;
  bool declared_before_zipping = false;
  std::size_t most_kbytes = 500;
  /// What a synchronous answer must say besides its protocol; empty when the protocol alone decides.
  StatusSet answered;

  /// The message when `count` documents are too many.
  std::string TooMany(std::size_t count) const;
};

}  // namespace zarvo::dfe

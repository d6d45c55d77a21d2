// Hosts' programs on the shipped libraries, linked as a C host links them: each fills a document once through the
// exports, then has it generated, signed and saved as often as it is asked, as the library's own settings have it.
#pragma once

#include <string>

#include "workbench.h"

namespace zarvo::bench {

class NFeHost {
 public:
  /// Sets the library up for the bench's taxpayer in a working folder beside this program, which holds the published
  /// schemas, and fills a one-item NF-e. Raises std::runtime_error when an export fails.
  explicit NFeHost(const Workbench& bench);

  /// Gerar and then Assinar, which saves the signed note.
  void Issue() const;

  /// The file that Assinar saved last, and its bytes.
  const std::string& SavedFile() const { return saved_file_; }
  std::string SavedBytes() const;

 private:
  std::string saved_file_;
};

/// A carrier's program on Zarvo.DFe, which has no export that signs alone: CTe_Enviar and MDFe_Enviar sign, validate
/// and save the document, then log the request and send it. Here every state's address is a port of this machine that
/// refuses the connection at once, so an issue is that work, up to the send.
class TransportHost {
 public:
  enum class Family { kCTe, kMDFe };

  /// Sets the library up beside this program, with the published schemas, and fills a road CT-e or an MDF-e. Raises
  /// std::runtime_error when an export fails.
  TransportHost(const Workbench& bench, Family family);
  TransportHost(const TransportHost&) = delete;
  TransportHost& operator=(const TransportHost&) = delete;
  ~TransportHost();

  /// The family's Enviar, which must fail at the send and no sooner.
  void Issue() const;

  /// The signed document that Enviar saved last, and its bytes; and the request that it logged last.
  const std::string& SavedFile() const { return saved_file_; }
  std::string SavedBytes() const;
  const std::string& LoggedFile() const { return logged_request_; }
  std::string LoggedBytes() const;
  /// The port of this machine that every state's address names, and that refuses the connection.
  int RefusingPort() const { return refusing_port_; }

 private:
  Family family_;
  int refusing_socket_ = -1;
  int refusing_port_ = 0;
  std::string saved_file_;
  std::string logged_request_;
};

/// Writes `bytes` under a temporary name beside `path`, forces them to the disk and renames the file to `path`, by
/// bare POSIX calls: the least that keeping a legal record costs.
void ForceToDisk(const std::string& path, const std::string& bytes);
/// Writes `bytes` under a temporary name beside `path` and renames the file to `path`, leaving them to the system's
/// cache: the least that keeping a log whole costs.
void WriteCached(const std::string& path, const std::string& bytes);
/// Packs `bytes` as gzip by bare zlib and writes that in Base64 by bare OpenSSL, as the authorities' receptions take a
/// document.
std::string Packed(const std::string& bytes);
/// Posts to `port` of this machine, which refuses the connection, through bare libcurl with one handle kept from the
/// first post on: the least that attempting a send through the HTTP library costs.
void AttemptConnection(int port);

}  // namespace zarvo::bench

// The least that issuing a document can cost: its bytes parsed once by bare libxml2, the signed element and the
// `SignedInfo` canonicalised as our signer does, an RSA digest and signature by bare OpenSSL, and validation against
// schemas compiled beforehand: the document's, and its modal's where the document leaves that open.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zarvo::bench {

class Floor {
 public:
  /// Compiles the schemas and loads the PEM key of `key_file`; raises std::runtime_error when one of them fails. With a
  /// `modal_schema`, the first element of `infModal` is validated by it too.
  Floor(const std::string& schema, const std::string& key_file, const std::string& modal_schema = {});
  Floor(Floor&&) noexcept;
  ~Floor();

  /// The whole work on the signed document `xml`, whose `signed_element` ("infNFe") it signs again. Raises
  /// std::runtime_error when a step fails, so that a floor never measures a short cut.
  void Run(std::string_view xml, std::string_view signed_element) const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace zarvo::bench

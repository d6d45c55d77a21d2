// The groups that the documents of every family have.
#pragma once

#include <string>

namespace zarvo::dfe {

/// Someone who may obtain the document's XML from the authority.
struct TautXMLCollectionItem {
  std::string CNPJCPF;
};

/// Who answers for the issuing software.
struct TinfRespTec {
  std::string CNPJ;
  std::string xContato;
  std::string email;
  std::string fone;
  int idCSRT = 0;
  std::string hashCSRT;  ///< Of the security code and the access key.
};

}  // namespace zarvo::dfe

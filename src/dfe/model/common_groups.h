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

/// The request from which the authority's own application for simple documents (NFF) issued this one, serialised.
struct TinfSolicNFF {
  std::string xSolic;
};

/// A public key, as XML Signature writes it: both numbers in Base64.
struct TRSAKeyValue {
  std::string Modulus;
  std::string Exponent;
};

/// The issuer's own signature of the document's Id, in Base64, with its public key.
struct TPAASignature {
  std::string SignatureValue;
  TRSAKeyValue RSAKeyValue;
};

/// The provider that signs and authorises the document on behalf of its issuer (PAA).
struct TinfPAA {
  std::string CNPJPAA;
  TPAASignature PAASignature;
};

}  // namespace zarvo::dfe

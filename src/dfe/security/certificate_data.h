// What a certificate says of itself and of its holder.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"

namespace zarvo::dfe {

/// An A1 key is a file; an A3 key never leaves its card or token.
enum class TSSLTipoCertificado { tpcDesconhecido, tpcA1, tpcA3 };
using enum TSSLTipoCertificado;

struct TDadosCertificado {
  /// Also derives `RazaoSocial` and `CNPJ` from a common name of the form "NAME:NUMBER".
  void SetSubjectName(std::string name);
  /// Also derives `Certificadora`.
  void SetIssuerName(std::string name);

  std::string ThumbPrint;
  std::string Certificadora;
  std::string CNPJ;   ///< The CPF, in a person's certificate.
  DateTime DataVenc;  ///< Local time.
  std::string IssuerName;
  std::string NumeroSerie;  ///< Upper-case hexadecimal, most significant byte first.
  std::string RazaoSocial;
  std::string SubjectName;
  TSSLTipoCertificado Tipo = tpcDesconhecido;
  std::string DERBase64;
  DateTime DataInicioValidade;  ///< Local time.
};

using TListaCertificados = std::vector<TDadosCertificado>;

}  // namespace zarvo::dfe

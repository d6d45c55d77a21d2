// A security facade set up with the stand-in authority's taxpayer, and a note for it to sign.
#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "dfe/exception.h"
#include "dfe/security/ZUZeDFeSSL.h"
#include "support/authority.h"

namespace zarvo::dfe {

inline constexpr std::string_view kNote =
    R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe versao="4.00" Id="NFe1">)"
    R"(<xNome>Pão &amp; Açúcar</xNome><vNF>12.34</vNF><obs xCampo="ação"/></infNFe></NFe>)";

/// The message of the failure that `operation` raises.
std::string FailureOf(auto operation) {
  try {
    operation();
  } catch (const EZUZeDFeException& error) {
    return error.what();
  }
  return "no failure";
}

class FacadeTest : public testing::Test {
 protected:
  FacadeTest() {
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSSLXmlSignLib(xsLibXml2);
    ssl.SSLHttpLib = httpOpenSSL;
    Use(taxpayer);
  }

  void Use(const test::Authority::Certificate& certificate) {
    ssl.SetArquivoPFX(certificate.pfx_file);
    ssl.SetSenha(certificate.password);
  }

  std::string LoadFailure() {
    return FailureOf([&] { ssl.CarregarCertificado(); });
  }

  std::string Sign(std::string_view text = kNote) { return ssl.Assinar(text, "NFe", "infNFe"); }

  /// "valid", or the message of the refusal.
  std::string Verdict(std::string_view text, std::string_view infElement = "infNFe", std::string_view docElement = {}) {
    std::string message = "stale";
    return ssl.VerificarAssinatura(text, message, infElement, docElement) ? "valid" + message : message;
  }

  const test::Authority authority;
  const test::Authority::Certificate taxpayer = authority.Taxpayer();
  TDFeSSL ssl;
};

}  // namespace zarvo::dfe

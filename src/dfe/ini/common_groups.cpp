/*
 * Describes, key by key, small groups that several documents share, so that one function both
 * writes a group and reads it back. The caller picks the direction through the binder, and the
 * functions only pair keys with members. A group with a section of its own holds that section open
 * while its keys are bound; the rest rely on the caller having entered the right one.
 */
#include "dfe/ini/common_groups.h"

#include "base/text.h"
#include "dfe/codes/general_codes.h"
#include "dfe/validation/document_number.h"

namespace zarvo::dfe::ini {

void BindDownloaders(Binder& x, std::vector<TautXMLCollectionItem>& downloaders) {
  for (auto& downloader : x.List("autXML", downloaders, HasDigit("CNPJCPF"), {.width = 2})) {
    x.Key("CNPJCPF", downloader.CNPJCPF);
    // Reworks the value that the line above has just read, so it must come second. On writing, the
    // member goes out as the model holds it.
    if (x.Reading()) downloader.CNPJCPF = CNPJCPFCharacters(downloader.CNPJCPF);
  }
}

void WriteProtocol(Binder& x, std::string_view section, std::string_view key_name, TProcDFe& protocol) {
  // Kept in a named local so that the section stays entered until the last key below.
  const auto opened = x.Section(section);
  x.Key("tpAmb", protocol.tpAmb, StrToTpAmb);
  x.Key("verAplic", protocol.verAplic);
  x.Key(key_name, protocol.chDFe);
  x.Key("dhRecbto", protocol.dhRecbto);
  x.Key("nProt", protocol.nProt);
  x.Key("digVal", protocol.digVal);
  x.Key("cStat", protocol.cStat);
  x.Key("xMotivo", protocol.xMotivo);
}

void Bind(Binder& x, TinfRespTec& responsible) {
  x.Key("CNPJ", responsible.CNPJ);
  x.Key("xContato", responsible.xContato);
  x.Key("email", responsible.email);
  x.Key("fone", responsible.fone);
}

void Bind(Binder& x, TinfSolicNFF& request) {
  // Both directions ask the same question, the model's text on writing and the key's on reading,
  // so an empty request makes no section.
  if (const auto section = x.Section("infSolicNFF", !request.xSolic.empty(), NotEmpty("xSolic"))) {
    x.Key("xSolic", request.xSolic);
  }
}

void Bind(Binder& x, TinfPAA& provider) {
  // CNPJPAA alone decides: a signature or public key without it is neither written nor read.
  const auto section = x.Section("infPAA", !provider.CNPJPAA.empty(), NotEmpty("CNPJPAA"));
  if (!section) return;
  x.Key("CNPJPAA", provider.CNPJPAA);
  x.Key("SignatureValue", provider.PAASignature.SignatureValue);
  x.Key("Modulus", provider.PAASignature.RSAKeyValue.Modulus);
  x.Key("Exponent", provider.PAASignature.RSAKeyValue.Exponent);
}

// The three nested groups share one flat section. The keys name no sphere, so each sphere needs a
// section of its own, or the second would collide with the first.
void Bind(Binder& x, SphereReliefs& reliefs) {
  x.Key("pDif", reliefs.gDif.pDif);
  x.Key("vDif", reliefs.gDif.vDif);
  x.Key("vDevTrib", reliefs.gDevTrib.vDevTrib);
  x.Key("pRedAliq", reliefs.gRed.pRedAliq);
  x.Key("pAliqEfet", reliefs.gRed.pAliqEfet);
}

// Both fallbacks are texts, the situation's being a code rather than an enum value. The rates and
// amounts take none.
void Bind(Binder& x, TgTribRegular& regular, std::string_view cst_fallback, std::string_view class_fallback) {
  x.Key("CSTReg", regular.CSTReg, StrToCSTIBSCBS, cst_fallback);
  x.Key("cClassTribReg", regular.cClassTribReg, class_fallback);
  x.Key("pAliqEfetRegIBSUF", regular.pAliqEfetRegIBSUF);
  x.Key("vTribRegIBSUF", regular.vTribRegIBSUF);
  x.Key("pAliqEfetRegIBSMun", regular.pAliqEfetRegIBSMun);
  x.Key("vTribRegIBSMun", regular.vTribRegIBSMun);
  x.Key("pAliqEfetRegCBS", regular.pAliqEfetRegCBS);
  x.Key("vTribRegCBS", regular.vTribRegCBS);
}

// Each rate is bound beside its amount, but neither is worked out from the other.
void Bind(Binder& x, TgTribCompraGov& purchase) {
  x.Key("pAliqIBSUF", purchase.pAliqIBSUF);
  x.Key("vTribIBSUF", purchase.vTribIBSUF);
  x.Key("pAliqIBSMun", purchase.pAliqIBSMun);
  x.Key("vTribIBSMun", purchase.vTribIBSMun);
  x.Key("pAliqCBS", purchase.pAliqCBS);
  x.Key("vTribCBS", purchase.vTribCBS);
}

void Bind(Binder& x, TgEstornoCred& reversal) {
  x.Key("vIBSEstCred", reversal.vIBSEstCred);
  x.Key("vCBSEstCred", reversal.vCBSEstCred);
}

}  // namespace zarvo::dfe::ini

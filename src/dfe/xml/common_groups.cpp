/*
 * Moves the groups that the document families share between the model and the tree. The Bind
 * overloads describe a group once for both directions, and the caller's layout or flags decide
 * what is written. The security code takes two steps: ChooseCsrtProof picks the proof, and Bind
 * writes just what it is handed. The protocol has a function for each direction, since it is
 * written straight into the tree, past the writer's filters and checks, while reading goes through
 * a Binder.
 */
#include "dfe/xml/common_groups.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/validation/access_key.h"

namespace zarvo::dfe::xml {

std::optional<CsrtProof> ChooseCsrtProof(TinfRespTec& responsible, int IdCSRT, std::string_view CSRT,
                                         std::string_view key, bool key_changed) {
  // The clearing comes first so that the fallback below finds nothing: with a changed key and no
  // code of the writer's own, the result is none.
  if (key_changed) {
    responsible.idCSRT = 0;
    responsible.hashCSRT.clear();
  }
  // Both the number and the code are needed: with IdCSRT 1 and an empty CSRT the choice falls to
  // the proof already in the document. A new proof is returned without being stored in
  // `responsible`.
  if (IdCSRT != 0 && !CSRT.empty()) return CsrtProof{IdCSRT, CalcularHashCSRT(CSRT, key)};
  if (responsible.idCSRT == 0 || responsible.hashCSRT.empty()) return std::nullopt;
  return CsrtProof{responsible.idCSRT, responsible.hashCSRT};
}

void Bind(Binder& x, TinfRespTec& responsible, const RespTecLayout& layout, const std::optional<CsrtProof>& proof) {
  x.CNPJ(layout.CNPJ, responsible.CNPJ);
  x.Field(layout.xContato, "xContato", responsible.xContato, tcStr, {2, 60}, kRequired,
          "Nome da pessoa a ser contatada");
  x.Field(layout.email, "email", responsible.email, tcStr, {6, 60}, kRequired, "Endereço de E-mail");
  x.Field(layout.fone, "fone", responsible.fone, tcStr, {7, 12}, kRequired, "Telefone");

  // These come before the test of `proof`, which concerns writing. What they store is what
  // ChooseCsrtProof can fall back on later.
  x.Read("idCSRT", responsible.idCSRT, tcInt);
  x.Read("hashCSRT", responsible.hashCSRT);
  if (!proof) return;
  x.Write(layout.idCSRT, "idCSRT", proof->idCSRT, tcInt, {layout.idCSRT_digits, layout.idCSRT_digits}, kRequired,
          "Identificador do código de segurança do responsável técnico");
  x.Write(layout.hashCSRT, "hashCSRT", proof->hashCSRT, tcStr, {28, 28}, kRequired,
          "Hash do token do código de segurança do responsável técnico");
}

void Bind(Binder& x, TinfSolicNFF& request, bool in_layout, int longest) {
  if (const auto group = x.Group("infSolicNFF", in_layout && !IsBlank(request.xSolic))) {
    x.Field("#", "xSolic", request.xSolic, tcStr, {2, longest}, kRequired, "Solicitação do pedido de emissão da NFF");
  }
}

void Bind(Binder& x, TinfPAA& provider, bool in_layout) {
  // Each scope needs a name that lives on: a temporary would put the binder back at once, and the
  // fields after it would land in the outer group.
  const auto group = x.Group("infPAA", in_layout && !IsBlank(provider.CNPJPAA));
  if (!group) return;
  x.Field("#", "CNPJPAA", provider.CNPJPAA, tcEsp, {14, 14}, kRequired, "CNPJ do Provedor de Assinatura e Autorização");
  // This group has no condition of its own: once the provider's group is written, so is this one.
  const auto signature = x.Group("PAASignature");
  if (!signature) return;
  TPAASignature& issuer = provider.PAASignature;
  x.Field("#", "SignatureValue", issuer.SignatureValue, tcStr, {1, 2048}, kRequired, "Assinatura digital padrão RSA");
  if (const auto key = x.Group("RSAKeyValue")) {
    x.Field("#", "Modulus", issuer.RSAKeyValue.Modulus, tcStr, {1, 2048}, kRequired, "Módulo da chave pública");
    x.Field("#", "Exponent", issuer.RSAKeyValue.Exponent, tcStr, {1, 16}, kRequired, "Expoente da chave pública");
  }
}

TZUZeXmlNode WriteProtocol(TZUZeXmlNode wrapper, std::string_view family, std::string_view version,
                           const TProtDFe& protocol, std::string_view dhRecbto) {
  const TZUZeXmlNode element = wrapper.AddChild(fmt::format("prot{}", family));
  element.SetAttribute("versao", version);

  const TZUZeXmlNode infProt = element.AddChild("infProt");
  // The text goes in without FormatRow, and the order of the calls is the order of the elements.
  const auto add = [&](std::string_view tag, std::string_view text) { infProt.AddChild(tag).SetContent(text); };
  add("tpAmb", TpAmbToStr(protocol.tpAmb));
  add("verAplic", protocol.verAplic);
  add(fmt::format("ch{}", family), protocol.chDFe);
  add("dhRecbto", dhRecbto);
  add("nProt", protocol.nProt);
  add("digVal", protocol.digVal);
  add("cStat", std::to_string(protocol.cStat));
  add("xMotivo", protocol.xMotivo);
  // The caller gets the inner element, so that further children can follow xMotivo.
  return infProt;
}

void ReadProtocol(TZUZeXmlNode wrapper, std::string_view family, TProtDFe& protocol) {
  // A missing outer element carries on as a missing inner one, so the one test below covers both
  // levels.
  const TZUZeXmlNode infProt = wrapper.Find(fmt::format("prot{}", family)).FindAnyNs("infProt");
  if (!infProt) return;
  // From here on every field listed is overwritten: an absent one, such as cMsg, gets the empty
  // value and does not keep its old one.
  Binder x(infProt);
  x.Read("tpAmb", protocol.tpAmb, StrToTpAmb);
  x.Read("verAplic", protocol.verAplic);
  x.Read(fmt::format("ch{}", family), protocol.chDFe);
  x.Read("dhRecbto", protocol.dhRecbto, tcDatHor);
  x.Read("nProt", protocol.nProt);
  x.Read("digVal", protocol.digVal);
  x.Read("cStat", protocol.cStat, tcInt);
  x.Read("xMotivo", protocol.xMotivo);
  x.Read("cMsg", protocol.cMsg, tcInt);
  x.Read("xMsg", protocol.xMsg);
}

// A signature that is neither complete nor empty gets the element under taSempre alone. An option
// other than these three gives none.
bool WritesSignature(TZUZeTagAssinatura option, const TSignature& signature) {
  return option == taSempre || (option == taSomenteSeAssinada && signature.IsComplete()) ||
         (option == taSomenteParaNaoAssinada && signature.IsEmpty());
}

}  // namespace zarvo::dfe::xml

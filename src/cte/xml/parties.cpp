// The issuer, the other parties of a CT-e, and their addresses.
#include "base/text.h"
#include "cte/xml/cte_binder.h"
#include "dfe/validation/document_number.h"
#include "dfe/validation/field_checks.h"
#include "dfe/validation/municipality.h"

namespace zarvo::cte {
namespace {

// The authority demands these names of the parties in homologation.
constexpr std::string_view kTestNameUntil300 = "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
// Used for layout 4.00 and for the taker of a simplified CT-e. It differs from the one above only
// in "CTE" without the hyphen, so the two are easily confused.
constexpr std::string_view kTestName = "CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
// Written in place of the party's own number when its address is outside Brazil.
constexpr std::string_view kForeignCnpj = "00000000000000";

// The ids under which a party's fields are checked. The defaults serve the sender, the handlers,
// the recipient and TToma4; a party with other ids passes its own set.
struct PartyIds {
  std::string_view CNPJ = "#039";
  std::string_view CPF = "#040";
  std::string_view xNome = "#042";
  std::string_view email = "#056";
};

// Filled by position, so the values must follow the order of the members: CNPJ, CPF, xNome, email.
constexpr PartyIds kTakerIds{"#064", "#065", "#068", "#082"};

// Either one is enough. A party with only a name is still written, and its missing number is then
// a matter for the checks.
bool IsNamed(const TParty& party) { return !IsBlank(party.CNPJCPF) || !IsBlank(party.xNome); }

/// The name that is written for one of the four parties of the transport.
std::string_view TransportPartyName(const CTeBinder& x, const TParty& party) {
  // Only homologation replaces the name. The party keeps its own; just the written text differs.
  if (x.CTe.ide.tpAmb != taHomologacao) return party.xNome;
  return x.VersaoDF == ve400 ? kTestName : kTestNameUntil300;
}

/// The elements that open a party: its number, its state registration and `name`.
void BindIdentity(CTeBinder& x, TParty& party, TEndereco& address, std::string_view name, const PartyIds& ids = {}) {
  // Changes the caller's address. A country left at 0 counts as Brazil here, and BindWhereabouts
  // relies on it later when it passes cPais on and writes it, so BindIdentity has to come first.
  if (x.Writing() && address.cPais == 0) address.cPais = kBrazil;
  if (x.When(address.cPais == kBrazil)) {
    x.CNPJCPF(ids.CNPJ, ids.CPF, party.CNPJCPF);
  } else {
    // WrittenAs separates the two directions: the zeros go into the XML, while party.CNPJCPF
    // remains the field that is read into and is not overwritten in writing.
    x.CNPJ(ids.CNPJ, WrittenAs(party.CNPJCPF, kForeignCnpj));
  }
  x.IE(party.IE, address.UF);
  x.Field(ids.xNome, "xNome", WrittenAs(party.xNome, name), tcStr, {2, 60}, kRequired, kPartyName);
}

/// The elements that close a party: its address, under `tag`, and its e-mail.
void BindWhereabouts(CTeBinder& x, TParty& party, std::string_view tag, TEndereco& address, const PartyIds& ids = {}) {
  if (const auto group = x.Group(tag)) {
    // The country goes along because the municipality and state are settled differently by country
    // in AjustarMunicipioUF.
    Bind(x, address, address.cPais);
    x.Field("C13", "cPais", address.cPais, tcInt, {4, 4}, kOptional, "Código do País");
    x.Field("C15", "xPais", address.xPais, tcStr, {2, 60}, kOptional, "Nome do País");
  }
  x.Field(ids.email, "email", party.email, tcStr, {1, 60}, kOptional, "Endereço de E-mail");
}

void BindTradeName(CTeBinder& x, std::string_view id, std::string& xFant) {
  x.Field(id, "xFant", xFant, tcStr, {2, 60}, kOptional, "Nome fantasia");
}

/// A party that only handles the cargo on its way.
void BindHandler(CTeBinder& x, std::string_view tag, TParty& party, std::string_view address_tag, TEndereco& address) {
  // Shared by exped and receb, which have neither a trade name nor a SUFRAMA number. The other
  // parties place those between or around these same steps and so spell them out.
  if (const auto group = x.Group(tag, IsNamed(party))) {
    BindIdentity(x, party, address, TransportPartyName(x, party));
    x.Phone("#044", party.fone);
    BindWhereabouts(x, party, address_tag, address);
  }
}

bool IsCpf(std::string_view number) {
  // The punctuation must go before the length is taken. Eleven digits make a CPF; fourteen
  // characters don't, nor do eleven with a letter among them.
  const std::string text = CNPJCPFCharacters(number);
  return text.size() == 11 && StrIsNumber(text);
}

}  // namespace

void Bind(CTeBinder& x, TPostalAddress& address, int cPais) {
  // Code, name and state are settled together, once, so that the three elements below agree. The
  // address itself is not changed; place only supplies what is written.
  const Municipality place = AjustarMunicipioUF(cPais, {address.UF, address.xMun, address.cMun},
                                                x.Opcoes.NormatizarMunicipios, x.Opcoes.PathArquivoMunicipios);
  const std::string nro = ExecutarAjusteTagNro(x.Opcoes.AjustarTagNro, address.nro);
  x.Field("C05", "xLgr", address.xLgr, tcStr, {2, 60}, kRequired, "Logradouro");
  x.Field("C06", "nro", WrittenAs(address.nro, nro), tcStr, {1, 60}, kRequired, "Número do Logradouro");
  x.Field("C07", "xCpl", address.xCpl, tcStr, {1, 60}, kOptional, "Complemento");
  x.Field("C08", "xBairro", address.xBairro, tcStr, {2, 60}, kRequired, "Bairro");
  // The check is made on place.cMun, the value that is written, and not on address.cMun, which may
  // differ after the adjustment. The state below follows the same rule.
  x.Field("C09", "cMun", WrittenAs(address.cMun, place.cMun), tcInt, {7, 7}, kRequired, "Código IBGE do município")
      .Check(ValidarMunicipio(place.cMun));
  x.Field("C10", "xMun", WrittenAs(address.xMun, place.xMun), tcStr, {2, 60}, kRequired, kMunicipalityName);
  x.Field("C12", "CEP", address.CEP, tcInt, {8, 8}, kRequired, "CEP");
  x.Field("C11", "UF", WrittenAs(address.UF, place.xUF), tcStr, {2, 2}, kRequired, kStateAbbreviation)
      .Check(ValidarUF(place.xUF));
}

void Bind(CTeBinder& x, TEmit& emit) {
  // The field is named CNPJ but may hold a CPF. On reading, this branch is the one taken, and it
  // handles both elements.
  if (x.When(IsCpf(emit.CNPJ))) {
    x.CNPJCPF("#098", "#098", emit.CNPJ);
  } else {
    x.CNPJ("#098", emit.CNPJ);
  }
  // From layout 4.00 a CT-e may leave it out, since an issuer of the special regime of the NFF (emission type 3) has
  // none; the authority asks every other issuer for it.
  const bool may_lack = x.VersaoDF >= ve400 && OneOf(x.ModeloDF, moCTe, moCTeSimp);
  // For a normal CT-e of layout 4.00, an IE of "ISENTO" has no digits, so no element is written
  // and the branch below raises the alert unless the emission type is teSCAN. In layout 3.00 the
  // same IE goes through Field and its required check.
  if (x.When(!may_lack || !OnlyNumber(emit.IE).empty())) {
    x.Field("#099", "IE", DigitsOf(emit.IE), tcStr, {2, 14}, kRequired, kStateRegistration);
  } else if (x.CTe.ide.tpEmis != teSCAN) {
    x.Alert("#099", "IE", kStateRegistration, kNenhumValorInformado);
  }
  x.CheckIE("#099", emit.IE, emit.enderEmit.UF);
  if (x.Since(ve300) && x.In(moCTe)) {
    x.Field("#100", "IEST", DigitsOf(emit.IEST), tcStr, {2, 14}, kOptional,
            "Inscrição Estadual do Substituto tributário");
  }
  x.Field("#101", "xNome", emit.xNome, tcStr, {2, 60}, kRequired, kPartyName);
  BindTradeName(x, "#102", emit.xFant);
  if (const auto group = x.Group("enderEmit")) {
    Bind(x, emit.enderEmit);
    // The issuer's phone lies inside its address group, whereas the other parties have theirs
    // before the address.
    x.Phone("C15", emit.enderEmit.fone);
  }
  // A GTVe is written without CRT. For the other models it becomes required with layout 4.00 and
  // is optional before.
  if (x.When(x.ModeloDF != moGTVe)) {
    x.Field("#103", "CRT", emit.CRT, StrToCRTCTe, {1, 1}, RequiredIf(x.Since(ve400)), "Código do Regime Tributário");
  }
}

void Bind(CTeBinder& x, TToma4& taker) {
  x.Field("#038", "toma", taker.toma, StrToTpTomador, {1, 1}, kRequired, "Tomador do Serviço");
  // Passes the taker's own name, so this party is not renamed in homologation as the four
  // transport parties are.
  BindIdentity(x, taker, taker.enderToma, taker.xNome);
  BindTradeName(x, "#043", taker.xFant);
  x.Phone("#044", taker.fone);
  BindWhereabouts(x, taker, "enderToma", taker.enderToma);
}

void BindParty(CTeBinder& x, TRem& rem) {
  if (const auto group = x.Group("rem", IsNamed(rem))) {
    BindIdentity(x, rem, rem.enderReme, TransportPartyName(x, rem));
    BindTradeName(x, "#117", rem.xFant);
    x.Phone("#044", rem.fone);
    BindWhereabouts(x, rem, "enderReme", rem.enderReme);
  }
}

void BindParty(CTeBinder& x, TExped& exped) { BindHandler(x, "exped", exped, "enderExped", exped.enderExped); }

void BindParty(CTeBinder& x, TReceb& receb) { BindHandler(x, "receb", receb, "enderReceb", receb.enderReceb); }

void BindParty(CTeBinder& x, TDest& dest) {
  if (const auto group = x.Group("dest", IsNamed(dest))) {
    BindIdentity(x, dest, dest.enderDest, TransportPartyName(x, dest));
    x.Phone("#044", dest.fone);
    // Its place between the phone and the address is the reason the recipient doesn't go through
    // BindHandler.
    x.Suframa("#184", "ISUF", dest.ISUF, {8, 9});
    BindWhereabouts(x, dest, "enderDest", dest.enderDest);
  }
}

void BindParty(CTeBinder& x, TToma& taker) {
  // Differs from IsNamed: here the state registration or the name decides, and the number is not
  // looked at.
  const auto present = x.Group("toma", !IsBlank(taker.IE) || !IsBlank(taker.xNome));
  if (!present) return;

  // False on reading whatever the model, since it includes Writing. That is why toma and indIEToma
  // are looked for with Has, and why ISUF below goes through When, which lets it be read.
  const bool simplified = x.Writing() && x.ModeloDF == moCTeSimp;
  if (simplified || x.Has("toma"))
    x.Field("#036", "toma", taker.Toma, StrToTpTomador, {1, 1}, kRequired, "Tomador do Serviço");
  if (simplified || x.Has("indIEToma")) {
    x.Field("#037", "indIEToma", taker.indIEToma, StrToindIEDest, {1, 1}, kRequired, "Indicador de I.E. do tomador");
  }
  // Only the simplified CT-e replaces the taker's name in homologation; for other models the real
  // name is written there too.
  const bool test_name = simplified && x.CTe.ide.tpAmb == taHomologacao;
  BindIdentity(x, taker, taker.enderToma, test_name ? kTestName : taker.xNome, kTakerIds);
  BindTradeName(x, "#069", taker.xFant);
  if (x.When(simplified)) x.Suframa("#184", "ISUF", taker.ISUF, {8, 9});
  x.Phone("#070", taker.fone);
  BindWhereabouts(x, taker, "enderToma", taker.enderToma, kTakerIds);
}

}  // namespace zarvo::cte

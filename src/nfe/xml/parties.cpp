// Issuer, recipient and carrier, the places of pick-up and delivery, and their addresses.
#include <string>

#include "dfe/validation/ZUZeDFeUtil.h"
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

constexpr std::string_view kName = "Razão social ou Nome";
constexpr std::string_view kRegistration = "Inscrição Estadual";
constexpr std::string_view kStateName = "Sigla da UF";
constexpr std::string_view kEmail = "Endereço de E-mail";
constexpr std::string_view kExempt = "ISENTO";
constexpr std::string_view kAbroad = "EX";

/// A state registration is its digits, or the word for having none.
std::string RegistrationText(std::string_view IE) { return IE == kExempt ? std::string(IE) : OnlyNumber(IE); }

// Passes anything when ValidarInscricoes is off, and otherwise an empty registration or "ISENTO".
// Callers that insist on a value have to test for emptiness themselves, as BindIssuerRegistration
// does.
bool IsAcceptableRegistration(const NoteBinder& x, std::string_view IE, std::string_view UF) {
  return !x.Options().ValidarInscricoes || IE.empty() || IE == kExempt || IsValidIE(IE, UF);
}

// The same eleven fields have different ids in each group. The tables below fill this by position,
// so a change in the order of the members shifts the ids without any error from the compiler.
struct AddressIds {
  std::string_view xLgr, nro, xCpl, xBairro, cMun, xMun, UF, CEP, cPais, xPais, fone;
};

constexpr AddressIds kIssuerAddress{"C06", "C07", "C08", "C09", "C10", "C11", "C12", "C13", "C14", "C15", "C16"};
constexpr AddressIds kRecipientAddress{"E06", "E07", "E08", "E09", "E10", "E11", "E12", "E13", "E14", "E15", "E16"};

// A place of pick-up or delivery has ids of its own around those of its address; these are filled
// by position too.
struct PlaceIds {
  std::string_view CNPJ, CPF, xNome;
  AddressIds address;
  std::string_view email, IE;
};

constexpr PlaceIds kPickUp{
    "F02", "F02a", "F02b", {"F03", "F04", "F05", "F06", "F07", "F08", "F09", "F10", "F11", "F12", "F13"}, "F14", "F15"};
constexpr PlaceIds kDelivery{
    "G02", "G02a", "G02b", {"G03", "G04", "G05", "G06", "G07", "G08", "G09", "G10", "G11", "G12", "G13"}, "G14", "G15"};

// Keeps apart what BindAddress cannot tell from the address alone. The defaults suit the places of
// pick-up and delivery.
struct AddressRule {
  /// The country that the address counts as lying in; abroad, municipality and state have fixed values.
  int country = kBrazil;
  /// The issuer is in Brazil whatever its `cPais` says, and has a postal code.
  bool of_issuer = false;
};

/// Returns the state that it wrote.
std::string BindAddress(NoteBinder& x, TEndereco& address, const AddressIds& id, AddressRule rule) {
  // The adjusted number and town are separate values: WrittenAs writes them, while reading fills
  // the address itself. Writing therefore leaves the caller's address as it was.
  const TNFeXmlWriterOptions& options = x.Options();
  const std::string number = ExecutarAjusteTagNro(options.AjustarTagNro, address.nro);
  // Municipality, name and state are adjusted together, from the country given by the rule and not
  // from cPais, so that the three stay consistent with each other.
  const Municipality town = AjustarMunicipioUF(rule.country, {address.UF, address.xMun, address.cMun},
                                               options.NormatizarMunicipios, options.PathArquivoMunicipios);
  // This is the country written in cPais, which can differ from that of the rule: a recipient in
  // Brazil without a cPais has the rule at kBrazil and a 0 here, which the check below accepts.
  const int country = rule.of_issuer ? kBrazil : address.cPais;

  x.Field(id.xLgr, "xLgr", address.xLgr, tcStr, {2, 60}, kRequired, "Logradouro");
  x.Field(id.nro, "nro", WrittenAs(address.nro, number), tcStr, {1, 60}, kRequired, "Número do Logradouro");
  x.Field(id.xCpl, "xCpl", address.xCpl, tcStr, {1, 60}, kOptional, "Complemento");
  x.Field(id.xBairro, "xBairro", address.xBairro, tcStr, {1, 60}, kRequired, "Bairro");
  x.Field(id.cMun, "cMun", WrittenAs(address.cMun, town.cMun), tcInt, {1, 7}, kRequired, "Código IBGE do município")
      .Check(ValidarMunicipio(town.cMun));
  x.Field(id.xMun, "xMun", WrittenAs(address.xMun, town.xMun), tcStr, {2, 60}, kRequired, "Nome do município");
  x.Field(id.UF, "UF", WrittenAs(address.UF, town.xUF), tcStr, {2, 2}, kRequired, kStateName)
      .Check(ValidarUF(town.xUF));
  // The postal code is required of the issuer only.
  x.Field(id.CEP, "CEP", address.CEP, tcInt, {8, 8}, RequiredIf(rule.of_issuer), "CEP");
  // The list of countries changes, so only a wrong check digit alerts.
  x.Field(id.cPais, "cPais", WrittenAs(address.cPais, country), tcInt, {2, 4}, kOptional, "Código do País")
      .Check(country == 0 || ValidarCodigoPais(country) >= 0);
  x.Field(id.xPais, "xPais", address.xPais, tcStr, {2, 60}, kOptional, "Nome do País");
  x.Field(id.fone, "fone", DigitsOf(address.fone), tcStr, {6, 14}, kOptional, "Telefone");
  return town.xUF;
}

// BindAddress writes kBrazil for the issuer without touching the address. On reading, a missing
// country or country name is filled in afterwards, so that the note in memory names Brazil as
// well.
void BindIssuerAddress(NoteBinder& x, TenderEmit& address) {
  const auto group = x.Group("enderEmit");
  if (!group) return;
  BindAddress(x, address, kIssuerAddress, {.of_issuer = true});
  if (x.Writing()) return;
  if (address.cPais == 0) address.cPais = kBrazil;
  if (address.xPais.empty()) address.xPais = "BRASIL";
}

// Stricter than for the other parties: with validation on, the issuer must have a registration,
// and it is checked against the state in cUF of Ide, not that of the address. Notes with procEmi
// at peAvulsaFisco are exempt from both checks.
void BindIssuerRegistration(NoteBinder& x, std::string& IE) {
  const auto field =
      x.Field("C17", "IE", WrittenAs(IE, RegistrationText(IE)), tcStr, {0, 14}, kRequired, kRegistration);
  if (!x.Options().ValidarInscricoes || x.Ide().procEmi == peAvulsaFisco) return;
  // IsAcceptableRegistration lets an empty IE pass, so the first check is the one that catches it,
  // with a message of its own.
  field.Check(!IE.empty(), kNenhumValorInformado).Check(IsAcceptableRegistration(x, IE, CodigoUFparaUF(x.Ide().cUF)));
}

// A foreign document or a country other than Brazil is enough; a cPais of 0 counts as not given.
// The state "EX" counts only without a CNPJ or CPF: with cPais 0 and a CNPJ filled in, "EX" alone
// does not make the recipient foreign.
bool IsForeign(const TDest& dest) {
  return !dest.idEstrangeiro.empty() || !OneOf(dest.EnderDest.cPais, 0, kBrazil) ||
         (dest.CNPJCPF.empty() && dest.EnderDest.UF == kAbroad);
}

/// Returns the state that it wrote, if any.
std::string BindRecipientAddress(NoteBinder& x, TDest& dest) {
  TEnderDest& address = dest.EnderDest;
  // Model 55 writes the address in any case, other models only with a street. Without the group
  // the returned state is empty.
  const auto group = x.Group("enderDest", x.IsNFe() || !address.xLgr.empty());
  if (!group) return {};

  // A missing country means Brazil unless a foreign document or the state "EX" speaks against it.
  // With "EX" and no cPais, the rule gets 0, so the town is not treated as a Brazilian one.
  const bool brazil_implied = address.cPais == 0 && dest.idEstrangeiro.empty() && address.UF != kAbroad;
  std::string state = BindAddress(x, address, kRecipientAddress, {.country = brazil_implied ? kBrazil : address.cPais});
  // Uses the values just read, hence after BindAddress. The country comes before its name, since
  // the name depends on it: a state "SP" without cPais gives kBrazil and then "BRASIL", while "EX"
  // without cPais keeps 0 and gets no name.
  if (x.Reading()) {
    if (address.cPais == 0 && address.UF != kAbroad) address.cPais = kBrazil;
    if (address.xPais.empty() && address.cPais == kBrazil) address.xPais = "BRASIL";
  }
  return state;
}

void BindRecipientRegistration(NoteBinder& x, TDest& dest, std::string_view state) {
  // Layout 3.10 and later always bind the indicator; in 3.00 it depends on whether the tag is
  // there. When an older layout is written, the note itself is set to inContribuinte, so that a
  // leftover inIsento cannot suppress the IE below.
  if (x.From(kLayout310) || (x.From(kLayout300) && x.Has("indIEDest"))) {
    x.Field("E16a", "indIEDest", dest.indIEDest, StrToTindIEDest, {1, 1}, kRequired, "Indicador da IE do Destinatário");
  } else if (x.Writing()) {
    dest.indIEDest = inContribuinte;
  }
  // An empty IE is still written below layout 3.00 and left out from there on. On reading, When
  // lets the field through in either case.
  if (!x.When(dest.indIEDest != inIsento && (!dest.IE.empty() || x.Below(kLayout300)))) return;

  // In a note other than model 55, an IE of nothing but spaces makes the tag optional: " " has no
  // digits, so the text to write is empty.
  const bool left_out = !x.IsNFe() && !dest.IE.empty() && IsBlank(dest.IE);
  x.Field("E17", "IE", WrittenAs(dest.IE, RegistrationText(dest.IE)), tcStr, {0, 14}, RequiredIf(!left_out),
          kRegistration)
      .Check(IsAcceptableRegistration(x, dest.IE, state));
}

// The street alone decides on writing: a place with a name and a CNPJ but a blank xLgr is not
// written.
void BindPlace(NoteBinder& x, std::string_view tag, TLocal& place, const PlaceIds& id) {
  const auto group = x.Group(tag, !IsBlank(place.xLgr));
  if (!group) return;
  x.CNPJCPF(id.CNPJ, id.CPF, place.CNPJCPF, kRequired, /*PreencheZeros=*/false);
  x.Field(id.xNome, "xNome", place.xNome, tcStr, {2, 60}, kOptional, kName);
  // The empty rule treats the place as lying in Brazil when its town is adjusted, and does not
  // require a postal code.
  BindAddress(x, place, id.address, {});
  x.Field(id.email, "email", place.Email, tcStr, {1, 60}, kOptional, kEmail);
  x.Field(id.IE, "IE", WrittenAs(place.IE, RegistrationText(place.IE)), tcStr, {2, 14}, kOptional, kRegistration);
}

}  // namespace

// Binds the issuer in the order of the document. The address comes before the registration, but
// the latter takes its state from Ide.
void BindEmit(NoteBinder& x, TEmit& emit) {
  const auto group = x.Group("emit");
  if (!group) return;
  x.CNPJCPF("C02", "C02a", emit.CNPJCPF);
  x.Field("C03", "xNome", emit.xNome, tcStr, {2, 60}, kRequired, kName);
  x.Field("C04", "xFant", emit.xFant, tcStr, {1, 60}, kOptional, "Nome fantasia");
  BindIssuerAddress(x, emit.EnderEmit);
  BindIssuerRegistration(x, emit.IE);
  x.Field("C18", "IEST", emit.IEST, tcStr, {2, 14}, kOptional, "Inscrição Estadual do Substituto tributário");
  x.Field("C19", "IM", emit.IM, tcStr, {1, 15}, kOptional, "Inscrição Municipal");
  // The CNAE is written only alongside a municipal registration, but read without one too.
  if (x.When(!emit.IM.empty())) {
    x.Field("C20", "CNAE", emit.CNAE, tcStr, {7, 7}, kOptional, "Classificação Nacional de Atividades Econômicas");
  }
  if (x.WrittenFrom(kLayout200))
    x.Field("C21", "CRT", emit.CRT, StrToCRT, {1, 1}, kRequired, "Código de Regime Tributário");
}

// The CNPJ of the office decides on writing; the other fields are not looked at.
void BindAvulsa(NoteBinder& x, TAvulsa& office) {
  const auto group = x.Group("avulsa", !IsBlank(office.CNPJ));
  if (!group) return;
  x.Field("D02", "CNPJ", office.CNPJ, tcStr, {14, 14}, kRequired, "CNPJ(MF)");
  x.Field("D03", "xOrgao", office.xOrgao, tcStr, {1, 60}, kRequired, "Orgão emitente");
  x.Field("D04", "matr", office.matr, tcStr, {1, 60}, kRequired, "Matrícula do agente");
  x.Field("D05", "xAgente", office.xAgente, tcStr, {1, 60}, kRequired, "Nome do agente");
  x.Field("D06", "fone", DigitsOf(office.fone), tcStr, {6, 14}, kOptional, "Telefone");
  x.Field("D07", "UF", office.UF, tcStr, {2, 2}, kRequired, kStateName).Check(ValidarUF(office.UF));
  x.Field("D08", "nDAR", office.nDAR, tcStr, {1, 60}, kOptional, "Número do Documento Arrecadação de Receita");
  x.Date("D09", "dEmi", office.dEmi, kOptional, "Data de emissão");
  x.Amount("D10", "vDAR", office.vDAR, kOptional, "Valor total constante no Documento de arrecadação de Receita");
  x.Field("D11", "repEmi", office.repEmi, tcStr, {1, 60}, kRequired, "Repartição Fiscal emitente");
  x.Date("D12", "dPag", office.dPag, kOptional, "Data de pagamento do Documento de Arrecadação");
}

void BindDest(NoteBinder& x, TDest& dest) {
  // Also when the group is absent: the consumer whom an NFC-e does not name is no contributor.
  if (x.Reading()) dest.indIEDest = inNaoContribuinte;
  // An NFC-e whose recipient has only a name counts as unidentified and is written without the
  // group. With any other model the group is written even if nothing is filled in.
  const bool identified = !dest.CNPJCPF.empty() || !dest.idEstrangeiro.empty() || dest.EnderDest.UF == kAbroad;
  const auto group = x.Group("dest", identified || x.Ide().modelo != kModeloNFCe);
  if (!group) return;
  // Replaces the name in the note itself, not just in the document, so the caller's own name is
  // gone after writing in the test environment. A note whose group is left out keeps it.
  if (x.Writing() && x.Ide().tpAmb == taHomologacao)
    dest.xNome = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

  // Below layout 3.00 there is no idEstrangeiro, so everyone goes by CNPJ or CPF. From 3.00 on,
  // one of the two is written; reading tries both. The foreign document may have length 0, for a
  // recipient known to be foreign only by the country or the state.
  const bool foreign = x.From(kLayout300) && IsForeign(dest);
  if (x.When(!foreign)) x.CNPJCPF("E02", "E03", dest.CNPJCPF, RequiredIf(x.IsNFe()));
  if (x.From(kLayout300) && x.When(foreign)) {
    x.Field("E03a", "idEstrangeiro", dest.idEstrangeiro, tcStr, {0, 20}, kRequired,
            "Documento de Identificação do Estrangeiro");
  }
  x.Field("E04", "xNome", dest.xNome, tcStr, {2, 60}, RequiredIf(x.IsNFe()), kName);
  // Has to come before the registration, which is checked against the state that the address was
  // written with.
  const std::string state = BindRecipientAddress(x, dest);
  BindRecipientRegistration(x, dest, state);
  x.Field("E18", "ISUF", dest.ISUF, tcStr, {8, 9}, kOptional, "Inscrição na SUFRAMA")
      .Check(!x.Options().ValidarInscricoes || dest.ISUF.empty() || ValidarISUF(dest.ISUF));
  // Written in any layout, but read from 3.00 on only; WrittenFrom would do the reverse.
  if (x.Writing() || x.From(kLayout300))
    x.Field("E18a", "IM", dest.IM, tcStr, {1, 15}, kOptional, "Inscrição Municipal");
  x.Field("E19", "email", dest.Email, tcStr, {1, 60}, kOptional, kEmail);
}

void BindPlaces(NoteBinder& x, TRetirada& pick_up, TEntrega& delivery) {
  BindPlace(x, "retirada", pick_up, kPickUp);
  BindPlace(x, "entrega", delivery, kDelivery);
}

// The carrier may lack a document: a blank CNPJCPF writes neither tag, but on reading both are
// tried.
void BindTransporta(NoteBinder& x, TTransporta& carrier) {
  const auto group = x.Group("transporta", IsPresent(carrier));
  if (!group) return;
  if (x.When(!IsBlank(carrier.CNPJCPF))) x.CNPJCPF("X04", "X05", carrier.CNPJCPF);
  x.Field("X06", "xNome", carrier.xNome, tcStr, {1, 60}, kOptional, kName);
  // Trimmed first because "ISENTO" has to match exactly: " ISENTO " would otherwise be cut down to
  // its digits, of which it has none, and the exemption would be lost.
  x.Field("X07", "IE", WrittenAs(carrier.IE, RegistrationText(Trim(carrier.IE))), tcStr, {2, 14}, kOptional,
          kRegistration)
      .Check(IsAcceptableRegistration(x, Trim(carrier.IE), carrier.UF));
  x.Field("X08", "xEnder", carrier.xEnder, tcStr, {1, 60}, kOptional, "Endereço Completo");
  x.Field("X09", "xMun", carrier.xMun, tcStr, {1, 60}, kOptional, "Nome do município");
  x.Field("X10", "UF", carrier.UF, tcStr, {1, 2}, kOptional, kStateName)
      .Check(IsBlank(carrier.UF) || ValidarUF(carrier.UF));
}

}  // namespace zarvo::nfe

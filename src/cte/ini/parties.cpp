// The people and places of a CT-e. Every party's section is written, also an empty one.
#include "cte/ini/sections.h"

namespace zarvo::cte {
namespace {

// Binds the parties and places of a CT-e, each in a section of its own, for reading and writing
// alike. The public methods open the section, and BindParty, BindAddress and BindStreet then add
// their keys to whichever section is open, so they must not be called without one. Pickup and
// delivery places have sections of their own, opened after the party's is closed. The two takers
// are passed over on reading if their guard key is empty.
constexpr int kBrazil = 1058;

// The last two arguments stand in for a missing cPais and xPais on reading; callers that pass
// neither get Brazil.
void BindAddress(ini::Binder& x, TEndereco& address, int country = kBrazil, std::string_view country_name = "BRASIL") {
  BindStreet(x, address);
  x.Key("cPais", address.cPais, country);
  x.Key("xPais", address.xPais, country_name);
}

void BindParty(ini::Binder& x, TParty& party) {
  x.Key("CNPJCPF", party.CNPJCPF);
  x.Key("IE", party.IE);
  x.Key("xNome", party.xNome);
}

// A place has neither postal code nor country, so it does not go through BindStreet.
void BindPlace(ini::Binder& x, std::string_view name, TPlace& place) {
  const auto section = x.Section(name);
  x.Key("CNPJCPF", place.CNPJCPF);
  x.Key("xNome", place.xNome);
  x.Key("xLgr", place.xLgr);
  x.Key("nro", place.nro);
  x.Key("xCpl", place.xCpl);
  x.Key("xBairro", place.xBairro);
  x.Key("cMun", place.cMun);
  x.Key("xMun", place.xMun);
  x.Key("UF", place.UF);
}

/// The dispatcher and the receiver.
void BindIntermediary(ini::Binder& x, std::string_view name, TParty& party, TEndereco& address) {
  const auto section = x.Section(name);
  BindParty(x, party);
  x.Key("fone", party.fone);
  x.Key("email", party.email);
  BindAddress(x, address);
}

}  // namespace

void BindStreet(ini::Binder& x, TPostalAddress& address) {
  x.Key("xLgr", address.xLgr);
  x.Key("nro", address.nro);
  x.Key("xCpl", address.xCpl);
  x.Key("xBairro", address.xBairro);
  x.Key("cMun", address.cMun);
  x.Key("xMun", address.xMun);
  ini::BindDigits(x, "CEP", address.CEP);
  x.Key("UF", address.UF);
}

void BindTaker4(ini::Binder& x, TToma4& toma4) {
  // The name is the guard here, while BindTaker goes by CNPJCPF.
  const auto section = x.Section("toma4", true, ini::NotEmpty("xNome"));
  if (!section) return;
  x.Key("toma", toma4.toma, StrToTpTomador, "0");
  BindParty(x, toma4);
  x.Key("xFant", toma4.xFant);
  x.Key("fone", toma4.fone);
  // No country is assumed: a missing cPais gives 0 and a missing xPais an empty name.
  BindAddress(x, toma4.enderToma, 0, "");
  x.Key("email", toma4.email);
}

void BindTaker(ini::Binder& x, TToma& toma) {
  const auto section = x.Section("toma", true, ini::NotEmpty("CNPJCPF"));
  if (!section) return;
  BindParty(x, toma);
  x.Key("xFant", toma.xFant);
  x.Key("fone", toma.fone);
  // Here a missing code becomes Brazil's, but a missing name stays empty.
  BindAddress(x, toma.enderToma, kBrazil, "");
  x.Key("toma", toma.Toma, StrToTpTomador, "0");
  x.Key("indIEToma", toma.indIEToma, StrToindIEDest, "1");
  x.Key("ISUF", toma.ISUF);
  x.Key("email", toma.email);
}

void BindIssuer(ini::Binder& x, TEmit& emit) {
  const auto section = x.Section("emit");
  x.Key("CNPJ", emit.CNPJ);
  x.Key("IE", emit.IE);
  x.Key("xNome", emit.xNome);
  x.Key("xFant", emit.xFant);
  x.Key("CRT", emit.CRT, StrToCRTCTe);
  BindStreet(x, emit.enderEmit);
  // The phone is kept in the address record, though its key stands in [emit] with the rest.
  x.Key("fone", emit.enderEmit.fone);
}

void BindSender(ini::Binder& x, TRem& rem, bool with_pickup) {
  {
    // The inner block ends [rem] before [locColeta] is opened.
    const auto section = x.Section("rem");
    BindParty(x, rem);
    x.Key("xFant", rem.xFant);
    x.Key("fone", rem.fone);
    x.Key(ini::Names("email").WrittenAs("Email"), rem.email);
    BindAddress(x, rem.enderReme);
  }
  // The caller decides whether there is a pickup place; without it, rem.locColeta is neither read
  // nor written.
  if (with_pickup) BindPlace(x, "locColeta", rem.locColeta);
}

void BindDispatcher(ini::Binder& x, TExped& exped) { BindIntermediary(x, "Exped", exped, exped.enderExped); }

void BindReceiver(ini::Binder& x, TReceb& receb) { BindIntermediary(x, "Receb", receb, receb.enderReceb); }

void BindRecipient(ini::Binder& x, TDest& dest) {
  {
    const auto section = x.Section("Dest");
    BindParty(x, dest);
    x.Key("fone", dest.fone);
    x.Key("email", dest.email);
    x.Key("ISUF", dest.ISUF);
    BindAddress(x, dest.enderDest);
  }
  // Unlike the sender's pickup place, the delivery place is handled on every call.
  BindPlace(x, "locEnt", dest.locEnt);
}

// The caller names the section, so one method serves both ends of the transport.
void BindPlaceOfValuables(ini::Binder& x, std::string_view name, TEnderEmit& place) {
  const auto section = x.Section(name);
  BindStreet(x, place);
  x.Key("fone", place.fone);
}

}  // namespace zarvo::cte

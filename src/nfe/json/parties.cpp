// The people and places of a note.
#include "base/text.h"
#include "dfe/codes/states.h"
#include "nfe/json/groups.h"

namespace zarvo::nfe {
namespace {

// Opens no group: the keys land in whatever object the caller has open. BindAddress calls it
// inside a nested object, BindPlace among the place's own keys.
void BindStreet(json::Binder& x, TEndereco& address) {
  x.Key("xLgr", address.xLgr);
  x.Key("nro", address.nro);
  x.Key("xCpl", address.xCpl);
  x.Key("xBairro", address.xBairro);
  x.Key("cMun", address.cMun);
  x.Key("xMun", address.xMun);
  x.Key("UF", address.UF);
  x.Key("CEP", address.CEP);
  x.Key("cPais", address.cPais);
  x.Key("xPais", address.xPais);
  x.Key("fone", address.fone);
}

/// The address of the issuer or the recipient, which is in Brazil unless it says otherwise.
void BindAddress(json::Binder& x, const char* key, TEndereco& address) {
  const auto group = x.Object(key);
  if (!group) return;
  BindStreet(x, address);
  // The defaults below are for reading alone, so writing leaves the address as it is. An address
  // object that is missing altogether has already returned and gets no defaults.
  if (x.Writing()) return;
  // Zero stands for a country that was not given.
  if (address.cPais == 0) address.cPais = kBrazil;
  if (address.xPais.empty()) address.xPais = "BRASIL";
}

// The caller opens "emit" and this fills it. The Bind overloads here are chosen by the type of the
// party.
void Bind(json::Binder& x, TEmit& emit) {
  x.CNPJCPF(emit.CNPJCPF);
  x.Key("xNome", emit.xNome);
  x.Key("xFant", emit.xFant);
  x.Key("IE", emit.IE);
  x.Key("IEST", emit.IEST);
  x.Key("IM", emit.IM);
  x.Key("CNAE", emit.CNAE);
  // The third argument turns the JSON text into the field's enumeration.
  x.Key("CRT", emit.CRT, StrToCRT);
  BindAddress(x, "enderEmit", emit.EnderEmit);
}

// Unlike the issuer and the recipient, it has no nested address, just the UF.
void Bind(json::Binder& x, TAvulsa& office) {
  x.Key("CNPJ", office.CNPJ);
  x.Key("xOrgao", office.xOrgao);
  x.Key("matr", office.matr);
  x.Key("xAgente", office.xAgente);
  x.Key("fone", office.fone);
  x.Key("UF", office.UF);
  x.Key("nDAR", office.nDAR);
  x.Date("dEmi", office.dEmi);
  x.Key("vDAR", office.vDAR);
  x.Key("repEmi", office.repEmi);
  x.Date("dPag", office.dPag);
}

// The caller has opened "dest"; the address goes into an object of its own within it.
void Bind(json::Binder& x, TDest& dest) {
  x.CNPJCPF(dest.CNPJCPF);
  x.Key("idEstrangeiro", dest.idEstrangeiro);
  x.Key("xNome", dest.xNome);
  x.Key("indIEDest", dest.indIEDest, StrToTindIEDest);
  x.Key("IE", dest.IE);
  x.Key("ISUF", dest.ISUF);
  x.Key("IM", dest.IM);
  x.Key("email", dest.Email);
  BindAddress(x, "enderDest", dest.EnderDest);
}

// Serves "retirada" and "entrega", which differ in the key alone.
void BindPlace(json::Binder& x, const char* key, TLocal& place) {
  // The condition is for writing: a number or a street is enough, while a place with just a name
  // is left out. On reading the fields are still empty, and the presence of the object decides.
  const auto group = x.Object(key, AnyFilled(place.CNPJCPF, place.xLgr));
  if (!group) return;
  x.CNPJCPF(place.CNPJCPF);
  x.Key("xNome", place.xNome);
  // TLocal is passed as a TEndereco, so the street keys stand directly beside "xNome" and not in
  // an address object.
  BindStreet(x, place);
  x.Key("email", place.Email);
  x.Key("IE", place.IE);
}

}  // namespace

// "emit" is opened without a condition; the other parties are written only when they hold
// something that identifies them.
void BindParties(json::Binder& x, TNFe& note) {
  if (const auto group = x.Object("emit")) Bind(x, note.Emit);
  if (const auto group = x.Object("avulsa", !IsBlank(note.Avulsa.CNPJ))) Bind(x, note.Avulsa);
  TDest& dest = note.Dest;
  // A consumer may be named by a number alone.
  if (const auto group = x.Object("dest", AnyFilled(dest.xNome, dest.CNPJCPF, dest.idEstrangeiro))) {
    // Reached in both directions: when the recipient is identified on writing, or when "dest" is
    // there on reading.
    Bind(x, dest);
  } else if (x.Reading()) {
    // A JSON without "dest" still leaves a definite indicator in the note, the one for code "9".
    // The test for reading keeps the writer from changing a note that has no recipient.
    dest.indIEDest = StrToTindIEDest("9");
  }
  BindPlace(x, "retirada", note.Retirada);
  BindPlace(x, "entrega", note.Entrega);
  // The entries are taken by reference because reading fills them in place.
  for (auto& party : x.List("autXML", note.autXML)) x.CNPJCPF(party.CNPJCPF);
}

}  // namespace zarvo::nfe

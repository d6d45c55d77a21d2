// The people and places of the current note.
#include "nfe_api/host_codes.h"
#include "nfe_api/library.h"

namespace zarvo::nfe_api {
namespace {

/// The arguments that every address has.
struct Street {
  // The pointers are the host's own and are used only during the call. The exports fill this
  // struct by position, and all six members have the same type, so reordering them would still
  // compile and put texts into the wrong fields.
  const char* xLgr;
  const char* nro;
  const char* xCpl;
  const char* xBairro;
  const char* xMun;
  const char* UF;
};

// Every text is overwritten, so an argument left out doesn't preserve what an earlier call stored.
// TLocal can be passed here too, because a place is itself an address.
void SetStreet(TEndereco& address, const Street& street) {
  address.xLgr = Text(street.xLgr);
  address.nro = Text(street.nro);
  address.xCpl = Text(street.xCpl);
  address.xBairro = Text(street.xBairro);
  address.xMun = Text(street.xMun);
  address.UF = State(street.UF);
}

// The numeric codes are left to the caller, because Emitente receives them as text, the others
// receive them as numbers, and Entrega treats zero in its own way.
void SetAddress(TEndereco& address, const Street& street, const char* xPais, const char* fone) {
  SetStreet(address, street);
  address.xPais = Text(xPais);
  address.fone = Text(fone);
}

// Stores the numbers as they come, so a zero wipes out an earlier value. Entrega avoids this
// function for that reason.
void SetNumbers(TEndereco& address, int cMun, int CEP, int cPais) {
  address.cMun = cMun;
  address.CEP = CEP;
  address.cPais = cPais;
}

// Fills only what a place has beyond its address; the long exports call SetAddress on the same
// object for the rest.
void SetKeeper(TLocal& place, const char* CNPJCPF, const char* xNome, const char* IE, const char* email) {
  place.CNPJCPF = Text(CNPJCPF);
  place.xNome = Text(xNome);
  place.IE = Text(IE);
  place.Email = Text(email);
}

// The short form leaves the name, IE, e-mail, phone, postcode and country alone, so those from an
// earlier Retirada or Entrega stay in the note.
void SetPlace(TLocal& place, const char* CNPJCPF, const Street& street, int cMun) {
  place.CNPJCPF = Text(CNPJCPF);
  SetStreet(place, street);
  place.cMun = cMun;
}

}  // namespace
}  // namespace zarvo::nfe_api

using namespace zarvo;
using namespace zarvo::nfe_api;

extern "C" {

// Later calls depend on this one: ICMS chooses between CST and CSOSN by the CRT stored here, and
// ICMSUFDest compares the issuer's state with the recipient's.
ZarvoFlag ZARVO_CALL Emitente(const char* CNPJCPF, const char* xNome, const char* xFant, const char* xLgr,
                              const char* nro, const char* xCpl, const char* xBairro, const char* cMun,
                              const char* xMun, const char* UF, const char* CEP, const char* cPais, const char* xPais,
                              const char* fone, const char* IE, const char* IEST, const char* /*ignored17*/,
                              const char* /*ignored18*/, const char* CRT) {
  return FieldExport([&](TNFe& note) {
    TEmit& issuer = note.Emit;
    issuer.CNPJCPF = Text(CNPJCPF);
    issuer.xNome = Text(xNome);
    issuer.xFant = Text(xFant);
    SetAddress(issuer.EnderEmit, {xLgr, nro, xCpl, xBairro, xMun, UF}, xPais, fone);
    // These three arrive as text and need parsing, so SetNumbers doesn't serve here.
    issuer.EnderEmit.cMun = Number(cMun, "cMun");
    issuer.EnderEmit.CEP = Digits(CEP, "CEP");
    issuer.EnderEmit.cPais = Number(cPais, "cPais");
    issuer.IE = Text(IE);
    issuer.IEST = Text(IEST);
    // A blank CRT is refused until one has been stored for this note; after that it keeps the
    // stored one. As this is the last step, a refusal leaves the rest of the issuer already
    // filled.
    SetCode(issuer.CRT, "CRT", Text(CRT), kCRT);
  });
}

// Should come before ICMSUFDest, which reads the recipient's state to decide whether the sale
// crosses a state border.
ZarvoFlag ZARVO_CALL Destinatario(const char* CNPJCPF, const char* idEstrangeiro, const char* xNome, const char* xLgr,
                                  const char* nro, const char* xCpl, const char* xBairro, const char* xMun,
                                  const char* UF, const char* xPais, const char* fone, const char* indIEDest,
                                  const char* IE, const char* ISUF, const char* IM, const char* email, int32_t cMun,
                                  int32_t CEP, int32_t cPais) {
  return FieldExport([&](TNFe& note) {
    TDest& recipient = note.Dest;
    recipient.CNPJCPF = Text(CNPJCPF);
    recipient.idEstrangeiro = Text(idEstrangeiro);
    recipient.xNome = Text(xNome);
    SetAddress(recipient.EnderDest, {xLgr, nro, xCpl, xBairro, xMun, UF}, xPais, fone);
    SetNumbers(recipient.EnderDest, cMun, CEP, cPais);
    // A refusal here stops the call halfway: the name and address are already stored, but IE,
    // ISUF, IM and the e-mail are not.
    SetCode(recipient.indIEDest, "indIEDest", Text(indIEDest), kIndIEDest);
    recipient.IE = Text(IE);
    recipient.ISUF = Text(ISUF);
    recipient.IM = Text(IM);
    recipient.Email = Text(email);
  });
}

// Keeper and address go into one TLocal. All its fields here are overwritten, so a cMun of 0
// replaces the one that LocalRetirada stored.
ZarvoFlag ZARVO_CALL Retirada(const char* CNPJCPF, const char* /*ignored2*/, const char* xNome, const char* xLgr,
                              const char* nro, const char* xCpl, const char* xBairro, const char* xMun, const char* UF,
                              const char* xPais, const char* fone, const char* /*ignored12*/, const char* IE,
                              const char* /*ignored14*/, const char* /*ignored15*/, const char* email, int32_t cMun,
                              int32_t CEP, int32_t cPais) {
  return FieldExport([&](TNFe& note) {
    SetKeeper(note.Retirada, CNPJCPF, xNome, IE, email);
    SetAddress(note.Retirada, {xLgr, nro, xCpl, xBairro, xMun, UF}, xPais, fone);
    SetNumbers(note.Retirada, cMun, CEP, cPais);
  });
}

ZarvoFlag ZARVO_CALL Entrega(const char* CNPJCPF, const char* /*ignored2*/, const char* xNome, const char* xLgr,
                             const char* nro, const char* xCpl, const char* xBairro, const char* xMun, const char* UF,
                             const char* xPais, const char* fone, const char* /*ignored12*/, const char* IE,
                             const char* /*ignored14*/, const char* /*ignored15*/, const char* email, int32_t cMun,
                             int32_t CEP, int32_t cPais) {
  return FieldExport([&](TNFe& note) {
    TEntrega& place = note.Entrega;
    SetKeeper(place, CNPJCPF, xNome, IE, email);
    SetAddress(place, {xLgr, nro, xCpl, xBairro, xMun, UF}, xPais, fone);
    // Zero means "not given" for these three, in contrast to Retirada. If LocalEntrega stored a
    // cMun of 3550308 and the host then calls Entrega with 0, the note keeps 3550308. The texts
    // above have no such protection.
    if (cMun != 0) place.cMun = cMun;
    if (CEP != 0) place.CEP = CEP;
    if (cPais != 0) place.cPais = cPais;
  });
}

// Works on the same place as Retirada, so the later of the two calls decides the fields that they
// share.
ZarvoFlag ZARVO_CALL LocalRetirada(const char* CNPJCPF, const char* xLgr, const char* nro, const char* xCpl,
                                   const char* xBairro, int32_t cMun, const char* xMun, const char* UF) {
  return FieldExport([&](TNFe& note) { SetPlace(note.Retirada, CNPJCPF, {xLgr, nro, xCpl, xBairro, xMun, UF}, cMun); });
}

// Here a cMun of 0 is stored as it is, even over one that Entrega set before.
ZarvoFlag ZARVO_CALL LocalEntrega(const char* CNPJCPF, const char* xLgr, const char* nro, const char* xCpl,
                                  const char* xBairro, int32_t cMun, const char* xMun, const char* UF) {
  return FieldExport([&](TNFe& note) { SetPlace(note.Entrega, CNPJCPF, {xLgr, nro, xCpl, xBairro, xMun, UF}, cMun); });
}

// Each call adds one more entry, repeated or not. Success is -1, as with ImpostoDevol, so a host
// that compares the answer with 1 would take it for a failure.
int32_t ZARVO_CALL XMLAutorizacao(const char* CNPJCPF) {
  return AllBits(FieldExport([&](TNFe& note) { note.autXML.push_back({Text(CNPJCPF)}); }));
}

}  // extern "C"

/*
 * Binds the content of `infEvento` in both directions: the same functions write an event's fields
 * and read them back, and the Binder knows which is under way. Bind takes the head first, then
 * `detEvento`, where BodyOf chooses by type the child's tag and the function that writes it.
 * Reading ignores that function and lets ReadAnyBody run a whole series of them over the child.
 * All of them fill one TDetEvento, so a change to a tag or a member in one body can alter what is
 * read for another type.
 */
#include "cte/events/event_xml.h"

#include <array>

#include "base/text.h"
#include "dfe/events/event_head_xml.h"
#include "dfe/validation/ZUZeDFeUtil.h"

namespace zarvo::cte {
namespace {

using xml::Binder;
using xml::WrittenAs;

// Fields that several bodies have

void BindState(Binder& x, std::string_view id, std::string_view tag, std::string& UF) {
  // Field runs before the argument of Check is evaluated, so on reading the check sees the state
  // that was just read.
  x.Field(id, tag, UF, tcStr, {2, 2}, kRequired, "Sigla da UF").Check(ValidarUF(UF));
}

void BindRegistration(Binder& x, std::string_view id, std::string& IE, std::string_view UF) {
  // An empty registration is left out of the XML instead of being written as an empty tag.
  if (!x.When(!IE.empty())) return;
  // The word ISENTO must survive as it is, while other registrations are reduced to their digits:
  // "12.345-6" becomes "123456".
  const auto field = x.Field(id, "IE", Trim(IE) == "ISENTO" ? xml::Slot(IE) : xml::DigitsOf(IE), tcStr, {0, 14},
                             kOptional, "Inscrição Estadual");
  // A statement of its own after Field, so that on reading the check sees the new value. The state
  // goes along because the rules for a registration differ from state to state.
  field.Check(IsValidIE(IE, UF));
}

// Correction, cancellation and the short statements

void CorrectionLetter(Binder& x, TDetEvento& det) {
  // Appends to the corrections already held, so the list should be bound once per reading.
  for (auto& correction : x.List("infCorrecao", det.infCorrecao, {.id = "#1", .most = 990, .append = true})) {
    x.Field("EP04", "grupoAlterado", correction.grupoAlterado, tcStr, {1, 20}, kRequired);
    x.Field("EP05", "campoAlterado", correction.campoAlterado, tcStr, {1, 20}, kRequired);
    x.Field("EP06", "valorAlterado", correction.valorAlterado, tcStr, {1, 500}, kRequired);
    x.Field("EP07", "nroItemAlterado", correction.nroItemAlterado, tcInt, {2, 2}, kOptional);
  }
  // The condition of use is a fixed text of the class, so it is written and not read back into the
  // event.
  x.Write("HP20a", "xCondUso", TDetEvento::xCondUso, tcStr, {1, 5000}, kRequired);
}

// Not among the functions of ReadAnyBody, which needs no entry for it: `nProt` and `xJust` are
// read there by other bodies.
void Cancellation(Binder& x, TDetEvento& det) {
  x.Field("EP03", "nProt", det.nProt, tcStr, {15, 15}, kRequired);
  x.Field("EP04", "xJust", det.xJust, tcStr, {15, 255}, kRequired);
}

void Multimodal(Binder& x, TDetEvento& det) {
  x.Field("EP03", "xRegistro", det.xRegistro, tcStr, {15, 1000}, kRequired);
  x.Field("EP04", "nDoc", det.nDoc, tcStr, {1, 43}, kOptional);
}

void Disagreement(Binder& x, TDetEvento& det) {
  // Written as a constant; no member holds it, and reading passes over it.
  x.Write("EP03", "indDesacordoOper", std::string_view("1"), tcStr, {1, 1}, kRequired);
  x.Field("EP04", "xObs", det.xOBS, tcStr, {15, 255}, kRequired);
  // The test keeps the text just read from `xObs` when the older tag is absent or empty; where
  // both have text, the older one wins.
  if (!x.Text("xOBS").empty()) x.Read("xOBS", det.xOBS);  // The older spelling.
}

void DisagreementCancelled(Binder& x, TDetEvento& det) {
  // The value goes to nProt, which other bodies fill from the tag `nProt`. When reading, the test
  // for the tag leaves that value alone in events that lack this one.
  if (x.Writing() || x.Has("nProtEvPrestDes")) x.Field("EP03", "nProtEvPrestDes", det.nProt, tcStr, {1, 15}, kRequired);
}

// EPEC

void BindTaker(Binder& x, TDetEvento& det) {
  // Used inside a taker's group by both EPEC layouts, and by ReadAnyBody directly on the child,
  // where the same fields may stand loose.
  x.Field("EP09", "toma", det.toma, StrToTpTomador, {1, 1}, kRequired, "Tomador do Serviço");
  // The state comes before the registration, whose check below needs it.
  BindState(x, "EP10", "UF", det.UF);
  x.CNPJCPF("EP11", "EP12", det.CNPJCPF);
  BindRegistration(x, "EP13", det.IE, det.UF);
}

// The part that both EPEC layouts share; they differ here in the tag of the taker's group. On
// reading both run, so the common fields are read twice from the same tags, with the same result.
void BindEpecService(Binder& x, TDetEvento& det, std::string_view taker_tag) {
  x.Field("EP04", "xJust", det.xJust, tcStr, {15, 255}, kRequired);
  x.Field("EP05", "vICMS", det.vICMS, tcDe2, {1, 15}, kRequired, "Valor do ICMS");
  x.Field("EP05", "vICMSST", det.vICMSST, tcDe2, {1, 15}, kRequired, "Valor do ICMS");
  x.Field("EP06", "vTPrest", det.vTPrest, tcDe2, {1, 15}, kRequired, "Valor total da prestação do serviço");
  x.Field("EP07", "vCarga", det.vCarga, tcDe2, {1, 15}, kRequired, "Valor total da mercadoria");
  // Without the group the taker's members keep what an earlier function read.
  if (const auto group = x.Group(taker_tag)) BindTaker(x, det);
  x.Field("EP14", "modal", det.modal, StrToTpModal, {2, 2}, kRequired, "Tipo de Modal");
  BindState(x, "EP15", "UFIni", det.UFIni);
  BindState(x, "EP16", "UFFim", det.UFFim);
}

// Gives the older layout the two-parameter signature that Body::write and the list in ReadAnyBody
// need.
void Epec200(Binder& x, TDetEvento& det) { BindEpecService(x, det, "toma04"); }

void Epec(Binder& x, TDetEvento& det) {
  BindEpecService(x, det, "toma4");
  // Reading keeps the type found in the text, but writing puts "0" whatever the member holds.
  x.Read("tpCTe", det.tpCTe, StrTotpCTe);
  x.Write("EP17", "tpCTe", std::string_view("0"), tcStr, {1, 1}, kRequired, "Tipo do Conhecimento");
  // Follows the taker because it passes on det.UF, which BindTaker fills on reading. The 25
  // characters are a date and time of 19 and an offset of 6, such as -03:00.
  BindMoment(x, "EP18", "dhEmi", det.dhEmi, det.UF, {25, 25}, kRequired, "Data de emissão");
}

// GTV

void BindParty(Binder& x, std::string_view tag, TInfRemDest& party, const std::array<std::string_view, 5>& ids = {}) {
  // The ids go by position: two for the document number, then registration, state and name. They
  // may be left empty, as ReadManifest does, which only reads. Without the group the party stays
  // untouched.
  if (const auto group = x.Group(tag)) {
    x.CNPJCPF(ids[0], ids[1], party.CNPJCPF);
    BindRegistration(x, ids[2], party.IE, party.UF);
    x.Field(ids[3], "UF", party.UF, tcStr, {2, 2}, kRequired);
    x.Field(ids[4], "xNome", party.xNome, tcStr, {2, 60}, kRequired);
  }
}

void Waybills(Binder& x, TDetEvento& det) {
  // Each waybill carries its own list of `infEspecie` and its two parties, bound inside the loop
  // so that they land in the right element.
  for (auto& gtv : x.List("infGTV", det.infGTV, {.id = "#1", .most = 990, .append = true})) {
    x.Field("EP04", "nDoc", gtv.nDoc, tcStr, {20, 20}, kRequired);
    x.Field("EP05", "id", gtv.id, tcStr, {20, 20}, kRequired);
    x.Field("EP06", "serie", gtv.serie, tcStr, {3, 3}, kOptional);
    x.Field("EP07", "subserie", gtv.subserie, tcStr, {3, 3}, kOptional);
    x.Field("EP08", "dEmi", gtv.dEmi, tcDat, {10, 10}, kRequired);
    x.Field("EP09", "nDV", gtv.nDV, tcInt, {1, 1}, kRequired);
    x.Field("EP10", "qCarga", gtv.qCarga, tcDe4, {1, 15}, kRequired);
    for (auto& kind : x.List("infEspecie", gtv.infEspecie)) {
      x.Field("EP12", "tpEspecie", kind.tpEspecie, StrToTEspecie, {1, 1}, kRequired);
      x.Field("EP13", "vEspecie", kind.vEspecie, tcDe2, {1, 15}, kOptional);
    }
    BindParty(x, "rem", gtv.rem, {"EP15", "EP16", "EP17", "EP18", "EP19"});
    BindParty(x, "dest", gtv.dest, {"EP21", "EP22", "EP23", "EP24", "EP25"});
    x.Field("EP26", "placa", gtv.placa, tcStr, {7, 7}, kOptional);
    x.Field("EP27", "UF", gtv.UF, tcStr, {2, 2}, kOptional);
    x.Field("EP28", "RNTRC", gtv.RNTRC, tcStr, {6, 8}, kOptional);
  }
}

// Delivery

void BindDeliveredNotes(Binder& x, TDetEvento& det) {
  for (auto& note : x.List("infEntrega", det.infEntrega, {.id = "#1", .most = 2000, .append = true})) {
    x.Field("EP12", "chNFe", note.chNFe, tcStr, {44, 44}, kRequired);
  }
}

// Kept apart from the delivered notes so that ReadAnyBody can take the receipt without them.
void BindReceipt(Binder& x, TDetEvento& det) {
  x.Field("EP03", "nProt", det.nProt, tcStr, {15, 15}, kRequired);
  // Stands before `nDoc` although its id is the higher one: the order of the calls, not that of
  // the ids, gives the order of the elements.
  BindMoment(x, "EP05", "dhEntrega", det.dhEntrega, det.UF, {25, 25}, kRequired, "Data de emissão");
  x.Field("EP04", "nDoc", det.nDoc, tcStr, {2, 20}, kRequired);
  x.Field("EP06", "xNome", det.xNome, tcStr, {2, 60}, kRequired);
  // With six decimals, -23.550520 fills the 10 characters. Longitude may have one more digit
  // before the point, as in -123.456789, and so gets 11.
  x.Field("EP07", "latitude", det.latitude, tcDe6, {1, 10}, kOptional);
  x.Field("EP08", "longitude", det.longitude, tcDe6, {1, 11}, kOptional);
  x.Field("EP09", "hashEntrega", det.hashEntrega, tcStr, {28, 28}, kRequired);
  BindMoment(x, "EP10", "dhHashEntrega", det.dhHashEntrega, det.UF, {25, 25}, kRequired, "Data de emissão");
}

void Delivery(Binder& x, TDetEvento& det) {
  BindReceipt(x, det);
  BindDeliveredNotes(x, det);
}

void DeliveryCancelled(Binder& x, TDetEvento& det) {
  x.Field("IP03", "nProt", det.nProt, tcStr, {15, 15}, kRequired);
  x.Field("IP04", "nProtCE", det.nProtCE, tcStr, {15, 15}, kRequired);
}

void FailedDelivery(Binder& x, TDetEvento& det) {
  x.Field("EP03", "nProt", det.nProt, tcStr, {15, 15}, kRequired);
  BindMoment(x, "EP05", "dhTentativaEntrega", det.dhTentativaEntrega, det.UF, {25, 25}, kRequired, "Data de emissão");
  x.Field("EP04", "nTentativa", det.nTentativa, tcInt, {3, 3}, kOptional);
  x.Field("EP06", "tpMotivo", det.tpMotivo, StrTotpMotivo, {1, 1}, kRequired);
  // The justification goes out only with tmOutro; with another reason it is dropped even when the
  // member is filled. The reason must therefore be bound first.
  if (x.When(det.tpMotivo == tmOutro)) x.Field("EP07", "xJustMotivo", det.xJustMotivo, tcStr, {25, 250}, kOptional);
  x.Field("EP08", "latitude", det.latitude, tcDe6, {1, 10}, kOptional);
  x.Field("EP09", "longitude", det.longitude, tcDe6, {1, 11}, kOptional);
  x.Field("EP10", "hashTentativaEntrega", det.hashTentativaEntrega, tcStr, {28, 28}, kRequired);
  BindMoment(x, "EP11", "dhHashTentativaEntrega", det.dhHashTentativaEntrega, det.UF, {25, 25}, kOptional);
  // In ReadAnyBody this call also reads the notes of a successful delivery, since their tag is the
  // same.
  BindDeliveredNotes(x, det);
}

void FailedDeliveryCancelled(Binder& x, TDetEvento& det) {
  x.Field("IP03", "nProt", det.nProt, tcStr, {15, 15}, kRequired);
  x.Field("IP04", "nProtIE", det.nProtIE, tcStr, {15, 15}, kRequired);
}

// The authority's own events

void ReadManifest(Binder& x, TDetEvento& det) {
  // The group has members of its own, so its `nProt` and `chMDFe` do not touch those of the event
  // itself.
  if (const auto group = x.Group("MDFe")) {
    x.Read("chMDFe", det.MDFe.chMDFe);
    x.Read("modal", det.MDFe.modal, StrToTpModal);
    x.Read("dhEmi", det.MDFe.dhEmi, tcDatHor);
    x.Read("nProt", det.MDFe.nProt);
    x.Read("dhRecbto", det.MDFe.dhRecbto, tcDatHor);
  }
  BindParty(x, "emit", det.emit);
}

void ReadPassage(Binder& x, TDetEvento& det) {
  x.Read("cUFTransito", det.cUFTransito, tcInt);
  x.Read("cUnidFiscal", det.cUnidFiscal, tcInt);
  x.Read("xUnidFiscal", det.xUnidFiscal);
  x.Read("dhPass", det.dhPass, tcDatHor);
  x.Read("CPFFunc", det.CPFFunc);
  x.Read("xFunc", det.xFunc);
  x.Read("tpTransm", det.tpTransm);
  x.Read("tpSentido", det.tpSentido);
  x.Read("placa", det.placa);
  // The loose key of a passage event, kept apart from the one inside the `MDFe` group.
  x.Read("chMDFe", det.chMDFe);
  x.Read("SegCodBarras", det.SegCodBarras);
}

/// Reading does not go by the type, because the authority's own events use these fields too. The order counts twice:
/// a taker's group wins over loose fields, and `nProtEvPrestDes` over `nProt`.
void ReadAnyBody(Binder& x, TDetEvento& det) {
  // BindReceipt stands here in place of Delivery because FailedDelivery already reads
  // `infEntrega`; that list appends, so a second pass would double the notes. The braces need
  // functions of one signature, which is why BindEpecService appears through its two wrappers.
  for (const auto bind :
       {CorrectionLetter, Multimodal, Disagreement, BindTaker, Epec200, Epec, Waybills, BindReceipt, DeliveryCancelled,
        FailedDelivery, FailedDeliveryCancelled, DisagreementCancelled, ReadManifest, ReadPassage}) {
    bind(x, det);
  }
}

/// The one child of `detEvento`.
struct Body {
  std::string_view tag;
  /// Writes what follows `descEvento`; none for the types that only the authority registers.
  void (*write)(Binder&, TDetEvento&) = nullptr;
  // The id under which a problem with `descEvento` is reported; BodyOf overrides it for the types
  // whose id differs.
  std::string_view descEvento_id = "EP02";
};

// The version matters for the EPEC alone, and there only for the writer. Reading uses just the tag
// and the id, so it can do without a version.
Body BodyOf(TdfeTpEvento type, TVersaoCTe version) {
  switch (type) {
    case teCCe: return {"evCCeCTe", CorrectionLetter, "HP19"};
    case teCancelamento: return {"evCancCTe", Cancellation};
    case teEPEC: return {"evEPECCTe", version == ve200 ? Epec200 : Epec};
    case teMultiModal: return {"evRegMultimodal", Multimodal, "HP19"};
    case tePrestDesacordo: return {"evPrestDesacordo", Disagreement};
    case teCancPrestDesacordo: return {"evCancPrestDesacordo", DisagreementCancelled};
    case teGTV: return {"evGTV", Waybills};
    case teComprEntrega: return {"evCECTe", Delivery};
    case teCancComprEntrega: return {"evCancCECTe", DeliveryCancelled, "IP02"};
    case teInsucessoEntregaCTe: return {"evIECTe", FailedDelivery};
    case teCancInsucessoEntregaCTe: return {"evCancIECTe", FailedDeliveryCancelled, "IP02"};
    // From here on a type has a tag but no writer: its child can be read but is not written.
    case teMDFeAutorizado2: return {"evCTeAutorizadoMDFe"};
    case teRegistroPassagemMDFe: return {"evCTeRegPassagemAutoMDFe"};
    default: return {};
  }
}

void BindBody(Binder& x, TInfEvento& event, const Body& body) {
  // For writing, the group opens only if the type has a writer. This keeps the null pointer from
  // being called below.
  if (const auto group = x.Group(body.tag, body.write != nullptr)) {
    TDetEvento& det = event.detEvento;
    // Writing takes the description that belongs to the type, while reading stores the one found
    // in the text.
    x.Field(body.descEvento_id, "descEvento", WrittenAs(det.descEvento, event.DescEvento()), tcStr, {4, 60}, kRequired);
    (x.Writing() ? body.write : ReadAnyBody)(x, det);
  }
}

}  // namespace

void Bind(Binder& x, TInfEvento& event, std::string_view version) {
  const TVersaoCTe layout = StrToVersaoCTe(version);
  // The head must come before the body, because on reading it supplies the tpEvento that BodyOf
  // needs. The comparison relies on TVersaoCTe listing its versions in rising order: ve400 and
  // later get three digits for the sequence, earlier ones two.
  BindEventHead(x, event, kCTeEvents, {.sequence_digits = layout >= ve400 ? 3U : 2U});
  if (const auto group = x.Group("detEvento")) {
    x.Attribute("versaoEvento", WrittenAs(event.versaoEvento, version));
    BindBody(x, event, BodyOf(event.tpEvento, layout));
  }
}

}  // namespace zarvo::cte

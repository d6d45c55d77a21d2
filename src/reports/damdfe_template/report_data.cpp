/*
 * Turns a manifest with the printer's settings, or a batch of events, into flat tables that a
 * template can show. One entry point empties every set but the events and then runs the loaders;
 * the other refills only the events, so the two can be called in either order. The loaders append
 * records and set fields by name, which is why clearing comes first and why each name and type
 * must match the constructor's declarations. Repeated values become further records or, as for the
 * vehicles of the road modal, lines of a memo.
 */
#include "reports/damdfe_template/report_data.h"

#include <fmt/core.h>

#include "base/number_mask.h"
#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/formatting.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "reports/forms/manifest_texts.h"
#include "reports/forms/printed_text.h"

namespace zarvo::reports::damdfe_template {
namespace {

using namespace mdfe;
using enum FieldType;

constexpr const char* kLineEnd = "\r\n";
/// Where anyone can look a manifest up by its key.
constexpr const char* kConsultationPage = "https://dfe-portal.svrs.rs.gov.br/mdfe/consulta";
constexpr const char* kDefaultSystem = "Projeto ZUZe - Zarvo";

FieldDef Text(std::string name, std::size_t size) { return {std::move(name), kText, size}; }
// The size stays 0 because DataSet::Set cuts only kText; for the other types it has no effect.
FieldDef Of(std::string name, FieldType type) { return {std::move(name), type, 0}; }

// Takes the text code of an enumeration as a number; a code that does not read as one becomes 0.
int CodeOf(std::string_view code) { return StrToIntDef(code, 0); }

/// A foreign party has no number, and gets no mask of zeros.
std::string CpfOrCnpj(std::string_view number) {
  if (number.empty()) return {};
  // Eleven characters are masked as a CPF, every other length as a CNPJ.
  return Length(number) == 11 ? FormatarCPF(number) : FormatarCNPJ(number);
}

/// The text with the configured line-break character, and the marker of a line break, as CR LF.
std::string Observations(std::string_view text, std::string_view line_break) {
  if (IsBlank(text)) return {};
  // CR LF is first reduced to LF, so that the last step, which turns each LF into CR LF, does not
  // double the CR: "a\r\nb" would otherwise end as "a\r\r\nb".
  const std::string broken = WithLineBreaks(ReplaceAll(text, "\r\n", "\n"), line_break);
  return ReplaceAll(broken, "\n", kLineEnd);
}

// Fills the single record of general data. Every value is set, even an empty one, so an absent
// text shows up as an empty text and not as null.
void CarregaIdentificacao(DataSet& set, const TMDFe& manifest, const TZUZeMDFeDAMDFeClass& printer) {
  const TIde& ide = manifest.Ide;
  const std::string key = KeyCharacters(manifest.infMDFe.Id);
  std::vector<std::string> seals;
  for (const TlacresCollectionItem& seal : manifest.lacres) seals.push_back(seal.nLacre);
  set.Append();
  set.Set("Id", key);
  set.Set("Chave", FormatarChaveAcesso(key));
  set.Set("Protocolo", ManifestProtocolText(manifest, printer.Protocolo));
  set.Set("cStat", manifest.procMDFe.cStat);
  // Enumerations go through their text code, so the field holds the number that this code spells
  // and not the ordinal of the C++ enumerator.
  set.Set("tpAmb", CodeOf(TpAmbToStr(ide.tpAmb)));
  set.Set("tpEmit", CodeOf(TpEmitenteToStr(ide.tpEmit)));
  set.Set("Modelo", ide.modelo);
  // The series is padded to three digits, 7 as 007, which is also the width of the field.
  set.Set("serie", IntToStrZero(ide.serie, 3));
  set.Set("nMDF", DocumentNumberText(ide.nMDF));
  set.Set("modal", CodeOf(ModalToStr(ide.modal)));
  set.Set("dhEmi", ide.dhEmi);
  set.Set("tpEmis", CodeOf(TpEmisToStr(ide.tpEmis)));
  set.Set("UFIni", ide.UFIni);
  set.Set("UFFim", ide.UFFim);
  set.Set("OBS", Observations(manifest.infAdic.infCpl, printer.CaractereQuebraDeLinha()));
  set.Set("qCTe", manifest.tot.qCTe);
  set.Set("qCT", manifest.tot.qCT);
  set.Set("qNFe", manifest.tot.qNFe);
  set.Set("qNF", manifest.tot.qNF);
  set.Set("qMDFe", manifest.tot.qMDFe);
  set.Set("qCarga", manifest.tot.qCarga);
  set.Set("dhIniViagem", ide.dhIniViagem);
  set.Set("Lacres", Join(seals, "; "));
  set.Set("vCarga", manifest.tot.vCarga);
  set.Set("qDescPeso", WeightCaption(manifest.tot.cUnid));
  set.Set("URL", kConsultationPage);
}

void CarregaEmitente(DataSet& set, const TMDFe& manifest, const TZUZeMDFeDAMDFeClass& printer) {
  const Temit& emit = manifest.emit;
  const TenderEmit& address = emit.enderEmit;
  set.Append();
  set.Set("CNPJ", CpfOrCnpj(emit.CNPJCPF));
  set.Set("IE", emit.IE);
  set.Set("xNome", emit.xNome);
  set.Set("xFant", emit.xFant);
  set.Set("xLgr", address.xLgr);
  set.Set("Nro", address.nro);
  set.Set("xCpl", address.xCpl);
  set.Set("xBairro", address.xBairro);
  set.Set("CMun", std::to_string(address.cMun));
  set.Set("xMun", CollateBr(address.xMun));
  set.Set("UF", address.UF);
  set.Set("CEP", FormatarCEP(address.CEP));
  set.Set("Fone", FormatarFone(address.fone, ""));
  set.Set("email", address.email);
  set.Set("site", printer.Site);
}

void CarregaParametros(DataSet& set, const TMDFe& manifest, const TZUZeMDFeDAMDFeClass& printer) {
  set.Append();
  set.Set("Versao", manifest.infMDFe.versao.ToString());
  // Without a logo both fields stay null. Otherwise Logo is taken as a path if a file of that name
  // exists, and its bytes are loaded; if not, the string itself is stored as the image content.
  // Imagem keeps the setting as given, cut to 256 characters.
  if (!printer.Logo.empty()) {
    set.Set("Imagem", printer.Logo);
    set.Set("LogoCarregado",
            platform::FileExists(printer.Logo) ? platform::ReadFile(printer.Logo) : std::string(printer.Logo));
  }
  set.Set("Sistema", printer.Sistema.empty() ? kDefaultSystem : printer.Sistema);
  set.Set("Usuario", printer.Usuario);
}

void CarregaMunCarrega(DataSet& set, const TMDFe& manifest) {
  // One record per town, so a manifest without loading towns leaves the set empty instead of
  // holding a record of nulls.
  for (const TinfMunCarregaCollectionItem& town : manifest.Ide.infMunCarrega) {
    set.Append();
    set.Set("xMunCarrega", town.xMunCarrega);
  }
}

void CarregaPercurso(DataSet& set, const TMDFe& manifest) {
  for (const TinfPercursoCollectionItem& state : manifest.Ide.infPercurso) {
    set.Append();
    set.Set("UFPer", state.UFPer);
  }
}

/// A row for the document, and further rows for its further transport and cargo units.
void AddDocument(DataSet& set, const TinfMunDescargaCollectionItem& town, std::string_view type, std::string_view key,
                 const std::vector<TinfUnidTranspCollectionItem>& units) {
  set.Append();
  set.Set("Tipo", type);
  set.Set("cMunDescarga", town.cMunDescarga);
  set.Set("xMunDescarga", town.xMunDescarga);
  set.Set("Chave", key);
  // The first unit, and the first cargo of each unit, share the record that is already there; only
  // later ones append. Units A with cargo 1 and 2, and B with none, give three records: the
  // document with A and 1, then 2 alone, then B alone. In the further records the document's
  // fields stay null, and so does the unit beside cargo 2.
  for (std::size_t unit = 0; unit < units.size(); ++unit) {
    if (unit > 0) set.Append();
    set.Set("idUnidTransp", units[unit].idUnidTransp);
    const auto& cargo = units[unit].infUnidCarga;
    for (std::size_t item = 0; item < cargo.size(); ++item) {
      if (item > 0) set.Append();
      set.Set("idUnidCarga", cargo[item].idUnidCarga);
    }
  }
}

// Documents come out town by town, and within a town by kind in the order of these loops. A
// template meets the records in that same order.
void CarregaDocumentos(DataSet& set, const TMDFe& manifest) {
  for (const TinfMunDescargaCollectionItem& town : manifest.infDoc.infMunDescarga) {
    for (const auto& cte : town.infCTe)
      AddDocument(set, town, "CTe", FormatarChaveAcesso(cte.chCTe), cte.infUnidTransp);
    for (const auto& ct : town.infCT) {
      // A paper document is identified by issuer, series and number instead of an access key. A CT
      // is taken as issued by the manifest's own issuer, while an NF below carries its own CNPJ.
      AddDocument(set, town, "CT", PaperDocumentText(manifest.emit.CNPJCPF, ct.serie, ct.nCT), ct.infUnidTransp);
    }
    for (const auto& nfe : town.infNFe)
      AddDocument(set, town, "NFe", FormatarChaveAcesso(nfe.chNFe), nfe.infUnidTransp);
    for (const auto& nf : town.infNF) {
      AddDocument(set, town, "NF", PaperDocumentText(nf.CNPJ, nf.serie, std::to_string(nf.nNF)), nf.infUnidTransp);
    }
    for (const auto& other : town.infMDFeTransp) {
      AddDocument(set, town, "MDF-e", FormatarChaveAcesso(other.chMDFe), other.infUnidTransp);
    }
  }
}

/// Appends a line to a memo of vehicle lines.
void AddLine(std::string& lines, std::string_view line) { (lines += kLineEnd) += line; }

std::string PlateLine(const Vehicle& vehicle) { return FormatarPlaca(vehicle.placa) + " / " + vehicle.UF; }

// Puts the road modal into one record. Vehicles, drivers, vouchers and CIOT entries are each
// spread over several parallel memos, where line n of one belongs with line n of the others in its
// group.
void CarregaModalRodoviario(DataSet& set, const TMDFe& manifest) {
  const Trodo& rodo = manifest.rodo;
  // Before layout 3.00 the RNTRC is read from the modal itself, from 3.00 on from infANTT.
  const std::string rntrc = manifest.infMDFe.versao < kLayout300 ? rodo.RNTRC : rodo.infANTT.RNTRC;
  set.Append();
  set.Set("RNTRC", rntrc);
  set.Set("CIOT", rodo.CIOT);
  // Cut to the field's size, 8 in ModalRodo, so that an owner who falls back on it shows the same
  // text as the RNTRC field. The result of Find is used unchecked, so the set passed in has to
  // declare RNTRC.
  const std::string record_rntrc = Left(rntrc, set.Find("RNTRC")->size);
  // An owner without an RNTRC gets the manifest's. For the truck a value of mere spaces counts as
  // missing, for a trailer only an empty one does.
  const auto owner_rntrc = [&](const Tprop& owner, bool blank_counts) {
    const bool missing = blank_counts ? IsBlank(owner.RNTRC) : owner.RNTRC.empty();
    return missing ? record_rntrc : owner.RNTRC;
  };

  std::string plates, renavams, owners_rntrc, owners, names, cpfs;
  const TveicTracao& truck = rodo.veicTracao;
  // A truck without a plate is left out altogether, its drivers included.
  if (!truck.placa.empty()) {
    plates = PlateLine(truck);
    renavams = truck.RENAVAM;
    owners_rntrc = owner_rntrc(truck.prop, true);
    owners = truck.prop.CNPJCPF;
    for (const TcondutorCollectionItem& driver : truck.condutor) {
      // Each driver's line ends with a break, unlike the vehicle lines, where AddLine puts the
      // break in front. Name and CPF are added together, so the two memos stay in step.
      names += driver.xNome + kLineEnd;
      cpfs += FormatarCPF(driver.CPF) + kLineEnd;
    }
  }
  for (const TveicReboqueCollectionItem& trailer : rodo.veicReboque) {
    // Every trailer adds a line to all four memos, even for an empty value; skipping one would
    // shift the later lines against the plates.
    AddLine(plates, PlateLine(trailer));
    AddLine(renavams, trailer.RENAVAM);
    AddLine(owners_rntrc, owner_rntrc(trailer.prop, false));
    AddLine(owners, trailer.prop.CNPJCPF);
  }
  set.Set("placa", plates);
  set.Set("RENAVAM", renavams);
  set.Set("RNTRCProp", owners_rntrc);
  set.Set("CNPJCPFProp", owners);
  set.Set("xNome", names);
  set.Set("CPF", cpfs);

  // Vouchers held directly in the modal win, and those of infANTT are read only when there are
  // none; the two lists are never mixed.
  const bool own_vouchers = !rodo.valePed.disp.empty();
  std::string suppliers, payers, purchases, values;
  for (const TdispCollectionItem& voucher : own_vouchers ? rodo.valePed.disp : rodo.infANTT.valePed.disp) {
    suppliers += FormatarCNPJ(voucher.CNPJForn) + kLineEnd;
    // Layout 3.00 lets a person pay, so the payer may have a CPF.
    payers += FormatarCNPJouCPF(voucher.CNPJPg) + kLineEnd;
    purchases += voucher.nCompra + kLineEnd;
    // Amounts go in as formatted text because one memo holds those of all vouchers, a line for
    // each.
    if (!own_vouchers) values += RegionalText("#,#0.00", voucher.vValePed) + kLineEnd;
  }
  set.Set("CNPJForn", suppliers);
  set.Set("CNPJPg", payers);
  set.Set("nCompra", purchases);
  // With vouchers from the modal itself the field is left null, as no amounts were gathered; with
  // none in either list it becomes an empty text.
  if (!own_vouchers) set.Set("vValePed", values);

  std::string ciots, ciot_parties;
  // These entries are separate from the single CIOT field set above. Each gives one line to both
  // memos, so a number and its CNPJ or CPF stand on the same line.
  for (const TinfCIOTCollectionItem& ciot : rodo.infANTT.infCIOT) {
    ciots += ciot.CIOT + kLineEnd;
    ciot_parties += FormatarCNPJouCPF(ciot.CNPJCPF) + kLineEnd;
  }
  set.Set("infCIOT_CIOT", ciots);
  set.Set("infCIOT_CNPJCPF", ciot_parties);
  set.Set("codAgPorto", rodo.codAgPorto);
}

void CarregaModalAereo(DataSet& set, const Taereo& aereo) {
  set.Append();
  set.Set("nac", aereo.nac);
  set.Set("matr", aereo.matr);
  set.Set("nVoo", aereo.nVoo);
  set.Set("cAerEmb", aereo.cAerEmb);
  set.Set("cAerDes", aereo.cAerDes);
  set.Set("dVoo", aereo.dVoo);
}

void CarregaModalAquaviario(DataSet& set, const Taquav& aquav) {
  set.Append();
  // Layout 1.00 names the shipping agency; 3.00 has the vessel's IRIN in its place.
  set.Set("CNPJAgeNav", aquav.CNPJAgeNav.empty() ? "" : FormatarCNPJ(aquav.CNPJAgeNav));
  set.Set("irin", aquav.irin);
  set.Set("tpEmb", aquav.tpEmb);
  set.Set("cEmbar", aquav.cEmbar);
  set.Set("xEmbar", aquav.xEmbar);
  set.Set("nViag", aquav.nViagem);
  set.Set("cPrtEmb", aquav.cPrtEmb);
  set.Set("cPrtDest", aquav.cPrtDest);
}

// The train is one record, and its wagons go to a set of their own with a record each, so that a
// template can run through them as a table.
void CarregaModalFerroviario(DataSet& train, DataSet& wagons, const Tferrov& ferrov) {
  train.Append();
  train.Set("xPref", ferrov.xPref);
  train.Set("dhTrem", ferrov.dhTrem);
  train.Set("xOri", ferrov.xOri);
  train.Set("xDest", ferrov.xDest);
  train.Set("qVag", ferrov.qVag);
  for (const TvagCollectionItem& wagon : ferrov.vag) {
    wagons.Append();
    wagons.Set("serie", wagon.serie);
    wagons.Set("nVag", wagon.nVag);
    wagons.Set("nSeq", wagon.nSeq);
    wagons.Set("TU", wagon.TU);
  }
}

void CarregaModal(ReportData& data, const TMDFe& manifest) {
  // Only the set of the manifest's own modal gets a record. The sets of the others are empty
  // because CarregaDados has cleared them before, so nothing of an earlier manifest with another
  // modal is left to print.
  switch (manifest.Ide.modal) {
    case moRodoviario: CarregaModalRodoviario(data.ModalRodo, manifest); break;
    case moAereo: CarregaModalAereo(data.ModalAereo, manifest.aereo); break;
    case moAquaviario: CarregaModalAquaviario(data.ModalAqua, manifest.aquav); break;
    case moFerroviario: CarregaModalFerroviario(data.ModalFerrov, data.ModalFerrovVagoes, manifest.ferrov); break;
  }
}

/// Each item of `items` a record, with the given fields taken from it.
template <typename Item, typename... Members>
void CarregaLista(DataSet& set, const std::vector<Item>& items, std::pair<const char*, Members>... fields) {
  // Each pair joins a field name with a pointer to a member of Item. For every item the fold calls
  // Set once per pair, from left to right, and the member's type picks the overload. For
  // TermCarrega that makes two calls per item, one for the code and one for the name.
  for (const Item& item : items) {
    set.Append();
    (set.Set(fields.first, item.*fields.second), ...);
  }
}

std::string EmptyCargoUnitText(dfe::TdfeUnidCarga type) {
  switch (type) {
    case dfe::ucContainer: return "1 - Container";
    case dfe::ucULD: return "2 - ULD";
    case dfe::ucPallet: return "3 - Pallet";
    case dfe::ucOutros: return "4 - Outros";
  }
  // Reached only by a value outside the four cases, which gets an empty text.
  return {};
}

std::string EmptyTransportUnitText(dfe::TdfeUnidTransp type) {
  if (type == dfe::utRodoTracao) return "1 - Caminhão";
  if (type == dfe::utRodoReboque) return "2 - Carreta";
  // Other unit types have no caption here; the caller still adds their record, with an empty text
  // for the type.
  return {};
}

// The type is stored as a caption that starts with its number, such as "1 - Container", so a
// template can print it without a table of its own.
void CarregaInfUnidCargaVazia(DataSet& set, const Taquav& aquav) {
  for (const TinfUnidCargaVaziaCollectionItem& unit : aquav.infUnidCargaVazia) {
    set.Append();
    set.Set("idUnidCargaVazia", unit.idUnidCargaVazia);
    set.Set("tpUnidCargaVazia", EmptyCargoUnitText(unit.tpUnidCargaVazia));
  }
}

void CarregaInfUnidTranspVazia(DataSet& set, const Taquav& aquav) {
  for (const TinfUnidTranspVaziaCollectionItem& unit : aquav.infUnidTranspVazia) {
    set.Append();
    set.Set("idUnidTranspVazia", unit.idUnidTranspVazia);
    set.Set("tpUnidTranspVazia", EmptyTransportUnitText(unit.tpUnidTranspVazia));
  }
}

void CarregaSeguro(DataSet& set, const TMDFe& manifest) {
  for (const TSegCollectionItem& insurance : manifest.seg) {
    // All endorsement numbers of one insurance entry go into a single memo, separated by line
    // breaks, so the set keeps exactly one record per entry however many there are.
    std::vector<std::string> endorsements;
    for (const TAverCollectionItem& endorsement : insurance.aver) endorsements.push_back(endorsement.nAver);
    set.Append();
    set.Set("infResp_respSeg", CodeOf(RspSeguroMDFeToStr(insurance.respSeg)));
    set.Set("infResp_respSegStr", RspSeguroMDFeToStrText(insurance.respSeg));
    set.Set("infResp_CNPJCPF", FormatarCNPJouCPF(insurance.CNPJCPF));
    set.Set("infSeg_xSeg", insurance.xSeg);
    set.Set("infSeg_CNPJ", FormatarCNPJ(insurance.CNPJ));
    set.Set("nApol", insurance.nApol);
    set.Set("nAver", Join(endorsements, kLineEnd));
  }
}

void CarregaContratantes(DataSet& set, const TMDFe& manifest) {
  for (const TinfContratanteCollectionItem& party : manifest.rodo.infANTT.infContratante) {
    set.Append();
    // A foreign party, having no number, still gets its record, with an empty text.
    set.Set("CNPJCPF", CpfOrCnpj(party.CNPJCPF));
  }
}

void AddGoods(DataSet& set, std::string_view key, const std::vector<TPeriCollectionItem>& goods) {
  for (const TPeriCollectionItem& item : goods) {
    set.Append();
    // The key is repeated in each record, so that an item can be matched to its document. It goes
    // in bare: the field holds 44 characters, the length of an access key, and anything longer
    // would be cut.
    set.Set("Chave", key);
    set.Set("nONU", item.nONU);
    set.Set("xNomeAE", item.xNomeAE);
    set.Set("xClaRisco", item.xClaRisco);
    set.Set("grEmb", item.grEmb);
    set.Set("qTotProd", item.qTotProd);
    set.Set("qVolTipo", item.qVolTipo);
  }
}

void CarregaPeri(DataSet& set, const TMDFe& manifest) {
  // Goods are gathered only from the kinds of document that have an access key, with the towns and
  // these kinds in the same order as in Documentos.
  for (const TinfMunDescargaCollectionItem& town : manifest.infDoc.infMunDescarga) {
    for (const auto& cte : town.infCTe) AddGoods(set, cte.chCTe, cte.peri);
    for (const auto& nfe : town.infNFe) AddGoods(set, nfe.chNFe, nfe.peri);
    for (const auto& other : town.infMDFeTransp) AddGoods(set, other.chMDFe, other.peri);
  }
}

}  // namespace

// The loaders rely on these names, types and sizes: a Set for a name that is not declared, or for
// a field of another type, raises EReportError while loading. Sizes limit kText only, where a
// longer value is cut without notice, so IE keeps 14 characters and xNome 60. The quoted name of a
// set is the one that templates look for, and it may differ from the member's: UnidTranspVazia is
// known to them as InfUnidTranspVazia.
ReportData::ReportData()
    : Identificacao("Identificacao", {Text("Id", 44),         Text("Chave", 60),       Text("Protocolo", 120),
                                      Of("tpAmb", kInteger),  Of("tpEmit", kInteger),  Text("Modelo", 5),
                                      Text("serie", 3),       Text("nMDF", 15),        Of("modal", kInteger),
                                      Of("dhEmi", kDateTime), Of("tpEmis", kInteger),  Text("UFIni", 2),
                                      Text("UFFim", 2),       Of("OBS", kMemo),        Of("qCTe", kInteger),
                                      Of("qCT", kInteger),    Of("qNFe", kInteger),    Of("qNF", kInteger),
                                      Of("qMDFe", kInteger),  Of("qCarga", kCurrency), Of("dhIniViagem", kDateTime),
                                      Of("Lacres", kMemo),    Of("vCarga", kCurrency), Text("qDescPeso", 20),
                                      Text("URL", 1000),      Of("cStat", kInteger)}),
      Emitente("Emitente", {Text("CNPJ", 18), Text("IE", 14), Text("xNome", 60), Text("xFant", 60), Text("xLgr", 60),
                            Text("Nro", 60), Text("xCpl", 60), Text("xBairro", 60), Text("CMun", 7), Text("xMun", 60),
                            Text("UF", 2), Text("CEP", 9), Text("Fone", 15), Text("email", 60), Text("site", 60)}),
      MunCarrega("MunCarrega", {Text("xMunCarrega", 60)}),
      ModalRodo("ModalRodo", {Text("RNTRC", 8), Text("CIOT", 12), Of("CNPJForn", kMemo), Of("CNPJPg", kMemo),
                              Of("nCompra", kMemo), Of("vValePed", kMemo), Of("placa", kMemo), Of("RNTRCProp", kMemo),
                              Of("RENAVAM", kMemo), Of("CNPJCPFProp", kMemo), Of("xNome", kMemo), Of("CPF", kMemo),
                              Of("infCIOT_CIOT", kMemo), Of("infCIOT_CNPJCPF", kMemo), Text("codAgPorto", 16)}),
      ModalAereo("ModalAereo", {Text("nac", 4), Text("matr", 6), Text("nVoo", 9), Text("cAerEmb", 4),
                                Text("cAerDes", 4), Of("dVoo", kDateTime)}),
      ModalAqua("ModalAqua", {Text("CNPJAgeNav", 18), Text("irin", 10), Text("tpEmb", 2), Text("cEmbar", 10),
                              Text("xEmbar", 60), Text("nViag", 10), Text("cPrtEmb", 5), Text("cPrtDest", 5)}),
      ModalFerrov("ModalFerrov", {Text("xPref", 10), Of("dhTrem", kDateTime), Text("xOri", 3), Text("xDest", 3),
                                  Of("qVag", kInteger)}),
      ModalFerrovVagoes("ModalFerrovVagoes",
                        {Text("serie", 3), Of("nVag", kInteger), Of("nSeq", kInteger), Of("TU", kCurrency)}),
      Documentos("Documentos", {Text("Tipo", 5), Of("cMunDescarga", kInteger), Text("xMunDescarga", 60),
                                Text("Chave", 70), Text("idUnidTransp", 70), Text("idUnidCarga", 70)}),
      Parametros("Parametros", {Text("Versao", 5),
                                Text("Imagem", 256),
                                Text("Sistema", 150),
                                Text("Usuario", 60),
                                {"QrCodeCarregado", kGraphic, 1000},
                                Of("LogoCarregado", kBlob)}),
      Percurso("Percurso", {Text("UFPer", 2)}),
      Eventos("Eventos", {Text("DescricaoTipoEvento", 150),
                          Text("Modelo", 2),
                          Text("Serie", 3),
                          Text("Numero", 9),
                          Text("MesAno", 5),
                          Text("Barras", 44),
                          Text("ChaveAcesso", 60),
                          Of("cOrgao", kInteger),
                          Text("tpAmb", 100),
                          Of("dhEvento", kDateTime),
                          Text("TipoEvento", 6),
                          Text("DescEvento", 100),
                          Of("nSeqEvento", kInteger),
                          Text("versaoEvento", 10),
                          Of("cStat", kInteger),
                          Text("xMotivo", 100),
                          Text("nProt", 20),
                          Of("dhRegEvento", kDateTime),
                          Of("xJust", kBlob),
                          Of("xCondUso", kBlob),
                          Of("xCorrecao", kBlob),
                          Text("xNome", 60),
                          Text("CPF", 14),
                          Text("nProtEvento", 15),
                          Of("dtEnc", kDateTime),
                          Of("cUf", kInteger),
                          Of("cMun", kInteger)}),
      TermCarrega("TermCarrega", {Text("cTermCarreg", 8), Text("xTermCarreg", 60)}),
      TermDescarrega("TermDescarrega", {Text("cTermDescarreg", 8), Text("xTermDescarreg", 60)}),
      EmbarcaComboio("EmbarcaComboio", {Text("cEmbComb", 10)}),
      InfUnidCargaVazia("InfUnidCargaVazia", {Text("idUnidCargaVazia", 20), Text("tpUnidCargaVazia", 20)}),
      UnidTranspVazia("InfUnidTranspVazia", {Text("idUnidTranspVazia", 20), Text("tpUnidTranspVazia", 20)}),
      Seg("Seg", {Of("infResp_respSeg", kInteger), Text("infResp_respSegStr", 20), Text("infResp_CNPJCPF", 20),
                  Text("infSeg_xSeg", 30), Text("infSeg_CNPJ", 20), Text("nApol", 20), Of("nAver", kMemo)}),
      Contratantes("Contratantes", {Text("CNPJCPF", 20)}),
      Peri("Peri", {Text("Chave", 44), Text("nONU", 4), Text("xNomeAE", 150), Text("xClaRisco", 40), Text("grEmb", 6),
                    Text("qTotProd", 20), Text("qVolTipo", 60)}) {}

// Every data set has to be listed here, since both clearing and lookup by name go through this
// list: one left out would pile up records from one manifest to the next and stay unknown to
// templates. The pointers lead into this object, so they hold only while it exists and stays where
// it is.
std::vector<DataSet*> ReportData::All() {
  return {&Identificacao,   &Emitente,
          &MunCarrega,      &ModalRodo,
          &ModalAereo,      &ModalAqua,
          &ModalFerrov,     &ModalFerrovVagoes,
          &Documentos,      &Parametros,
          &Percurso,        &Eventos,
          &TermCarrega,     &TermDescarrega,
          &EmbarcaComboio,  &InfUnidCargaVazia,
          &UnidTranspVazia, &Seg,
          &Contratantes,    &Peri};
}

std::vector<const DataSet*> ReportData::All() const {
  // The other overload only takes addresses, so casting const away changes nothing, and the
  // pointers are handed out as const again. This way there is a single list to maintain.
  const std::vector<DataSet*> sets = const_cast<ReportData*>(this)->All();
  return {sets.begin(), sets.end()};
}

const DataSet* ReportData::Find(std::string_view name) const {
  for (const DataSet* set : All()) {
    // The match is exact, case included, and the result points into this object.
    if (set->Name() == name) return set;
  }
  return nullptr;
}

void LimpaDados(ReportData& data) {
  for (DataSet* set : data.All()) {
    // The set is recognised by its address. Eventos is skipped because CarregaDadosEventos clears
    // it itself, and loading a manifest would otherwise drop the events loaded before.
    if (set != &data.Eventos) set->Clear();
  }
}

void CarregaDados(ReportData& data, const TMDFe& manifest, const TZUZeMDFeDAMDFeClass& printer) {
  // Loaders only append, so without this a second manifest would add its records to those of the
  // first.
  LimpaDados(data);
  CarregaParametros(data.Parametros, manifest, printer);
  CarregaIdentificacao(data.Identificacao, manifest, printer);
  CarregaMunCarrega(data.MunCarrega, manifest);
  CarregaPercurso(data.Percurso, manifest);
  CarregaEmitente(data.Emitente, manifest, printer);
  CarregaDocumentos(data.Documentos, manifest);
  CarregaModal(data, manifest);
  // The waterway lists below are loaded without looking at the modal; an empty list simply adds no
  // record.
  const Taquav& aquav = manifest.aquav;
  CarregaLista(data.TermCarrega, aquav.infTermCarreg,
               std::pair{"cTermCarreg", &TinfTermCarregCollectionItem::cTermCarreg},
               std::pair{"xTermCarreg", &TinfTermCarregCollectionItem::xTermCarreg});
  CarregaLista(data.TermDescarrega, aquav.infTermDescarreg,
               std::pair{"cTermDescarreg", &TinfTermDescarregCollectionItem::cTermDescarreg},
               std::pair{"xTermDescarreg", &TinfTermDescarregCollectionItem::xTermDescarreg});
  CarregaLista(data.EmbarcaComboio, aquav.infEmbComb, std::pair{"cEmbComb", &TinfEmbCombCollectionItem::cEmbComb});
  CarregaInfUnidCargaVazia(data.InfUnidCargaVazia, aquav);
  CarregaInfUnidTranspVazia(data.UnidTranspVazia, aquav);
  // These three sets are filled for layout 3.00 exactly; with any other version they stay empty.
  if (manifest.infMDFe.versao == kLayout300) {
    CarregaSeguro(data.Seg, manifest);
    CarregaContratantes(data.Contratantes, manifest);
    CarregaPeri(data.Peri, manifest);
  }
}

// Each record joins what was sent, InfEvento, with the answer to it, RetInfEvento, from the same
// item. An empty batch leaves the set empty and returns false.
bool CarregaDadosEventos(ReportData& data, const TEventoMDFe& batch) {
  DataSet& set = data.Eventos;
  set.Clear();
  bool homologation = false;
  for (const TInfEventoCollectionItem& item : batch.Evento) {
    const TInfEvento& event = item.InfEvento;
    const TRetInfEvento& answer = item.RetInfEvento;
    const std::string& key = event.chDFe;
    set.Append();
    set.Set("DescricaoTipoEvento", TInfEvento::DescricaoTipoEvento(event.tpEvento));
    // The document's data are read out of its access key by position, counted from 0: model at 20,
    // series at 22, number at 25. A key with 58001000000123 from position 20 on gives 58, 001 and
    // 000000123.
    set.Set("Modelo", Mid(key, 20, 2));
    set.Set("Serie", Mid(key, 22, 3));
    set.Set("Numero", Mid(key, 25, 9));
    // The key holds the year before the month, so the two are swapped: a key that begins with
    // 352407 gives 07/24.
    set.Set("MesAno", Mid(key, 4, 2) + "/" + Mid(key, 2, 2));
    set.Set("Barras", key);
    set.Set("ChaveAcesso", FormatarChaveAcesso(key));
    set.Set("cOrgao", event.Orgao());
    set.Set("tpAmb", EnvironmentText(event.tpAmb));
    // Once true it stays true, so a single such event marks the whole batch.
    homologation = homologation || event.tpAmb == dfe::taHomologacao;
    set.Set("dhEvento", event.dhEvento);
    set.Set("TipoEvento", event.TipoEvento());
    set.Set("DescEvento", event.DescEvento());
    set.Set("nSeqEvento", event.nSeqEvento);
    set.Set("versaoEvento", event.versaoEvento);
    set.Set("cStat", answer.cStat);
    set.Set("xMotivo", answer.xMotivo);
    set.Set("nProt", answer.nProt);
    set.Set("dhRegEvento", answer.dhRegEvento);
    set.Set("xJust", event.detEvento.xJust);
    set.Set("xNome", event.detEvento.xNome);
    // Left null when the event has no CPF, unlike xNome, which is set even when empty.
    if (!event.detEvento.CPF.empty()) set.Set("CPF", FormatarCPF(event.detEvento.CPF));
    set.Set("nProtEvento", event.detEvento.nProt);
    set.Set("dtEnc", event.detEvento.dtEnc);
    set.Set("cUf", event.detEvento.cUF);
    set.Set("cMun", event.detEvento.cMun);
  }
  return homologation;
}

}  // namespace zarvo::reports::damdfe_template

/*
 * Builds sample manifests for printing by altering a copy and returning it, so the caller's
 * manifest is untouched. Authorised gives a manifest its key, QR code and protocol, and
 * UnloadingInvoices starts from that result and swaps its documents. WithLongestTexts stretches
 * whatever it is given but leaves the key and protocol number alone, so it can follow either of
 * them.
 */
#include "reports/damdfe/sample_damdfes.h"

#include "base/text.h"
#include "cte/sample_documents.h"

namespace zarvo::test {

using namespace mdfe;

namespace {

std::string Text(std::size_t length) {
  std::string text;
  while (text.size() < 2 * length) text += "TRANSPORTE DE CARGA FRACIONADA INTERESTADUAL ";
  // The Z marks the end, so a text cut short on the page shows. Text(20) gives "TRANSPORTE DE
  // CARGAZ"; the length must be at least 1, because length - 1 is unsigned.
  return Left(text, length - 1) + 'Z';
}

void Lengthen(Trodo& road) {
  Vehicle longest{.placa = "WWW9W99", .UF = "SP"};
  longest.prop.RNTRC = "99999999";
  // Assigns the Vehicle part alone, which leaves the drivers of veicTracao to the next line.
  static_cast<Vehicle&>(road.veicTracao) = longest;
  road.veicTracao.condutor.assign(10, {Text(60), "52998224725"});
  road.veicReboque.assign(3, longest);
  road.infANTT.valePed.disp.assign(4, {"99999999999999", "99999999999999", Text(20)});
  road.valePed.disp.clear();
}

}  // namespace

TMDFe Authorised(TMDFe manifest) {
  const std::string key = SampleManifestKey();
  manifest.Ide.tpAmb = taProducao;
  manifest.infMDFe.Id = "MDFe" + key;
  manifest.infMDFeSupl.qrCodMDFe = "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + key + "&tpAmb=1";
  TProcDFe& protocol = manifest.procMDFe;
  protocol.cStat = 100;
  protocol.xMotivo = "Autorizado o uso do MDF-e";
  protocol.nProt = std::string(kManifestProtocol);
  protocol.dhRecbto = DateTime(2026, 3, 5, 8, 31, 5);
  return manifest;
}

TMDFe UnloadingInvoices(int count) {
  TMDFe manifest = Authorised();
  TinfMunDescargaCollectionItem& town = manifest.infDoc.infMunDescarga.front();
  // With the CT-e gone, the count in qNFe agrees with the keys added below.
  town.infCTe.clear();
  for (int number = 1; number <= count; ++number) town.infNFe.emplace_back().chNFe = SampleAccessKey(55, number);
  manifest.tot = {.qNFe = count, .cUnid = uKG, .qCarga = 1000};
  return manifest;
}

TMDFe WithLongestTexts(TMDFe manifest) {
  manifest.Ide.nMDF = 999'999'999;
  manifest.Ide.serie = 999;
  Temit& emit = manifest.emit;
  emit.CNPJCPF = "99999999999999";
  emit.IE = "99999999999999";
  emit.xNome = Text(60);
  TenderEmit& address = emit.enderEmit;
  address.xLgr = address.nro = address.xCpl = address.xBairro = address.xMun = Text(60);
  address.fone = "99999999999999";

  Lengthen(manifest.rodo);
  Taquav& water = manifest.aquav;
  water.cEmbar = Text(10);
  water.xEmbar = Text(60);
  water.infTermCarreg.assign(5, {Text(8), Text(60)});
  water.infTermDescarreg.assign(5, {Text(8), Text(60)});

  for (TinfMunDescargaCollectionItem& town : manifest.infDoc.infMunDescarga) {
    town.xMunDescarga = Text(60);
    town.infCT = {{Text(20), 999, 999}};
    town.infNF = {{"99999999999999", "SP", 999'999'999, 999}};
  }
  manifest.seg.assign(3, {rsTomadorServico, "", Text(30), "", Text(20)});
  // These totals are the largest values to print and do not add up the documents listed above.
  manifest.tot = {.qCTe = 9999, .qNFe = 9999, .qMDFe = 9999, .cUnid = uTON, .qCarga = 99'999'999'999.9999};
  manifest.infAdic.infCpl = Text(5000);
  manifest.procMDFe.cStat = 999;
  manifest.procMDFe.xMotivo = Text(255);
  return manifest;
}

}  // namespace zarvo::test

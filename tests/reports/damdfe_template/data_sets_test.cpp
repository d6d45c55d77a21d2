/*
 * Checks how a manifest and its events become the named data sets that templates read. A test
 * alters manifest_ or settings_, calls Load, which runs CarregaDados into data_, and reads the
 * fields back with Column or Text. Events go in separately, through CarregaDadosEventos. Load
 * fills the same data_ again, so a reference kept from an earlier call shows the new contents. The
 * ManifestTexts tests call the text functions directly, without data sets.
 */
#include "reports/damdfe_template/report_data.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "mdfe/sample_manifests.h"
#include "reports/engine/error.h"
#include "reports/forms/manifest_texts.h"
#include "support/temp_folder.h"

namespace zarvo::reports::damdfe_template {
namespace {

using namespace mdfe;
using namespace test;
using testing::ElementsAre;

/// A printer that loads nothing itself.
class Settings : public TZUZeMDFeDAMDFeClass {};

/// The texts of a field in every record; "-" for a null one.
std::vector<std::string> Column(const DataSet& set, std::string_view field) {
  std::vector<std::string> texts;
  for (std::size_t record = 0; record < set.Count(); ++record) {
    const Value& value = set.Get(record, field);
    if (const auto* text = std::get_if<std::string>(&value)) {
      texts.push_back(*text);
    } else if (const auto* number = std::get_if<int>(&value)) {
      texts.push_back(std::to_string(*number));
    } else {
      // Kinds other than text, integer and null, such as Currency, come out as "?". Tests read
      // money with std::get<Currency> instead.
      texts.emplace_back(std::holds_alternative<std::monostate>(value) ? "-" : "?");
    }
  }
  return texts;
}

// Reads the first record. On an empty set at(0) throws, so the test fails instead of reading past
// the end.
std::string Text(const DataSet& set, std::string_view field) { return Column(set, field).at(0); }

class DataSets : public testing::Test {
 protected:
  // Gives the manifest the key that the tests compare with, in the "MDFe" + key form of the Id.
  DataSets() { manifest_.infMDFe.Id = "MDFe" + SampleManifestKey(); }

  const ReportData& Load() {
    CarregaDados(data_, manifest_, settings_);
    return data_;
  }

  TMDFe manifest_ = FullMDFe();
  Settings settings_;
  ReportData data_;
};

// Pins both names and order, so renaming, adding or moving a data set fails here. The name
// "InfUnidTranspVazia" belongs to the member UnidTranspVazia, and Find answers an unknown name
// with nullptr.
TEST_F(DataSets, TemplatesSeeTwentyDataSetsInTheirOrder) {
  std::vector<std::string> names;
  for (const DataSet* set : data_.All()) names.push_back(set->Name());
  EXPECT_THAT(names, ElementsAre("Identificacao", "Emitente", "MunCarrega", "ModalRodo", "ModalAereo", "ModalAqua",
                                 "ModalFerrov", "ModalFerrovVagoes", "Documentos", "Parametros", "Percurso", "Eventos",
                                 "TermCarrega", "TermDescarrega", "EmbarcaComboio", "InfUnidCargaVazia",
                                 "InfUnidTranspVazia", "Seg", "Contratantes", "Peri"));
  EXPECT_EQ(data_.Find("InfUnidTranspVazia"), &data_.UnidTranspVazia);
  EXPECT_EQ(data_.Find("Outro"), nullptr);
}

TEST_F(DataSets, IdentificationAndIssuer) {
  // The town is folded to plain capitals and loses its apostrophe, giving "SAO JOAO DOESTE". In
  // the notes below, both the bar and the escaped br tag turn into a CR LF line break.
  manifest_.emit.enderEmit.xMun = "São João d'Oeste";
  manifest_.infAdic.infCpl = "Primeira|segunda&lt;br&gt;terceira";
  const ReportData& data = Load();
  const DataSet& ide = data.Identificacao;
  const std::string key = SampleManifestKey();
  EXPECT_EQ(Text(ide, "Id"), key);
  EXPECT_EQ(Text(ide, "Chave"), FormatarChaveAcesso(key));
  EXPECT_EQ(Text(ide, "tpAmb"), "2");
  EXPECT_EQ(Text(ide, "modal"), "1");
  EXPECT_EQ(Text(ide, "serie"), "001");
  EXPECT_EQ(Text(ide, "nMDF"), "000.000.123");
  EXPECT_EQ(Text(ide, "Lacres"), "LM-1; LM-2");
  EXPECT_EQ(Text(ide, "OBS"), "Primeira\r\nsegunda\r\nterceira");
  // Money stays a Currency in the data set, unlike the number and series, which are already
  // formatted text.
  EXPECT_EQ(std::get<Currency>(ide.Get(0, "vCarga")), 15000.75_cur);
  EXPECT_EQ(Text(ide, "qDescPeso"), "PESO TOTAL (Kg)");
  EXPECT_THAT(Text(ide, "URL"), testing::StartsWith("https://"));

  const DataSet& emit = data.Emitente;
  EXPECT_EQ(Text(emit, "CNPJ"), "11.222.333/0001-81");
  EXPECT_EQ(Text(emit, "xMun"), "SAO JOAO DOESTE");
  EXPECT_EQ(Text(emit, "CMun"), "3550308");
  EXPECT_EQ(Text(emit, "CEP"), "01001-000");
  EXPECT_EQ(Text(emit, "Fone"), "(11)3333-4444");

  // Eleven digits are formatted as a CPF where fourteen gave a CNPJ. Missing seals and blank notes
  // become empty texts, not nulls, and the count of 1 below shows that a second load replaces the
  // record instead of adding one.
  manifest_.emit.CNPJCPF = "52998224725";
  manifest_.lacres.clear();
  manifest_.infAdic.infCpl = "  ";
  Load();
  EXPECT_EQ(Text(data.Emitente, "CNPJ"), "529.982.247-25");
  EXPECT_EQ(Text(data.Identificacao, "Lacres"), "");
  EXPECT_EQ(Text(data.Identificacao, "OBS"), "");
  EXPECT_EQ(data.Identificacao.Count(), 1);
}

TEST(ManifestTexts, WeightCaptionAndFolding) {
  EXPECT_EQ(WeightCaption(dfe::uKG), "PESO TOTAL (Kg)");
  EXPECT_EQ(WeightCaption(dfe::uTON), "PESO TOTAL (Ton)");
  // A unit other than tonnes falls back to the kilogram caption, here cubic metres.
  EXPECT_EQ(WeightCaption(dfe::uM3), "PESO TOTAL (Kg)");
  // Accented letters lose their marks and the hyphen stays. The two signs after the 9 leave a
  // single space between them.
  EXPECT_EQ(CollateBr("Çà ñ-Ýy 9!€"), "CA N-YY 9 ");
}

// Follows the choice of the protocol line step by step on one manifest. Contingency without a
// protocol gives the 168-hour notice with the issue time, normal emission without one gives the
// "sem Autorização" text, and a protocol number is printed with its date.
TEST(ManifestTexts, ProtocolLine) {
  TMDFe manifest = MinimalMDFe();
  manifest.Ide.tpEmis = dfe::teContingencia;
  EXPECT_EQ(ManifestProtocolText(manifest, ""),
            "Impressão em contingência. Obrigatória a autorização em 168 horas após esta impressão (05/03/2026 "
            "08:30:00)");
  // The text passed in wins even over the contingency notice, as tpEmis is still teContingencia
  // here, and it is kept untrimmed.
  EXPECT_EQ(ManifestProtocolText(manifest, " 123 "), " 123 ");
  manifest.Ide.tpEmis = dfe::teNormal;
  EXPECT_EQ(ManifestProtocolText(manifest, ""), "MDFe sem Autorização de Uso da SEFAZ");
  manifest.procMDFe.nProt = "935260000012345";
  // The three spaces that part number and date are there even when no receipt date is set.
  EXPECT_EQ(ManifestProtocolText(manifest, ""), "935260000012345   ");
  manifest.procMDFe.dhRecbto = {2026, 3, 5, 9, 1, 2};
  EXPECT_EQ(ManifestProtocolText(manifest, ""), "935260000012345   05/03/2026 09:01:02");
}

TEST_F(DataSets, EachTransportAndCargoUnitBeyondTheFirstHasARowOfItsOwn) {
  TinfMunDescargaCollectionItem& town = manifest_.infDoc.infMunDescarga.front();
  // One CT-e makes four rows. The first holds the document with T1 and C1, C2 and C3 take a row
  // each without repeating T1, and T2 takes the fourth with no cargo unit. Document fields are
  // null in rows two to four.
  town.infCTe = {
      {.chCTe = "35260311222333000181570010000000011735192640",
       .infUnidTransp = {{.idUnidTransp = "T1",
                          .infUnidCarga = {{.idUnidCarga = "C1"}, {.idUnidCarga = "C2"}, {.idUnidCarga = "C3"}}},
                         {.idUnidTransp = "T2"}}}};
  // The NF-e and MDF-e of the full sample are removed so that the six rows expected below come
  // from the lists set here.
  town.infNFe.clear();
  town.infMDFeTransp.clear();
  town.infCT = {{.nCT = "77", .serie = 2}};
  town.infNF = {{.CNPJ = "11444777000161", .nNF = 88, .serie = 3}};
  const DataSet& documents = Load().Documentos;
  EXPECT_THAT(Column(documents, "Tipo"), ElementsAre("CTe", "-", "-", "-", "CT", "NF"));
  EXPECT_THAT(Column(documents, "idUnidTransp"), ElementsAre("T1", "-", "-", "T2", "-", "-"));
  EXPECT_THAT(Column(documents, "idUnidCarga"), ElementsAre("C1", "C2", "C3", "-", "-", "-"));
  // Papers without an access key show a formatted CNPJ, eight spaces and series-number in its
  // place. The CT is given no CNPJ of its own and shows the issuer's, while the NF shows the one
  // it carries.
  EXPECT_THAT(Column(documents, "Chave"),
              ElementsAre("3526 0311 2223 3300 0181 5700 1000 0000 0117 3519 2640", "-", "-", "-",
                          "11.222.333/0001-81        2-77", "11.444.777/0001-61        3-88"));
  EXPECT_THAT(Column(documents, "cMunDescarga"), ElementsAre("3304557", "-", "-", "-", "3304557", "3304557"));
}

TEST_F(DataSets, RoadVehiclesDriversVouchersAndCiot) {
  Trodo& rodo = manifest_.rodo;
  const DataSet& road = Load().ModalRodo;
  EXPECT_EQ(Text(road, "RNTRC"), "12345678");
  // The tractor comes first and the trailers follow, one line for each vehicle. The plates are
  // joined without a closing line break, and a vehicle without a state still gets the " / ".
  EXPECT_EQ(Text(road, "placa"), "ABC-1D23 / SP\r\nDEF-4G56 / SP\r\nGHI-7J89 / ");
  // The third vehicle shows the same number as the carrier's own RNTRC and has an empty owner line
  // below, so the lines of both fields stay level with the plates.
  EXPECT_EQ(Text(road, "RNTRCProp"), "87654321\r\n11223344\r\n12345678");
  EXPECT_EQ(Text(road, "CNPJCPFProp"), "52998224725\r\n11444777000161\r\n");
  EXPECT_EQ(Text(road, "xNome"), "João Motorista\r\nMaria Condutora\r\n");
  // Driver, voucher and CIOT lists end each entry with CR LF, the last one included, unlike the
  // plates.
  EXPECT_EQ(Text(road, "CPF"), "529.982.247-25\r\n111.444.777-35\r\n");
  EXPECT_EQ(Text(road, "CNPJPg"), "11.222.333/0001-81\r\n529.982.247-25\r\n");
  EXPECT_EQ(Text(road, "nCompra"), "98765\r\n98766\r\n");
  EXPECT_EQ(Text(road, "vValePed"), "150,50\r\n20,00\r\n");
  EXPECT_EQ(Text(road, "infCIOT_CIOT"), "123456789012\r\n210987654321\r\n");
  EXPECT_EQ(Text(road, "infCIOT_CNPJCPF"), "11.444.777/0001-61\r\n529.982.247-25\r\n");
  EXPECT_EQ(Text(road, "codAgPorto"), "AG2026030500001");

  // Without its plate the tractor leaves an empty first line, so the trailers keep their places.
  // The drivers vanish with it, although condutor itself is not touched.
  rodo.veicTracao.placa.clear();
  // This list becomes the sole source of the vouchers shown. Its one entry has no value, so
  // vValePed is null instead of "0,00".
  rodo.valePed.disp = {{.CNPJForn = "11444777000161", .CNPJPg = "11222333000181", .nCompra = "1"}};
  Load();
  EXPECT_EQ(Text(road, "placa"), "\r\nDEF-4G56 / SP\r\nGHI-7J89 / ");
  EXPECT_EQ(Text(road, "xNome"), "");
  EXPECT_EQ(Text(road, "nCompra"), "1\r\n");
  EXPECT_EQ(Text(road, "vValePed"), "-");
}

TEST_F(DataSets, OlderLayoutsHaveNeitherInsuranceNorContractorsNorDangerousGoods) {
  // Under this layout the registration is read from rodo.RNTRC, which is why it is given a number
  // different from the sample's "12345678". The route is still loaded, so an empty set means that
  // it was skipped, not that loading stopped.
  manifest_.infMDFe.versao = kLayout100;
  manifest_.rodo.RNTRC = "87654321";
  const ReportData& data = Load();
  EXPECT_EQ(Text(data.ModalRodo, "RNTRC"), "87654321");
  EXPECT_TRUE(data.Seg.Empty() && data.Contratantes.Empty() && data.Peri.Empty());
  EXPECT_FALSE(data.Percurso.Empty());
}

TEST_F(DataSets, InsuranceContractorsAndDangerousGoodsOfEveryKindOfDocument) {
  const ReportData& data = Load();
  EXPECT_EQ(Text(data.Seg, "infResp_respSegStr"), "TOMADOR SERVICO");
  EXPECT_EQ(Text(data.Seg, "infResp_respSeg"), "2");
  EXPECT_EQ(Text(data.Seg, "infSeg_CNPJ"), "00.000.000/0001-91");
  EXPECT_EQ(Text(data.Seg, "nAver"), "AV-1\r\nAV-2");
  // The second contractor has no CNPJ or CPF and still keeps its row, with an empty text.
  EXPECT_THAT(Column(data.Contratantes, "CNPJCPF"), ElementsAre("11.444.777/0001-61", ""));
  const TinfMunDescargaCollectionItem& town = manifest_.infDoc.infMunDescarga.front();
  // Dangerous goods are gathered in the order CT-e, NF-e, MDF-e, and each row carries the bare key
  // of its document, without the spaces used in Documentos.
  EXPECT_THAT(Column(data.Peri, "Chave"),
              ElementsAre(town.infCTe[0].chCTe, town.infNFe[0].chNFe, town.infMDFeTransp[0].chMDFe));
  EXPECT_EQ(Text(data.Peri, "xNomeAE"), "Gasolina");
}

TEST_F(DataSets, OnlyTheManifestsModalIsLoaded) {
  // Replacing the whole manifest also replaces the Id set by the fixture, which does not matter to
  // the fields read here.
  manifest_ = FullMDFe(moAquaviario);
  manifest_.aquav.infUnidCargaVazia = {{"A", ucContainer}, {"B", ucULD}, {"C", ucPallet}, {"D", ucOutros}};
  manifest_.aquav.infUnidTranspVazia = {{"E", utRodoTracao}, {"F", utRodoReboque}, {"G", utNavio}};
  const ReportData& data = Load();
  EXPECT_TRUE(data.ModalRodo.Empty() && data.ModalAereo.Empty() && data.ModalFerrov.Empty());
  EXPECT_EQ(Text(data.ModalAqua, "CNPJAgeNav"), "11.444.777/0001-61");
  EXPECT_EQ(Text(data.ModalAqua, "irin"), "PPAB");
  EXPECT_EQ(Text(data.ModalAqua, "nViag"), "42");
  manifest_.aquav.CNPJAgeNav.clear();  // As in layout 3.00, which has no such field.
  Load();
  EXPECT_EQ(Text(data.ModalAqua, "CNPJAgeNav"), "");
  EXPECT_THAT(Column(data.InfUnidCargaVazia, "tpUnidCargaVazia"),
              ElementsAre("1 - Container", "2 - ULD", "3 - Pallet", "4 - Outros"));
  // A ship is a type without a caption in this set: the row stays, with an empty text.
  EXPECT_THAT(Column(data.UnidTranspVazia, "tpUnidTranspVazia"), ElementsAre("1 - Caminhão", "2 - Carreta", ""));
  EXPECT_THAT(Column(data.TermCarrega, "xTermCarreg"), ElementsAre("Terminal Um"));

  // The same data_ is loaded with another modal, so the waterway set filled above has to be
  // emptied again.
  manifest_ = FullMDFe(moFerroviario);
  Load();
  EXPECT_TRUE(data.ModalAqua.Empty());
  EXPECT_EQ(Text(data.ModalFerrov, "qVag"), "2");
  EXPECT_THAT(Column(data.ModalFerrovVagoes, "nVag"), ElementsAre("1234567", "7654321"));
  EXPECT_EQ(std::get<Currency>(data.ModalFerrovVagoes.Get(0, "TU")), 60.125_cur);
}

TEST_F(DataSets, LongTextsAreCutToTheirFieldsAndUnknownFieldsRaise) {
  // The limit of 60 counts characters, not bytes. The name has 62 characters; the cut keeps the 59
  // letters and the whole "ç", which takes two bytes in UTF-8.
  manifest_.emit.xNome = std::string(59, 'a') + "ção";
  EXPECT_EQ(Text(Load().Emitente, "xNome"), std::string(59, 'a') + "ç");
  DataSet set("Teste", {{"n", FieldType::kInteger}});
  // Set writes to a current record, so one is appended before the wrong type and the unknown name
  // are tried.
  set.Append();
  EXPECT_THROW(set.Set("n", "texto"), EReportError);
  EXPECT_THROW(set.Set("outro", 1), EReportError);
  EXPECT_THROW((void)set.Get(0, "outro"), EReportError);
}

TEST_F(DataSets, TheLogoIsAFilesContentsOrTheSettingsOwnBytes) {
  const TempFolder folder;
  // A Logo that names an existing file is replaced by the file's bytes in LogoCarregado, while
  // Imagem keeps the path. Text that names no file is passed on as the image itself.
  settings_.Logo = folder.Write("logo.bmp", "BM-bytes");
  EXPECT_EQ(Text(Load().Parametros, "LogoCarregado"), "BM-bytes");
  EXPECT_EQ(Text(data_.Parametros, "Imagem"), settings_.Logo);
  settings_.Logo = "not a file";
  // An empty Sistema falls back to the default text expected below.
  settings_.Sistema.clear();
  EXPECT_EQ(Text(Load().Parametros, "LogoCarregado"), "not a file");
  EXPECT_EQ(Text(data_.Parametros, "Sistema"), "Projeto ZUZe - Zarvo");
  EXPECT_EQ(Text(data_.Parametros, "Versao"), "3.00");
  EXPECT_EQ(Text(data_.Parametros, "QrCodeCarregado"), "-");
}

// Only the names of documents keep their small letters, as in "CANCELAMENTO DO MDF-e".
TEST_F(DataSets, EveryManifestEventIsTitledInCapitals) {
  TEventoMDFe batch;
  // Walks the conversion table itself, so an event type added there is checked without a change
  // here. The unmapped value has no title to test and is left out.
  for (const CodeEntry<dfe::TdfeTpEvento>& entry : kTpEventoMDFe.entries) {
    if (entry.value != dfe::teNaoMapeado) batch.Evento.emplace_back().InfEvento.tpEvento = entry.value;
  }
  CarregaDadosEventos(data_, batch);
  for (const std::string& title : Column(data_.Eventos, "DescricaoTipoEvento")) {
    std::string letters = title;
    // The document names are taken out first; a small letter left in the rest makes the text
    // differ from its upper-case form.
    for (const char* name : {"MDF-e", "DF-e", "BRId"}) letters = ReplaceAll(letters, name, "");
    EXPECT_EQ(letters, UpperCase(letters)) << title;
  }
}

TEST_F(DataSets, EventsKeepTheirOrderAndTheirDetails) {
  TEventoMDFe batch;
  for (const dfe::TdfeTpEvento type : {dfe::teEncerramento, dfe::teInclusaoCondutor}) {
    batch.Evento.emplace_back().InfEvento = SampleManifestEvent(type);
  }
  // The first event has neither CPF nor answer, the second has both. An absent CPF is read as
  // null, but an absent protocol as an empty text.
  batch.Evento[0].InfEvento.detEvento.CPF.clear();
  batch.Evento[0].InfEvento.tpAmb = dfe::taProducao;
  batch.Evento[1].RetInfEvento = {.cStat = 135, .xMotivo = "Evento registrado", .nProt = "935260000054321"};
  // The manifest is loaded before its events, and CarregaDadosEventos then returns true.
  Load();
  EXPECT_TRUE(CarregaDadosEventos(data_, batch));
  const DataSet& events = data_.Eventos;
  const std::string key = SampleManifestKey();
  EXPECT_THAT(Column(events, "TipoEvento"), ElementsAre("110112", "110114"));
  EXPECT_THAT(Column(events, "DescricaoTipoEvento"), ElementsAre("ENCERRAMENTO", "INCLUSAO CONDUTOR"));
  EXPECT_THAT(Column(events, "CPF"), ElementsAre("-", "111.444.777-35"));
  EXPECT_THAT(Column(events, "tpAmb"), ElementsAre("PRODUÇÃO", "HOMOLOGAÇÃO - SEM VALOR FISCAL"));
  EXPECT_THAT(Column(events, "cOrgao"), ElementsAre("35", "35"));
  EXPECT_THAT(Column(events, "cMun"), ElementsAre("3304557", "3304557"));
  EXPECT_THAT(Column(events, "nProt"), ElementsAre("", "935260000054321"));
  EXPECT_EQ(Text(events, "Barras"), key);
  // In the 44-digit key, the 14 digits from offset 20 are the model (2), the series (3) and the
  // number (9), which the three fields hold in turn.
  EXPECT_EQ(Text(events, "Modelo") + Text(events, "Serie") + Text(events, "Numero"), key.substr(20, 14));
  EXPECT_EQ(Text(events, "MesAno"), "03/26");
  EXPECT_EQ(Text(events, "nProtEvento"), "935260000012345");
  EXPECT_EQ(Text(events, "xCondUso"), "-");

  // Clears the manifest's sets but leaves the events. The next call then returns false and yet
  // fills the event set, with one row in place of the two, so its rows do not pile up.
  LimpaDados(data_);
  EXPECT_TRUE(data_.Identificacao.Empty());
  EXPECT_EQ(events.Count(), 2);
  batch.Evento.pop_back();
  EXPECT_FALSE(CarregaDadosEventos(data_, batch));
  EXPECT_EQ(events.Count(), 1);
}

}  // namespace
}  // namespace zarvo::reports::damdfe_template

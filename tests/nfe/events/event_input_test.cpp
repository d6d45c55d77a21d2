/*
 * Checks how a batch of events is filled from INI and from JSON. The main test loads the same
 * event in both notations and compares the detail written from each with one expected text, so a
 * difference between the two readers shows up as a failure. The others look at the event heads, at
 * entries that are passed over and at input that is refused. A batch is used for several loads in
 * a row, which works because a successful load replaces the events it held.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nfe/events/ZUZeNFe.EnvEvento.h"
#include "platform/files.h"
#include "support/event_text.h"
#include "support/temp_folder.h"

namespace zarvo::nfe {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char kKey[] = "35260311222333000181550010000000011735192640";

/// The detail of the only event as its tags and values, such as "nProt=1 xJust=a ".
std::string Values(TEventoNFe& batch) {
  // A function that returns a value cannot use ASSERT_EQ. With an empty batch the at(0) below
  // throws instead of reading past the end.
  EXPECT_EQ(batch.Evento.size(), 1U);
  // Has to live until the XML is written, because the expected times carry the offset of a state:
  // -03:00 for author 35, -04:00 for 13 and -05:00 with UF=AC.
  const test::StateTimeZones zones;
  const std::string detail = test::DetailOf(batch.GerarXmlEvento(batch.Evento.at(0).InfEvento));
  std::string values;
  for (const std::string& piece : Split(detail, '<')) {
    // Splitting at '<' turns "<nProt>1</nProt>" into "", "nProt>1" and "/nProt>", of which only
    // the middle piece is kept and becomes "nProt=1". A parent has no text of its own and comes
    // out as "dest=".
    if (piece.empty() || piece.starts_with('/') || piece.starts_with("descEvento")) continue;
    values += ReplaceAll(piece, ">", "=") + " ";
  }
  return Trim(values);
}

TEST(NFeEventInput, IniAndJsonGiveTheSameDetails) {
  // In the INI column '|' stands for a line break. That column often leaves out what the JSON
  // column spells out, so it also fixes the defaults: 110192 without cOrgaoAutor, verAplic and
  // nTentativa gives 92, "1.0" and "001". Numbers there are in Brazilian notation, "1.234,56"
  // becoming 1234.56. In 111500 the second item has no numItem and therefore is not taken.
  const struct {
    const char* type;
    const char* ini;
    const char* json;
    std::string values;
  } cases[] = {
      {"110110", "xCorrecao=c", R"("xCorrecao": "c")", "xCorrecao=c xCondUso=" + std::string(kCondicaoDeUsoCCe)},
      {"110111", "nProt=1|xJust=j", R"("nProt": "1", "xJust": "j")", "nProt=1 xJust=j"},
      {"110112", "cOrgaoAutor=35|nProt=1|xJust=j|chNFeRef=k",
       R"("cOrgaoAutor": 35, "verAplic": "1.0", "nProt": "1", "xJust": "j", "chNFeRef": "k")",
       "cOrgaoAutor=35 tpAutor=1 verAplic=1.0 nProt=1 xJust=j chNFeRef=k"},
      {"210240", "xJust=j", R"("xJust": "j")", "xJust=j"},
      {"110140",
       "cOrgaoAutor=35|verAplic=v|dhEmi=05/03/2026 08:00|IE=1|vNF=1.234,56|vICMS=2|vST=3|[DEST]|DestUF=RJ|DestCNPJCPF=4|DestIE=5",
       R"("cOrgaoAutor": 35, "verAplic": "v", "dhEmi": "2026-03-05T08:00:00", "tpNF": "1", "IE": "1",
          "dest": {"UF": "RJ", "CNPJCPF": "4", "IE": "5", "vNF": 1234.56, "vICMS": 2, "vST": 3})",
       "cOrgaoAutor=35 tpAutor=1 verAplic=v dhEmi=2026-03-05T08:00:00-03:00 tpNF=1 IE=1 dest= UF=RJ CPF=4 IE=5 "
       "vNF=1234.56 vICMS=2.00 vST=3.00"},
      {"111500", "nProt=1|[itemPedido001]|numItem=7|qtdeItem=2,5|[itemPedido002]|qtdeItem=x",
       R"("nProt": "1", "itemPedido": [{"numItem": 7, "qtdeItem": 2.5}])",
       R"(nProt=1 itemPedido numItem="7"= qtdeItem=2.50)"},
      {"111503", "idPedidoCancelado=i|nProt=1", R"("idPedidoCancelado": "i", "nProt": "1")",
       "idPedidoCancelado=i nProt=1"},
      {"110130",
       "cOrgaoAutor=13|dhEntrega=06/03/2026|nDoc=d|xNome=n|latGPS=-1,5|longGPS=2|hashComprovante=h|dhHashComprovante=07/03/2026",
       R"("cOrgaoAutor": 13, "verAplic": "1.0", "dhEntrega": "2026-03-06", "nDoc": "d", "xNome": "n", "latGPS": -1.5,
          "longGPS": 2, "hashComprovante": "h", "dhHashComprovante": "2026-03-07T00:00:00-04:00")",
       "cOrgaoAutor=13 tpAutor=1 verAplic=1.0 dhEntrega=2026-03-06T00:00:00-04:00 nDoc=d xNome=n latGPS=-1.500000 "
       "longGPS=2.000000 hashComprovante=h dhHashComprovante=2026-03-07T00:00:00-04:00"},
      {"110131", "nProtEvento=2", R"("verAplic": "1.0", "nProtEvento": "2")",
       "cOrgaoAutor=0 tpAutor=1 verAplic=1.0 nProtEvento=2"},
      {"110150", "tpAutor=3|tpAutorizacao=0|[autXML01]|CNPJCPF=529.982.247-25",
       R"("tpAutor": "3", "verAplic": "1.0", "tpAutorizacao": "0", "autXML": {"CNPJCPF": "52998224725"})",
       "cOrgaoAutor=0 tpAutor=3 verAplic=1.0 autXML= CPF=52998224725 tpAutorizacao=0"},
      {"110192",
       "dhTentativaEntrega=06/03/2026|tpMotivo=4|xJustMotivo=m|latGPS=1|longGPS=2|hashTentativaEntrega=h|dhHashTentativaEntrega=07/03/2026|UF=AC",
       R"("cOrgaoAutor": 92, "verAplic": "1.0", "dhTentativaEntrega": "2026-03-06", "nTentativa": 1, "tpMotivo": "4",
          "xJustMotivo": "m", "latGPS": 1, "longGPS": 2, "hashTentativaEntrega": "h",
          "dhHashTentativaEntrega": "2026-03-07", "UF": "AC")",
       "cOrgaoAutor=92 verAplic=1.0 dhTentativaEntrega=2026-03-06T00:00:00-05:00 nTentativa=001 tpMotivo=4 xJustMotivo=m "
       "latGPS=1.000000 longGPS=2.000000 hashTentativaEntrega=h dhHashTentativaEntrega=2026-03-07T00:00:00-05:00"},
      {"110193", "nProtEvento=2", R"("cOrgaoAutor": 92, "verAplic": "1.0", "nProtEvento": "2")",
       "cOrgaoAutor=92 verAplic=1.0 nProtEvento=2"},
      {"110750",
       "[detPag001]|vPag=9,9|indPag=1|tPag=03|xPag=x|dPag=08/03/2026|CNPJPag=1|UFPag=SP|CNPJIF=2|tBand=02|cAut=a|CNPJReceb=3|UFReceb=RJ",
       R"("verAplic": "1.0", "detPag": [{"vPag": 9.9, "indPag": "1", "tPag": "03", "xPag": "x", "dPag": "2026-03-08",
          "CNPJPag": "1", "UFPag": "SP", "CNPJIF": "2", "tBand": "02", "cAut": "a", "CNPJReceb": "3", "UFReceb": "RJ"}])",
       "verAplic=1.0 detPag= indPag=1 tPag=03 xPag=x vPag=9.90 dPag=2026-03-08 CNPJPag=1 UFPag=SP CNPJIF=2 tBand=02 "
       "cAut=a CNPJReceb=3 UFReceb=RJ"},
      {"110751", "nProtEvento=2", R"("verAplic": "1.0", "nProtEvento": "2")", "verAplic=1.0 nProtEvento=2"},
  };
  // Shared by all cases on purpose: an event left over from the previous load would break the size
  // check in Values.
  TEventoNFe batch;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    batch.LerFromIni(ReplaceAll(fmt::format("[EVENTO001]|chNFe={}|tpEvento={}|{}", kKey, c.type, c.ini), "|", "\n"));
    EXPECT_EQ(Values(batch), c.values);
    // In a fmt format string a doubled brace is one literal brace, so "{{{}}}" is a placeholder
    // within an object. Braces in c.json need no doubling, since arguments are not parsed.
    batch.LerFromJSON(fmt::format(
        R"({{"envEvento": {{"evento": [{{"infEvento": {{"chNFe": "{}", "tpEvento": "{}", "detEvento": {{{}}}}}}}]}}}})",
        kKey, c.type, c.json));
    EXPECT_EQ(Values(batch), c.values);
  }
}

// The numbering of the sections must have no gap: EVENTO002 is missing, so EVENTO003 is not read.
// The sequence and the version are not in the text and come out as 1 and "1.00". The batch number
// 9876543210 does not fit into 32 bits.
TEST(NFeEventInput, IniHasHeadsUpToTheFirstGap) {
  const std::string ini =
      "[CCE]\nidLote=9876543210\n[EVENTO001]\nchNFe=35\ncOrgao=91\nCNPJ=1\ndhEvento=05/03/2026 14:07:09\n"
      "tpEvento=110111\n[EVENTO003]\nchNFe=36";
  TEventoNFe batch;
  batch.LerFromIni(ini, /*CCe=*/true);
  ASSERT_EQ(batch.Evento.size(), 1U);
  const TInfEvento& e = batch.Evento[0].InfEvento;
  EXPECT_EQ(std::tie(batch.idLote, e.chDFe, e.cOrgao, e.CNPJCPF, e.dhEvento, e.tpEvento, e.nSeqEvento, e.versaoEvento),
            std::make_tuple(9876543210, "35", 91, "1", DateTime(2026, 3, 5, 14, 7, 9), teCCe, 1, "1.00"));

  // Without the CCe argument the batch number comes from [EVENTO], although the text still has a
  // [CCE] section with another one.
  batch.LerFromIni("[EVENTO]\nidLote=2\n" + ini);
  EXPECT_EQ(batch.idLote, 2);
  // An unknown code for tpNF is an error and does not fall back to the default that a missing key
  // gets.
  EXPECT_THROW(batch.LerFromIni("[EVENTO001]\nchNFe=35\ntpEvento=110140\ntpNF=2"), EZUZeException);
}

TEST(NFeEventInput, JsonFileSkipsElementsWithoutAnEvent) {
  const test::TempFolder folder;
  const std::string path = folder.Path("lote.json");
  // The escape \xE3 has to stand in an ordinary literal, because raw strings do not process
  // escapes. It is a single Latin-1 byte, so the file is not valid UTF-8, yet the name must arrive
  // as "São".
  platform::WriteFile(path,
                      "{\"envEvento\": {\"idLote\": \"7\", \"evento\": [3, {\"versao\": \"1.00\"},"
                      R"({"versao": "2.00", "infEvento": {"cOrgao": 91, "CNPJ": "1", "nSeqEvento": "x",
    "dhEvento": "2026-03-05T14:07:09", "tpEvento": "110140", "detEvento": {"tpNF": "0", "vNF": 5,
    "dest": {"vNF": 6, "vST": 7, "idEstrangeiro": ")"
                      "S\xE3o"
                      R"("}}}}]}})");
  TEventoNFe batch;
  batch.LerFromJSON(path);
  ASSERT_EQ(batch.Evento.size(), 1U);
  const TInfEvento& e = batch.Evento[0].InfEvento;
  // The number 3 and the object without infEvento give no event, and the version is that of the
  // element that has one. The unreadable nSeqEvento "x" becomes 1.
  EXPECT_EQ(std::tie(batch.idLote, batch.Versao, e.cOrgao, e.CNPJCPF, e.dhEvento, e.nSeqEvento, e.versaoEvento),
            std::make_tuple(7, "2.00", 91, "1", DateTime(2026, 3, 5, 14, 7, 9), 1, "1.00"));
  // Totals beside dest win over those within it, and as a group: vNF is 5 and not 6, and vST is 0
  // although dest gives 7.
  EXPECT_EQ(std::tie(e.detEvento.vNF, e.detEvento.vST, e.detEvento.dest.idEstrangeiro), std::make_tuple(5, 0, "São"));
}

// Each text fails at a later stage than the one before or at the same one: no JSON at all, no
// usable object, no "envEvento", no "evento". The event added beforehand must survive them all, so
// the list may be emptied only once the input has proved to be a batch.
TEST(NFeEventInput, JsonThatIsNoBatchLeavesTheEvents) {
  const std::pair<const char*, const char*> cases[] = {
      {"missing.json", "String JSON informada não é válida"},
      {"[1]", "Objeto JSON incorreto ou inválido"},
      {"{a}", "Objeto JSON incorreto ou inválido"},
      {"{}", R"(Chave "envEvento" não encontrada)"},
      {R"({"envEvento": {}})", R"(Chave "evento" não encontrada)"},
  };
  TEventoNFe batch;
  batch.Evento.emplace_back();
  for (const auto& c : cases) {
    EXPECT_THAT([&] { batch.LerFromJSON(c.first); }, ThrowsMessage<EZUZeException>(HasSubstr(c.second)));
  }
  EXPECT_EQ(batch.Evento.size(), 1U);
}

}  // namespace
}  // namespace zarvo::nfe

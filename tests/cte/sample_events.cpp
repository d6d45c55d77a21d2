/*
 * Builds the one event that the CT-e event tests start from. Its body is filled with the fields of
 * many event types at once, and only the type passed in says which of them count. The access keys
 * in it come from one helper: the default model gives the document that the event is about, and
 * models 55 and 65 give the two delivered documents. Tests that send the event put the key, time
 * and protocol of a real document over these values first.
 */
#include "cte/sample_events.h"

#include "dfe/validation/access_key.h"
#include "support/event_text.h"

namespace zarvo::test {

using namespace cte;

namespace {

constexpr char kCnpj[] = "11222333000181";

}  // namespace

// Only the model varies, so a model gives the same key on each call, and the keys for 55, 57 and
// 65 differ from one another.
std::string SampleEventKey(int model) { return GerarChaveAcesso(35, {2026, 3, 5}, kCnpj, 1, 1, 1, 73519264, model); }

TInfEvento SampleCTeEvent(TdfeTpEvento type) {
  // The header is complete by itself: a test that changes nothing still has a key, a time and
  // sequence 1.
  TInfEvento event{{.chDFe = SampleEventKey(), .dhEvento = {2026, 3, 5, 14, 7, 9}, .tpEvento = type, .nSeqEvento = 1}};
  // The ampersand in the justification has to be escaped in XML, and the blanks around ISENTO are
  // part of the value.
  event.detEvento = {
      .nProt = "135260000000001",
      .xJust = "Emissão em duplicidade & erro",
      .UF = "AM",
      .nDoc = "123456",
      .latitude = -23.55052,
      .longitude = -46.633308,
      .infEntrega = {{SampleEventKey(55)}, {SampleEventKey(65)}},
      .infCorrecao = {{"ide", "cfop", "6353"}, {"infQ", "qCarga", "10", 3}},
      .vICMS = 12.5_cur,
      .vICMSST = 1,
      .vTPrest = 100,
      .vCarga = 2000,
      .toma = tmOutros,
      .CNPJCPF = kCnpj,
      .IE = " ISENTO ",
      .modal = mdAereo,
      .UFIni = "SP",
      .UFFim = "RJ",
      .tpCTe = tcComplemento,
      .dhEmi = {2026, 3, 5, 8},
      .xRegistro = "Carga transferida para a balsa",
      .xOBS = "Valor do frete diverge",
      .infGTV = {{"12345678901234567890",
                  "09876543210987654321",
                  "001",
                  "002",
                  {2026, 3, 4},
                  7,
                  1.5_cur,
                  {{teCheque, 30}, {teMoeda, 0}},
                  {kCnpj, "110.042.490.114", "SP", "Banco"},
                  {"52998224725", "", "RJ", "Maria"},
                  "ABC1D23",
                  "SP",
                  "12345678"}},
      .dhEntrega = {2026, 3, 6, 9},
      .xNome = "Maria",
      .hashEntrega = std::string(test::kHash),
      .dhHashEntrega = {2026, 3, 6, 10},
      .nProtCE = "135260000000002",
      .dhTentativaEntrega = {2026, 3, 7, 9},
      .nTentativa = 2,
      .tpMotivo = tmOutro,
      .xJustMotivo = "Estrada interditada pela chuva",
      .hashTentativaEntrega = std::string(test::kHash),
      .dhHashTentativaEntrega = {2026, 3, 7, 10},
      .nProtIE = "135260000000003",
  };
  return event;
}

}  // namespace zarvo::test

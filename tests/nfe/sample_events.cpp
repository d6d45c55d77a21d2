/*
 * Builds one event whose detail block carries the same data whatever type is asked for.
 * SampleEvent() puts the requested type into the header part alone, so code that lays out one type
 * is also handed the fields of the others. The keys in it come from SampleKey(), where the model,
 * issuer and series vary and the state, date, number and code stay fixed.
 */
#include "nfe/sample_events.h"

#include "dfe/validation/access_key.h"
#include "support/event_text.h"

namespace zarvo::test {
namespace {

constexpr char kCnpj[] = "11222333000181";
constexpr char kCpf[] = "52998224725";

}  // namespace

using namespace nfe;

std::string SampleKey(int model, std::string_view issuer, int series) {
  return GerarChaveAcesso(35, {2026, 3, 5}, issuer, series, 1, 1, 73519264, model);
}

TInfEvento SampleEvent(TdfeTpEvento type) {
  TInfEvento event{{.tpAmb = taHomologacao,
                    .chDFe = SampleKey(55),
                    .dhEvento = {2026, 3, 5, 14, 7, 9},
                    .tpEvento = type,
                    .nSeqEvento = 1}};
  // The ampersand and the accent in xJust make the XML output escape and encode text. The buyer's
  // CPF has the digits of kCpf but with punctuation. idPedidoCancelado joins ID, a six-digit code,
  // the 44-digit key and a two-digit sequence, 54 characters in all. The first detPag entry is
  // filled by position, so it depends on the field order of its struct.
  event.detEvento = {
      .cOrgaoAutor = 13,
      .tpAutor = taEmpresaDestinataria,
      .verAplic = "Z1",
      .nProt = "135260000000001",
      .xJust = "Emissão em duplicidade & erro",
      .nProtEvento = "135260000000002",
      .latGPS = -23.55052,
      .longGPS = -46.633308,
      .xCorrecao = "Volumes: 4 caixas",
      .chNFeRef = SampleKey(65),
      .tpEventoAut = "112110",
      .dhEmi = {2026, 3, 5, 8},
      .tpNF = tnSaida,
      .IE = "110042490114",
      .dest = {.UF = "RJ", .CNPJCPF = "529.982.247-25", .IE = "99999993"},
      .vNF = 100.5_cur,
      .vICMS = 18,
      .vST = 2,
      .itemPedido = {{2.5_cur, 7}},
      .idPedidoCancelado = "ID111500" + SampleKey(55) + "01",
      .dhEntrega = {2026, 3, 6, 9},
      .nDoc = "123456",
      .xNome = "Maria",
      .hashComprovante = std::string(kHash),
      .dhHashComprovante = {2026, 3, 6, 10},
      .autXML = {{kCpf}},
      .tpAutorizacao = taPermite,
      .dhTentativaEntrega = {2026, 3, 7, 9},
      .nTentativa = 2,
      .tpMotivo = tmOutro,
      .xJustMotivo = "Estrada interditada pela chuva",
      .hashTentativaEntrega = std::string(kHash),
      .dhHashTentativaEntrega = {2026, 3, 7, 10},
      .UF = "AC",
      .detPag = {{ipPrazo, fpCartaoCredito, "Loja", 10, {2026, 3, 8}, kCnpj, "SP", kCnpj, bcVisa, "A1", kCnpj, "RJ"},
                 {.indPag = ipNenhum, .vPag = 5, .dPag = {2026, 3, 9}, .CNPJPag = kCnpj, .UFPag = "SP"}},
      .gCredPres = {{1, 100, {cp01, 1.5, 2}, {}}},
      .gConsumo = {{{2, 1, 3, {4, "UN"}}, {"35", 9}}},
      .gPerecimento = {{3, 1, 3, {5, "KG"}}},
      .gImobilizacao = {{4, 1, 3, {6, "PC"}}},
      .gConsumoComb = {{5, 1, 3, {7, "L"}}},
      .gCredito = {{6, 1, 3}},
  };
  return event;
}

}  // namespace zarvo::test

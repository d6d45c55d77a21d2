/*
 * Builds the starting inputs of the three export targets by writing down, not making, the calls
 * with which a host fills and issues a document. A script turns each call into the byte of its
 * place in the target's array, then its arguments in the encoding that Calls reads back. Each
 * target initializes its library before it reads the input, so the scripts do not. The calls run
 * in the order written, so the filling comes before whatever generates, reads or prints the
 * result.
 */
#include "fuzz/seeds/calls.h"

#include "fuzz/cte_calls.h"
#include "fuzz/mdfe_calls.h"
#include "fuzz/nfe_calls.h"

namespace zarvo::fuzz {
namespace {

// Scales whole reais to four implied decimals: Reais(150) is 1500000. The cast comes first, so
// that the product is formed in ZarvoCurrency and not in int.
constexpr ZarvoCurrency Reais(int value) { return static_cast<ZarvoCurrency>(value) * 10000; }

// A fixed time keeps the seeds' bytes the same at every run.
constexpr const char* kNow = "10/02/2026 10:00:00";
// The issuer in all three kinds of document. The CT-e key that the manifest lists holds the same
// digits after its leading 352602, so the two must change together.
constexpr const char* kCarrier = "11222333000181";

/// A note of one item, as a host fills it, then generated, signed and read back.
Script<kNFeExports> Note(int model) {
  Script<kNFeExports> script;
  script.Call<&Identificador>(35, 48291375, 0, model, 1, 1, 1, 1, 1, 1, 0, 2, 1, 0, 1, 0, 0, "Venda de mercadoria",
                              kNow, kNow, "3550308", 0, "Loja 1.0", kNow, "");
  // Script writes a null text as an empty one, so the nullptr arguments reach the export as "" and
  // not as null.
  script.Call<&Emitente>(kCarrier, "EMPRESA DE TESTE LTDA", "Teste", "Rua das Flores", "100", "", "Centro", "3550308",
                         "Sao Paulo", "SP", "01001000", "1058", "BRASIL", "1133334444", "110042490114", "", nullptr,
                         nullptr, "3");
  // The seed of model 65 goes without a recipient, so the two notes differ in more than their
  // model.
  if (model == 55) {
    script.Call<&Destinatario>("11444777000161", "", "Cliente Exemplo SA", "Avenida Paulista", "1000", "", "Bela Vista",
                               "Sao Paulo", "SP", "BRASIL", "", "9", "", "", "", "", 3550308, 1310100, 1058);
  }
  // As a floating-point argument, 10.0 takes one byte, 40 quarters; 100.0 would be 400 quarters,
  // past the limit of 127, and is written as 0x80 followed by its raw bytes.
  script.Call<&Produto>("P1", "SEM GTIN", "Caneta azul", "96081000", nullptr, "", "UN", "SEM GTIN", "UN", 0, 0, 0, 0, 0,
                        0, "", 5102, 1, 1, 10.0, 10.0, 100.0, 10.0, 10.0);
  script.Call<&ICMS>("0", "00", 0, 1, 3, 0, 0, 0.0, 100.0, 18.0, 18.0);
  script.Call<&PIS>(1, "07");
  script.Call<&COFINS>(1, "07");
  // Agrees with the one item: 100.0 and 18.0 repeat the base and the tax given to ICMS, and the
  // closing 100.0 is the amount that Pagamento pays.
  script.Call<&TotalICMS>(100.0, 18.0, 0.0, 0.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 100.0);
  script.Call<&Transp>("", "", "", "", "", "", 9);
  script.Call<&Pagamento>("01", nullptr, "", "", nullptr, 0, 100.0);
  script.Call<&Gerar>().Call<&Assinar>().Call<&GetXML>();
  // The receipt of an NFC-e, into the folder "pdf".
  if (model == 65) script.Own<&SaveReceipt>().Byte(1);
  return script;
}

/// A road CT-e from São Paulo to Rio de Janeiro, generated and printed.
Script<kCTeExports> Cte() {
  Script<kCTeExports> script;
  script.Call<&CTe_Ide>(35, 0, 6353, 1, 1, 3550308, 3550308, 3304557, 2, 57, "Prestacao de servico de transporte",
                        "fpPago", kNow, "tiRetrato", "teNormal", "tcNormal", "Sao Paulo", "SP", "mdRodoviario",
                        "Sao Paulo", "SP", "Rio de Janeiro", "RJ", "rtNao", "inContribuinte", "tsNormal");
  script.Call<&CTe_Toma03>("tmRemetente");
  script.Call<&CTe_Emit>("3", kCarrier, "110042490114", "EMPRESA DE TESTE LTDA", "Transportes Exemplo",
                         "Rua das Flores", "100", "", "Centro", "Sao Paulo", "", "1133334444", "SP", 3550308, 1058,
                         1001000);
  script.Call<&CTe_Remet>("11444777000161", "ISENTO", "Comercio Exemplo Ltda", "", "Avenida Paulista", "1000", "",
                          "Bela Vista", "Sao Paulo", "SP", "BRASIL", "", 3550308, 1310100, 1058);
  script.Call<&CTe_Dest>("Maria Souza", "Rua da Assembleia", "10", "", "Centro", "Rio de Janeiro", "RJ", "BRASIL",
                         "52998224725", "", "", "", 3304557, 1058, 20011000);
  script.Call<&CTe_vPrest>(Reais(150), Reais(150));
  script.Call<&CTe_vPrestComp>("Frete peso", Reais(150));
  // The rate is scaled like the amounts: 12 percent of 150 gives the 18 that follows.
  script.Call<&CTe_Imp>("", "cst00", Reais(150), Reais(12), Reais(18), 0, 0, 0);
  script.Call<&CTe_infCarga>("Material de escritorio", "", Reais(500));
  script.Call<&CTe_infCargaInfQ>("uKG", "PESO BRUTO", Reais(25));
  script.Call<&CTe_InfNFe>("35260211444777000161550010000001231000000018", "");
  script.Call<&CTe_Rodo>("12345678", "", "", "");
  script.Call<&CTe_GetXML>();
  // The DACTE of the CT-e filled, into the folder "pdf".
  script.Own<&PrintDacte>().Byte(0).Byte(1).Byte(0);
  return script;
}

/// A road MDF-e from São Paulo to Rio de Janeiro with one CT-e, generated, read back and printed.
Script<kMDFeExports> Manifest() {
  Script<kMDFeExports> script;
  script.Call<&MDFe_Ide>("taHomologacao", "teTransportadora", "58", "moRodoviario", kNow, "teNormal",
                         "peAplicativoContribuinte", "mdfe-host 1.0", "SP", "RJ", "ttETC", 35, 1, 1, 0);
  script.Call<&MDFe_infMunCarrega>(3550308, "Sao Paulo");
  script.Call<&MDFe_Emit>(kCarrier, "110042490114", "EMPRESA DE TESTE LTDA", "Transportes Exemplo", "Rua das Flores",
                          "100", "", "Centro", "Sao Paulo", "SP", "1133334444", "", 3550308, 1001000);
  script.Call<&MDFe_rodo>("12345678", "");
  script.Call<&MDFe_veicTracao>("", "ABC1D23", "", "trCavaloMecanico", "tcFechada", "SP", 9000, 30000, 0);
  script.Call<&MDFe_condutor>("Joao Motorista", "52998224725");
  script.Call<&MDFe_infMunDescarga>(3304557, "Rio de Janeiro");
  script.Call<&MDFe_infCTe>("35260211222333000181570010000000011000000012", "", "");
  // The leading 1 counts the single CT-e listed above; a second MDFe_infCTe would need a 2 here.
  script.Call<&MDFe_tot>(1, 0, 0, 0, 0, "uKG", Reais(500), Reais(25));
  // MDFe_Gerar has to stand before PrintDamdfe, whose first byte, 0, makes it print the text that
  // MDFe_RetornarXML then returns.
  script.Call<&MDFe_Gerar>().Call<&MDFe_RetornarXML>().Call<&MDFe_DadosRetorno>();
  // The DAMDFE of the manifest generated, into the folder "pdf".
  script.Own<&PrintDamdfe>().Byte(0).Byte(1);
  return script;
}

}  // namespace

// Each script goes with the target whose array it was written for: read by another target, its
// bytes would name other calls. RunCalls stops after 64 calls, so a script that grew longer would
// lose its end.
std::vector<CallSeed> CallSeeds() {
  return {{"nfe_exports", "nfe-55", Note(55).Bytes()},
          {"nfe_exports", "nfce-65", Note(65).Bytes()},
          {"cte_exports", "cte-road", Cte().Bytes()},
          {"mdfe_exports", "mdfe-road", Manifest().Bytes()}};
}

}  // namespace zarvo::fuzz

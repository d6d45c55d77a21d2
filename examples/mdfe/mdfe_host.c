/* Issues a road MDF-e through Zarvo.DFe and closes it: a carrier's calls, from setting up to the closed manifest.
 *
 *   mdfe-host SERIAL CNPJ
 *
 * SERIAL is the serial number of the carrier's certificate and CNPJ the carrier's own. The library works beside the
 * program: it reads Schemas/MDFe/ there and writes the authorised MDF-e below MDFe/Autorizados/; the DAMDFE goes to
 * DAMDFE/. Every call answers with a text, "OK" when it worked; copy the checks along with the calls, and ../utf8.h
 * with this file.
 */
#include <stdio.h>
#include <string.h>
#include <time.h>

#include "../utf8.h"
#include "zarvo/dfe.h"

/* Says what went wrong unless the answer is "OK". */
static int Check(ZarvoText answer, const char* call) {
  const char* text = Utf8(answer);
  if (strcmp(text, "OK") == 0) return 1;
  fprintf(stderr, "%s: %s\n", call, text);
  return 0;
}

/* Amounts go in as ten-thousandths. */
#define REAIS(value) ((ZarvoCurrency)((value)*10000))

/* Copies the field of `answer` that `index` fields precede, counting from 0. */
static void Field(const char* answer, int index, char* field, size_t size) {
  const char* end;
  for (; index > 0 && answer != NULL; --index) {
    answer = strchr(answer, '|');
    if (answer != NULL) ++answer;
  }
  field[0] = 0;
  if (answer == NULL) return;
  end = strchr(answer, '|');
  if (end == NULL) end = answer + strlen(answer);
  if ((size_t)(end - answer) < size) {
    memcpy(field, answer, (size_t)(end - answer));
    field[end - answer] = 0;
  }
}

int main(int argc, char** argv) {
  char now[32];
  char key[64];
  char protocol[32];
  time_t moment;
  const char* answer;

  if (argc != 3) {
    fprintf(stderr, "Usage: %s SERIAL CNPJ\n", argv[0]);
    return 2;
  }

  /* Dates go in as the user's regional settings write them; this host writes the Brazilian form. They are the
     machine's local time, which the library sends with the machine's present offset from UTC. */
  moment = time(NULL);
  strftime(now, sizeof now, "%d/%m/%Y %H:%M:%S", localtime(&moment));

  /* São Paulo, homologation, which also starts a new, empty MDF-e. */
  if (!Check(MDFe_Init(argv[1], "SP", "", 2), "MDFe_Init")) return 1;

  /* An MDF-e (model 58) of series 1, number 1, by a carrier, by road, loaded in São Paulo and unloaded in Rio. */
  if (!Check(MDFe_Ide("taHomologacao", "teTransportadora", "58", "moRodoviario", now, "teNormal",
                      "peAplicativoContribuinte", "mdfe-host 1.0", "SP", "RJ", "ttETC", 35, 1, 1, 0),
             "MDFe_Ide") ||
      !Check(MDFe_infMunCarrega(3550308, "Sao Paulo"), "MDFe_infMunCarrega") ||
      !Check(MDFe_Emit(argv[2], "110042490114", "EMPRESA DE TESTE LTDA", "Transportes Exemplo", "Rua das Flores", "100",
                       "", "Centro", "Sao Paulo", "SP", "1133334444", "", 3550308, 1001000),
             "MDFe_Emit")) {
    return 1;
  }

  /* The carrier's RNTRC, the truck and its driver. */
  if (!Check(MDFe_rodo("12345678", ""), "MDFe_rodo") ||
      !Check(MDFe_veicTracao("", "ABC1D23", "", "trCavaloMecanico", "tcFechada", "SP", 9000, 30000, 0),
             "MDFe_veicTracao") ||
      !Check(MDFe_condutor("Joao Motorista", "52998224725"), "MDFe_condutor")) {
    return 1;
  }

  /* The CT-e whose cargo is unloaded in Rio de Janeiro, the totals (one CT-e of 500,00 and 25 kg) and a remark. */
  if (!Check(MDFe_infMunDescarga(3304557, "Rio de Janeiro"), "MDFe_infMunDescarga") ||
      !Check(MDFe_infCTe("35260211222333000181570010000000011000000012", "", ""), "MDFe_infCTe") ||
      !Check(MDFe_tot(1, 0, 0, 0, 0, "uKG", REAIS(500), REAIS(25)), "MDFe_tot") ||
      !Check(MDFe_infAdic("", "Descarga no galpão nº 3, avisar a portaria"), "MDFe_infAdic")) {
    return 1;
  }

  /* Signs, validates and sends it; then its protocol: "<cStat>|<xMotivo>|<nProt>|<dhRecbto>|<key>|". */
  if (!Check(MDFe_Enviar(), "MDFe_Enviar")) return 1;
  answer = Utf8(MDFe_DadosRetorno());
  printf("%s\n", answer);
  Field(answer, 2, protocol, sizeof protocol);
  Field(answer, 4, key, sizeof key);

  /* Its DAMDFE, laid out by Report/DAMDFe_Retrato.fr3 beside the program, as DAMDFE/<key>-mdfe.pdf. */
  if (!Check(MDFe_ImprimirPdf("DAMDFE", Utf8(MDFe_RetornarXML())), "MDFe_ImprimirPdf")) return 1;

  /* The trip has ended in Rio de Janeiro (state 33): "<cStat>|<xMotivo>|<nProt>|<dhRegEvento>||", or the reason. */
  answer = Utf8(MDFe_Encerramento(key, argv[2], protocol, 33, 3304557));
  if (strncmp(answer, "135|", 4) != 0) {
    fprintf(stderr, "MDFe_Encerramento: %s\n", answer);
    return 1;
  }
  printf("%s\n", answer);
  return 0;
}

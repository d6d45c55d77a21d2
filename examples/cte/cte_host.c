/* Issues a road CT-e through Zarvo.DFe: a carrier's calls, from setting up to the authorised document.
 *
 *   cte-host SERIAL CNPJ
 *
 * SERIAL is the serial number of the carrier's certificate and CNPJ the carrier's own. The library works beside the
 * program: it reads Schemas/CTe/ there and writes the authorised CT-e below CTe/Autorizados/; the DACTE goes to DACTE/.
 * Every call answers with a text, "OK" when it worked; copy the checks along with the calls, and ../utf8.h with this
 * file.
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

int main(int argc, char** argv) {
  char now[32];
  time_t moment;
  const char* answer;
  const char* xml;

  if (argc != 3) {
    fprintf(stderr, "Usage: %s SERIAL CNPJ\n", argv[0]);
    return 2;
  }

  /* Dates go in as the user's regional settings write them; this host writes the Brazilian form. They are the
     machine's local time, which the library sends with the machine's present offset from UTC. */
  moment = time(NULL);
  strftime(now, sizeof now, "%d/%m/%Y %H:%M:%S", localtime(&moment));

  /* São Paulo, homologation; then a new, empty CT-e. */
  if (!Check(CTe_Init(argv[1], "SP", "", "", 2), "CTe_Init") || !Check(CTe_NovoCTe(), "CTe_NovoCTe")) return 1;

  /* A CT-e (model 57) of series 1, number 1: freight paid, by road, from São Paulo to Rio de Janeiro. */
  if (!Check(CTe_Ide(35, 0, 6353, 1, 1, 3550308, 3550308, 3304557, 2, 57, "Prestacao de servico de transporte",
                     "fpPago", now, "tiRetrato", "teNormal", "tcNormal", "Sao Paulo", "SP", "mdRodoviario", "Sao Paulo",
                     "SP", "Rio de Janeiro", "RJ", "rtNao", "inContribuinte", "tsNormal"),
             "CTe_Ide") ||
      !Check(CTe_Toma03("tmRemetente"), "CTe_Toma03")) {
    return 1;
  }

  /* The carrier, the sender, who pays, and the addressee. */
  if (!Check(CTe_Emit("3", argv[2], "110042490114", "EMPRESA DE TESTE LTDA", "Transportes Exemplo", "Rua das Flores",
                      "100", "", "Centro", "Sao Paulo", "", "1133334444", "SP", 3550308, 1058, 1001000),
             "CTe_Emit") ||
      !Check(CTe_Remet("11444777000161", "ISENTO", "Comercio Exemplo Ltda", "", "Avenida Paulista", "1000", "",
                       "Bela Vista", "Sao Paulo", "SP", "BRASIL", "", 3550308, 1310100, 1058),
             "CTe_Remet") ||
      !Check(CTe_Dest("Maria Souza", "Rua da Assembleia", "10", "", "Centro", "Rio de Janeiro", "RJ", "BRASIL",
                      "52998224725", "", "", "", 3304557, 1058, 20011000),
             "CTe_Dest")) {
    return 1;
  }

  /* The price of 150,00 and its one component, with 12% ICMS. */
  if (!Check(CTe_vPrest(REAIS(150), REAIS(150)), "CTe_vPrest") ||
      !Check(CTe_vPrestComp("Frete peso", REAIS(150)), "CTe_vPrestComp") ||
      !Check(CTe_Imp("", "cst00", REAIS(150), REAIS(12), REAIS(18), 0, 0, 0), "CTe_Imp")) {
    return 1;
  }

  /* The cargo, 25 kg worth 500,00, travelling under the sender's NF-e; and the carrier's RNTRC. */
  if (!Check(CTe_infCarga("Material de escritorio", "", REAIS(500)), "CTe_infCarga") ||
      !Check(CTe_infCargaInfQ("uKG", "PESO BRUTO", REAIS(25)), "CTe_infCargaInfQ") ||
      !Check(CTe_InfNFe("35260211444777000161550010000001231000000018", ""), "CTe_InfNFe") ||
      !Check(CTe_Rodo("12345678", "", "", ""), "CTe_Rodo")) {
    return 1;
  }

  /* A remark for whoever receives the cargo. */
  if (!Check(CTe_Compl("", "", "", "Pedido nº 123: entregar na recepção"), "CTe_Compl")) return 1;

  /* Signs, validates and sends it as lot 1: "<cStat>|<xMotivo>|<nProt>|<dhRecbto>|<key>|<XML>", or the reason. */
  answer = Utf8(CTe_Enviar(1));
  if (strncmp(answer, "100|", 4) != 0) {
    fprintf(stderr, "CTe_Enviar: %s\n", answer);
    return 1;
  }
  xml = strstr(answer, "|<");
  printf("%.*s\n", (int)(xml != NULL ? xml - answer : (long)strlen(answer)), answer);
  if (xml == NULL) return 1;

  /* The DACTE of the authorised CT-e, whose XML ends the answer, as DACTE/<key>-cte.pdf. */
  return Check(CTe_ImprimirPdf(xml + 1, "DACTE", 0), "CTe_ImprimirPdf") ? 0 : 1;
}

/* Issues an NFC-e through Zarvo.NFe: the calls of a point of sale, from setting up to the printed receipt.
 *
 *   nfe-host SERIAL CNPJ
 *
 * SERIAL is the serial number of the company's certificate and CNPJ the company's own. Run it in the folder that
 * holds Schemas/NFe/; the signed note lands in NFe/Autorizados/ below it and its receipt in NFe/PDF/. Copy it with
 * ../utf8.h, and keep the checks of every result: each call says by its result alone whether it worked.
 */
#include <stdio.h>
#include <string.h>
#include <time.h>

#include "../utf8.h"
#include "zarvo/nfe.h"

/* Stops the program with the library's reason when a call that gives a flag has failed. */
static int Check(ZarvoFlag succeeded, const char* call) {
  if (!succeeded) fprintf(stderr, "%s: %s\n", call, Utf8(GetUltimoErro()));
  return succeeded;
}

int main(int argc, char** argv) {
  char now[32];
  time_t moment;
  const void* printed;
  const char* answer;
  const char* end;
  int fields;

  if (argc != 3) {
    fprintf(stderr, "Usage: %s SERIAL CNPJ\n", argv[0]);
    return 2;
  }

  /* Dates go in as the user's regional settings write them; this host writes the Brazilian form. They are the
     machine's local time, which the library sends with the machine's present offset from UTC. */
  moment = time(NULL);
  strftime(now, sizeof now, "%d/%m/%Y %H:%M:%S", localtime(&moment));

  /* São Paulo, homologation, QR code of version 2 with security code number 1. */
  if (!Check(Inicializar(argv[1], "SP", "", 2, 2, "1", "A1B2C3D4E5F6071829304A5B6C7D8E9F", 0), "Inicializar")) return 1;

  /* An NFC-e (model 65) of series 1, number 1, sold in person to an unnamed final consumer. */
  if (!Check(Identificador(35, 0, 0, 65, 1, 1, 1, 1, 4, 1, 0, 2, 1, 1, 1, 0, 0, "Venda de mercadoria", now, now,
                           "3550308", 0, "Exemplo 1.0", "", ""),
             "Identificador") ||
      !Check(
          Emitente(argv[2], "EMPRESA DE TESTE LTDA", "Loja Exemplo", "Rua das Flores", "100", "", "Centro", "3550308",
                   "Sao Paulo", "SP", "01001000", "1058", "BRASIL", "1133334444", "110042490114", "", "", "", "3"),
          "Emitente")) {
    return 1;
  }

  /* One item, with its taxes right after it: ten pens at 2,50 with 18% ICMS. */
  if (!Check(Produto("CANETA-AZ", "SEM GTIN", "Caneta esferografica azul", "96081000", "", "", "UN", "SEM GTIN", "UN",
                     0, 0, 0, 0, 0, 0, "", 5102, 1, 1, 10, 2.5, 25, 10, 2.5, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "", "", "",
                     "", ""),
             "Produto") ||
      !Check(ICMS("0", "00", 0, 1, 3, 0, 0, 0, 25, 18, 4.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
             "ICMS") ||
      !Check(PIS(1, "07", 0, 0, 0, 0, 0), "PIS") || !Check(COFINS(1, "07", 0, 0, 0, 0, 0, 0), "COFINS")) {
    return 1;
  }

  /* The totals, which the library never works out by itself; no freight; paid in cash. */
  if (!Check(TotalICMS(25, 4.5, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0), "TotalICMS") ||
      !Check(Transp("", "", "", "", "", "", 9), "Transp") ||
      !Check(Pagamento("01", "", "", "", "", 0, 25), "Pagamento") ||
      !Check(InfoAdc("", "Pedido nº 42. Obrigado pela preferência!"), "InfoAdc")) {
    return 1;
  }

  /* Signs, validates and sends the note at once, unzipped, as batch 1; then the authority's verdict. */
  if (!Check(Enviar(1, 0, 0), "Enviar")) {
    fprintf(stderr, "GetRetorno: %s\n", Utf8(GetRetorno()));
    return 1;
  }
  /* "<cStat>|<xMotivo>|<nProt>|<dhRecbto>|<access key>|<last log line>": the last field is long, and left out. */
  answer = Utf8(GetRetorno());
  for (fields = 0, end = answer; *end != 0 && !(*end == '|' && ++fields == 5); ++end) continue;
  printf("%.*s\n", (int)(end - answer), answer);

  /* The receipt as a PDF. Success is the 8-bit "OK"; anything else is the reason, in UTF-16. */
  printed = SalvarDANFE("NFe/PDF");
  if (strcmp((const char*)printed, "OK") != 0) {
    fprintf(stderr, "SalvarDANFE: %s\n", Utf8((ZarvoText)printed));
    return 1;
  }
  return 0;
}

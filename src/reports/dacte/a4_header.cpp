/*
 * Builds the top band of the A4 pages in two halves: the issuer with the kind and service cells on
 * the left; title, identification, key and codes on the right. The constructor prepares what is
 * the same on all pages, and `OnPage` joins it with the identification row, which is made anew
 * because it carries the page number and count. The layout version, the kind of CT-e and the kind
 * of emission decide which cells the halves show.
 */
#include "reports/dacte/a4_header.h"

#include <fmt/core.h>

#include "base/text.h"
#include "cte/ZUZeCTe.h"
#include "dfe/validation/access_key.h"
#include "reports/dacte/bands.h"

namespace zarvo::reports::dacte {
namespace {

constexpr const char* kConsultation =
    "Consulta de autenticidade no portal nacional do CT-e, no site da Sefaz\n"
    "Autorizadora, ou em https://www.cte.fazenda.gov.br/portal";

Block Issuer(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  std::vector<std::string> lines = IssuerLines(cte.emit);
  if (!IsBlank(printer.Site)) lines.push_back("SITE: " + printer.Site);
  if (!IsBlank(printer.Email)) lines.push_back("E-MAIL: " + printer.Email);
  return IssuerBlock(printer, cte.emit.xNome, lines).LeastHeight(125).Framed();
}

/// What stands under the kinds of CT-e and of service changed with layout 3.00.
Block ServiceCells(const TCTe& cte) {
  const TIde& ide = cte.ide;
  if (cte.infCTe.versao < kLayout300) {
    return Row({kForm.Cell("TOMADOR DO SERVIÇO", TakerRoleText(ide)),
                kForm.Cell("FORMA DE PAGAMENTO", tpforPagToStrText(ide.forPag))});
  }
  // The operation stands here because the band `DadosDACTe_OS` of this form has only the route and
  // the taker.
  if (IsOtherServices(cte)) {
    return kForm.Cell("CÓDIGO FISCAL DE OPERAÇÕES E PRESTAÇÕES - NATUREZA DA OPERAÇÃO", OperationText(ide));
  }
  const bool global = ide.indGlobalizado == tiSim;
  return Row({kForm.Cell("INDICADOR DO CT-E GLOBALIZADO", YesOrNo(global)),
              kForm.Cell("INFORMAÇÕES DO CT-E GLOBALIZADO", global ? cte.infCTeNorm.infGlobalizado.xObs : "")});
}

Block Title(const TCTe& cte) {
  if (!IsOtherServices(cte)) return TitleRow("DACTE", kSubtitle, cte.ide.modal);
  return TitleRow("DACTE OS", fmt::format("{} para Outros Serviços", kSubtitle), cte.ide.modal);
}

/// Where to verify the CT-e and its protocol; or, while it has none, the contingency key.
Block Authorization(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  // `teDPEC` is tested on its own, so such a CT-e shows the contingency key here whether or not it
  // has a protocol.
  if (cte.ide.tpEmis == teDPEC || AwaitsDecision(cte)) {
    const std::string key = TZUZeCTe::GerarChaveContingencia(cte);
    return Column({BarcodeCell(key).Growing(), kForm.Cell("DADOS DO CT-E", FormatarChaveAcesso(key), kCenter)});
  }
  const Block consultation = Label(kConsultation, Arial(9), kCenter).Middle().Padded(kForm.padding).Framed();
  return Column({consultation.Growing(), ProtocolCell(cte, "N. PROTOCOLO", printer.Protocolo)});
}

Block KeyAndCodes(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  // One measure for the code and for its column, so that the frame closes around the code.
  constexpr double kQrSide = 122;
  return Row({Column({BarcodeCell(KeyOf(cte)), KeyCell(cte), Authorization(cte, printer)}),
              QrCode(Trim(cte.infCTeSupl.qrCodCTe), kQrSide).Framed().Width(kQrSide)});
}

}  // namespace

Cabecalho::Cabecalho(const TCTe& cte, const TZUZeCTeDACTeRL& printer)
    : cte_(cte),
      issuer_(Column({Issuer(cte, printer).Growing(), KindCells(cte.ide), ServiceCells(cte)})),
      title_(Title(cte)),
      codes_(KeyAndCodes(cte, printer)) {}

Block Cabecalho::OnPage(int number, int count) const {
  const Block identification =
      IdentificationRow(cte_, std::to_string(cte_.ide.serie), fmt::format("{}/{}", number, count));
  // The shares are relative: the left half gets 313 of 751 parts, about 42 percent of the width.
  return Row({issuer_.Share(313), Column({title_, identification, codes_}).Share(438)});
}

}  // namespace zarvo::reports::dacte

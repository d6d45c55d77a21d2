// The report on the authority's answer to a request that voided a range of CT-e numbers.

#include <fmt/core.h>

#include "platform/clock.h"
#include "platform/locale.h"
#include "reports/dacte/forms.h"
#include "reports/forms/event_bands.h"

namespace zarvo::reports::dacte {
namespace {

// The environment comes from the request; the other values are those of the authority's answer, so
// the report shows the range that was answered and not the one asked for.
Block Inutilizacao(const cte::TinutCTe& request) {
  const TRetInutDFe& answer = request.RetInut;
  const RuledForm& form = kEventForm;
  // Narrow cells of one width, 70, for the codes; a value that was not filled in prints as "0".
  const auto number = [&](const char* caption, int value) {
    return form.Cell(caption, std::to_string(value)).Width(70);
  };
  // The range is written with both ends, so 10 to 20 reads "10 a 20" and a single number reads "10
  // a 10".
  return EventSection(
      "INUTILIZAÇÃO DE NUMERAÇÃO",
      {Row({number("ORGÃO", answer.cUF), form.Cell("AMBIENTE", EnvironmentText(request.tpAmb))}),
       Row({number("ANO", answer.ano), number("MODELO", answer.modelo), number("SÉRIE", answer.serie),
            form.Cell("NÚMERAÇÃO INUTILIZADA", fmt::format("{} a {}", answer.nIni, answer.nFin))}),
       Row({form.Cell("STATUS", StatusText(answer.cStat, answer.xMotivo)),
            form.Cell("Nº PROTOCOLO", answer.nProt + ' ' + platform::DateTimeToStr(answer.dhRecbto)).Width(240)}),
       form.Cell("JUSTIFICATIVA", Memo(answer.xJust, form.value)).LeastHeight(70)});
}

// Either a system or a user name is enough to replace the standing credit. The clock is read when
// the band is built.
Block Rodape(const TZUZeCTeDACTeRL& printer) {
  const bool credited = !printer.Sistema.empty() || !printer.Usuario.empty();
  return Column({Rule(), SystemLine(kPrintTimeCaption + platform::DateTimeToStr(platform::Now()),
                                    credited ? CreditsText(printer) : "Desenvolvido por Projeto ZUZe - Zarvo")});
}

}  // namespace

std::vector<Page> LayOutVoiding(const cte::TinutCTe& request, const TZUZeCTeDACTeRL& printer, const Sheet& sheet) {
  return LayOut(sheet, [&](Flow& flow) {
    // Holds `printer` by reference, which stays valid because the layout is finished before this
    // function returns.
    flow.footer = [&] { return Rodape(printer); };
    flow.Add(TitleBand("INUTILIZAÇÃO DE NUMERAÇÃO DO CT-E",
                       "Não possui valor fiscal, simples representação do fato indicado abaixo.",
                       "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA."));
    flow.Add(Inutilizacao(request));
  });
}

}  // namespace zarvo::reports::dacte

/*
 * Starts, empties and looks up the one CT-e component that the field exports write into. CTe_Init
 * must come first: it builds the component and its printer once, and on later calls swaps the
 * documents for one fresh document. CurrentCTe goes through CTeComponent, so a missing component
 * is reported before a missing document. After CTe_Limpar the field exports fail until CTe_NovoCTe
 * or CTe_Init adds a document.
 */
#include "dfe_api/cte/state.h"

#include "dfe_api/set_up.h"

namespace zarvo::dfe_api {

cte::TZUZeCTe& CTeComponent() {
  std::optional<cte::TZUZeCTe>& component = TheCTeState().component;
  if (!component) throw EZUZeException("Componente CT-e não inicializado. Chame CTe_Init.");
  return *component;
}

cte::Conhecimento& CurrentCTe() {
  cte::TConhecimentos& documents = CTeComponent().Conhecimentos;
  if (documents.Empty()) throw EZUZeException("Nenhum CT-e ativo. Chame CTe_NovoCTe.");
  return documents[0];
}

}  // namespace zarvo::dfe_api

using namespace zarvo;
using namespace zarvo::dfe_api;

ZarvoText ZARVO_CALL CTe_Init(const char* Certificado, const char* UF, const char* /*Biblioteca*/,
                              const char* /*xTVersaoCTe*/, int32_t TipoAmbiente) {
  return Perform([&] {
    CTeState& state = TheCTeState();
    std::optional<cte::TZUZeCTe>& component = state.component;
    if (component) {
      component->Conhecimentos.Clear();
      component->Conhecimentos.Add();
    } else {
      component.emplace();
      state.printer.emplace();
    }
    SetUp(component->Configuracoes, Certificado, UF, TipoAmbiente);
    component->Configuracoes.Geral.VersaoDF = cte::ve400;
    component->SetDACTE(&*state.printer);
  });
}

ZarvoText ZARVO_CALL CTe_NovoCTe() {
  return Perform([] {
    cte::TConhecimentos& documents = CTeComponent().Conhecimentos;
    // Adds only to an empty collection, so a second call keeps the current document and its data.
    if (documents.Empty()) documents.Add();
  });
}

ZarvoText ZARVO_CALL CTe_Limpar() {
  return Perform([] { CTeComponent().Conhecimentos.Clear(); });
}

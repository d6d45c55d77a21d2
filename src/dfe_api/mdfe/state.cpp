#include "dfe_api/mdfe/state.h"

#include "dfe_api/set_up.h"

namespace zarvo::dfe_api {

mdfe::TZUZeMDFe& MDFeComponent() {
  std::optional<mdfe::TZUZeMDFe>& component = TheMDFeState().component;
  if (!component) throw EZUZeException("Componente MDF-e não inicializado. Chame MDFe_Init.");
  return *component;
}

mdfe::TManifesto& CurrentMDFe() {
  mdfe::TManifestos& manifests = MDFeComponent().Manifestos;
  if (manifests.Empty()) throw EZUZeException("Nenhum MDF-e ativo. Chame MDFe_Init.");
  return manifests[0];
}

}  // namespace zarvo::dfe_api

using namespace zarvo;
using namespace zarvo::dfe_api;

ZarvoText ZARVO_CALL MDFe_Init(const char* Certificado, const char* UF, const char* /*Biblioteca*/,
                               int32_t TipoAmbiente) {
  return Perform([&] {
    std::optional<mdfe::TZUZeMDFe>& component = TheMDFeState().component;
    if (component) {
      component->Manifestos.Clear();
    } else {
      component.emplace();
    }
    // The reception answers at once: there is no batch result to wait for.
    dfe::TWebServicesConf& services = component->Configuracoes.WebServices;
    services.AguardarConsultaRet = 0;
    services.AjustaAguardaConsultaRet = false;
    services.SetIntervaloTentativas(0);
    services.SetTentativas(5);
    SetUp(component->Configuracoes, Certificado, UF, TipoAmbiente);
    component->Configuracoes.Geral.VersaoDF = mdfe::ve300;
    // Made after the settings, so that it takes their environment, emission type and layout.
    component->Manifestos.Add();
  });
}

ZarvoText ZARVO_CALL MDFe_LimparMDFe() {
  return Perform([] { MDFeComponent().Manifestos.Clear(); });
}

// The CT-e component before the stand-in authority.
#pragma once

#include <string>
#include <utility>

#include "cte/ZUZeCTe.h"
#include "cte/sample_documents.h"
#include "dfe/component_fixture.h"

namespace zarvo::test {

class CTeComponentTest : public ComponentTest<cte::TZUZeCTe> {
 protected:
  // Overwrites ide.nCT with the given number, so two documents added with the default would both
  // be number 1.
  cte::Conhecimento& AddCTe(cte::TCTe document = MinimalCTe(), int number = 1) {
    cte::Conhecimento& added = documents_.Add();
    added.CTe = std::move(document);
    added.CTe.ide.nCT = number;
    return added;
  }

  // The result of Enviar is not checked here; a test that needs an authorised document has to look
  // at the one returned.
  cte::Conhecimento& Authorise(cte::TCTe document = MinimalCTe(), int number = 1) {
    cte::Conhecimento& added = AddCTe(std::move(document), number);
    component_.Enviar(7, /*Imprimir=*/false);
    return added;
  }

  std::string FileOf(const cte::Conhecimento& document) const { return folder_.Read(document.NumID() + "-cte.xml"); }

  // Bound to component_, a member of the base class, which is constructed before these references
  // are.
  cte::TConhecimentos& documents_ = component_.Conhecimentos;
  cte::TWebServices& services_ = component_.WebServices;
  cte::TConfiguracoesCTe& settings_ = component_.Configuracoes;
};

}  // namespace zarvo::test

// The eleven web services of the NF-e. All but the voiding request and the CSC service are the engine's.
#pragma once

#include <string>
#include <string_view>

#include "dfe/services/register_query.h"
#include "dfe/services/service_set.h"
#include "dfe/services/voiding_service.h"
#include "nfe/services/csc_messages.h"

namespace zarvo::nfe {

class TNFeInutilizacao : public VoidingService {
 public:
  explicit TNFeInutilizacao(Component& owner);

 private:
  void Describe(Call& call) override;
  std::string WriteRequest(TinutDFe& request) override;
  std::string_view ModelFolder() const override;
};

/// Lists, obtains and revokes the security codes of the NFC-e. No saved copy of its messages holds a code.
class TAdministrarCSCNFCe : public Service {
 public:
  explicit TAdministrarCSCNFCe(Component& owner);
  void Clear() override;

  std::string RaizCNPJ;
  TdfeIndOperacao indOP = ioConsultaCSC;
  int idCsc = 0;
  std::string codigoCsc;

  TRetAdmCSCNFCe retAdmCSCNFCe;

 private:
  void DefinirDadosMsg() override;
  void SalvarEnvio() override;
  bool TratarResposta() override;
  void SalvarResposta() override;
  std::string GerarMsgLog() override;
};

struct TWebServices : ServiceSet {
  using ServiceSet::ServiceSet;

  void Inutiliza(std::string_view ACNPJ, std::string_view AJustificativa, int Ano, int Modelo, int Serie,
                 int NumeroInicial, int NumeroFinal) {
    Inutilizacao.Inutiliza(ACNPJ, AJustificativa, Ano, Modelo, Serie, NumeroInicial, NumeroFinal);
  }

  TNFeInutilizacao Inutilizacao{owner};
  RegisterQuery ConsultaCadastro{owner};
  TAdministrarCSCNFCe AdministrarCSCNFCe{owner};
};

}  // namespace zarvo::nfe

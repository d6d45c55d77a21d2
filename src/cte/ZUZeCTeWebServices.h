// The ten web services of the CT-e. All but the voiding request are the engine's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cte/model/layouts.h"
#include "dfe/services/register_query.h"
#include "dfe/services/service_set.h"
#include "dfe/services/voiding_service.h"

namespace zarvo::cte {

inline constexpr std::size_t kMostInBatch = 50;
/// The state whose services go their own way.
inline constexpr int kMatoGrosso = 51;

/// Ended with layout 4.00, at which it refuses.
class TCTeInutilizacao : public VoidingService {
 public:
  explicit TCTeInutilizacao(Component& owner);

 private:
  void Describe(Call& call) override;
  std::string WriteRequest(TinutDFe& request) override;
};

struct TWebServices : ServiceSet {
  using ServiceSet::ServiceSet;

  /// The reception knows a CT-e OS by itself, and never polls for one.
  bool EnviaOS(std::string_view ALote) { return Envia(ALote, /*ASincrono=*/true); }
  void Inutiliza(std::string_view CNPJ, std::string_view AJustificativa, int Ano, int Modelo, int Serie,
                 int NumeroInicial, int NumeroFinal) {
    Inutilizacao.Inutiliza(CNPJ, AJustificativa, Ano, Modelo, Serie, NumeroInicial, NumeroFinal);
  }

  TCTeInutilizacao Inutilizacao{owner};
  RegisterQuery ConsultaCadastro{owner};
};

}  // namespace zarvo::cte

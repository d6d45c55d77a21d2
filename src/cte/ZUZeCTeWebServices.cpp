#include "cte/ZUZeCTeWebServices.h"

#include <fmt/core.h>

#include "cte/exception.h"
#include "cte/services/voiding_request.h"

namespace zarvo::cte {
namespace {

// Older proofs were written as "ProcInutCTe"; the reader takes either.
constexpr VoidingRules kVoiding{
    .record = "procInutCTe",
    .no_justification = "Informar uma Justificativa para Inutilização de numeração do Conhecimento Eletronico",
    .short_justification =
        "A Justificativa para Inutilização de numeração do Conhecimento Eletronico deve ter no minimo 15 caracteres",
    .signing_failed = "Falha ao assinar Inutilização de numeração.",
    .repeated = 682};

}  // namespace

TCTeInutilizacao::TCTeInutilizacao(Component& owner) : VoidingService(owner, kVoiding) {}

void TCTeInutilizacao::Describe(Call& call) {
  if (!StrToModeloCTe.Find(std::to_string(Modelo))) throw EZUZeCTeException(fmt::format("Modelo Inválido: {}", Modelo));
  // Before the address is looked for, since the table has none for this layout.
  if (call.version >= kLayout400) {
    throw EZUZeCTeException("A partir da versão 4.00 o serviço de Inutilizadação foi descontinuado.");
  }
  VoidingService::Describe(call);
}

std::string TCTeInutilizacao::WriteRequest(TinutDFe& request) {
  TinutCTe own{request};
  AjustarOpcoes(own.Gerador.Opcoes);
  // Alerts do not stop the call: the authority's answer tells what is wrong.
  own.GerarXML();
  request.ID = own.ID;
  return std::move(own.Gerador.ArquivoFormatoXML);
}

}  // namespace zarvo::cte

#include "dfe/services/service_set.h"

#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/services/component.h"

namespace zarvo::dfe {

bool ServiceSet::Envia(std::string_view ALote, bool ASincrono, bool AZipado) {
  Enviar.Clear();
  Retorno.Clear();
  Enviar.Lote = ALote;
  Enviar.Sincrono = ASincrono;
  Enviar.Zipado = AZipado;

  bool succeeded = false;
  const Service* last = &Enviar;
  try {
    succeeded = Enviar.Executar();
    if (Enviar.Pending()) {
      Retorno.Recibo = Enviar.Recibo;
      last = &Retorno;
      succeeded = Retorno.Executar();
    } else if (owner.Traits().mirrors_reception) {
      Retorno.AlimentaRetorno(Enviar);
    }
  } catch (const std::exception& failure) {
    // The documents went out, and no answer came back to say what became of them: the authority may have authorised
    // them all the same, and only their situation tells.
    if (!Enviar.Transmitted() || last->cStat != 0) throw;
    std::vector<std::string> keys;
    for (const Document& document : owner.AllDocuments()) keys.push_back(document.NumID());
    owner.Traits().Raise(fmt::format("{}\r\n{}", failure.what(),
                                     fmt::format(fmt::runtime(owner.Traits().texts.unanswered), Join(keys, ", "))));
  }
  if (!succeeded) owner.GerarException(last->Msg);
  return succeeded;
}

}  // namespace zarvo::dfe

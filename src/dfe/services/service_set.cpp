#include "dfe/services/service_set.h"

#include "dfe/services/component.h"

namespace zarvo::dfe {

bool ServiceSet::Envia(std::string_view ALote, bool ASincrono, bool AZipado) {
  Enviar.Clear();
  Retorno.Clear();
  Enviar.Lote = ALote;
  Enviar.Sincrono = ASincrono;
  Enviar.Zipado = AZipado;

  bool succeeded = Enviar.Executar();
  const Service* last = &Enviar;
  if (Enviar.Pending()) {
    Retorno.Recibo = Enviar.Recibo;
    succeeded = Retorno.Executar();
    last = &Retorno;
  } else if (owner.Traits().mirrors_reception) {
    Retorno.AlimentaRetorno(Enviar);
  }
  if (!succeeded) owner.GerarException(last->Msg);
  return succeeded;
}

}  // namespace zarvo::dfe

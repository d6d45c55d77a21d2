#include "dfe/services/service_set.h"

#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/services/component.h"

namespace zarvo::dfe {
namespace {

/// The authority has the key already.
constexpr int kDuplicate = 204;

/// What the host is told of documents of `keys` that the authority may have authorised, and which call tells.
std::string Unanswered(const Component& owner, const std::vector<std::string>& keys) {
  return fmt::format(fmt::runtime(owner.Traits().texts.unanswered), Join(keys, ", "));
}

}  // namespace

void ServiceSet::RaiseUnanswered(std::string_view failure) const {
  // The documents went out, and no answer came back to say what became of them: the authority may have authorised
  // them all the same, and only their situation tells.
  std::vector<std::string> keys;
  for (const Document& document : owner.AllDocuments()) keys.push_back(document.NumID());
  owner.Traits().Raise(fmt::format("{}\r\n{}", failure, Unanswered(owner, keys)));
}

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
  } catch (const EZUZeDFeExceptionNothingSent& failure) {
    // A query that could not leave says nothing of the documents, which did: they are not to be sent again.
    if (last == &Enviar) throw;
    RaiseUnanswered(failure.Failure());
  } catch (const std::exception& failure) {
    if (Enviar.Sent() == Delivery::kNothingLeft || last->cStat != 0) throw;
    RaiseUnanswered(failure.what());
  }
  if (!succeeded) {
    // The authority has the key already, and the text of it that went out before this one may be what it authorised:
    // the host learns how to get that on the disk. A synchronous send carries one document, which a status without a
    // protocol is about.
    std::vector<std::string> keys;
    const Documents& documents = owner.AllDocuments();
    for (const Document& document : documents) {
      const bool duplicate = document.cStat() == kDuplicate || (documents.Count() == 1 && last->cStat == kDuplicate);
      if (duplicate && document.WentOutBefore()) keys.push_back(document.NumID());
    }
    owner.GerarException(keys.empty() ? last->Msg : fmt::format("{}\r\n{}", last->Msg, Unanswered(owner, keys)));
  }
  return succeeded;
}

}  // namespace zarvo::dfe

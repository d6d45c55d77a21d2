// Asks for the situation of one document, and brings the collection's document of that key up to date.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dfe/events/event_answer.h"
#include "dfe/services/messages/situation.h"
#include "dfe/services/service.h"

namespace zarvo::dfe {

class Document;

/// True when the document is authorised, cancelled or closed.
class SituationQuery : public Service {
 public:
  explicit SituationQuery(Component& owner);
  void Clear() override;

  const std::string& Chave() const { return key_; }
  /// Keeps the digits; raises the family's exception when they are no access key.
  void SetChave(std::string_view key);
  /// Sets the key and runs.
  bool Ask(std::string_view key);
  /// Saves each event of the answer as a file of its own.
  bool ExtrairEventos = false;

  // Of the cancellation or closing, where there is one; else of the authorisation.
  std::string Protocolo;
  DateTime DhRecbto;

  TProcDFe protDFe;
  TRetCancDFe retCancDFe;
  TProcInfraSA procInfraSA;
  /// The results of each event; the family's own answer reads the detail from its `XML`.
  std::vector<EventAnswer> procEventoDFe;
  /// The authorised document, where it is at hand, and all the events filed with it, in one text; empty without events.
  std::string RetDFe;

 protected:
  void Describe(Call& call) override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarPrefixoArquivo() override { return key_; }
  std::string GerarMsgLog() override;

 private:
  void TakeOutcome(const TRetConsSitDFe& answer);
  /// Gives whether the document's XML was updated.
  bool Update(Document& document, const TRetConsSitDFe& answer);
  /// For a key whose document is not at hand: takes the marks of the key away where its record lies already.
  void TidySent();
  /// Files the events of the answer with their document, and keeps the file's text in `RetDFe`.
  void FileEvents(Document* document);
  void SalvarEventos() const;

  std::string key_;
};

}  // namespace zarvo::dfe

#include "nfe_api/library.h"

#include "base/text.h"
#include "dfe/profile.h"
#include "nfe/model/event_codes.h"

namespace zarvo::nfe_api {

Library::Library() {
  LibraryProfile() = {};
  RegisterNFeEventTypes();
}

TZUZeNFe& Library::Start() {
  if (!component_) {
    component_ = std::make_unique<TZUZeNFe>();
    // The line is not marked as treated, so a failure is still raised after it has been logged.
    component_->OnGerarLog = [this](std::string_view text) {
      // A text of several lines is logged line by line, as it were: its last line is the last one logged.
      for (const std::string& line : Split(text, '\n')) {
        if (!IsBlank(line)) last_log_line = Trim(line);
      }
      return false;
    };
  }
  return *component_;
}

TZUZeNFe& Library::Component() const {
  if (!component_) throw EZUZeException("Biblioteca não inicializada: chame Inicializar.");
  return *component_;
}

TZUZeNFe& Library::WithoutNotes() {
  note_ = nullptr;
  given_codes.clear();
  Component().NotasFiscais.Clear();
  return Component();
}

void Library::BeginNote() { note_ = &WithoutNotes().NotasFiscais.Add(); }

NotaFiscal& Library::Note() const {
  if (!note_) throw EZUZeException("Nenhuma NF ativa.");
  return *note_;
}

}  // namespace zarvo::nfe_api

// The NF-e component before the stand-in authority.
#pragma once

#include <string>

#include "dfe/component_fixture.h"
#include "nfe/ZUZeNFe.h"
#include "nfe/sample_notes.h"

namespace zarvo::test {

// Gives a test one component with its notes and settings at hand: notes go into the component's
// own list, Send submits from there, and the stored XML is read back under the note's NumID.
class NFeComponentTest : public ComponentTest<nfe::TZUZeNFe> {
 protected:
  nfe::NotaFiscal& AddNote(int number = 1, nfe::TNFe note = MinimalNFe()) {
    nfe::NotaFiscal& added = notes_.Add();
    added.NFe = std::move(note);
    added.NFe.Ide.nNF = number;
    return added;
  }

  // The result of Send is dropped, so a test has to look at the returned note to learn how it
  // went.
  nfe::NotaFiscal& Authorise(int number = 1) {
    nfe::NotaFiscal& note = AddNote(number);
    Send();
    return note;
  }

  bool Send(bool synchronous = true, bool zipped = false) { return component_.Enviar(7, false, synchronous, zipped); }
  std::string FileOf(const nfe::NotaFiscal& note) const { return folder_.Read(note.NumID() + "-nfe.xml"); }

  nfe::TNotasFiscais& notes_ = component_.NotasFiscais;
  nfe::TWebServices& services_ = component_.WebServices;
  nfe::TConfiguracoesNFe& settings_ = component_.Configuracoes;
};

}  // namespace zarvo::test

// Notes to INI text and back, for the tests of this folder.
#pragma once

#include <string>
#include <string_view>

#include "nfe/ini/ZUZeNFe.IniReader.h"
#include "nfe/ini/ZUZeNFe.IniWriter.h"
#include "nfe/sample_notes.h"

namespace zarvo::nfe {

/// Gives the note a valid key, if it has none yet.
inline std::string IniOf(TNFe note) {
  if (note.infNFe.ID.empty()) note.infNFe.ID = "NFe" + std::string(test::kSampleReferencedKey);
  return TNFeIniWriter(note).GravarIni();
}

/// As a component set to layout 4.00, homologation and normal emission reads it.
inline TNFe NoteOfIni(std::string_view text, TNFe note = {}) {
  TNFeIniReader reader(note);
  reader.VersaoDF = ve400;
  reader.Ambiente = 2;
  reader.tpEmis = 1;
  reader.LerIni(text);
  return note;
}

inline TNFe ThroughIni(const TNFe& note) { return NoteOfIni(IniOf(note)); }

}  // namespace zarvo::nfe

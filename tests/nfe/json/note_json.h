// Notes to JSON text and back, for the tests of this folder.
#pragma once

#include <string>
#include <string_view>

#include "nfe/json/ZUZeNFe.JSONReader.h"
#include "nfe/json/ZUZeNFe.JSONWriter.h"

namespace zarvo::nfe {

inline std::string JsonOf(TNFe note) { return TNFeJSONWriter(note).GerarJSON(); }

inline TNFe NoteOfJson(std::string_view text, TNFe note = {}) {
  TNFeJSONReader(note).LerJSON(text);
  return note;
}

inline TNFe ThroughJson(const TNFe& note) { return NoteOfJson(JsonOf(note)); }

/// Clears the few fields that the JSON does not carry.
inline TNFe WithoutUnexchangedFields(TNFe note) {
  note.Ide.hSaiEnt = {};
  note.Ide.dPrevEntrega = {};
  for (TDetCollectionItem& item : note.Det) item.Imposto.IPI.clEnq.clear();
  return note;
}

/// A whole document around the content of "infNFe".
inline std::string Document(std::string_view info) { return R"({"NFe":{"infNFe":{)" + std::string(info) + "}}}"; }

}  // namespace zarvo::nfe

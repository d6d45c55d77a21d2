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

/// Clears what the JSON does not carry: besides a few fields, the reform groups that other situations than the
/// exchange's own call for.
inline TNFe WithoutUnexchangedFields(TNFe note) {
  note.Ide.hSaiEnt = {};
  note.Ide.dPrevEntrega = {};
  for (TDetCollectionItem& item : note.Det) {
    item.Prod.tpCredPresIBSZFM = tcpNenhum;
    item.Imposto.IPI.clEnq.clear();
    TIBSCBS& reform = item.Imposto.IBSCBS;
    if (reform.CST == cst515 || reform.CST == cst830) reform.gIBSCBS = {};
    if (reform.CST != cst810) reform.gCredPresIBSZFM = {};
  }
  return note;
}

/// A whole document around the content of "infNFe".
inline std::string Document(std::string_view info) { return R"({"NFe":{"infNFe":{)" + std::string(info) + "}}}"; }

}  // namespace zarvo::nfe

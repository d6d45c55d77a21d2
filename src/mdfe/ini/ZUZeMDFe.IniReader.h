// Fills a manifest from INI text: a section for each group, numbered sections for lists.
#pragma once

#include <string_view>

#include "mdfe/ZUZeMDFe.Classes.h"

namespace zarvo::mdfe {

class TMDFeIniReader {
 public:
  /// `mdfe` must outlive the reader.
  explicit TMDFeIniReader(TMDFe& mdfe) : mdfe_(mdfe) {}

  /// Takes the text or the name of its file. The document is not cleared first, so its lists grow; after an exception
  /// it keeps what had been read. The result is always true.
  bool LerIni(std::string_view text_or_path);

  /// What a text means that lacks "versao" or "tpEmis"; the latter as the layout's code. The text has no environment,
  /// so `Ambiente` is not looked at and the document keeps its own.
  TVersaoMDFe VersaoDF = ve100;
  int Ambiente = 0;
  int tpEmis = 0;

 private:
  TMDFe& mdfe_;
};

}  // namespace zarvo::mdfe

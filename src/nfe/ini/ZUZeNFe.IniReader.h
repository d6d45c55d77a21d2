// Fills a note from INI text: a section for each group, numbered sections for lists.
#pragma once

#include <string_view>

#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe {

class TNFeIniReader {
 public:
  /// `note` must outlive the reader.
  explicit TNFeIniReader(TNFe& note) : note_(note) {}

  /// Takes the text or the name of its file. The note is not cleared first, so its lists grow; after an exception it
  /// keeps what had been read. The result is always true.
  bool LerIni(std::string_view text_or_path);

  // What a text means that lacks "versao", "tpAmb" or "tpEmis"; the last two as the layout's codes.

  TdfeVersaoDF VersaoDF = ve200;
  int Ambiente = 0;
  int tpEmis = 0;

 private:
  TNFe& note_;
};

}  // namespace zarvo::nfe

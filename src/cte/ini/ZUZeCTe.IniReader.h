// Fills a CT-e of any form from INI text: a section for each group, numbered sections for lists.
#pragma once

#include <string_view>

#include "cte/ZUZeCTe.Classes.h"

namespace zarvo::cte {

class TCTeIniReader {
 public:
  /// `cte` must outlive the reader.
  explicit TCTeIniReader(TCTe& cte) : cte_(cte) {}

  /// Takes the text or the name of its file. The document is not cleared first, so its lists grow; after an exception
  /// it keeps what had been read. The result is always true.
  bool LerIni(std::string_view text_or_path);

  // What a text means that lacks "versao", "tpAmb" or "tpEmis"; the last two as the layout's codes.

  TVersaoCTe VersaoDF = ve200;
  int Ambiente = 0;
  int tpEmis = 0;

 private:
  TCTe& cte_;
};

}  // namespace zarvo::cte

// The order of a note's sections, and the two ways through them.
#include "dfe/ini/loader.h"
#include "dfe/validation/access_key.h"
#include "nfe/exception.h"
#include "nfe/ini/ZUZeNFe.IniReader.h"
#include "nfe/ini/ZUZeNFe.IniWriter.h"
#include "nfe/ini/sections.h"

namespace zarvo::nfe {
namespace {

void BindNote(ini::Binder& x, TNFe& note, const IniDefaults& defaults = {}) {
  if (const auto section = x.Section("infNFe")) {
    x.Write("ID", note.infNFe.ID);
    x.Key("Versao", note.infNFe.Versao, defaults.versao);
  }
  BindIdentification(x, note.Ide, defaults);
  BindParties(x, note);
  BindItems(x, note);
  BindTotals(x, note.Total);
  BindDownloaders(x, note.autXML);
  BindTransport(x, note.Transp);
  BindBilling(x, note.Cobr);
  BindPayments(x, note.pag);
  BindClosingGroups(x, note);
}

}  // namespace

bool TNFeIniReader::LerIni(std::string_view text_or_path) {
  const TMemIniFile text = LerIniArquivoOuString(text_or_path);
  ini::Binder x(text);
  BindNote(x, note_, {VersaoDFToStr(VersaoDF), std::to_string(Ambiente), std::to_string(tpEmis)});
  return true;
}

std::string TNFeIniWriter::GravarIni() const {
  if (!ValidarChave(note_.infNFe.ID)) throw EZUZeNFeException("NFe Inconsistente para gerar INI. Chave Inválida.");
  TMemIniFile text;
  ini::Binder x(text, QuebradeLinha);
  BindNote(x, note_);
  return text.Text();
}

}  // namespace zarvo::nfe

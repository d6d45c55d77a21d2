/*
 * Keeps the NFC-e security code and its number in one normal form, and binds the component's own
 * settings to their INI keys after those of the base class.
 */
#include "nfe/services/configuration.h"

#include "base/text.h"

namespace zarvo::nfe {

int TGeralConfNFe::ModeloDFCodigo() const { return StrToInt(ModeloDFToStr(ModeloDF)); }

void TGeralConfNFe::SetIdCSC(std::string_view id) {
  // "1" is stored as "000001", and a text that is no number as "000000". The comparison lets an id
  // that was never set stay empty when it is given an empty text.
  if (id != csc_id_) csc_id_ = Poem_Zeros(StrToIntDef(id, 0), 6);
}

void TGeralConfNFe::SetCSC(std::string_view code) { csc_ = Trim(code); }

void TGeralConfNFe::Bind(const SettingsIni& ini) {
  TGeralConf::Bind(ini);
  // Both values pass through the setters, so those from the INI are padded and trimmed like those
  // set in code.
  SetIdCSC(ini.Value("IdCSC", csc_id_));
  SetCSC(ini.Secret("CSC", csc_));
  ini.Key("ModeloDF", ModeloDF, /*last=*/moNFCe);
  ini.Key("VersaoDF", VersaoDF, /*last=*/ve400);
  ini.Key("AtualizarXMLCancelado", AtualizarXMLCancelado);
  ini.Key("VersaoQRCode", VersaoQRCode, /*last=*/veqr300);
  ini.Key("CamposFatObrigatorios", CamposFatObrigatorios);
  ini.Key("TagNT2018005", ForcarGerarTagRejeicao938, /*last=*/fgtSempre);
  ini.Key("ForcarGerarTagRejeicao906", ForcarGerarTagRejeicao906, /*last=*/fgtSempre);
}

}  // namespace zarvo::nfe

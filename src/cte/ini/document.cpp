// The order of a CT-e's sections for each of its forms, and the two ways through them.
#include "base/text.h"
#include "cte/ini/ZUZeCTe.IniReader.h"
#include "cte/ini/ZUZeCTe.IniWriter.h"
#include "cte/ini/sections.h"
#include "dfe/codes/states.h"
#include "dfe/exception.h"
#include "dfe/ini/common_groups.h"
#include "dfe/ini/loader.h"
#include "dfe/validation/access_key.h"
#include "platform/locale.h"

namespace zarvo::cte {
namespace {

// The form settles which groups are bound. With kNone BindGroups returns at once, so even the
// downloaders and the supplement are left out.
enum class IniForm { kNone, kCTe, kSimplified, kValuables, kServiceOrder };

/// By the model number alone; another model has only the sections that every form shares.
IniForm FormInText(const TIde& ide) {
  constexpr int kCTeModel = 57;
  constexpr int kGTVeModel = 64;
  constexpr int kCTeOSModel = 67;
  switch (ide.modelo) {
    // Model 57 covers two forms, and the type tells them apart: 57 with tcSubstCTeSimpl is
    // simplified, 57 with tcNormal is an ordinary CT-e.
    case kCTeModel: return OneOf(ide.tpCTe, tcCTeSimp, tcSubstCTeSimpl) ? IniForm::kSimplified : IniForm::kCTe;
    case kGTVeModel: return IniForm::kValuables;
    case kCTeOSModel: return IniForm::kServiceOrder;
    default: return IniForm::kNone;
  }
}

// Complements and annulments have no normal part. The simplified types need no mention, as
// FormInText has sent them elsewhere before this is asked.
bool HasNormalPart(const TIde& ide) { return OneOf(ide.tpCTe, tcNormal, tcSubstituto); }

// The order of the calls is the order of the sections in the written text.
void BindCTe(ini::Binder& x, TCTe& cte) {
  BindTaker4(x, cte.ide.toma4);
  BindComplement(x, cte.Compl);
  BindIssuer(x, cte.emit);
  BindSender(x, cte.rem, /*with_pickup=*/true);
  BindDispatcher(x, cte.exped);
  BindReceiver(x, cte.receb);
  BindRecipient(x, cte.dest);
  BindServiceValue(x, cte.vPrest);
  BindTaxes(x, cte.imp, cte.ide.modelo);
  // Every type of this form may list the components of the value, a complement and an annulment too.
  BindComponents(x, cte.vPrest.Comp);
  if (HasNormalPart(cte.ide)) BindNormalContent(x, cte.infCTeNorm, cte);
  if (cte.ide.tpCTe == tcComplemento) BindComplemented(x, cte);
}

void BindDownloadersAndSupplement(ini::Binder& x, TCTe& cte) {
  ini::BindDownloaders(x, cte.autXML);
  // The second argument is the condition for writing, the third the one for reading: the section
  // is always offered for writing but read only if the text has it.
  if (const auto section = x.Section("infRespTec", true, ini::SectionExists)) ini::Bind(x, cte.infRespTec);
  ini::Bind(x, cte.infSolicNFF);
  ini::Bind(x, cte.infPAA);
  if (const auto section = x.Section("infCTeSupl", true, ini::SectionExists)) {
    x.Key("qrCodCTe", cte.infCTeSupl.qrCodCTe);
  }
}

void BindGroups(ini::Binder& x, TCTe& cte) {
  switch (FormInText(cte.ide)) {
    case IniForm::kCTe: BindCTe(x, cte); break;
    case IniForm::kSimplified: BindSimplified(x, cte); break;
    case IniForm::kValuables: BindValuables(x, cte); break;
    case IniForm::kServiceOrder: BindServiceOrder(x, cte); break;
    case IniForm::kNone: return;
  }
  // The four known forms all end here; kNone has already returned.
  BindDownloadersAndSupplement(x, cte);
}

void BindAnnulled(ini::Binder& x, TInfCteAnu& annulled) {
  // Written only when a key is held, and read only when chCte has a value, so an empty section
  // leaves the annulled document as it was.
  const auto section = x.Section("infCteAnu", !annulled.chCTe.empty(), ini::NotEmpty("chCte"));
  if (!section) return;
  x.Key("chCte", annulled.chCTe);
  x.Date("dEmi", annulled.dEmi);
}

void BindProtocol(ini::Binder& x, TProcCTe& protocol) {
  // A status of 0 means that no answer is held, and then no section is written. On reading, the
  // presence of the section is enough.
  const auto section = x.Section("procCTe", protocol.cStat != 0, ini::SectionExists);
  if (!section) return;
  x.Key("tpAmb", protocol.tpAmb, StrToTpAmb);
  x.Key("verAplic", protocol.verAplic);
  x.Key("chCTe", protocol.chDFe);
  // An unreadable moment of receipt is no reason to lose the rest of the document.
  x.Write("dhRecbto", platform::DateTimeToStr(protocol.dhRecbto));
  // Unlike StrToDateTime, the Try form does not raise; a text it cannot read gives an empty
  // DateTime.
  if (x.Reading()) protocol.dhRecbto = platform::TryStrToDateTime(x.Text("dhRecbto")).value_or(DateTime());
  x.Key("nProt", protocol.nProt);
  x.Key("digVal", protocol.digVal);
  x.Key("cStat", protocol.cStat);
  x.Key("xMotivo", protocol.xMotivo);
}

void BindDocument(ini::Binder& x, TCTe& cte, const IniDefaults& defaults = {}) {
  if (const auto section = x.Section("infCTe")) {
    // The version is held as a number and goes out through the enumeration, which gives it the
    // layout's own spelling. Reading goes straight to the number, with the reader's VersaoDF as
    // fallback.
    x.Write("versao", VersaoCTeToStr(DblToVersaoCTe(cte.infCTe.versao)));
    if (x.Reading()) x.Key("versao", cte.infCTe.versao, defaults.versao);
  }
  // Must precede the groups: the model and the type read here decide which of them follow.
  BindIdentification(x, cte, defaults);
  BindGroups(x, cte);
  if (x.Reading()) {
    // The issuer's state, read with the groups, stands in for the code.
    const auto section = x.Section("ide");
    // A second visit to the section, possible only now that the issuer's address is known. If cUF
    // is missing and the issuer is in SP, the code becomes 35; a cUF in the text still counts.
    x.Key("cUF", cte.ide.cUF, UFparaCodigoUF(cte.emit.enderEmit.UF));
  }
  BindAnnulled(x, cte.infCteAnu);
  BindProtocol(x, cte.procCTe);
}

}  // namespace

// The member is a double, but it is written through Currency to get the text form of an amount.
// Reading fills the double directly.
void BindAsCurrency(ini::Binder& x, const ini::Names& key, double& member) {
  x.Write(key.Written(), platform::CurrToStr(Currency::FromDouble(member)));
  if (x.Reading()) x.Key(key, member);
}

bool TCTeIniReader::LerIni(std::string_view text_or_path) {
  // Must outlive the binder, which works on it.
  const TMemIniFile text = LerIniArquivoOuString(text_or_path);
  ini::Binder x(text);
  // The defaults go by position: version, tpAmb, tpEmis. They are passed as text because they
  // stand in for missing values, so an Ambiente of 1 acts like "1" in the file.
  BindDocument(x, cte_, {VersaoCTeToStr(VersaoDF), std::to_string(Ambiente), std::to_string(tpEmis)});
  return true;
}

std::string TCTeIniWriter::GravarIni() const {
  // Checked before anything is built, so a document without a valid key yields no partial text.
  if (!ValidarChave(cte_.infCTe.Id)) throw EZUZeDFeException("CTe Inconsistente para gerar INI. Chave Inválida.");
  TMemIniFile text;
  ini::Binder x(text, QuebradeLinha);
  // Takes a non-const reference because reading uses the same function. No defaults are passed,
  // since they serve only reading.
  BindDocument(x, cte_);
  return text.Text();
}

}  // namespace zarvo::cte

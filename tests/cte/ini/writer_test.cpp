#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/ini_file.h"
#include "base/text.h"
#include "cte/ini/cte_text.h"
#include "dfe/exception.h"

namespace zarvo::cte {
namespace {

using testing::HasSubstr;

/// A tag a line, so that a failure shows the difference.
std::string XmlLines(const TCTe& document) { return ReplaceAll(test::WriteCTe(document), "><", ">\n<"); }

/// The document as its XML gives it, without what the INI text has no key for.
TCTe AsCarried(const TCTe& sample) {
  TCTe cte = test::ReadCTe(test::WriteCTe(sample));
  cte.emit.IEST.clear();
  TInfCTeNorm& norm = cte.infCTeNorm;
  norm.peri.clear();
  norm.aquav.detCont.clear();
  cte.infModal.aquav.detCont.clear();
  norm.ferrov.trafMut.vFrete = 0;
  for (TFerroEnvCollectionItem& railway : norm.ferrov.ferroEnv) railway.cInt.clear();
  norm.multimodal = {};
  for (TValePedCollectionItem& voucher : norm.rodo.valePed) voucher.vValePed = 0;
  if (cte.ide.modelo == 57) norm.seg.clear();
  if (cte.ide.modelo == 64) cte.ide.toma4 = {};
  if (cte.ide.modelo == 67) {
    cte.vPrest.Comp.clear();
    norm.infCteSub = {.chCte = norm.infCteSub.chCte};
  }
  for (TEmiDocAntCollectionItem& issuer : norm.docAnt.emiDocAnt) {
    std::erase_if(issuer.idDocAnt, [](TIdDocAntCollectionItem& group) {
      std::erase_if(group.idDocAntEle, [](const TIdDocAntEleCollectionItem& key) { return key.chCTe.empty(); });
      return group.idDocAntPap.empty() && group.idDocAntEle.empty();
    });
  }
  return cte;
}

TEST(CTeIniWriter, KeepsTheXmlOfEveryFormAndModalInEveryLayout) {
  for (const TVersaoCTe versao : {ve200, ve300, ve400}) {
    for (const test::SampleCTe& sample : test::EverySampleCTe(versao)) {
      SCOPED_TRACE(sample.name + " " + VersaoCTeToStr(versao));
      const TCTe cte = AsCarried(sample.document);
      EXPECT_EQ(XmlLines(CTeOfIni(IniOf(cte))), XmlLines(cte));
    }
  }
}

}  // namespace
}  // namespace zarvo::cte

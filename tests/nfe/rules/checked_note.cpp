/*
 * Builds the sound notes, runs the rules on a note and returns the findings as lines. ExpectLines
 * joins these steps: it makes a fresh note for each change, applies the change and compares the
 * whole list, so a missing, extra or misplaced line fails.
 */
#include "nfe/rules/checked_note.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "nfe/sample_notes.h"

namespace zarvo::test {

using namespace nfe;

namespace {

TNFe Sound(TNFe note) {
  const TIde& ide = note.Ide;
  // The key is computed from the note's own fields, so it matches them only until a test changes
  // one.
  note.infNFe.ID =
      "NFe" + GerarChaveAcesso(ide.cUF, ide.dEmi, note.Emit.CNPJCPF, ide.serie, ide.nNF, 1, ide.cNF, ide.modelo);
  for (TDetCollectionItem& item : note.Det) item.Prod.cEAN = item.Prod.cEANTrib = "SEM GTIN";
  return note;
}

}  // namespace

TNFe SoundNFe() { return Sound(MinimalNFe()); }
TNFe SoundNFCe() { return Sound(MinimalNFCe()); }

DateTime Agora() { return MinimalNFe().Ide.dEmi.PlusSeconds(60 * 60); }

TNFeValidarRegras ValidatorFor(const TNFe& note) {
  TNFeValidarRegras validator(note);
  validator.Ambiente = taHomologacao;
  validator.tpEmis = 1;
  validator.CodigoUF = 35;
  validator.UF = "SP";
  return validator;
}

std::vector<std::string> Findings(TNFeValidarRegras& validator, DateTime agora) {
  const bool valid = validator.Validar(agora);
  // Validar's answer and its text must agree on every call, so each test that looks for lines
  // checks this too.
  EXPECT_EQ(valid, validator.Erros.empty());
  if (valid) return {};
  EXPECT_TRUE(validator.Erros.ends_with("\r\n"));
  std::vector<std::string> lines = SplitLines(validator.Erros);
  // Checked here and then dropped, so that callers list only the rules' own lines.
  EXPECT_EQ(lines.front(), fmt::format("Erro(s) nas Regras de negócios da NF-e: {}", validator.NFe->Ide.nNF));
  lines.erase(lines.begin());
  return lines;
}

std::vector<std::string> Findings(const TNFe& note, DateTime agora) {
  TNFeValidarRegras validator = ValidatorFor(note);
  return Findings(validator, agora);
}

void ExpectLines(const std::vector<Change>& changes) {
  for (std::size_t at = 0; at < changes.size(); ++at) {
    TNFe note = changes[at].base();
    changes[at].change(note);
    EXPECT_EQ(Findings(note), changes[at].lines) << "change " << at;
  }
}

}  // namespace zarvo::test

/*
 * Turns a schema's name into its `TSchemaDFe` by bringing the text into the form that the table
 * uses, searching it there and throwing when nothing matches.
 */
#include "dfe/codes/general_codes.h"

#include <string>

#include "base/exception.h"

namespace zarvo::dfe {
namespace {

// Each text begins with "sch", because `StrToSchemaDFe` puts that prefix before any name that
// lacks it; an entry without it would not match.
constexpr auto kSchemaNames = Codes<TSchemaDFe>("TSchemaDFe", {{schresNFe, "schresNFe"},
                                                               {schresEvento, "schresEvento"},
                                                               {schprocNFe, "schprocNFe"},
                                                               {schprocEventoNFe, "schprocEventoNFe"},
                                                               {schresCTe, "schresCTe"},
                                                               {schprocCTe, "schprocCTe"},
                                                               {schprocCTeOS, "schprocCTeOS"},
                                                               {schprocEventoCTe, "schprocEventoCTe"},
                                                               {schresMDFe, "schresMDFe"},
                                                               {schprocMDFe, "schprocMDFe"},
                                                               {schprocEventoMDFe, "schprocEventoMDFe"},
                                                               {schresBPe, "schresBPe"},
                                                               {schprocBPe, "schprocBPe"},
                                                               {schprocEventoBPe, "schprocEventoBPe"},
                                                               {schprocGTVe, "schprocGTVe"},
                                                               {schprocCTeSimp, "schprocCTeSimp"}});

}  // namespace

TSchemaDFe StrToSchemaDFe(std::string_view schema) {
  // "resNFe_1" is cut to "resNFe" and then becomes "schresNFe". Without a '_', `find` gives `npos`
  // and `substr` keeps the whole text.
  std::string name(schema.substr(0, schema.find('_')));
  if (!name.starts_with("sch")) name.insert(0, "sch");
  if (const auto found = Lenient(kSchemaNames).Find(name)) return *found;
  // The message quotes the name as it was searched, not as it was passed: "abc_1" is reported as
  // "schabc".
  throw EZUZeException('"' + name + "\" não é um valor TSchemaDFe válido.");
}

}  // namespace zarvo::dfe

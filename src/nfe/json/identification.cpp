// "ide", with the documents that the note refers to.
#include <vector>

#include "base/text.h"
#include "nfe/json/groups.h"

namespace zarvo::nfe {
namespace {

using References = std::vector<TNFrefCollectionItem>;

/// What an element of "NFref" holds: exactly one document.
enum class Reference { kNone, kNFe, kNFeSig, kCTe, kNF, kNFP, kECF };

/// The kinds that an entry names, in the order in which they are read.
std::vector<Reference> KindsOf(const TNFrefCollectionItem& ref) {
  using enum Reference;
  // The order of the tests matters, because Bind takes the first kind. An entry with both refNFe
  // and an ECF number gives kNFe, then kECF.
  std::vector<Reference> kinds;
  if (!IsBlank(ref.refNFe)) kinds.push_back(kNFe);
  if (!IsBlank(ref.refNFeSig)) kinds.push_back(kNFeSig);
  if (!IsBlank(ref.refCTe)) kinds.push_back(kCTe);
  // Number and state code are both required: nNF 120 with cUF 0 names no document.
  if (ref.RefNF.nNF > 0 && ref.RefNF.cUF > 0) kinds.push_back(kNF);
  if (ref.RefNFP.nNF > 0 && ref.RefNFP.cUF > 0) kinds.push_back(kNFP);
  if (!IsBlank(ref.RefECF.nECF)) kinds.push_back(kECF);
  return kinds;
}

/// An entry that names several documents is written as several elements, and one that names none as none.
References OneKindEach(const References& entries) {
  using enum Reference;
  References single;
  for (const TNFrefCollectionItem& entry : entries) {
    for (const Reference kind : KindsOf(entry)) {
      // A fresh item for each kind, with only that kind's member copied, so that KindsOf finds
      // exactly one when Bind writes it. An entry with refNFe and refCTe becomes two items, next
      // to each other and in the order of KindsOf.
      TNFrefCollectionItem& ref = single.emplace_back();
      if (kind == kNFe) ref.refNFe = entry.refNFe;
      if (kind == kNFeSig) ref.refNFeSig = entry.refNFeSig;
      if (kind == kCTe) ref.refCTe = entry.refCTe;
      if (kind == kNF) ref.RefNF = entry.RefNF;
      if (kind == kNFP) ref.RefNFP = entry.RefNFP;
      if (kind == kECF) ref.RefECF = entry.RefECF;
    }
  }
  return single;
}

void Bind(json::Binder& x, TRefNF& ref) {
  x.Key("AAMM", ref.AAMM);
  x.Key("CNPJ", ref.CNPJ);
  x.Key("cUF", ref.cUF);
  x.Key("modelo", ref.modelo);
  x.Key("nNF", ref.nNF);
  x.Key("serie", ref.serie);
}

void Bind(json::Binder& x, TRefNFP& ref) {
  x.Key("nNF", ref.nNF);
  x.Key("modelo", ref.modelo);
  x.Key("cUF", ref.cUF);
  x.Key("AAMM", ref.AAMM);
  x.Key("CNPJCPF", ref.CNPJCPF);
  x.Key("IE", ref.IE);
  x.Key("serie", ref.serie);
}

void Bind(json::Binder& x, TRefECF& ref) {
  x.Key("modelo", ref.modelo, StrToECFModRef);
  x.Key("nCOO", ref.nCOO);
  x.Key("nECF", ref.nECF);
}

/// The reader takes the first text that is filled, and else the first group that is there.
void Bind(json::Binder& x, TNFrefCollectionItem& ref) {
  using enum Reference;
  // Only the writer depends on this kind. It comes here with the items of OneKindEach, so taking
  // the first loses nothing.
  const std::vector<Reference> kinds = KindsOf(ref);
  const Reference kind = kinds.empty() ? kNone : kinds.front();
  const auto text = [&](const char* key, std::string& member, Reference its_kind) {
    if (x.When(kind == its_kind)) x.Key(key, member);
    // False for the writer even after it has written the text, so it runs on to the objects below,
    // whose conditions then fail. For the reader true means that the document is found, and the ||
    // chain tries no further key.
    return x.Reading() && !IsBlank(member);
  };
  if (text("refNFe", ref.refNFe, kNFe) || text("refNFeSig", ref.refNFeSig, kNFeSig) ||
      text("refCTe", ref.refCTe, kCTe)) {
    return;
  }
  // Returning from inside the if ends the search at the first object that is there, so a reader
  // fills one group at most.
  if (const auto group = x.Object("refNF", kind == kNF)) return Bind(x, ref.RefNF);
  if (const auto group = x.Object("refNFP", kind == kNFP)) return Bind(x, ref.RefNFP);
  if (const auto group = x.Object("refECF", kind == kECF)) Bind(x, ref.RefECF);
}

void BindReferences(json::Binder& x, References& entries) {
  // The writer works on a split copy and leaves the note's own entries alone. The copy is a local
  // of this function because the loop below refers to its items.
  References single = x.Writing() ? OneKindEach(entries) : References();
  // Both arms are lvalues of the same type, so the choice yields the list itself and not a copy;
  // otherwise the reader would fill a temporary and the entries would stay empty.
  for (TNFrefCollectionItem& ref : x.List("NFref", x.Writing() ? single : entries)) Bind(x, ref);
}

}  // namespace

void BindIde(json::Binder& x, TIde& ide) {
  x.Key("cUF", ide.cUF);
  x.Key("cNF", ide.cNF);
  // Tests the value just read, so it has to follow the key. A code of 0 is kept as kZeroCode, and
  // the writer never comes through here.
  if (x.Reading() && ide.cNF == 0) ide.cNF = kZeroCode;
  x.Key("natOp", ide.natOp);
  x.Key("indPag", ide.indPag, StrToIndicadorPagamento);
  x.Key("mod", ide.modelo);
  x.Key("serie", ide.serie);
  x.Key("nNF", ide.nNF);
  x.Key("dhEmi", ide.dEmi);
  x.Key("dhSaiEnt", ide.dSaiEnt);
  x.Key("tpNF", ide.tpNF, StrToTipoNFe);
  x.Key("idDest", ide.idDest, StrToDestinoOperacao);
  x.Key("cMunFG", ide.cMunFG);
  x.Key("cMunFGIBS", ide.cMunFGIBS);
  x.Key("tpImp", ide.tpImp, StrToTipoImpressao);
  x.Key("tpEmis", ide.tpEmis, StrToTpEmis);
  x.Key("cDV", ide.cDV);
  x.Key("tpAmb", ide.tpAmb, StrToTpAmb);
  x.Key("finNFe", ide.finNFe, StrTofinNFe);
  x.Key("tpNFDebito", ide.tpNFDebito, StrTotpNFDebito);
  x.Key("tpNFCredito", ide.tpNFCredito, StrTotpNFCredito);
  x.Key("indFinal", ide.indFinal, StrToConsumidorFinal);
  x.Key("indPres", ide.indPres, StrToPresencaComprador);
  x.Key("indIntermed", ide.indIntermed, StrToindIntermed);
  x.Key("procEmi", ide.procEmi, StrToProcessoEmissao);
  x.Key("verProc", ide.verProc);
  x.Key("dhCont", ide.dhCont);
  x.Key("xJust", ide.xJust);
  BindReferences(x, ide.NFref);
  BindReformIde(x, ide);
}

}  // namespace zarvo::nfe

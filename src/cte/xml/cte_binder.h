// The binder of a CT-e, and the descriptions of its groups, which the writer and the reader both run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cte/ZUZeCTe.Classes.h"
#include "cte/xml/ZUZeCTe.XmlWriter.h"
#include "dfe/xml/binder.h"
#include "dfe/xml/common_groups.h"

namespace zarvo::cte {

using xml::DigitsOf;
using xml::Slot;
using xml::WrittenAs;

// Descriptions that many alerts carry.
inline constexpr std::string_view kStateAbbreviation = "Sigla da UF";
inline constexpr std::string_view kStateRegistration = "Inscrição Estadual";
inline constexpr std::string_view kPartyName = "Razão social ou Nome";
inline constexpr std::string_view kMunicipalityName = "Nome do município";
inline constexpr std::string_view kIssuingMunicipality = "Código do Município onde o CT-e está sendo emitido";
inline constexpr std::string_view kDocumentSeries = "Série do Documento Fiscal";
inline constexpr std::string_view kDocumentNumber = "Numero do Documento Fiscal";
inline constexpr std::string_view kIssueDate = "Data de emissão";
inline constexpr std::string_view kDeliveryDate = "Data prevista de entrega";
inline constexpr std::string_view kDocumentKey = "Chave do DFe";
inline constexpr std::string_view kReferencedKey = "Chave de acesso das NF-e referenciadas";
inline constexpr std::string_view kCarrierRegistration = "Registro Nacional de Transportadores Rodoviários de Carga";

class CTeBinder : public xml::Binder {
 public:
  CTeBinder(TCTeXmlWriter& writer, TZUZeXmlNode element);
  CTeBinder(const TCTe& cte, TZUZeXmlNode element);

  // Guards of what only some layouts or forms write. Reading takes whatever is there.
  bool Since(TVersaoCTe layout) const { return When(VersaoDF >= layout); }
  bool Until(TVersaoCTe layout) const { return When(VersaoDF <= layout); }
  template <typename... Forms>
  bool In(Forms... forms) const {
    return When(OneOf(ModeloDF, forms...));
  }

  // The kinds of field that recur, with their sizes and checks.

  void Money(std::string_view id, std::string_view tag, const Slot& slot, Occurrence occurrence,
             std::string_view description);
  void Date(std::string_view id, std::string_view tag, DateTime& member, Occurrence occurrence,
            std::string_view description);
  /// A date and time with its UTC offset: the one it was read with, else that of the issuer's state.
  void Moment(std::string_view id, std::string_view tag, DateTime& member, Occurrence occurrence,
              std::string_view description);
  /// The access key of another document, reduced to its digits.
  void Key(std::string_view id, std::string_view tag, std::string& member, Occurrence occurrence,
           std::string_view description, std::string_view description_when_invalid = kReferencedKey);
  void CheckKey(std::string_view id, std::string_view tag, std::string_view key, std::string_view description);
  /// A state's abbreviation; an optional one may be missing.
  void State(std::string_view id, std::string_view tag, std::string& member, Occurrence occurrence = kRequired,
             std::string_view description = kStateAbbreviation);
  void MunicipalityCode(std::string_view id, std::string_view tag, int& member);
  void Phone(std::string_view id, std::string& member);
  void Suframa(std::string_view id, std::string_view tag, std::string& member, FieldSize size);
  /// A state registration that may be "ISENTO" or missing. False when no element is written.
  bool IE(std::string& member, std::string_view UF);
  void CheckIE(std::string_view id, std::string_view number, std::string_view UF);
  void Seals(std::string_view tag, std::vector<TLacreCollectionItem>& seals, std::string_view nLacre_id,
             const xml::ListRule& rule = {});

  const TCTe& CTe;
  const TCTeXmlWriterOptions& Opcoes;
  /// What is being written; reading does not go by these.
  TVersaoCTe VersaoDF;
  TModeloCTe ModeloDF;
  std::optional<xml::CsrtProof> csrt_proof;
};

// A Bind describes the children of a group that the caller has entered; the others also enter their own.

/// `infCte` and `infCTeSupl`.
void Bind(CTeBinder& x, TCTe& cte);
/// The group outside the signed element.
void BindSupplement(CTeBinder& x, TinfCTeSupl& supplement);

// identification.cpp, complement.cpp
void Bind(CTeBinder& x, TIde& ide);
void BindComplement(CTeBinder& x, TCompl& complement);

// parties.cpp
void Bind(CTeBinder& x, TEmit& emit);
void Bind(CTeBinder& x, TToma4& taker);
void Bind(CTeBinder& x, TPostalAddress& address, int cPais = kBrazil);
void BindParty(CTeBinder& x, TRem& rem);
void BindParty(CTeBinder& x, TExped& exped);
void BindParty(CTeBinder& x, TReceb& receb);
void BindParty(CTeBinder& x, TDest& dest);
void BindParty(CTeBinder& x, TToma& taker);

// taxes.cpp, tax_reform.cpp
void BindComponents(CTeBinder& x, std::vector<TCompCollectionItem>& components);
void Bind(CTeBinder& x, TVPrest& price);
void Bind(CTeBinder& x, TImp& imp);
void Bind(CTeBinder& x, TIBSCBS& taxes);

// normal_content.cpp, documents_carried.cpp, references.cpp
void Bind(CTeBinder& x, TInfCTeNorm& content);
void Bind(CTeBinder& x, TInfCarga& cargo);
void BindBilling(CTeBinder& x, TCobr& billing);
void BindDocuments(CTeBinder& x, TInfDoc& documents);
void BindInvoices(CTeBinder& x, std::vector<TInfNFeCollectionItem>& invoices);
void Bind(CTeBinder& x, TDocAnt& previous);
void BindSubstitution(CTeBinder& x, TInfCteSub& substitution);
void BindComplementedOrAnnulled(CTeBinder& x, TCTe& cte);

// valuables.cpp, simplified.cpp: what follows the parties in these forms
void BindGTVeContent(CTeBinder& x, TCTe& cte);
void Bind(CTeBinder& x, TinfGTVeCollectionItem& gtve);
void BindSimplifiedContent(CTeBinder& x, TCTe& cte);

// road.cpp, other_modals.cpp
void BindModalVersion(CTeBinder& x);
void Bind(CTeBinder& x, TRodo& rodo);
void Bind(CTeBinder& x, TRodoOS& rodo);
void Bind(CTeBinder& x, TAereo& aereo);
void Bind(CTeBinder& x, TAquav& aquav);
void Bind(CTeBinder& x, TFerrov& ferrov);
void Bind(CTeBinder& x, TDuto& duto);
void Bind(CTeBinder& x, TMultimodal& multimodal);

}  // namespace zarvo::cte

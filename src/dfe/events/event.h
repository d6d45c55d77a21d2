// What the events of every document family have in common: the head of `infEvento` and the authority's result.
// Members are named alike for all families; `chDFe` is the element chNFe, chCTe or chMDFe.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_table.h"
#include "base/date_time.h"
#include "base/exception.h"
#include "dfe/codes/event_types.h"
#include "dfe/codes/general_codes.h"

namespace zarvo::dfe {

class EventoException : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

/// Whether the event is one of the four statements of a note's recipient.
constexpr bool IsManifestation(TdfeTpEvento type) {
  return OneOf(type, teManifDestConfirmacao, teManifDestCiencia, teManifDestDesconhecimento,
               teManifDestOperNaoRealizada);
}

/// A family's `TInfEvento` derives from this and adds its `detEvento`.
struct EventHead {
  std::string Id;  ///< Set by the writer.
  int cOrgao = 0;  ///< May stay 0: see Orgao.
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string CNPJCPF;  ///< Of the author; when empty, the document's issuer is written.
  std::string chDFe;
  DateTime dhEvento;
  TdfeTpEvento tpEvento = teNaoMapeado;
  int nSeqEvento = 0;
  std::string versaoEvento;  ///< As read; the writer writes the version of the batch.

  /// The authority that receives the event: `cOrgao` or, while that is 0, the state of the key.
  int Orgao() const;
  /// The code of `tpEvento`.
  std::string TipoEvento() const { return TpEventoToStr(tpEvento); }
};

/// The authority's result for one event.
struct TRetInfEvento {
  std::string Id;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int cOrgao = 0;
  int cStat = 0;
  std::string xMotivo;
  std::string chDFe;
  TdfeTpEvento tpEvento = teNaoMapeado;
  std::string xEvento;
  int nSeqEvento = 0;
  std::string CNPJDest;  ///< Or the addressee's CPF.
  std::string emailDest;
  int cOrgaoAutor = 0;
  DateTime dhRegEvento;
  std::string nProt;
  std::vector<std::string> chNFePend;
  /// The result element as read, with the authority's signature where it has one; a service replaces it by the
  /// processed event.
  std::string XML;
  std::string NomeArquivo;     ///< Where the processed event was saved.
  std::string filing_failure;  ///< Why the processed event could not be filed with its document; empty when it was.
};

/// How a family names an event type.
struct EventWords {
  TdfeTpEvento type;
  /// For `descEvento`; the schemas fix it letter by letter.
  std::string_view description;
  /// For print, where it differs from the description.
  std::string_view title;
};

/// What tells one family's events from another's.
struct EventFamily {
  /// As in the elements chMDFe, eventoMDFe and procEventoMDFe.
  std::string_view name;
  /// As messages spell it: "MDF-e".
  std::string_view display_name;
  std::string_view xml_namespace;
  FromCode<TdfeTpEvento> StrToTpEvento;
  /// Holds over the words that all families know.
  std::span<const EventWords> words;

  /// The element, and the INI key, of `chDFe`.
  std::string KeyTag() const { return "ch" + std::string(name); }
  /// Empty for a type that the family does not name.
  std::string DescEvento(TdfeTpEvento type) const;
  /// "Não Definido" for a type that the family does not name.
  std::string DescricaoTipoEvento(TdfeTpEvento type) const;
};

}  // namespace zarvo::dfe

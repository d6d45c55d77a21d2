/*
 * Runs one description of an event's head in both directions: reading fills the head from the XML,
 * and writing derives the `Id`, the author and the date text from it. BindEventHead hands the `Id`
 * and the author to helpers and takes the other fields in layout order.
 */
#include "dfe/events/event_head_xml.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/validation/ZUZeDFeUtil.h"

namespace zarvo::dfe {
namespace {

// "ID", six characters of type, 44 of key and two of sequence: 2 + 6 + 44 + 2 = 54.
constexpr std::size_t kLeastIdLength = 54;
constexpr std::size_t kCnpjLength = 14;

void BindId(xml::Binder& x, EventHead& head, std::size_t sequence_digits) {
  if (x.Reading()) {
    head.Id = Trim(x.Element().Attribute("Id"));
    return;
  }
  // The sequence is padded and never cut: 1 becomes "01" at two digits and "001" at three.
  head.Id = fmt::format("ID{}{}{:0{}}", head.TipoEvento(), KeyCharacters(head.chDFe), head.nSeqEvento, sequence_digits);
  if (head.Id.size() < kLeastIdLength) x.Alert("HP07", "ID", "", "ID de Evento inválido");
  x.Attribute("Id", head.Id);
}

// Besides the series and the zeros, the number must equal the fourteen characters inside the key,
// so an author other than the key's issuer keeps its CNPJ.
bool IsPersonInKey(std::string_view number, std::string_view key) {
  const int series = ExtrairSerieChaveAcesso(key);
  return series >= 910 && series <= 969 && number.starts_with("000") &&
         number == Mid(KeyCharacters(key), 6, kCnpjLength);
}

void BindAuthor(xml::Binder& x, EventHead& head, bool issuer_may_be_person) {
  if (x.Reading()) return x.CNPJCPF("HP10", "HP11", head.CNPJCPF);

  std::string number = CNPJCPFCharacters(head.CNPJCPF);
  // Without an author given, the one in the access key signs for the event.
  if (number.empty()) number = ExtrairCNPJCPFChaveAcesso(head.chDFe);
  // Dropping the three zeros leaves eleven characters, and that length is what makes
  // WriteCNPJorCPF choose `CPF`.
  if (issuer_may_be_person && IsPersonInKey(number, head.chDFe)) number.erase(0, 3);
  WriteCNPJorCPF(x, "HP10", "HP11", number);
}

}  // namespace

void BindEventHead(xml::Binder& x, EventHead& head, const EventFamily& family, const EventHeadRules& rules) {
  BindId(x, head, rules.sequence_digits);
  x.Field("HP08", "cOrgao", xml::WrittenAs(head.cOrgao, head.Orgao()), tcInt, {1, 2}, kRequired);
  x.Field("HP09", "tpAmb", head.tpAmb, StrToTpAmb, {1, 1}, kRequired, "Identificação do Ambiente");
  BindAuthor(x, head, rules.issuer_may_be_person);

  const std::string key_tag = family.KeyTag();
  x.Field("HP12", key_tag, head.chDFe, tcStr, {44, 44}, kRequired, "Chave do DFe");
  if (!ValidarChave(head.chDFe)) x.Alert("HP12", key_tag, "", fmt::format("Chave de {} inválida", family.display_name));

  x.Read("dhEvento", head.dhEvento, tcDatHor);
  // Read and written apart because the text is computed: the offset depends on the event's
  // `Orgao()`, and some layouts take none.
  x.Write("HP13", "dhEvento",
          rules.with_offset ? XmlDateTime(head.dhEvento, head.Orgao()) : DateTimeTodh(head.dhEvento), tcStr, {1, 50},
          kRequired);
  x.Read("tpEvento", head.tpEvento, family.StrToTpEvento);
  x.Write("HP14", "tpEvento", head.TipoEvento(), tcInt, {6, 6}, kRequired);
  x.Field("HP15", "nSeqEvento", head.nSeqEvento, tcInt, {1, 2}, kRequired);
}

void WriteCNPJorCPF(xml::Binder& x, std::string_view cnpj_id, std::string_view cpf_id, std::string_view number) {
  if (number.size() == kCnpjLength) {
    x.Write(cnpj_id, "CNPJ", number, tcStr, {14, 14}, kRequired, "CNPJ(MF)").Check(IsValidCNPJ(number));
  } else {
    x.Write(cpf_id, "CPF", number, tcStr, {11, 11}, kRequired, "CPF").Check(IsValidCPF(number));
  }
}

void BindMoment(xml::Binder& x, std::string_view id, std::string_view tag, DateTime& moment, std::string_view UF,
                FieldSize size, Occurrence occurrence, std::string_view description) {
  x.Read(tag, moment, tcDatHor);
  if (occurrence == kOptional && !moment.HasDate()) return;
  x.Write(id, tag, XmlDateTime(moment, UF), tcStr, size, occurrence, description);
}

}  // namespace zarvo::dfe

#include "dfe/services/reception.h"

#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/base64.h"
#include "base/gzip.h"
#include "base/text.h"
#include "dfe/services/component.h"
#include "dfe/services/messages/batch.h"
#include "dfe/services/messages/situation.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/element_text.h"
#include "dfe/xml/xml_text.h"

namespace zarvo::dfe {
namespace {

constexpr int kBatchReceived = 103;

}  // namespace

std::string Shipment::TooMany(std::size_t count) const {
  return fmt::format("ERRO: Conjunto de {0} {1} (máximo de {2} {0}) excedido. Quantidade atual: {3}", display_name,
                     transmitted, most, count);
}

Reception::Reception(Component& owner) : Service(owner, {Activity::kReception, "T{}Recepcao", "env-lot", "rec"}) {}

void Reception::Clear() {
  Service::Clear();
  Recibo.clear();
  Protocolo.clear();
  Chave.clear();
  dhRecbto = {};
  TMed = 0;
  MsgUnZip.clear();
  marked_.clear();
  has_receipt_ = false;
  denied_ = false;
}

bool Reception::Pending() const { return has_receipt_ && cStat == kBatchReceived && !Recibo.empty(); }

void Reception::Describe(Call& call) {
  DescribeFirstDocument(call);
  call.synchronous = Sincrono;
  call.zipped = Zipado;
  shipment_ = Owner().ShipmentOf(call);
  call.synchronous = Sincrono = shipment_.synchronous;
}

void Reception::DefinirDadosMsg() {
  const std::size_t count = Owner().AllDocuments().Count();
  if (count > shipment_.most) GerarException(shipment_.TooMany(count));

  DadosMsg = Pack();
  if (shipment_.zipped) {
    MsgUnZip = std::move(DadosMsg);
    DadosMsg =
        EncodeBase64(GZip(shipment_.declared_before_zipping ? std::string(kUtf8Declaration) + MsgUnZip : MsgUnZip));
  }
  if (const std::size_t length = Length(DadosMsg); length > shipment_.most_kbytes * 1024) {
    GerarException(fmt::format("Tamanho do XML de Dados superior a {} Kbytes. Tamanho atual: {} Kbytes",
                               shipment_.most_kbytes, length / 1024));
  }
  // From here on the authority may have them, whatever becomes of the answer. A batch that cannot be marked whole does
  // not go out, and the marks that it made before would speak of texts that never did.
  marked_.clear();
  try {
    for (Document& document : Owner().AllDocuments()) {
      if (document.MarkSent()) marked_.push_back(&document);
    }
  } catch (...) {
    NothingWentOut();
    throw;
  }
}

void Reception::NothingWentOut() {
  for (Document* document : std::exchange(marked_, {})) document->ForgetSent();
}

std::string Reception::Pack() const {
  std::string documents;
  for (Document& document : Owner().AllDocuments()) {
    const std::optional<std::string> element = document.SignedElement();
    if (!element) Traits().Raise(fmt::format("{} não encontrada no XML", document.Summary().root));
    documents += *element;
  }
  if (shipment_.batch_element.empty()) return documents;

  const std::string indSinc = shipment_.has_indSinc ? fmt::format("<indSinc>{:d}</indSinc>", Sincrono) : "";
  return fmt::format(R"(<{0} xmlns="{1}" versao="{2}"><idLote>{3}</idLote>{4}{5}</{0}>)", shipment_.batch_element,
                     Traits().uri, VersaoServico, EscapeXml(Trim(Lote)), indSinc, documents);
}

bool Reception::TratarResposta() {
  if (Sincrono) ArqResp = "pro-lot";
  TakeAnswer();
  const bool deferred = shipment_.has_indSinc && ParseInt(ElementContent(RetWS, "cStat")) == kBatchReceived;
  has_receipt_ = !Sincrono || deferred;
  return has_receipt_ ? ReadReceipt() : ReadProtocol();
}

bool Reception::ReadReceipt() {
  ArqResp = "rec";
  TretEnvDFe answer;
  Read(answer);
  Recibo = answer.infRec.nRec.empty() ? Trim(ElementContent(RetWS, "nRec")) : answer.infRec.nRec;
  dhRecbto = answer.infRec.dhRecbto;
  TMed = answer.infRec.tMed;
  return Pending();
}

bool Reception::ReadProtocol() {
  TRetConsSitDFe answer(Traits());
  Read(answer);
  const TProcDFe& protocol = answer.protDFe;
  if (shipment_.has_indSinc) Recibo = answer.nRec;
  if (!Recibo.empty()) ArqResp = "pro-rec";
  Chave = answer.chDFe;
  dhRecbto = answer.dhRecbto.IsZero() ? protocol.dhRecbto : answer.dhRecbto;

  const bool processed =
      Traits().processed.Has(protocol.cStat) && (shipment_.answered.Empty() || shipment_.answered.Has(answer.cStat));
  // A denial is a decision too: the number is spent, and the document is kept with the protocol of its denial.
  const bool decided = processed || kDenied.Has(protocol.cStat);
  Document* const document = Owner().AllDocuments().Find(protocol.chDFe);
  if (decided && !document) RaiseForeignAnswer(protocol.chDFe);
  if (protocol.cStat > 0) cStat = protocol.cStat;
  if (!protocol.xMotivo.empty()) Msg = xMotivo = protocol.xMotivo;
  // A synchronous send carries one document, and a rejection without a protocol answers for that one.
  if (protocol.cStat == 0 && Owner().AllDocuments().Count() == 1) Owner().AllDocuments().At(0).EndSent(cStat);
  if (!document || protocol.cStat == 0 || (!processed && document->Confirmado())) return processed;

  if (!decided) {
    // The host reads a rejection's code from its document, as after a result query; an authorisation stays.
    document->Record(protocol, protocol.XML_prot, VersaoServico);
    return false;
  }
  Protocolo = protocol.nProt;
  document->TakeProtocol(protocol, protocol.XML_prot, VersaoServico);
  if (!processed) TakeDenial(*document);
  return processed;
}

void Reception::TakeDenial(const Document& document) {
  denied_ = true;
  // Says which document was denied, and by what protocol, as the answer of an authorisation does.
  Msg = fmt::format("{}\r\nO documento {} foi denegado com o protocolo {}.", xMotivo, document.NumID(), Protocolo);
}

std::string Reception::GerarPrefixoArquivo() { return has_receipt_ || Recibo.empty() ? Trim(Lote) : Recibo; }

std::string Reception::GerarMsgLog() {
  const std::string head = LogHead() + LogStatus() + LogState();
  if (has_receipt_) {
    return fmt::format("{}Recibo: {} \r\nRecebimento: {} \r\nTempo Médio: {} \r\n", head, Recibo, LogTime(dhRecbto),
                       TMed);
  }
  return fmt::format("{}dhRecbto: {} \r\n{}: {} \r\n", head, LogTime(dhRecbto), Traits().Named("ch"), Chave);
}

}  // namespace zarvo::dfe

// Generating, signing and sending notes, and the other questions to the authority.
#include <exception>

#include <fmt/core.h>

#include "base/list_index.h"
#include "dfe/validation/access_key.h"
#include "nfe_api/library.h"
#include "platform/locale.h"

namespace zarvo::nfe_api {
namespace {

using platform::DateTimeToStr;

/// A key as the answer holds it, if that is a key at all: hosts name files with it.
std::string KeyOnly(const std::string& text) { return KeyCharacters(text) == text && ValidarChave(text) ? text : ""; }

/// The last situation query's answer, with the XML of the note that it was about if that is in the collection.
std::string Situation(TZUZeNFe& component, std::string_view separator) {
  const SituationQuery& query = component.WebServices.Consulta;
  const NotaFiscal* note = component.NotasFiscais.Find(query.Chave());
  return Join({std::to_string(query.cStat), query.Protocolo, DateTimeToStr(query.DhRecbto),
               note ? note->XMLOriginal() : std::string()},
              separator);
}

/// The fields of a note's row that do not fit an event stay empty; its type's code, its description and its sequence
/// follow them.
std::string EventRow(const TdocZipCollectionItem& document) {
  const auto row = [&](const std::string& key, const std::string& author, DateTime date, const std::string& code,
                       const std::string& description, int sequence) {
    return Join({KeyOnly(key), author, "", "", "", document.NSU, platform::DateToStr(date), "", "", code, description,
                 std::to_string(sequence)},
                "|");
  };
  if (document.schema == schresEvento) {
    const TresEvento& event = document.resEvento;
    return row(event.chDFe, event.CNPJCPF, event.dhEvento, event.event_code, event.xEvento, event.nSeqEvento);
  }
  const TprocEvento& event = document.procEvento;
  return row(event.chDFe, event.CNPJ, event.dhEvento, TpEventoToStr(event.tpEvento), event.RetInfEvento.xEvento,
             event.nSeqEvento);
}

}  // namespace
}  // namespace zarvo::nfe_api

using namespace zarvo;
using namespace zarvo::nfe_api;

extern "C" {

ZarvoFlag ZARVO_CALL Gerar() {
  return FlagExport([] { TheLibrary().Component().NotasFiscais.GenerateForSigning(ForTheNextCall()); });
}

ZarvoFlag ZARVO_CALL Assinar() {
  return FlagExport([] {
    TakeOver();
    TheLibrary().Component().NotasFiscais.Assinar();
  });
}

ZarvoText ZARVO_CALL AssinarXML(const char* xml) {
  return TextExport([&] {
    TNotasFiscais& notes = TheLibrary().WithoutNotes().NotasFiscais;
    notes.LoadRequired(Xml(xml));
    notes[0].Assinar();
    return notes[0].XMLAssinado();
  });
}

ZarvoText ZARVO_CALL GetXML() {
  return TextExport([] { return TheLibrary().Note().GerarXML(); });
}

ZarvoFlag ZARVO_CALL Enviar(int32_t lote, ZarvoFlag assincrono, ZarvoFlag zipado) {
  return FlagExport([&] {
    TakeOver();
    TheLibrary().Component().Enviar(lote, /*Imprimir=*/false, /*Sincrono=*/assincrono == 0, zipado != 0);
  });
}

ZarvoText ZARVO_CALL StatusServico() {
  const auto ask = [] {
    StatusService& service = TheLibrary().Component().WebServices.StatusServico;
    service.Executar();
    return fmt::format("{}|{}|{}", service.cStat, service.xMotivo, service.xObs);
  };
  return TextExport(ask, "0|", "|");
}

ZarvoText ZARVO_CALL ConsultarNFe(const char* chave) {
  const auto ask = [&] {
    TZUZeNFe& component = TheLibrary().Component();
    component.WebServices.Consulta.Ask(Text(chave));
    return Situation(component, "|");
  };
  return TextExport(ask, "0|", "|");
}

ZarvoText ZARVO_CALL ConsultarXMLNFe(const char* xml) {
  const auto ask = [&] {
    TZUZeNFe& component = TheLibrary().WithoutNotes();
    component.NotasFiscais.LoadFromString(Xml(xml));
    component.Consultar();
    return Situation(component, "*|*");
  };
  return TextExport(ask, "0*|*", "*|**|*");
}

int32_t ZARVO_CALL ConsultarProcNFe() {
  return AllBits(FlagExport([] { TheLibrary().Component().Consultar(); }));
}

ZarvoText ZARVO_CALL InutilizarNumeracao(const char* CNPJ, const char* ano, const char* serie, const char* modelo,
                                         const char* nNFIni, const char* nNFFin, const char* xJust) {
  const auto ask = [&] {
    TZUZeNFe& component = TheLibrary().WithoutNotes();
    TGeralConfNFe& settings = component.Configuracoes.Geral;
    settings.ModeloDF = StrToModeloDF(Text(modelo));
    if (settings.ModeloDF == moNFCe) settings.VersaoDF = ve400;

    const int year = Number(ano, "ano");
    const int model = Number(modelo, "modelo");
    const int series = Number(serie, "serie");
    const int first = Number(nNFIni, "nNFIni");
    const int last = Number(nNFFin, "nNFFin");
    const VoidingService& service = component.WebServices.Inutilizacao;
    try {
      component.WebServices.Inutiliza(Text(CNPJ), Text(xJust), year, model, series, first, last);
    } catch (const std::exception&) {
      // What the authority has said, a rejection too, is an answer and not a failure.
      if (service.cStat == 0) throw;
    }
    return fmt::format("OK|{}|{}|{}|{}|{}|{}", service.cStat, service.Reason(), service.Protocolo, service.XML_ProcInut,
                       service.NomeArquivo, DateTimeToStr(service.dhRecbto));
  };
  return TextExport(ask, "ER|", "||");
}

ZarvoText ZARVO_CALL DistribuicaoDFe(const char* cUFAutor, const char* CNPJCPF, const char* ultNSU, const char* NSU) {
  return TextExport([&] {
    TZUZeNFe& component = TheLibrary().Component();
    TRetDistDFeInt& answer = component.WebServices.DistribuicaoDFe.retDistDFeInt;
    answer.docZip.clear();
    component.DistribuicaoDFe(Number(cUFAutor, "cUFAutor"), Text(CNPJCPF), Text(ultNSU), Text(NSU));
    return fmt::format("{}|{}|{}|{}", answer.cStat, answer.xMotivo, answer.ultNSU, answer.docZip.size());
  });
}

ZarvoText ZARVO_CALL RetornarDadosDFe(int32_t indice) {
  return TextExport([&] {
    const TRetDistDFeInt& answer = TheLibrary().Component().WebServices.DistribuicaoDFe.retDistDFeInt;
    const TdocZipCollectionItem& document = ItemAt(answer.docZip, indice);
    if (!document.refusal.empty()) throw EZUZeException(SkippedMessage(document));
    if (OneOf(document.schema, schresEvento, schprocEventoNFe)) return EventRow(document);
    const TresDFe& summary = document.resDFe;
    return Join({KeyOnly(summary.chDFe), summary.CNPJCPF, summary.xNome, summary.IE, TpNFToStr(summary.tpNF),
                 document.NSU, platform::DateToStr(summary.dhEmi), platform::FloatToStr(summary.vNF.ToDouble()),
                 SituacaoDFeToStr(summary.cSitDFe)},
                "|");
  });
}

ZarvoText ZARVO_CALL DownloadXML(int32_t /*ignored1*/, int32_t /*ignored2*/) { return nullptr; }

}  // extern "C"

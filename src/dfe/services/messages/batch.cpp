/*
 * Reads the receipt of a batch, writes the query for its result and reads the answer to that
 * query. The receipt is read as a parsed tree through ReadAnswer; the result is read with a
 * TLeitor, where rExtrai picks a group and the rCampo calls after it read from that group, so
 * their order matters. The caller sets tagGrupoMsg first, since the element names are built from
 * it.
 */
#include "dfe/services/messages/batch.h"

#include <fmt/core.h>

#include "dfe/services/messages/answer.h"
#include "dfe/xml/binder.h"
#include "dfe/xml/element_text.h"
#include "dfe/xml/text_reader.h"

namespace zarvo::dfe {
namespace {

constexpr int kBatchProcessed = 104;

/// What the answer and each of its protocols both say.
template <typename Group>
void ReadStatus(const TLeitor& reader, Group& group) {
  // Reads from the group that the reader extracted last, so the caller extracts the answer or its
  // infProt beforehand.
  group.tpAmb = StrToTpAmb(reader.rCampo(tcStr, "tpAmb"));
  group.verAplic = reader.rCampo(tcStr, "verAplic");
  group.cStat = reader.rCampo<int>(tcInt, "cStat");
  group.xMotivo = reader.rCampo(tcStr, "xMotivo");
  group.cMsg = reader.rCampo<int>(tcInt, "cMsg");
  group.xMsg = reader.rCampo(tcStr, "xMsg");
}

void ReadProtocol(TLeitor& reader, const std::string& family, std::string_view uri, TProtDFeCollectionItem& protocol) {
  // A prefixed protocol keeps its bytes, with the declaration of its prefix that the answer made above it.
  const std::optional<ElementText> element = FindElement(reader.Grupo, "prot" + family);
  // Taken before infProt is extracted, since Grupo then no longer holds the whole protocol.
  // Without an infProt the item keeps this text alone.
  protocol.XMLprotDFe = element ? ProtocolText(*element, uri) : reader.Grupo;
  if (reader.rExtrai(2, "infProt").empty()) return;
  protocol.Id = reader.rAtributo("Id=");
  ReadStatus(reader, protocol);
  protocol.chDFe = reader.rCampo(tcStr, "ch" + family);
  protocol.dhRecbto = reader.rCampo<DateTime>(tcDatHor, "dhRecbto");
  protocol.nProt = reader.rCampo(tcStr, "nProt");
  protocol.digVal = reader.rCampo(tcStr, "digVal");
}

}  // namespace

bool TretEnvDFe::LerXml() {
  return ReadAnswer(XmlRetorno, [this](TZUZeXmlNode root) {
    versao = Trim(root.Attribute("versao"));
    xml::Binder x(root);
    x.Read("tpAmb", tpAmb, StrToTipoAmbiente);
    x.Read("cUF", cUF, tcInt);
    x.Read("verAplic", verAplic);
    x.Read("cStat", cStat, tcInt);
    x.Read("xMotivo", xMotivo);
    // While `group` lives, x reads inside infRec; without that element the receipt's fields are
    // left alone.
    if (const auto group = x.Group("infRec")) {
      x.Read("nRec", infRec.nRec);
      x.Read("dhRecbto", infRec.dhRecbto, tcDatHor);
      x.Read("tMed", infRec.tMed, tcInt);
    }
  });
}

bool TConsReciDFe::GerarXML() {
  Gerador.ArquivoFormatoXML.clear();
  Gerador.wGrupo(fmt::format(R"(consReci{} xmlns="{}" versao="{}")", tagGrupoMsg, NameSpace, Versao));
  Gerador.wCampo({"BP03", "tpAmb", tcStr, {1, 1}, kRequired, "Identificação do Ambiente"}, TpAmbToStr(tpAmb));
  Gerador.wCampo({"BP04", "nRec", tcEsp, {15, 15}, kRequired, "Numero do recibo"}, nRec);
  Gerador.wGrupo("/consReci" + tagGrupoMsg);
  return Gerador.ListaDeAlertas.empty();
}

std::string TConsReciDFe::ObterNomeArquivo() const { return OnlyNumber(nRec) + "-ped-rec.xml"; }

bool TRetConsReciDFe::LerXml() {
  TLeitor reader;
  reader.Arquivo = XmlRetorno;
  if (reader.rExtrai(1, "retConsReci" + tagGrupoMsg).empty()) return false;
  try {
    versao = reader.rAtributo("versao");
    ReadStatus(reader, *this);
    // The answer's own fields, with the cStat that the loop tests, are read before the loop moves
    // the reader on to the protocols.
    nRec = reader.rCampo(tcStr, "nRec");
    cUF = reader.rCampo<int>(tcInt, "cUF");
    // Items count from 1 and the first one not found ends the loop: with two protocols, item 3
    // comes back empty.
    for (int item = 1; cStat == kBatchProcessed && !reader.rExtrai(1, "prot" + tagGrupoMsg, {}, item).empty(); ++item) {
      ReadProtocol(reader, tagGrupoMsg, NameSpace, ProtDFe.emplace_back());
    }
    return true;
  } catch (const EZUZeException&) {
    // What was read before the exception stays, a half-read last protocol included. An exception
    // of another type leaves the method.
    return false;
  }
}

}  // namespace zarvo::dfe

#include "dfe/events/event.h"

#include <algorithm>
#include <initializer_list>

#include "base/text.h"

namespace zarvo::dfe {
namespace {

constexpr EventWords kCommonWords[] = {
    {teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
    {teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"},
    {teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"},
    {teManifDestDesconhecimento, "Desconhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"},
    {teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"},
    {teEncerramento, "Encerramento", "ENCERRAMENTO"},
    {teEPEC, "EPEC"},
    {teEPECNFe, "EPEC"},
    {teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"},
    {teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"},
    {teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"},
    {teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
    {teRegistroCTe, "CT-e Autorizado para NF-e"},
    {teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado"},
    {teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID"},
    {teCTeCancelado, "CT-e Cancelado"},
    {teMDFeCancelado, "MDF-e Cancelado"},
    {teMDFeCancelado2, "MDF-e Cancelado"},
    {teVistoriaSuframa, "Vistoria SUFRAMA"},
    {teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
    {teCTeAutorizado, "CT-e Autorizado"},
    {teMDFeAutorizado, "MDF-e Autorizado"},
    {teMDFeAutorizado2, "MDF-e Autorizado"},
};

EventWords FindWords(std::span<const EventWords> own, TdfeTpEvento type) {
  for (const std::span<const EventWords> table : {own, std::span<const EventWords>(kCommonWords)}) {
    if (const auto found = std::ranges::find(table, type, &EventWords::type); found != table.end()) return *found;
  }
  return {type, "", "Não Definido"};
}

}  // namespace

int EventHead::Orgao() const {
  if (cOrgao != 0) return cOrgao;
  return chDFe.size() < 2 ? 0 : StrToIntDef(Left(chDFe, 2), 0);
}

std::string EventFamily::DescEvento(TdfeTpEvento type) const { return std::string(FindWords(words, type).description); }

std::string EventFamily::DescricaoTipoEvento(TdfeTpEvento type) const {
  const EventWords found = FindWords(words, type);
  return std::string(found.title.empty() ? found.description : found.title);
}

}  // namespace zarvo::dfe

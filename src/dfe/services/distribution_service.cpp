#include "dfe/services/distribution_service.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "base/text.h"
#include "dfe/services/component.h"
#include "dfe/validation/access_key.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

constexpr StatusSet kAnswered{137, 138};

}  // namespace

DistributionService::DistributionService(Component& owner)
    : Service(owner, {Activity::kDistribution, "TDistribuicaoDFe", "con-dist-dfe", "dist-dfe",
                      "WebService Distribuição de DFe:"}),
      retDistDFeInt(owner, std::string(owner.Traits().name)) {}

void DistributionService::Clear() {
  Service::Clear();
  retDistDFeInt = TRetDistDFeInt(Owner(), std::string(Traits().name));
  NomeArq.clear();
  ListaArqs.clear();
}

void DistributionService::Describe(Call& call) { call.model = StrToIntDef(ExtrairModeloChaveAcesso(Trim(Chave)), 0); }

void DistributionService::DefinirDadosMsg() {
  SetMessage(TDistDFeInt{.Versao = VersaoServico,
                         .NameSpace = std::string(Traits().uri),
                         .tpDFe = std::string(Traits().name),
                         .GerarcUFAutor = ThisRoute().names_state,
                         .tpAmb = tpAmb,
                         .cUFAutor = cUFAutor,
                         .CNPJCPF = CNPJCPF,
                         .NSU = Trim(NSU),
                         .Chave = Trim(Chave),
                         .ultNSU = Trim(ultNSU)}
                 .GerarXML());
}

bool DistributionService::TratarResposta() {
  retDistDFeInt.XmlRetorno = TakeAnswer();
  const bool complete = retDistDFeInt.LerXml();
  TakeHead(retDistDFeInt);
  // The documents are packed out of the guard's sight: what they say of the other environment is not so in this one.
  for (const TdocZipCollectionItem& item : retDistDFeInt.docZip) RefuseOtherEnvironment(item.XML);

  std::string last_read = Trim(ultNSU);
  std::vector<std::string> skipped;
  for (TdocZipCollectionItem& item : retDistDFeInt.docZip) {
    File(item);
    if (item.refusal.empty()) {
      if (skipped.empty()) last_read = item.NSU;
    } else {
      skipped.push_back(SkippedMessage(item));
    }
  }
  if (!complete) {
    Msg = fmt::format("{}{}", fmt::join(skipped, "; "), last_read.empty() ? "" : ". Último NSU lido: " + last_read);
  }
  return complete && kAnswered.Has(cStat);
}

void DistributionService::File(TdocZipCollectionItem& item) {
  NomeArq = item.XML.empty() || !item.refusal.empty() ? "" : GerarNomeArquivo(item);
  // Documents without a key would all get one name.
  if (NomeArq.starts_with('-')) NomeArq = Traits().distribution.names_by_nsu ? OnlyNumber(item.NSU) + NomeArq : "";
  item.NomeArq.clear();
  if (NomeArq.empty()) return;

  TArquivosConf& files = Configuracoes().Arquivos;
  item.NomeArq =
      platform::JoinPath(retDistDFeInt.GerarPathDistribuicao(item, /*by_emission=*/files.EmissaoPath), NomeArq);
  const std::string listed = Traits().distribution.lists_folders ? item.NomeArq : NomeArq;
  // An event is saved as a document is, whatever `SalvarEvento` says: the next call asks only for what follows it.
  // Where nothing is saved, the list names where each would be.
  if (!files.Salvar || Owner().Gravar(item.NomeArq, item.XML)) ListaArqs.push_back(listed);
}

std::string DistributionService::GerarMsgLog() {
  return fmt::format("{}{}Resposta: {} \r\nÚltimo NSU: {} \r\nMáximo NSU: {} \r\n", LogHead(), LogStatus(),
                     LogTime(retDistDFeInt.dhResp), retDistDFeInt.ultNSU, retDistDFeInt.maxNSU);
}

}  // namespace zarvo::dfe

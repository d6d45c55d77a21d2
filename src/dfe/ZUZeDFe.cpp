/*
 * Finds services and schemas, saves XML, reports failures and sends e-mail for the component that
 * the families build on. A lookup runs from `LerServicoDeParams` through the table that
 * `LerParamsIni` keeps in `services_`, then through the schemas, which may change the version. A
 * save runs from `Gravar` to `Write`; what `Write` throws ends in `GerarException`, so the log
 * handler decides whether the caller sees an exception or false.
 */
#include "dfe/ZUZeDFe.h"

#include <utility>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/services/legal_record.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/element_text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/mail.h"

namespace zarvo::dfe {
namespace {

// Each round keeps the text before a tag and drops the input up to and including its '>', so
// "a<b>c" gives "a" and then "c". A '<' without a later '>' stays, with all that follows it.
// Entities are not decoded.
std::string WithoutHtmlTags(std::string_view html) {
  std::string text;
  while (true) {
    const std::size_t opening = html.find('<');
    const std::size_t closing = html.find('>', opening);
    if (closing == html.npos) return text.append(html);
    text += html.substr(0, opening);
    html.remove_prefix(closing + 1);
  }
}

platform::MailMessage Compose(const Email& email) {
  platform::MailMessage message{
      .to = {email.sPara}, .cc = email.sCC, .bcc = email.sBCC, .reply_to = email.sReplyTo, .subject = email.sAssunto};
  for (const std::string& line : email.sMensagem) message.html += line + "\r\n";
  message.text = WithoutHtmlTags(message.html);
  if (message.text == message.html) message.html.clear();  // As HTML, a plain text would lose its lines.

  if (email.StreamNFe) message.attachments.push_back({email.NomeArq, *email.StreamNFe});
  for (const std::string& path : email.Anexos) {
    message.attachments.push_back({platform::FileNameOf(path), platform::ReadFile(path)});
  }
  return message;
}

}  // namespace

// `configuration` must not be null, since the member `Configuracoes` is bound by dereferencing it.
// That works because `configuration_` is declared, and so initialised, before the reference.
TZUZeDFe::TZUZeDFe(std::unique_ptr<TConfiguracoes> configuration) : configuration_(std::move(configuration)) {
  // The name is asked for through a lambda because a virtual call made inside this constructor
  // would still reach the base's version, which gives an empty name.
  Configuracoes.Attach(SSL, [this] { return GetNomeModeloDFe(); });
}

// A call with false destroys the table that earlier calls gave a reference to and builds another
// in its place. It reads `Params` as they stand in memory; `LerParams` runs only when they are
// empty.
const ServiceTable& TZUZeDFe::LerParamsIni(bool ApenasSeNaoLido) {
  if (services_ && ApenasSeNaoLido) return *services_;
  TWebServicesConf& settings = Configuracoes.WebServices;
  if (settings.Params.empty()) settings.LerParams();
  return services_.emplace(settings.Params, settings.ResourceName, settings.ParamsFile());
}

ServiceAddress TZUZeDFe::LerServicoDeParams(std::string_view ModeloDFe, std::string_view UF,
                                            TZUZeTipoAmbiente TipoAmbiente, std::string_view NomeServico,
                                            LayoutVersion Versao) {
  if (ModeloDFe.empty()) throw EZUZeDFeException("ModeloDFe não pode ser vazio");
  if (UF.empty()) throw EZUZeDFeException("UF não pode ser vazia");

  // "NFe", "SP" and `taProducao` give the section "NFe_SP_P"; any other environment ends in "H".
  const std::string section = fmt::format("{}_{}_{}", ModeloDFe, UF, TipoAmbiente == taProducao ? 'P' : 'H');
  ServiceAddress address = LerParamsIni().Find(section, NomeServico, Versao);
  // The schema is looked up with the version asked for, not with the one that the table gave. A
  // default `LayoutVersion` means that none was found, so it must not overwrite the table's.
  if (const std::string schema = NomeServicoToNomeSchema(NomeServico); !schema.empty()) {
    const LayoutVersion installed = AchaArquivoSchema(schema, Versao).version;
    if (installed != LayoutVersion()) address.Versao = installed;
  }
  if (address.Versao == LayoutVersion()) address.Versao = Versao;
  return address;
}

SchemaFile TZUZeDFe::AchaArquivoSchema(std::string_view NomeSchema, LayoutVersion AVersao) {
  if (NomeSchema.empty()) return {.version = AVersao};
  return schemas_.Find(Configuracoes.Arquivos.PathSchemas(), NomeSchema, AVersao);
}

bool TZUZeDFe::Gravar(std::string_view NomeArquivo, std::string_view ConteudoXML, std::string_view aPath,
                      platform::Forcing forcing) {
  try {
    // The component's own exceptions pass their message on unchanged, while others get "Erro ao
    // salvar." before theirs.
    return Write(NomeArquivo, ConteudoXML, aPath, forcing);
  } catch (const EZUZeDFeException& failure) {
    GerarException(failure.what());
  } catch (const std::exception& failure) {
    GerarException("Erro ao salvar.", &failure);
  }
  return false;
}

bool TZUZeDFe::Write(std::string_view NomeArquivo, std::string_view ConteudoXML, std::string_view aPath,
                     platform::Forcing forcing) const {
  const std::string name = platform::FileNameOf(NomeArquivo);
  if (name.empty()) throw EZUZeDFeException("Nome de arquivo não informado");
  std::string folder = platform::FolderOf(NomeArquivo);
  if (folder.empty()) folder = aPath.empty() ? Configuracoes.Arquivos.PathSalvar() : aPath;
  const std::string path = platform::JoinPath(folder, name);

  const std::string content = ConverteXMLtoUTF8(ReplaceAll(ConteudoXML, "<-><->", ""));
  // What the file holds is looked at first: most files are new, or hold no record, and then the text needs no search.
  // A document's own files are written under the records' lock, by `Document::Save` and `MarkSent`.
  const bool replaces = platform::FileExists(path);
  // A text with a protocol skips both checks and replaces whatever the file holds.
  if (replaces && !HasProtocol(content)) {
    const std::string existing = platform::ReadFile(path);
    if (IsLegalRecord(existing)) {
      FazerLog("Arquivo com protocolo mantido: " + path);
      return false;
    }
    // What went out may be what the authority authorised, and a mark that the disk damaged may speak of it: only its
    // record takes its place.
    if (IsMarkedSent(Configuracoes.Arquivos.PathSalvar(), path) && existing != content) {
      // Reached only when the texts differ: writing the same content again loses nothing, so that
      // goes on to `WriteFile`.
      FazerLog("Arquivo enviado e sem resposta mantido: " + path);
      return false;
    }
  }
  // A file that exists proves that its folder does, so folders are made only for a new one.
  if (!replaces) platform::CreateFolders(folder);
  platform::WriteFile(path, content, forcing);
  return true;
}

// The order matters: the handler is tested before it is called. Without one the line counts as
// untreated, which makes `GerarException` throw.
bool TZUZeDFe::FazerLog(std::string_view Msg) const { return !Msg.empty() && OnGerarLog && OnGerarLog(Msg); }

void TZUZeDFe::GerarException(std::string_view Msg, const std::exception* E) const {
  std::string message(Msg);
  // "Erro ao salvar." with an exception saying "x" becomes two lines, "Erro ao salvar." and "x".
  // Only the log line gets "ERRO: " in front; the exception carries the text without it.
  if (E != nullptr) message += (message.empty() ? "" : "\r\n") + std::string(E->what());
  if (!FazerLog("ERRO: " + message)) throw EZUZeDFeException(message);
}

void TZUZeDFe::EnviarEmail(const Email& email) {
  // The locked pointer keeps the mail component alive until `Send` returns, even if the host lets
  // go of it meanwhile.
  const std::shared_ptr<platform::TZUZeMail> mail = MAIL.lock();
  if (!mail) throw EZUZeDFeException("Componente ZUZeMail não associado");
  mail->Send(Compose(email));
}

std::string TZUZeDFe::WhyUnsound(std::string_view distributed) {
  const std::optional<ElementText> root = FirstElement(distributed);
  if (!root) return "o documento não tem elemento";
  const std::string_view name = LocalName(root->name);
  // The prefix of the root's name decides: "resNFe" is accepted here without a further check,
  // "nfeProc" goes to the family's override.
  return name.starts_with("res") ? "" : WhyUnsoundSigned(name, distributed);
}

std::string TZUZeDFe::WhyUnsoundSigned(std::string_view /*root*/, std::string_view /*distributed*/) {
  return "não há como verificar a assinatura e o protocolo do documento";
}

DateTime DataHoraTimeZoneModoDeteccao(const TZUZeDFe& AComponente) {
  const TWebServicesConf& settings = AComponente.Configuracoes.WebServices;
  if (settings.TimeZoneConf.ModoDeteccao() == tzSistema) return platform::Now();
  // The component's setting is copied to what `TimeZoneConf()` refers to and stays there after the
  // call.
  TimeZoneConf() = settings.TimeZoneConf;
  return ToStateTime(platform::Now(), settings.UF());
}

}  // namespace zarvo::dfe

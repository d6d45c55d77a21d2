// What the components of all families stand on: the configuration, the security facade, the lookup of services and
// schemas, saving, logging and e-mail.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dfe/config/ZUZeDFeConfiguracoes.h"
#include "dfe/config/schema_folder.h"
#include "dfe/config/service_table.h"
#include "dfe/exception.h"
#include "dfe/log_handler.h"
#include "dfe/security/ZUZeDFeSSL.h"
#include "platform/files.h"

namespace zarvo::platform {
class TZUZeMail;
}

namespace zarvo::dfe {

class TZUZeIntegrador;

/// A SOAP request as the transmit handlers see it.
struct Transmission {
  std::string_view Dados;
  std::string_view URL;
  std::string_view SoapAction;
  std::string_view MimeType;
};

struct TransmissionResult {
  std::string Resposta;
  int HTTPResultCode = 0;
  int InternalErrorCode = 0;  ///< Anything but 0 is a failure.
};

/// What a handler wants done about a failed transmission.
enum class Recovery {
  kFail,
  kRetry,
  kGoOn,  ///< With whatever answer there is.
};

struct Email {
  std::string sPara;
  std::string sAssunto;
  std::vector<std::string> sMensagem;  ///< Lines, which may be HTML.
  std::vector<std::string> sCC;
  std::vector<std::string> Anexos;  ///< Files to attach.
  /// A document to attach under the name `NomeArq`.
  std::optional<std::string> StreamNFe;
  std::string NomeArq;
  std::vector<std::string> sReplyTo;
  std::vector<std::string> sBCC;
};

/// A family passes its own configuration, and gives it its own type again:
///
///   TZUZeNFe::TZUZeNFe() : TZUZeDFe(std::make_unique<TConfiguracoesNFe>()) {}
///   TConfiguracoesNFe& Configuracoes = static_cast<TConfiguracoesNFe&>(TZUZeDFe::Configuracoes);
class TZUZeDFe {
 private:
  std::unique_ptr<TConfiguracoes> configuration_;

 public:
  explicit TZUZeDFe(std::unique_ptr<TConfiguracoes> configuration = std::make_unique<TConfiguracoes>());
  TZUZeDFe(const TZUZeDFe&) = delete;
  TZUZeDFe& operator=(const TZUZeDFe&) = delete;
  virtual ~TZUZeDFe() = default;

  TConfiguracoes& Configuracoes = *configuration_;
  TDFeSSL SSL;

  /// Links to the host's own objects; each ends when its object does.
  std::weak_ptr<platform::TZUZeMail> MAIL;
  std::weak_ptr<TZUZeIntegrador> Integrador;

  TZUZeGravarLog OnGerarLog;
  std::function<void(TZUZeDFe& Sender)> OnStatusChange;
  /// Lets the host carry out the exchange itself.
  std::function<TransmissionResult(const Transmission&)> OnTransmit;
  std::function<Recovery(const Transmission&, const TransmissionResult&)> OnTransmitError;
  /// Gets the envelope that was sent, once its answer has been read.
  std::function<void(std::string_view XML, int HTTPResultCode)> OnTransmitted;
  TDFeSSLAntesDeAssinar& OnAntesDeAssinar = SSL.AntesDeAssinar;

  /// "NFe", "NFCe", "CTeOS" ...
  virtual std::string GetNomeModeloDFe() const { return {}; }
  /// The folder of the model of the document `key` among the records, where the family separates models.
  virtual std::optional<std::string_view> ModelFolderOf(std::string_view /*key*/) const { return std::nullopt; }
  virtual std::string GetNameSpaceURI() const { return {}; }
  /// Empty for a service without a schema.
  virtual std::string NomeServicoToNomeSchema(std::string_view /*NomeServico*/) const { return {}; }

  // Services and schemas

  /// The version is that of the service's schema file, else that of the table's key, else the one asked for. `UF` may
  /// name an authority ("AN", "SVC-RS").
  ServiceAddress LerServicoDeParams(std::string_view ModeloDFe, std::string_view UF, TZUZeTipoAmbiente TipoAmbiente,
                                    std::string_view NomeServico, LayoutVersion Versao);
  LayoutVersion LerVersaoDeParams(std::string_view ModeloDFe, std::string_view UF, TZUZeTipoAmbiente TipoAmbiente,
                                  std::string_view NomeServico, LayoutVersion VersaoBase) {
    return LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, VersaoBase).Versao;
  }
  std::string LerURLDeParams(std::string_view ModeloDFe, std::string_view UF, TZUZeTipoAmbiente TipoAmbiente,
                             std::string_view NomeServico, LayoutVersion VersaoBase) {
    return LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, VersaoBase).URL;
  }
  /// The table is read from `WebServices.Params` at the first lookup, and again only when this is called with false.
  const ServiceTable& LerParamsIni(bool ApenasSeNaoLido = true);

  /// Looks in `PathSchemas`; an empty name gives no file and `AVersao`.
  SchemaFile AchaArquivoSchema(std::string_view NomeSchema, LayoutVersion AVersao);

  // Files

  /// Saves XML in UTF-8, with one declaration, whole or not at all. The folder is that of `NomeArquivo`, else `aPath`,
  /// else `PathSalvar`. False when the log handler treated a failure; and, with a log line, when the file is a legal
  /// record, or a document that went out and awaits its answer, and the text has no protocol, in which case the file
  /// stays. What may be a legal record is forced to the disk; a logged message, `platform::Forcing::kCached`, need not
  /// be.
  bool Gravar(std::string_view NomeArquivo, std::string_view ConteudoXML, std::string_view aPath = {},
              platform::Forcing forcing = platform::Forcing::kToDisk);

  // Logging

  /// Gives whether the handler treated the line.
  bool FazerLog(std::string_view Msg) const;
  /// Logs the message, followed by that of `E`, and raises it as EZUZeDFeException. Returns when the handler treats it.
  void GerarException(std::string_view Msg, const std::exception* E = nullptr) const;

  virtual void EnviarEmail(const Email& email);

  // Documents from outside

  /// Why a document or an event that the distribution hands out, as unpacked, may not be kept; empty when it may. A
  /// summary signs nothing; what another party signed is kept only when it is the sound record of its protocol.
  std::string WhyUnsound(std::string_view distributed);

 protected:
  /// The same for a signed one, whose element is named `root` ("nfeProc", "procEventoNFe"). Only a family knows its
  /// records, so the component of none keeps no signed one.
  virtual std::string WhyUnsoundSigned(std::string_view root, std::string_view distributed);

 private:
  bool Write(std::string_view NomeArquivo, std::string_view ConteudoXML, std::string_view aPath,
             platform::Forcing forcing) const;

  std::optional<ServiceTable> services_;
  SchemaFolder schemas_;
};

/// Now, in the time zone that the component is configured for.
DateTime DataHoraTimeZoneModoDeteccao(const TZUZeDFe& AComponente);

}  // namespace zarvo::dfe

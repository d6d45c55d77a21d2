// Sends e-mail through an SMTP server.
#pragma once

#include <string>
#include <vector>

#include "base/exception.h"

namespace zarvo::platform {

class EZUZeMailException : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

struct MailAttachment {
  std::string name;
  std::string bytes;
};

/// An entry of an address list may hold several addresses, parted by ";" or ",", each bare or as "Name <address>".
struct MailMessage {
  std::vector<std::string> to;
  std::vector<std::string> cc;
  std::vector<std::string> bcc;
  std::vector<std::string> reply_to;
  std::string subject;
  std::string text;
  std::string html;  ///< When not empty, the body, with `text` as its alternative.
  std::vector<MailAttachment> attachments;
};

enum class MailSecurity {
  kStartTls,  ///< A server that does not offer it gets nothing.
  kTls,       ///< From the first byte, usually on port 465.
  kNone,
};

/// An account on a server. With TLS, the server is verified as those of the web services are.
class TZUZeMail {
 public:
  virtual ~TZUZeMail() = default;

  std::string Host;
  int Port = 587;
  MailSecurity Security = MailSecurity::kStartTls;
  std::string Username;  ///< Empty for no login.
  std::string Password;
  std::string From;
  std::string FromName;
  int TimeOut = 30'000;  ///< Milliseconds of silence.

  /// Raises EZUZeMailException; before connecting, for a message without recipients or with a malformed address.
  virtual void Send(const MailMessage& message);
};

}  // namespace zarvo::platform

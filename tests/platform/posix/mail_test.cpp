/*
 * Sends mail to a small Python server on this machine and compares what that server saw with what
 * was meant. Deliver starts the server, waits for the port it writes to a file, sends, and returns
 * the server's output followed by the failure text. A result that begins with the failure
 * therefore means that the server reported nothing before it. Refused addresses are tested without
 * a server, since Send must throw before it needs one.
 */
#include "platform/mail.h"

#include <chrono>
#include <future>

#include <gmock/gmock.h>

#include "base/text.h"
#include "platform/files.h"
#include "support/fake_clock.h"
#include "support/process.h"
#include "support/published.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace zarvo::platform {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Mail : public testing::Test {
 protected:
  Mail() {
    // The certificate is self-signed for the name localhost, so the same file serves the server as
    // its identity and the client as its trusted root.
    test::RunProcess({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                      "-subj", "/CN=localhost", "-keyout", folder_.Path("server.key"), "-out",
                      folder_.Path("server.pem")});
    account_.Host = "localhost";
    account_.Username = "caixa";
    account_.Password = "s3nha";
    account_.From = "loja@example.com";
  }

  /// What a server with that security saw, followed by our failure if there was one.
  std::string Deliver(const MailMessage& message, const std::string& security = "starttls") {
    // The file is also the sign that the server is ready, so one left by an earlier delivery would
    // give a stale port.
    RemoveFile(folder_.Path("port"));
    auto server = std::async(std::launch::async, [&] {
      return test::RunProcess(
          {"python3", test::SourcePath("tests/platform/posix/smtp_server.py"), folder_.Path(), security});
    });
    // Waiting 5 ms on the future is the pause between looks at the file, and it also ends the loop
    // if the server exits without writing a port.
    while (!FileExists(folder_.Path("port")) && server.wait_for(5ms) == std::future_status::timeout) {
    }
    account_.Port = StrToInt(folder_.Read("port"));
    std::string failure;
    try {
      account_.Send(message);
    } catch (const EZUZeMailException& exception) {
      failure = exception.what();
    }
    // This blocks until the server process has ended, so its output is complete.
    const test::ProcessResult seen = server.get();
    return seen.output + seen.errors + failure;
  }

  const test::TempFolder folder_;
  // Members are initialised in order of declaration, so the folder must stay above this line,
  // which uses its path.
  const test::ScopedVariable trust_{"SSL_CERT_FILE", folder_.Path("server.pem")};
  const test::FakeClock clock_{DateTime(2026, 3, 10, 14, 30)};
  TZUZeMail account_;
  const MailMessage note_{.to = {"ana@example.com"}, .subject = "Nota", .text = "Oi"};
};

TEST_F(Mail, ArrivesWholeAndNamesNoBlindCopy) {
  account_.FromName = "Padaria São João";
  // One entry may hold several addresses separated by semicolons. The blind copy appears as a RCPT
  // command but in no header, line breaks in the subject and in an attachment's name become a
  // space, and the line with a lone dot, which would end an SMTP message, arrives as text.
  EXPECT_EQ(Deliver({.to = {"ana@example.com; Bia <bia@example.com>"},
                     .cc = {"caio@example.com"},
                     .bcc = {"oculto@example.com"},
                     .reply_to = {"sac@example.com"},
                     .subject = "Emissão da nota fiscal eletrônica de número 123, série única\r\nBcc: x@example.com",
                     .text = "Olá\r\n.\r\n",
                     .html = "<b>Oi</b>",
                     .attachments = {{"1-nfe.xml", "<a>\n</a>"}, {"cópia\r\nX: 1.pdf", std::string("\0\xFF", 2)}}}),
            R"(login True SSLSocket
MAIL FROM:<loja@example.com>
RCPT TO:<ana@example.com>
RCPT TO:<bia@example.com>
RCPT TO:<caio@example.com>
RCPT TO:<oculto@example.com>
Date: 2026-03-10T14:30:00-03:00
From: Padaria São João <loja@example.com>
To: ana@example.com, bia@example.com
Cc: caio@example.com
Reply-To: sac@example.com
Subject: Emissão da nota fiscal eletrônica de número 123, série única Bcc: x@example.com
multipart/mixed None -
multipart/alternative None -
text/plain None b'Ol\xc3\xa1\r\n.\r\n'
text/html None b'<b>Oi</b>'
application/xml 1-nfe.xml b'<a>\n</a>'
application/pdf cópia X: 1.pdf b'\x00\xff'
)");
}

TEST_F(Mail, SpeaksTlsFromTheStartOrNotAtAllWhenToldSo) {
  account_.Security = MailSecurity::kTls;
  EXPECT_THAT(Deliver(note_, "tls"), testing::AllOf(StartsWith("login True SSLSocket"), EndsWith("b'Oi'\n")));
  account_.Security = MailSecurity::kNone;
  // Without a user name no login is tried, so the server's report begins with MAIL FROM.
  account_.Username = "";
  EXPECT_THAT(Deliver(note_, "none"), testing::AllOf(StartsWith("MAIL FROM"), EndsWith("b'Oi'\n")));
}

TEST_F(Mail, GivesNothingToAServerThatItCannotTrustOrLogInTo) {
  constexpr const char* kFailure = "Falha no envio do e-mail: ";
  // The account still asks for STARTTLS, which this server does not offer, and must give up
  // instead of going on in plain text.
  EXPECT_THAT(Deliver(note_, "none"), StartsWith(kFailure));
  {
    const test::ScopedVariable no_trust("SSL_CERT_FILE", "");
    EXPECT_THAT(Deliver(note_), StartsWith(kFailure));
  }
  account_.Password = "errada";
  // The server saw the login fail, and no MAIL FROM may follow it.
  EXPECT_THAT(Deliver(note_), StartsWith(std::string("login False SSLSocket\n") + kFailure));
  // The certificate names localhost, not this address. The wrong password is still set, but no
  // login line appears, so the connection ends before it is sent.
  account_.Host = "127.0.0.1";
  EXPECT_THAT(Deliver(note_), StartsWith(kFailure));
}

TEST_F(Mail, RefusesAnAddressThatWouldAddAHeaderOrACommand) {
  // Line breaks could start a new header, in the address or in the displayed name. The early >
  // would close the address and leave SIZE=1 as a parameter of the command, and the last text has
  // no @.
  for (const char* address :
       {"a@example.com\r\nBcc: x@example.com", "Ana\r\nX: 1 <a@example.com>", "a@b> SIZE=1", "ana"}) {
    EXPECT_THAT([&] { account_.Send({.to = note_.to, .reply_to = {address}}); },
                testing::ThrowsMessage<EZUZeMailException>(StartsWith("Endereço de e-mail inválido: ")));
  }
  // A separator between blanks yields no address at all, which has its own message.
  EXPECT_THAT([&] { account_.Send({.to = {" ; "}}); },
              testing::ThrowsMessage<EZUZeMailException>(HasSubstr("destinatário")));
}

}  // namespace
}  // namespace zarvo::platform

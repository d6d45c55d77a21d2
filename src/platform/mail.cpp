#include "platform/mail.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>

#include <fmt/core.h>

#include "base/base64.h"
#include "base/code_page.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/curl_transfer.h"
#include "platform/files.h"

namespace zarvo::platform {
namespace {

using Lines = std::vector<std::string>;
using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

bool IsControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; }

std::string OnOneLine(std::string_view text) {
  std::string line = ChangeLineBreak(text, " ");
  std::ranges::replace_if(line, IsControl, ' ');
  return line;
}

/// "Ana <ana@example.com>" gives "ana@example.com". Raises for whatever could change a command or a header.
std::string BareAddress(std::string_view text) {
  const std::string trimmed = Trim(text);
  const std::string address = trimmed.ends_with('>') ? RetornarConteudoEntre(trimmed, "<", ">") : trimmed;
  if (std::ranges::any_of(trimmed, IsControl) || !Contains(address, "@") ||
      address.find_first_of(" <>") != address.npos) {
    throw EZUZeMailException("Endereço de e-mail inválido: " + OnOneLine(trimmed));
  }
  return address;
}

Lines Addresses(const Lines& entries) {
  Lines addresses;
  for (const std::string& entry : entries) {
    for (const std::string& text : Split(ReplaceAll(entry, ",", ";"), ';')) {
      if (!IsBlank(text)) addresses.push_back(BareAddress(text));
    }
  }
  return addresses;
}

/// RFC 2047: words of at most 75 characters, none of which splits a character.
std::string EncodedWords(std::string_view text, std::string_view separator) {
  constexpr std::size_t kBytesInWord = 36;
  Lines words;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
    while (end < text.size() && end - start < kBytesInWord) NextCharacter(text, end);
    words.push_back("=?UTF-8?B?" + EncodeBase64(text.substr(start, end - start)) + "?=");
  }
  return Join(words, separator);
}

std::string HeaderText(std::string_view text, std::string_view separator = "\r\n ") {
  constexpr std::size_t kLongestPlain = 900;  // A line may have 998.
  const std::string line = OnOneLine(text);
  return IsAscii(line) && line.size() <= kLongestPlain ? line : EncodedWords(line, separator);
}

std::string DateHeader() {
  constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const DateTime now = Now();
  return fmt::format("Date: {} {} {} {}", now.Day(), kMonths.at(static_cast<std::size_t>(now.Month() - 1)),
                     FormatDateTime("yyyy hh:nn:ss", now), ReplaceAll(FormatUtcOffset(SystemUtcOffset()), ":", ""));
}

Lines Headers(const std::string& sender, std::string_view sender_name, const MailMessage& message) {
  const std::string name = EncodedWords(OnOneLine(sender_name), "\r\n ");
  Lines headers{DateHeader(), "From: " + (name.empty() ? sender : name + " <" + sender + ">")};
  const auto add_list = [&](const std::string& start, const Lines& entries) {
    if (const Lines addresses = Addresses(entries); !addresses.empty())
      headers.push_back(start + Join(addresses, ",\r\n "));
  };
  add_list("To: ", message.to);
  add_list("Cc: ", message.cc);
  add_list("Reply-To: ", message.reply_to);
  headers.push_back("Subject: " + HeaderText(message.subject));
  return headers;
}

Lines Recipients(const MailMessage& message) {
  Lines recipients;
  for (const Lines* entries : {&message.to, &message.cc, &message.bcc}) {
    for (const std::string& address : Addresses(*entries)) recipients.push_back("<" + address + ">");
  }
  if (recipients.empty()) throw EZUZeMailException("Nenhum destinatário de e-mail informado");
  return recipients;
}

/// libcurl's MIME functions fail only for want of memory.
void Require(bool succeeded) {
  if (!succeeded) throw std::bad_alloc();
}

Mime NewMime(const CurlTransfer& transfer) {
  Mime mime(curl_mime_init(transfer.Handle()), curl_mime_free);
  Require(mime != nullptr);
  return mime;
}

/// In Base64, so that every byte arrives as it is.
curl_mimepart* AddPart(const Mime& mime, const std::string& bytes, const char* type) {
  curl_mimepart* part = curl_mime_addpart(mime.get());
  Require(curl_mime_data(part, bytes.data(), bytes.size()) == CURLE_OK && curl_mime_type(part, type) == CURLE_OK &&
          curl_mime_encoder(part, "base64") == CURLE_OK);
  return part;
}

const char* MediaTypeOf(std::string_view file_name) {
  const std::string extension = LowerCase(ExtensionOf(file_name));
  if (extension == ".xml") return "application/xml";
  return extension == ".pdf" ? "application/pdf" : "application/octet-stream";
}

Mime Body(const CurlTransfer& transfer, const MailMessage& message) {
  constexpr const char* kPlainText = "text/plain; charset=UTF-8";
  Mime body = NewMime(transfer);
  if (message.html.empty()) {
    AddPart(body, message.text, kPlainText);
  } else {
    Mime alternatives = NewMime(transfer);
    AddPart(alternatives, message.text, kPlainText);
    AddPart(alternatives, message.html, "text/html; charset=UTF-8");
    curl_mimepart* part = curl_mime_addpart(body.get());
    Require(curl_mime_type(part, "multipart/alternative") == CURLE_OK &&
            curl_mime_subparts(part, alternatives.release()) == CURLE_OK);
  }
  for (const MailAttachment& attachment : message.attachments) {
    curl_mimepart* part = AddPart(body, attachment.bytes, MediaTypeOf(attachment.name));
    Require(curl_mime_filename(part, HeaderText(attachment.name, " ").c_str()) == CURLE_OK);
  }
  return body;
}

}  // namespace

void TZUZeMail::Send(const MailMessage& message) {
  const std::string sender = BareAddress(From);
  const CurlList recipients(Recipients(message));
  const CurlList headers(Headers(sender, FromName, message));

  CurlTransfer transfer;
  const Mime body = Body(transfer, message);
  transfer.SetText(CURLOPT_URL,
                   fmt::format("{}://{}:{}", Security == MailSecurity::kTls ? "smtps" : "smtp", Host, Port));
  transfer.Set(CURLOPT_USE_SSL, long{Security == MailSecurity::kNone ? CURLUSESSL_NONE : CURLUSESSL_ALL});
  if (!Username.empty()) {
    transfer.SetText(CURLOPT_USERNAME, Username);
    transfer.SetText(CURLOPT_PASSWORD, Password);
  }
  transfer.SetText(CURLOPT_MAIL_FROM, "<" + sender + ">");
  transfer.Set(CURLOPT_MAIL_RCPT, recipients.Get());
  transfer.Set(CURLOPT_HTTPHEADER, headers.Get());
  transfer.Set(CURLOPT_MIMEPOST, body.get());

  if (const CURLcode result = transfer.Perform(std::chrono::milliseconds(TimeOut)); result != CURLE_OK) {
    throw EZUZeMailException("Falha no envio do e-mail: " + transfer.ErrorText(result));
  }
}

}  // namespace zarvo::platform

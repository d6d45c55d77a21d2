#include "dfe/transport/exchange.h"
#include "dfe/transport/windows_errors.h"

namespace zarvo::dfe {

CertificateForm CertificateFormOf(TSSLHttpLib /*library*/) { return CertificateForm::kPem; }

HttpResponse Exchange(TSSLHttpLib library, const HttpRequest& request, Deadline deadline,
                      const std::stop_token& abort) {
  return ExchangeOverCurl(library, request, deadline, abort);
}

std::string native::HttpErrorText(int /*code*/) { return {}; }

}  // namespace zarvo::dfe

"""SOAP 1.2, as strictly as the authorities speak it."""

import re

from . import markup
from .listener import Response
from .markup import element, fields

NAMESPACE = "http://www.w3.org/2003/05/soap-envelope"
MEDIA_TYPE = "application/soap+xml"
CONTENT_TYPE = f"{MEDIA_TYPE}; charset=utf-8"


class Fault(Exception):
    """A request that never reaches a service."""

    def __init__(self, reason, code="Sender", status=500):
        super().__init__(reason)
        self.code = code
        self.status = status

    def response(self):
        code = element("soap:Code", fields(**{"soap:Value": f"soap:{self.code}"}))
        reason = element("soap:Reason", element("soap:Text", markup.escape(str(self)), **{"xml:lang": "en"}))
        return response(element("soap:Fault", code, reason), self.status)


def action_of(request):
    """The action that a request names: in its content type, as SOAP 1.2 has it, or in the older header."""
    content_type = request.headers.get("content-type", "")
    if request.method != "POST":
        raise Fault("A service takes POST only.", status=405)
    if not content_type.lower().startswith(MEDIA_TYPE):
        raise Fault(f"The content type is '{content_type}', not '{MEDIA_TYPE}'.", status=415)
    named = re.search(r'action="?([^";]+)', content_type)
    return named[1] if named else request.headers.get("soapaction", "").strip('"')


def envelope_of(request):
    try:
        envelope = markup.parse(request.body)
    except ValueError as error:
        raise Fault(f"The request is not well-formed UTF-8 XML: {error}", status=400) from error
    if (envelope.namespace, envelope.name) != (NAMESPACE, "Envelope"):
        raise Fault("The request is not a SOAP 1.2 envelope.", "VersionMismatch")
    return envelope


def response(content, status=200, encoding="utf-8"):
    namespaces = {
        "xmlns:soap": NAMESPACE,
        "xmlns:xsi": "http://www.w3.org/2001/XMLSchema-instance",
        "xmlns:xsd": "http://www.w3.org/2001/XMLSchema",
    }
    envelope = element("soap:Envelope", element("soap:Body", content), **namespaces)
    declared = f'<?xml version="1.0" encoding="{encoding}"?>{envelope}'
    return Response(status, declared.encode(encoding, "xmlcharrefreplace"), f"{MEDIA_TYPE}; charset={encoding}")

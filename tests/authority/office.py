"""Takes a request out of its envelope, hands it to its service and wraps the answer."""

import re
import threading
import traceback

from . import markup, soap
from .books import Books
from .call import Call
from .catalogue import OPERATIONS
from .families import FAMILIES
from .services import reception
from .signatures import Verifier


class Office:
    def __init__(self, schemas, ca_file):
        self._schemas = schemas
        self._verifier = Verifier(ca_file)
        self._books = {family: Books() for family in FAMILIES}
        self._lock = threading.Lock()

    def serve(self, request, client, fault):
        try:
            return self._serve(request, client, fault)
        except soap.Fault as refusal:
            return refusal.response()
        except Exception as error:  # a fault of our own, which the test should see rather than a dropped connection
            traceback.print_exc()
            return soap.Fault(repr(error), "Receiver").response()

    def hold(self, xml):
        """Takes a document as authorised by its state, without any check, and returns its protocol number."""
        document = markup.parse(xml)
        family = {family.namespace: family for family in FAMILIES}[document.namespace]
        if document.name not in family.forms:
            document = document.find("*")  # out of its wrapper
        with self._lock:
            return reception.keep(family, self._books[family], document, reception.authorised(family)).number

    def synchronise(self):
        with self._lock:
            for books in self._books.values():
                books.synchronise()

    def documents(self, tag):
        """The documents of a family that hold a protocol, in the order in which they were kept."""
        family = {family.tag: family for family in FAMILIES}[tag]
        with self._lock:
            kept = list(self._books[family].documents.values())
        return [
            {
                "key": document.protocol.key,
                "nProt": document.protocol.number,
                "cancelled": document.cancelled,
                "authoriser": document.authoriser,
            }
            for document in kept
            if document.protocol.number
        ]

    def events(self, tag):
        """The events of a family that it registered, in the order in which they were registered."""
        family = {family.tag: family for family in FAMILIES}[tag]
        with self._lock:
            kept = list(self._books[family].events)
        return [
            {"key": event.key, "type": event.type, "sequence": event.sequence, "nProt": event.number}
            for event in kept
        ]

    def _serve(self, request, client, fault):
        operation, authoriser, environment = _route(request)
        envelope = soap.envelope_of(request)
        call = Call(
            operation,
            authoriser,
            environment,
            client,
            envelope.find("Header"),
            _data_element(envelope, operation),
            fault,
            self._books[operation.family],
            self._schemas,
            self._verifier,
        )
        request.message = call.message.xml
        with self._lock:
            answer = fault.body.decode() if fault.kind == "message" else fault.spoil(operation.answer(call))
        if fault.kind == "escaped":
            answer = markup.escape(answer)
        outer, *inner = operation.result_elements
        for name in inner:
            answer = markup.element(name, answer)
        return soap.response(markup.element(outer, answer, xmlns=operation.namespace), encoding=fault.encoding or "utf-8")


def _route(request):
    """The operation, the authoriser and the tpAmb of a request to /<authoriser>/<P or H>/<service>."""
    address = re.fullmatch(r"/([\w-]+)/([PH])/[\w.-]+", request.path)
    offered = {operation.action: operation for operation in OPERATIONS if operation.service == request.service}
    if not address or not offered:
        raise soap.Fault(f"There is no service at {request.path}.", status=404)
    action = soap.action_of(request)
    if action not in offered:
        raise soap.Fault(f"The action '{action}' was not recognized; {request.service} offers {', '.join(offered)}.")
    return offered[action], address[1], "1" if address[2] == "P" else "2"


def _data_element(envelope, operation):
    for path in operation.body_paths:
        data = envelope.find(f"Body/{path}")
        if data.namespace == operation.namespace:
            return data
    raise soap.Fault(f"The body holds no {operation.body_paths[-1]} of the namespace {operation.namespace}.")

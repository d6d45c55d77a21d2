"""One request as a service sees it, with the checks that all services share."""

import base64
import dataclasses
import gzip
import zlib

from . import markup
from .access_key import AccessKey
from .books import APPLICATION, Books
from .families import STATES
from .faults import Fault
from .markup import Node, element, fields
from .schemas import Schemas
from .signatures import Verifier
from .verdicts import Rejection, Verdict


@dataclasses.dataclass
class Call:
    operation: "Operation"  # noqa: F821 (the catalogue imports the services, which import this)
    authoriser: str  # as the address names it: "UF" for any state, else "SVC-AN", "AN" and so on
    environment: str  # tpAmb, as the address implies it
    client: str  # the CNPJ or CPF of the connection's certificate
    header: Node
    data: Node  # the element of the SOAP body that holds the message
    fault: Fault
    books: Books
    schemas: Schemas
    verifier: Verifier

    def __post_init__(self):
        self.family = self.operation.family
        self.version = self.operation.version
        self.message, self._unreadable = Node(), None
        try:
            self.message = self._unpack() if self.operation.packed else self.data.find("*")
        except Rejection as rejection:
            self._unreadable = rejection

    def _unpack(self):
        try:
            data = gzip.decompress(base64.b64decode("".join(self.data.text.split()), validate=True))
        except (ValueError, OSError, EOFError, zlib.error) as error:
            raise self.rejection(244) from error
        try:
            return markup.parse(data)
        except ValueError as error:
            raise self.rejection(243, error) from error

    def rejection(self, code, detail=""):
        return Rejection.of(self.family, code, detail)

    def require(self, condition, code, detail=""):
        if not condition:
            raise self.rejection(code, detail)

    def check_message(self):
        """Raises the rejection of a message that is refused as a whole."""
        if self.fault.kind == "refuse":
            raise Rejection(self.scripted_verdict())
        if self._unreadable:
            raise self._unreadable
        if self.operation.header:
            header = self.header.find(f"{self.family.tag.lower()}CabecMsg")
            sound = header.namespace == self.operation.namespace and header["cUF"] and header["versaoDados"]
            self.require(sound, 242)
        self.check_schema(self.message, self.operation.schema, 215)
        self.check_environment(self.message["tpAmb"] or self.environment)

    def check_schema(self, node, schema, code):
        error = self.schemas.error(self.family, schema, node.xml)
        self.require(not error, code, error)

    def check_environment(self, environment):
        self.require(environment == self.environment, 252)

    def check_signature(self, document, author):
        """The signature must hold, and be the author's or that of another branch of the same company."""
        error, signer = self.verifier.verify(document)
        self.require(not error, 297, error)
        self.require(same_holder(signer, author), 213, f"{author}, certificado {signer}")

    def check_key(self, text):
        key = AccessKey(text)
        self.require(key.is_valid(), 236)
        return key

    def scripted_verdict(self):
        return Verdict(self.fault.cStat or 999, self.fault.xMotivo or "Rejeição: Erro não catalogado")

    def decide(self, decision, verdict_of_items=False):
        """The verdict and the content that `decision` returns, unless the message is rejected or a test has scripted
        the verdict. With `verdict_of_items`, a scripted one is for `decision` to give to a document or an event."""
        try:
            self.check_message()
            if self.fault.kind == "verdict" and not verdict_of_items:
                return self.scripted_verdict(), ""
            return decision()
        except Rejection as rejection:
            return rejection.verdict, ""

    def state(self, *claims):
        """The cUF to answer with: the first that the request names, else São Paulo's."""
        codes = [str(code) for code in STATES.values()]
        return next((claim for claim in (*claims, self.header["*/cUF"]) if claim in codes), "35")

    def opening(self, verdict):
        """The four fields with which most answers begin."""
        return fields(tpAmb=self.environment, verAplic=APPLICATION) + verdict.xml

    def root(self, name, *content):
        return element(name, *content, xmlns=self.family.namespace, versao=self.version)


def same_holder(certificate, tax_id):
    """Whether a certificate's CNPJ or CPF may act for `tax_id`: the same person, or a branch of the company."""
    if len(certificate) == 14:
        return certificate[:8] == tax_id[:8]
    return certificate.zfill(14) == tax_id.zfill(14)

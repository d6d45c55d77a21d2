"""What the authority remembers of one family."""

import dataclasses
import datetime
import itertools

from .access_key import AccessKey
from .markup import element, fields
from .service_tables import ANY_STATE
from .verdicts import Verdict

APPLICATION = "ZARVO-STANDIN-1"
# The authorisers that know only what they authorised. The others (AN, SVRS, ...) serve the whole country, to which the
# authorisers pass on every document.
AUTHORISERS = (ANY_STATE, "SVC-AN", "SVC-RS", "SVC-SP")
BRASILIA = datetime.timezone(datetime.timedelta(hours=-3))


def now():
    return datetime.datetime.now(BRASILIA).isoformat(timespec="seconds")


@dataclasses.dataclass(frozen=True)
class Protocol:
    """The authority's word on one document. A rejection has no number."""

    key: AccessKey
    environment: str
    verdict: Verdict
    digest: str
    number: str = ""
    time: str = dataclasses.field(default_factory=now)

    def xml(self, family, version):
        content = fields(
            tpAmb=self.environment,
            verAplic=APPLICATION,
            **{f"ch{family.tag}": self.key},
            dhRecbto=self.time,
            nProt=self.number,
            digVal=self.digest,
        )
        info = element("infProt", content, self.verdict.xml, Id=self.number and f"ID{self.number}")
        return element(f"prot{family.tag}", info, versao=version)


@dataclasses.dataclass
class Document:
    protocol: Protocol
    authoriser: str = ANY_STATE
    synchronised: bool = False  # a contingency authoriser has passed it on to the state
    cancelled: bool = False
    closed: bool = False

    def known_at(self, authoriser):
        if authoriser not in AUTHORISERS:
            return True
        return authoriser == self.authoriser or (authoriser == ANY_STATE and self.synchronised)


@dataclasses.dataclass(frozen=True)
class Event:
    key: str
    type: str
    sequence: int
    xml: str  # the request joined to its answer
    number: str = ""  # of its protocol


@dataclasses.dataclass(frozen=True)
class VoidedRange:
    series: str  # as in AccessKey.series
    first: int
    last: int
    protocol: str

    def overlaps(self, series, first, last):
        return series == self.series and first <= self.last and self.first <= last


@dataclasses.dataclass(frozen=True)
class Parcel:
    """A document or a summary that waits for distribution. Its NSU is its place in the list, from 1."""

    schema: str
    key: str
    xml: str


class Books:
    def __init__(self):
        self.documents = {}  # by key
        self.batches = {}  # receipt -> protocols
        self.events = []
        self.voided = []
        self.parcels = []
        self.security_codes = {}  # root of a CNPJ -> {idCsc: codigoCsc}
        self.security_code_ids = itertools.count(1)
        self._numbers = itertools.count(1)

    def document(self, key, authoriser):
        """The document of `key`, where `authoriser` knows it."""
        document = self.documents.get(key)
        return document if document and document.known_at(authoriser) else None

    def synchronise(self):
        """The states take in what the contingency authorisers authorised."""
        for document in self.documents.values():
            document.synchronised = True

    def next_number(self, state):
        """A new protocol or receipt number."""
        return f"1{state}{now()[2:4]}{next(self._numbers):010}"

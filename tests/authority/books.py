"""What the authority remembers of one family."""

import dataclasses
import datetime
import itertools

from .access_key import AccessKey
from .markup import element, fields
from .verdicts import Verdict

APPLICATION = "ZARVO-STANDIN-1"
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
    cancelled: bool = False
    closed: bool = False


@dataclasses.dataclass(frozen=True)
class Event:
    key: str
    type: str
    sequence: int
    xml: str  # the request joined to its answer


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

    def next_number(self, state):
        """A new protocol or receipt number."""
        return f"1{state}{now()[2:4]}{next(self._numbers):010}"

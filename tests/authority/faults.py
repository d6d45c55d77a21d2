"""The faults that a test can script. README.md says what each of them does."""

import dataclasses
import fnmatch
import functools
import gzip
import re
import threading
import zlib

# Each kind, with the services that it strikes unless the test names others.
KINDS = {
    "drop-before-processing": "*",
    "drop-before-answer": "*",
    "drop-during-answer": "*",
    "drop-after-answer": "*",
    "hang": "*",
    "drip": "*",
    "soap-fault": "*",
    "html": "*",
    "http-error": "*",
    "redirect": "*",
    "redirect-after-processing": "*",
    "canned": "*",
    "encoded-bomb": "*",
    "message": "*",
    "replace": "*",
    "escaped": "*",
    "path-traversal": "*",
    "other-environment": "*",
    "prefixed": "*",
    "no-protocol-number": "*",
    "refuse": "*",
    "verdict": "*",
    "wrong-digest": "*",
    "other-protocol": "*",
    "asynchronous": "nfe.authorisation",
    "processing": "*.receipt",
    "wrapped-events": "*.situation",
    "gzip-bomb": "*.distribution",
    "tiny-elements": "*.distribution",
    "signed-results": "*.event",
    "encoded": "*",
}


@dataclasses.dataclass
class Fault:
    kind: str = ""  # none: the request is served as usual
    service: str = ""  # a pattern, such as "nfe.status" or "*.event"
    times: int = 1  # how many requests it strikes
    skip: int = 0  # how many it lets pass first
    item: int = 0  # which document or event of a batch it strikes, from 1; 0 is all
    cStat: int = 0
    xMotivo: str = ""
    status: int = 0  # of HTTP
    location: str = ""
    pattern: str = ""
    seconds: float = 0
    body: bytes = b""
    encoding: str = ""  # of the answer, which any fault that lets the service answer may set

    @classmethod
    def parse(cls, texts, body):
        types = {field.name: field.type for field in dataclasses.fields(cls)}
        fault = cls(**{name: types[name](text) for name, text in texts.items()}, body=body)
        usual_services = KINDS[fault.kind]
        fault.service = fault.service or usual_services
        return fault

    def strikes(self, kind, item):
        return self.kind == kind and self.item in (0, item)

    def spoil(self, xml):
        """An answer, or a document to be packed into one, as this fault leaves it."""
        if self.kind == "replace":
            return re.sub(self.pattern, self.body.decode(), xml)
        if self.kind == "path-traversal":
            return re.sub(r'<(?:nRec|ch(?:NFe|CTe|MDFe))>| Id="[A-Za-z]+', r"\g<0>../../", xml)
        if self.kind == "no-protocol-number":
            return re.sub(r"<nProt>[^<]*</nProt>", "", xml)
        if self.kind == "prefixed":
            # Each default namespace becomes the prefix's, where it was declared; every element takes the prefix.
            xml = re.sub(r'(\s)xmlns="', r'\1xmlns:zz="', xml)
            return re.sub(r"<(/?)(?=[A-Za-z_])", r"<\1zz:", xml)
        if self.kind == "other-environment":
            return re.sub(r"<tpAmb>([12])</tpAmb>", lambda found: f"<tpAmb>{3 - int(found[1])}</tpAmb>", xml)
        return xml


class Script:
    """The faults yet to happen. A request meets at most one: the oldest that is meant for its service."""

    def __init__(self):
        self._faults = []
        self._lock = threading.Lock()

    def add(self, fault):
        with self._lock:
            self._faults.append(fault)

    def take(self, service):
        with self._lock:
            for fault in self._faults:
                if fault.times > 0 and fnmatch.fnmatch(service, fault.service):
                    if fault.skip == 0:
                        fault.times -= 1
                        return fault
                    fault.skip -= 1
        return Fault()


@functools.cache
def tiny_elements(count=15_000_000):
    """A gzip stream of a few dozen kilobytes that unpacks to a document of `count` empty elements."""
    return gzip.compress(b"<a>" + b"<a/>" * count + b"</a>", 9)


@functools.cache
def gzip_bomb(mebibytes=1024):
    """A sound gzip stream of about one mebibyte that unpacks to a gibibyte of blanks."""
    blanks = b" " * 2**20
    packer = zlib.compressobj(9, wbits=-zlib.MAX_WBITS)
    block = packer.compress(blanks) + packer.flush(zlib.Z_FULL_FLUSH)  # stands alone, so it can be repeated
    checksum = 0
    for _ in range(mebibytes):
        checksum = zlib.crc32(blanks, checksum)
    header = b"\x1f\x8b\x08\0\0\0\0\0\0\xff"
    trailer = checksum.to_bytes(4, "little") + (mebibytes * len(blanks)).to_bytes(4, "little")
    return header + block * mebibytes + packer.flush() + trailer

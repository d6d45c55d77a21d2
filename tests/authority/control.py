"""The plain-HTTP port through which tests and scripts steer the stand-in. README.md lists its calls."""

import dataclasses
import json
import urllib.parse

from . import judges
from .faults import Fault
from .listener import Handler, Response


class ControlHandler(Handler):
    def do_POST(self):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        try:
            result = self._run(url.path.strip("/").split("/"), query, self.read_body())
        except (LookupError, TypeError, ValueError) as error:
            return self.send(Response(400, f"{self.path}: {error!r}".encode()))
        if isinstance(result, bytes):
            return self.send(Response(200, result, "application/octet-stream"))
        return self.send(Response(200, json.dumps(result).encode(), "application/json"))

    do_GET = do_POST

    def _run(self, words, query, body):
        authority = self.authority
        match words:
            case ["info"]:
                return authority.describe()
            case ["reset"]:
                return authority.reset()
            case ["fault"]:
                return authority.script.add(Fault.parse(query, body))
            case ["hold"]:
                return authority.office.hold(body).encode()
            case ["synchronise"]:
                return authority.office.synchronise()
            case ["documents"]:
                return authority.office.documents(query["family"])
            case ["events"]:
                return authority.office.events(query["family"])
            case ["certificate"]:
                return dataclasses.asdict(authority.pki.taxpayer(**query))
            case ["requests"]:
                return [{k: v for k, v in vars(request).items() if k != "body"} for request in authority.requests]
            case ["requests", index, "body"]:
                return authority.requests[int(index)].body
            case ["judge", "schema"]:
                return judges.schema_error(authority.schemas, body, **query).encode()
            case ["judge", "signature"]:
                return judges.signature_error(authority.pki.ca_file, body, **query).encode()
            case ["judge", "pdf-text"]:
                return judges.pdf_text(body)
            case ["judge", "pdf-barcodes"]:
                return judges.pdf_barcodes(body)
        raise LookupError("no such call")

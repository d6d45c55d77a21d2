"""A taxpayer's software in miniature, as the base of the tests."""

import atexit
import base64
import functools
import gzip
import http.client
import os
import re
import ssl
import tempfile
import unittest
from pathlib import Path

from .. import markup, signatures, soap
from ..authority import Authority
from ..catalogue import OPERATIONS
from ..faults import Fault
from ..markup import element, fields
from ..schemas import published_folder

def start(schemas):
    folder = tempfile.TemporaryDirectory(prefix="zarvo-authority-")
    atexit.register(folder.cleanup)
    return Authority(Path(folder.name), schemas).__enter__()


@functools.cache
def shared_authority():
    return start(published_folder())


def require_published(test, path):
    if not path.exists():
        (test.fail if os.environ.get("CI") == "true" else test.skipTest)(f"the published files are not in {path}")


def operation_of(service, version=None, packed=None):
    return next(
        o for o in OPERATIONS if o.service == service and version in (None, o.version) and packed in (None, o.packed)
    )


def envelope(operation, message):
    """The request of an operation around its message."""
    if operation.packed:
        message = base64.b64encode(gzip.compress(message.encode())).decode()
    outer, *inner = operation.body_paths[-1].split("/")
    body = element(outer, element(inner[0], message) if inner else message, xmlns=operation.namespace)
    values = fields(cUF=35, versaoDados=operation.version)
    header = element("s:Header", element(f"{operation.family.tag.lower()}CabecMsg", values, xmlns=operation.namespace))
    namespaces = {"xmlns:s": soap.NAMESPACE, "xmlns:xsd": "http://www.w3.org/2001/XMLSchema"}
    return element("s:Envelope", header if operation.header else "", element("s:Body", body), **namespaces)


class ClientTest(unittest.TestCase):
    def setUp(self):
        self.authority = shared_authority()
        self.authority.reset()

    def script(self, kind, body=b"", **settings):
        self.authority.script.add(Fault.parse({"kind": kind} | settings, body))

    def sign(self, xml, variant="valid"):
        signer = self.authority.pki.taxpayer(variant)
        return signatures.sign(xml, signer.key_file, signer.certificate_file)

    def tls(self, variant="valid"):
        context = ssl.create_default_context(cafile=self.authority.pki.ca_file)
        if variant:
            taxpayer = self.authority.pki.taxpayer(variant)
            context.load_cert_chain(taxpayer.certificate_file, taxpayer.key_file)
        return context

    def post(self, path, body="ping", headers=None, server="trusted", variant="valid", timeout=60):
        """The response, with its body as `data`."""
        port = self.authority.listeners[server].port
        connection = http.client.HTTPSConnection("localhost", port, context=self.tls(variant), timeout=timeout)
        self.addCleanup(connection.close)
        connection.request("POST", path, body.encode(), headers or {})
        response = connection.getresponse()
        response.data = response.read()
        return response

    def send(self, service, message, version=None, packed=None, environment="H", judged=True, authoriser="UF"):
        """The answer to a message, which is `judged` by its published schema where there is one."""
        operation = operation_of(service, version, packed)
        headers = {"Content-Type": soap.CONTENT_TYPE, "SOAPAction": f'"{operation.action}"'}
        response = self.post(f"/{authoriser}/{environment}/{service}", envelope(operation, message), headers)
        self.assertEqual(response.status, 200, response.data)
        answer = markup.parse(response.data).find("/".join(("Body", *operation.result_elements, "*")))
        if judged and self.authority.schemas.published and service != "nfe.csc":
            self.assert_valid(operation.family, answer, operation.version)
        return answer

    def ask(self, service, content, version=None, **settings):
        """The answer to the service's request element around `content`."""
        operation = operation_of(service, version)
        message = element(operation.root, content, xmlns=operation.family.namespace, versao=operation.version)
        return self.send(service, message, version, **settings)

    def assert_valid(self, family, node, version, schema=None):
        xml = node.xml
        if node.name in ("retConsSitCTe", "retConsSitMDFe"):  # see "Where it departs" in the README
            for event in node.all(f"procEvento{family.tag}"):
                self.assert_valid(family, event, version)
            xml = re.sub(r"<procEvento.*</procEvento\w+>", "", xml, flags=re.DOTALL)
        schema = schema or f"{node.name.replace('Cte', 'CTe')}_v{version}.xsd"
        self.assertEqual(self.authority.schemas.error(family, schema, xml), "", xml)

    def assert_status(self, node, code, path=""):
        self.assertEqual(node[f"{path}cStat"], str(code), node.xml)

    def authorise_nfe(self, *notes, synchronous=1, **settings):
        return self.ask("nfe.authorisation", fields(idLote=1, indSinc=synchronous) + "".join(notes), **settings)

    def situation(self, family, key, version=None, **settings):
        content = fields(tpAmb=2, xServ="CONSULTAR", **{f"ch{family.tag}": key})
        return self.ask(f"{family.tag.lower()}.situation", content, version, **settings)

    def receipt(self, family, number):
        return self.ask(f"{family.tag.lower()}.receipt", fields(tpAmb=2, nRec=number))

    def distributed(self, family, query="<distNSU><ultNSU>000000000000000</ultNSU></distNSU>", **settings):
        author = fields(tpAmb=2, cUFAutor="" if family.tag == "MDFe" else 35, CNPJ=self.authority.taxpayer.tax_id)
        return self.ask(f"{family.tag.lower()}.distribution", author + query, **settings)

    def unpacked(self, family, answer):
        """The roots of a distribution's documents, each judged by the schema that it names."""
        roots = []
        for packed in answer.find("loteDistDFeInt").children:
            roots.append(markup.parse(gzip.decompress(base64.b64decode(packed.text))))
            if self.authority.schemas.published:
                self.assert_valid(family, roots[-1], None, packed.attributes["schema"])
        return [root.name for root in roots]

"""TLS, SOAP, the proxy, the certificates, the scripted faults and the command line."""

import base64
import http.client
import os
import re
import ssl
import subprocess
import sys
import zlib
from pathlib import Path

from .. import proxy, soap
from ..catalogue import OPERATIONS
from ..families import MDFE, NFE
from ..markup import element, fields, parse
from ..pki import VARIANTS, has_short_private_exponent, tax_id_of
from ..schemas import CHECKOUT, published_folder
from . import samples
from .client import ClientTest, envelope, operation_of, require_published
from .samples import key

PROTOCOL = "protNFe/infProt/"


class StrictnessTest(ClientTest):
    def test_tls_fails_without_a_sound_certificate_on_either_side(self):
        for server, variant in ("trusted", None), ("trusted", "expired"), ("untrusted", "valid"), ("misnamed", "valid"):
            with self.subTest(server=server, variant=variant), self.assertRaises(OSError):
                self.post("/echo", server=server, variant=variant)
        self.assertEqual(self.authority.requests, [])
        self.assertEqual(self.post("/echo", server="open", variant=None).data, b"ping")
        self.assertEqual(self.post("/UF/H/nfe.status", server="open", variant=None).status, 403)

    def test_only_the_right_soap_reaches_a_service(self):
        operation = operation_of("mdfe.status")
        message = element(operation.root, fields(tpAmb=2, xServ="STATUS"), xmlns=MDFE.namespace, versao="3.00")
        sound = envelope(operation, message)
        content_type = f'{soap.CONTENT_TYPE}; action="{operation.action}"'
        for body, sent_type, status, text in (
            (sound, content_type, 200, "<cStat>107<"),
            (sound, content_type.replace(soap.MEDIA_TYPE, "text/xml"), 415, "content type"),
            (sound, content_type.replace("MDF\"", '"'), 500, "not recognized"),
            (sound.replace("2003/05", "2001/12"), content_type, 500, "VersionMismatch"),
            (sound.replace("mdfeDadosMsg", "nfeDadosMsg"), content_type, 500, "no mdfeDadosMsg"),
            (sound.replace("<consStat", '<?xml version="1.0"?><consStat'), content_type, 400, "not well-formed"),
            (f"<!DOCTYPE x>{sound}", content_type, 400, "DTD"),
            (re.sub("<s:Header>.*</s:Header>", "", sound), content_type, 200, "<cStat>242<"),
        ):
            with self.subTest(text):
                response = self.post("/UF/H/mdfe.status", body, {"Content-Type": sent_type})
                self.assertEqual(response.status, status)
                self.assertIn(text, response.data.decode())

    def test_the_catalogue_agrees_with_the_published_service_descriptions(self):
        folder = published_folder().parent / "wsdl"
        require_published(self, folder)
        operations = {operation.action: operation for operation in OPERATIONS}
        for file in folder.glob("*/*.wsdl"):
            text = file.read_text(encoding="utf-8")
            for action in re.findall(r'soapAction="([^"]+)"', text):
                for name in (*operations[action].body_paths[-1].split("/"), *operations[action].result_elements):
                    self.assertRegex(text, f'element [^>]*name="{name}"', action)

    def test_the_proxy_tunnels_only_with_its_password(self):
        def echo(password):
            ports = {name: listener.port for name, listener in self.authority.listeners.items()}
            connection = http.client.HTTPSConnection("127.0.0.1", ports["proxy"], context=self.tls())
            self.addCleanup(connection.close)
            credentials = base64.b64encode(f"{proxy.USER}:{password}".encode()).decode()
            connection.set_tunnel("authority.test", ports["trusted"], {"Proxy-Authorization": f"Basic {credentials}"})
            connection.request("POST", "/echo", b"ping")
            return connection.getresponse().read()

        self.assertRaisesRegex(OSError, "407", echo, "wrong")
        self.assertEqual(echo(proxy.PASSWORD), b"ping")
        self.assertEqual([request.server for request in self.authority.requests], ["proxy", "proxy", "trusted"])

    def test_every_certificate_is_what_it_claims(self):
        for variant in VARIANTS:
            with self.subTest(variant):
                taxpayer = self.authority.pki.taxpayer(variant)
                command = f"openssl pkcs12 -legacy -info -nokeys -passin pass:{taxpayer.password} -in".split()
                result = subprocess.run([*command, taxpayer.pfx_file], capture_output=True, text=True, check=True)
                self.assertEqual("RC2" in result.stderr, variant == "rc2")
                self.assertEqual(f":{taxpayer.tax_id}" in result.stdout, variant != "name-only")
                der = ssl.PEM_cert_to_DER_cert(result.stdout[result.stdout.index("-----BEGIN") :])
                self.assertEqual(tax_id_of(der), taxpayer.tax_id)
                self.assertIn(bytes.fromhex(taxpayer.serial), der)
                if VARIANTS[variant].short_private_exponent:
                    self.assertTrue(has_short_private_exponent(Path(taxpayer.key_file)))


class FaultTest(ClientTest):
    def test_a_dropped_connection_loses_the_answer_but_not_always_the_authorisation(self):
        for number, (kind, status) in enumerate(
            (("drop-before-processing", 217), ("drop-before-answer", 100), ("drop-during-answer", 100)), 1
        ):
            with self.subTest(kind):
                self.script(kind, service="nfe.authorisation")
                with self.assertRaises((OSError, http.client.IncompleteRead)):
                    self.authorise_nfe(self.sign(samples.nfe(number)))
                self.assert_status(self.situation(NFE, key(55, number)), status)

    def test_faults_of_http_come_in_order_and_then_end(self):
        self.script("hang")
        self.assertRaises(TimeoutError, self.post, "/echo", timeout=1)
        cases = (
            ("soap-fault", {}, 500, b"<soap:Fault>"),
            ("html", {}, 200, b"<html>"),
            ("http-error", {"status": 503}, 503, b"Error"),
            ("redirect", {"location": "/echo/other"}, 307, b"Moved"),
            ("canned", {"body": b"\xe7"}, 200, b"\xe7"),
            ("encoded-bomb", {}, 200, b"\x1f\x8b"),
            ("hang", {"seconds": 0.01}, 200, b"ping"),
            ("drop-after-answer", {}, 200, b"ping"),
        )
        self.script("html", service="nfe.*")
        for kind, settings, _, _ in cases:
            self.script(kind, **settings)
        for kind, settings, status, text in (*cases, ("none", {}, 200, b"ping")):
            response = self.post("/echo")
            self.assertEqual((response.status, response.headers["Location"]), (status, settings.get("location")), kind)
            self.assertIn(text, response.data)

    def test_scripted_verdicts_decide_what_is_kept(self):
        notes = [self.sign(samples.nfe(number)) for number in (1, 2)]
        self.script("refuse", cStat=108, xMotivo="Serviço Paralisado")
        self.assertEqual(self.authorise_nfe(notes[0])["xMotivo"], "Serviço Paralisado")
        self.script("verdict", cStat=778, item=2)
        self.authorise_nfe(*notes, synchronous=0)
        self.assertEqual([self.situation(NFE, key(55, number))["cStat"] for number in (1, 2)], ["100", "217"])
        self.script("verdict", cStat=302, xMotivo="Uso Denegado & <tal>")
        self.assertEqual(self.authorise_nfe(notes[1])[PROTOCOL + "xMotivo"], "Uso Denegado & <tal>")
        self.assert_status(self.situation(NFE, key(55, 2)), 302)
        self.script("asynchronous")
        self.assert_status(self.authorise_nfe(notes[0]), 103)

    def test_a_falsified_answer_leaves_the_books_true(self):
        true = self.authorise_nfe(self.sign(samples.nfe(1))).find("protNFe/infProt")
        for kind, settings, changed in (
            ("wrong-digest", {}, ["digVal"]),
            ("other-protocol", {}, ["chNFe", "digVal"]),
            ("path-traversal", {}, ["chNFe"]),
            ("replace", {"pattern": "Autorizado", "body": b"Outro"}, ["xMotivo"]),
            ("wrapped-events", {}, []),
        ):
            self.script(kind, **settings)
            shown = self.situation(NFE, key(55, 1), judged=kind != "path-traversal").find("protNFe/infProt")
            self.assertEqual([field.name for field in true.children if shown[field.name] != field.text], changed, kind)
        self.script("message", body=b"<retConsSitNFe><cStat>999</cStat></retConsSitNFe>")
        self.assert_status(self.situation(NFE, key(55, 1), judged=False), 999)
        self.script("escaped")
        self.assertFalse(self.situation(NFE, key(55, 1), judged=False), "an element is left in the answer")

    def test_the_gzip_bomb_is_a_sound_stream_of_a_gibibyte(self):
        self.authority.office.hold(samples.nfe(1).encode())
        self.script("gzip-bomb")
        packed = base64.b64decode(self.distributed(NFE)["loteDistDFeInt/docZip"])
        unpacker = zlib.decompressobj(31)
        size = sum(len(unpacker.decompress(packed[at : at + 4096])) for at in range(0, len(packed), 4096))
        self.assertEqual((size, unpacker.eof), (2**30, True))


class CommandLineTest(ClientTest):
    def test_a_command_runs_with_the_authority_and_gives_its_status(self):
        script = 'test -f "$ZARVO_AUTHORITY_TABLES/ZUZeCTeServicos.ini" && echo "$ZARVO_AUTHORITY_PFX" && exit 7'
        command = [sys.executable, "-m", "authority", "--schemas", "/no/such/folder", "--", "sh", "-c", script]
        result = subprocess.run(command, cwd=CHECKOUT / "tests", capture_output=True, text=True)
        self.assertEqual(result.returncode, 7, result.stderr)
        self.assertIn("outline schemas", result.stderr)
        self.assertFalse(os.path.exists(result.stdout.strip()), "the keys are left behind")

    def test_an_element_keeps_its_bytes_and_gains_its_namespace(self):
        root = parse('<a xmlns="n"><b x="1"/><c>ç &amp; <d/></c><e></e></a>'.encode())
        expected = ['<b xmlns="n" x="1"/>', '<c xmlns="n">ç &amp; <d/></c>', '<e xmlns="n"></e>']
        self.assertEqual([child.xml for child in root.children], expected)

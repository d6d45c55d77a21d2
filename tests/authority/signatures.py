"""Signatures are judged, and made, by xmlsec1."""

import base64
import subprocess

from . import markup
from .pki import tax_id_of

DSIG = "http://www.w3.org/2000/09/xmldsig#"
C14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"
SIGNATURE = (
    f'<Signature xmlns="{DSIG}"><SignedInfo><CanonicalizationMethod Algorithm="{C14N}"/>'
    f'<SignatureMethod Algorithm="{DSIG}rsa-sha1"/><Reference URI="#{{}}"><Transforms>'
    f'<Transform Algorithm="{DSIG}enveloped-signature"/><Transform Algorithm="{C14N}"/></Transforms>'
    f'<DigestMethod Algorithm="{DSIG}sha1"/><DigestValue/></Reference></SignedInfo><SignatureValue/>'
    "<KeyInfo><X509Data><X509Certificate/></X509Data></KeyInfo></Signature>"
)


def sign(xml, key_file, certificate_file):
    """A document whose first child, which has an Id, is signed by a signature after it, as the layouts place it."""
    signed = markup.parse(xml.encode()).find("*")
    head, _, tail = xml.rpartition("</")
    template = f'<?xml version="1.0" encoding="UTF-8"?>{head}{SIGNATURE.format(signed.attributes["Id"])}</{tail}'
    command = ["xmlsec1", "--sign", "--privkey-pem", f"{key_file},{certificate_file}", "--id-attr:Id", signed.name, "-"]
    return markup.parse(subprocess.check_output(command, input=template.encode())).xml


class Verifier:
    def __init__(self, ca_file):
        self._ca_file = ca_file

    def verify(self, document):
        """What is wrong with the signature over a document's first child (or ""), and the signer's CNPJ or CPF."""
        signed = document.find("*")
        signature = document.find("Signature")
        if signature.find("SignedInfo/Reference").attributes.get("URI") != f"#{signed.attributes.get('Id')}":
            return f"nenhuma assinatura refere-se a {signed.name}", ""
        command = ["xmlsec1", "--verify", "--enabled-key-data", "x509", "--trusted-pem", self._ca_file]
        command += ["--id-attr:Id", signed.name, "-"]
        result = subprocess.run(command, input=document.xml.encode(), capture_output=True)
        if result.returncode:
            first_line = result.stderr.decode(errors="replace").partition("\n")[0]
            return f"xmlsec1: {first_line.rpartition('error=')[2]}", ""
        return "", tax_id_of(base64.b64decode(signature["KeyInfo/X509Data/X509Certificate"]))

    def sign(self, xml):
        """Signs as the authority does where it signs its results: with the key of the root of trust itself."""
        return sign(xml, self._ca_file.parent / "key.pem", self._ca_file)

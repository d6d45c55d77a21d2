"""Signatures are judged by xmlsec1."""

import base64
import subprocess

from .pki import tax_id_of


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

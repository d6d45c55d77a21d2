"""Outside tools, run for tests that cannot start a program themselves: those under Wine."""

import subprocess
import tempfile

from .families import FAMILIES


def schema_error(schemas, document, name):
    """What xmllint holds against a document by a schema such as "NFe/procNFe_v4.00.xsd"."""
    tag, _, file = name.partition("/")
    return schemas.error({family.tag: family for family in FAMILIES}[tag], file, document.decode())


def signature_error(ca_file, document, element):
    """What xmlsec1 holds against a document's first signature, which covers `element`."""
    command = ["xmlsec1", "--verify", "--enabled-key-data", "x509", "--trusted-pem", ca_file]
    result = subprocess.run([*command, "--id-attr:Id", element, "-"], input=document, capture_output=True)
    return (result.stderr.decode(errors="replace") or "xmlsec1 failed") if result.returncode else ""


def pdf_text(pdf):
    return _output(["pdftotext", "-layout", "-", "-"], pdf)


def pdf_barcodes(pdf):
    """Those of the first page, one a line."""
    with tempfile.NamedTemporaryFile(suffix=".pgm") as picture:
        picture.write(_output(["pdftoppm", "-gray", "-r", "300", "-l", "1", "-"], pdf))
        picture.flush()
        return subprocess.run(["zbarimg", "--quiet", "--raw", "--nodbus", picture.name], capture_output=True).stdout


def _output(command, pdf):
    result = subprocess.run(command, input=pdf, capture_output=True)
    if result.returncode:
        raise ValueError(f"{command[0]}: {result.stderr.decode(errors='replace')}")
    return result.stdout

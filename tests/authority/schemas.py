"""The schemas by which requests are judged: the published ones where they are at hand, outlines for the rest."""

import os
import re
import shutil
import subprocess
from pathlib import Path

from .families import FAMILIES

# The published files predate the CNPJ with letters, which the authorities accept since July 2026: twelve letters or
# digits and two check digits, in every CNPJ and in every key, identifier and QR code that holds one. These are the
# patterns of the technical note that brought it (those of CT-e 4.00 already are), put in place of the old ones.
_KEY = "[0-9]{6}[A-Z0-9]{12}[0-9]{26}"
_LETTERED_CNPJ = {
    '"[0-9]{14}"': '"[A-Z0-9]{12}[0-9]{2}"',
    '"[0-9]{0}|[0-9]{14}"': '"[0-9]{0}|[A-Z0-9]{12}[0-9]{2}"',
    '"[0-9]{44}"': f'"{_KEY}"',
    '"NFe[0-9]{44}"': f'"NFe{_KEY}"',
    '"CTe[0-9]{44}"': f'"CTe{_KEY}"',
    '"MDFe[0-9]{44}"': f'"MDFe{_KEY}"',
    '"ID[0-9]{52}"': '"ID[0-9]{12}[A-Z0-9]{12}[0-9]{28}"',  # event type, key, sequence
    '"ID[0-9]{41}"': '"ID[0-9]{4}[A-Z0-9]{12}[0-9]{25}"',  # voiding of NF-e: state, year, CNPJ, ...
    '"ID[0-9]{39}"': '"ID[0-9]{2}[A-Z0-9]{12}[0-9]{25}"',  # voiding of CT-e: state, CNPJ, ...
    "=[0-9]{44}&amp;": f"={_KEY}&amp;",  # chNFe=, chCTe=, chMDFe= of a QR code
    r"\?p=([0-9]{34}": r"\?p=([0-9]{6}[A-Z0-9]{12}[0-9]{16}",
    r"\|(([0-9]{3,14})?)\|": r"\|(([0-9]{3,14}|[A-Z0-9]{12}[0-9]{2})?)\|",  # an offline NFC-e's recipient
}


def _with_lettered_cnpj(text):
    for old, new in _LETTERED_CNPJ.items():
        text = text.replace(old, new)
    return text


CHECKOUT = Path(__file__).resolve().parents[2]


def published_folder():
    return Path(os.environ.get("ZARVO_SCHEMAS") or CHECKOUT.parent / "shared" / "authority" / "schemas")


class Schemas:
    """Lays out `folder`/NFe, CTe and MDFe, at which the libraries can be pointed too."""

    def __init__(self, folder, published, outlines):
        self.folder = folder
        self.published = all((published / family.tag).is_dir() for family in FAMILIES)
        shutil.rmtree(folder, ignore_errors=True)
        for family in FAMILIES:
            target = folder / family.tag
            target.mkdir(parents=True)
            for name, text in outlines(family):
                (target / name).write_text(text, encoding="utf-8")
            for source in (published / family.tag).glob("*.xsd") if self.published else ():
                text = _with_lettered_cnpj(source.read_text(encoding="utf-8"))
                (target / source.name).write_text(text, encoding="utf-8")

    def error(self, family, schema, xml):
        """xmllint's first complaint about `xml`, or the empty text."""
        command = ["xmllint", "--noout", "--nonet", "--schema", self.folder / family.tag / schema, "-"]
        result = subprocess.run(command, input=xml.encode(), capture_output=True)
        if result.returncode == 0:
            return ""
        first_line = result.stderr.decode(errors="replace").partition("\n")[0]
        return re.sub(r".*? error : |\{http[^}]*\}", "", first_line) or "xmllint failed"

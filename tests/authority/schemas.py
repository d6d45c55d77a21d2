"""The schemas by which requests are judged: the published ones where they are at hand, outlines for the rest."""

import os
import re
import shutil
import subprocess
from pathlib import Path

from .families import FAMILIES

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
                shutil.copyfile(source, target / source.name)

    def error(self, family, schema, xml):
        """xmllint's first complaint about `xml`, or the empty text."""
        command = ["xmllint", "--noout", "--nonet", "--schema", self.folder / family.tag / schema, "-"]
        result = subprocess.run(command, input=xml.encode(), capture_output=True)
        if result.returncode == 0:
            return ""
        first_line = result.stderr.decode(errors="replace").partition("\n")[0]
        return re.sub(r".*? error : |\{http[^}]*\}", "", first_line) or "xmllint failed"

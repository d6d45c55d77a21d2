"""A certificate authority made afresh for each run, with the server's and the taxpayers' certificates."""

import dataclasses
import datetime
import pathlib
import re
import secrets
import shutil
import ssl
import subprocess
import threading
from concurrent.futures import ThreadPoolExecutor

COMPANY = ("EMPRESA DE TESTE LTDA", "11222333000181")
OTHER_COMPANY = ("OUTRA EMPRESA SA", "99999999000191")
PERSON = ("PESSOA DE TESTE", "52998224725")
PASSWORD = "senha-do-pfx"

CA_CONFIGURATION = """
[ca]
default_ca = ours
[ours]
database = index
serial = serial
new_certs_dir = .
default_md = sha256
policy = policy
x509_extensions = extensions
[policy]
commonName = supplied
[extensions]
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
"""
CA_EXTENSIONS = "basicConstraints = critical, CA:true\nkeyUsage = critical, keyCertSign, cRLSign"
KEY_USAGE = "keyUsage = critical, digitalSignature, nonRepudiation, keyEncipherment"


@dataclasses.dataclass(frozen=True)
class Variant:
    holder: tuple = COMPANY
    days: tuple = (-2, 365)  # valid from and until, counted from now
    encryption: str = "PBE-SHA1-3DES"  # which Wine can import
    number_in_name: bool = True
    short_private_exponent: bool = False  # as one key in thirty has
    replaced_key: bool = False  # the file's key has the certificate's public numbers, and another key's private ones
    key_file: str = ""  # a key of its own in place of a fresh one


VARIANTS = {
    "valid": Variant(),
    "expired": Variant(days=(-400, -35)),
    "other-company": Variant(holder=OTHER_COMPANY),
    "rc2": Variant(encryption="PBE-SHA1-RC2-40"),
    "person": Variant(holder=PERSON),
    "name-only": Variant(number_in_name=False),
    "short-exponent": Variant(short_private_exponent=True),
    "replaced-key": Variant(replaced_key=True),
    # Its private exponent is a byte short. Wine's import loses that number, and where the key may not be exported
    # no program can write it back: every handshake with it fails.
    "lost-exponent": Variant(key_file=str(pathlib.Path(__file__).parent / "lost-exponent-key.pem")),
}


@dataclasses.dataclass(frozen=True)
class Taxpayer:
    name: str
    tax_id: str  # CNPJ or CPF
    serial: str
    password: str
    folder: str  # holds no other PFX
    pfx_file: str
    certificate_file: str
    key_file: str


class Pki:
    def __init__(self, folder):
        shutil.rmtree(folder, ignore_errors=True)
        self.ca_file = folder / "ca" / "certificate.pem"
        self._folder = folder
        self._taxpayers = {}
        self._lock = threading.Lock()
        # Keys are the slow part, so the three that every run needs are made side by side.
        with ThreadPoolExecutor() as pool:
            list(pool.map(self._key, ("ca", "server", f"valid-{COMPANY[1]}")))
        # A name of its own keeps the roots of several runs apart in one Windows store.
        self._issue("ca", f"AC Zarvo de Teste {secrets.token_hex(4)}", CA_EXTENSIONS, (-500, 500), issuer="ca")

    def taxpayer(self, variant="valid", tax_id=""):
        """A taxpayer's certificate, made when it is first asked for."""
        settings = VARIANTS[variant]
        tax_id = tax_id or settings.holder[1]
        if not re.fullmatch(r"\d{11}|[0-9A-Z]{14}", tax_id):
            raise ValueError(f"{tax_id} is neither a CPF nor a CNPJ")
        label = f"{variant}-{tax_id}"
        with self._lock:
            if label not in self._taxpayers:
                self._taxpayers[label] = self._issue_taxpayer(label, settings, tax_id)
            return self._taxpayers[label]

    def tls_context(self, label, demand_client_certificate):
        """The TLS settings of the "server", of an "untrusted" one (self-signed) or of a "misnamed" one."""
        folder = self._folder / label
        with self._lock:
            if not (folder / "certificate.pem").exists():
                host = "elsewhere.test" if label == "misnamed" else "localhost"
                aliases = "" if label == "misnamed" else ", DNS:authority.test, IP:127.0.0.1"
                extensions = f"{KEY_USAGE}\nextendedKeyUsage = serverAuth\nsubjectAltName = DNS:{host}{aliases}"
                self._issue(label, host, extensions, (-2, 365), issuer=label if label == "untrusted" else "ca")
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(folder / "certificate.pem", folder / "key.pem")
        if demand_client_certificate:
            context.verify_mode = ssl.CERT_REQUIRED
            context.load_verify_locations(self.ca_file)
        return context

    def _issue_taxpayer(self, label, variant, tax_id):
        name = variant.holder[0]
        # ICP-Brasil's alternative names: a company's CNPJ; a person's birth date, CPF and further numbers.
        oid, value = ("3", tax_id) if len(tax_id) == 14 else ("1", f"01011980{tax_id}{'0' * 26}")
        extensions = (
            f"{KEY_USAGE}\nextendedKeyUsage = clientAuth\n"
            f"subjectAltName = otherName:2.16.76.1.3.{oid};OCTETSTRING:{value}"
        )
        self._key(label, variant.short_private_exponent, variant.key_file)
        serial = self._issue(label, f"{name}:{tax_id}" if variant.number_in_name else name, extensions, variant.days)
        folder = self._folder / label
        key = "key.pem"
        if variant.replaced_key:
            key = "replaced-key.pem"
            replace_key(folder, self._key(f"{label}-other") / "key.pem", folder / key)
        _openssl(
            folder,
            f"pkcs12 -export -legacy -in certificate.pem -inkey {key} -out taxpayer.pfx -macalg sha1 "
            f"-keypbe PBE-SHA1-3DES -certpbe {variant.encryption} -passout pass:{PASSWORD}",
        )
        files = (str(folder / file) for file in ("taxpayer.pfx", "certificate.pem", "key.pem"))
        return Taxpayer(name, tax_id, serial, PASSWORD, str(folder), *files)

    def _key(self, label, short_private_exponent=False, key_file=""):
        """The folder of a certificate, with its key in it."""
        folder = self._folder / label
        if not folder.exists():
            folder.mkdir(parents=True)
            if key_file:
                shutil.copyfile(key_file, folder / "key.pem")
                return folder
            _openssl(folder, "genrsa -out key.pem 2048")
            while short_private_exponent and not has_short_private_exponent(folder / "key.pem"):
                _openssl(folder, "genrsa -out key.pem 2048")
        return folder

    def _issue(self, label, common_name, extensions, days, issuer="ca"):
        """Makes certificate.pem in the label's folder and returns its serial number."""
        folder = self._key(label)
        serial = "4" + secrets.token_hex(8).upper()[1:]  # positive and without a leading zero: one spelling everywhere
        (folder / "serial").write_text(serial)
        (folder / "index").touch()
        (folder / "ca.cnf").write_text(f"{CA_CONFIGURATION}{extensions}\n")
        now = datetime.datetime.now(datetime.timezone.utc)
        start, end = (f"{now + datetime.timedelta(days=day):%y%m%d%H%M%S}Z" for day in days)
        signer = "-selfsign" if issuer == label else f"-cert ../{issuer}/certificate.pem"
        _openssl(folder, "req -new -key key.pem -out request.pem -subj", f"/C=BR/O=ICP-Brasil/CN={common_name}")
        _openssl(
            folder,
            f"ca -batch -notext -preserveDN -config ca.cnf {signer} -keyfile ../{issuer}/key.pem "
            f"-startdate {start} -enddate {end} -in request.pem -out certificate.pem",
        )
        return serial


def tax_id_of(der):
    """The CNPJ or CPF among a certificate's ICP-Brasil alternative names, or the empty text."""
    found = re.search(rb"\x60\x4c\x01\x03(?:\x03\xa0.{3}(\w{14})|\x01\xa0.{11}(\d{11}))", der, re.DOTALL)
    return (found[1] or found[2]).decode() if found else ""


def has_short_private_exponent(key_file):
    """Whether the key's private exponent, as a DER integer, takes fewer bytes than its modulus without a sign."""
    text = _openssl(key_file.parent, "rsa -noout -text -in", str(key_file))

    def bits(name):
        digits = re.search(rf"^{name}:\n([\s0-9a-f:]+)", text, re.MULTILINE)[1]
        return int(re.sub(r"[\s:]", "", digits), 16).bit_length()

    return bits("privateExponent") // 8 + 1 < (bits("modulus") + 7) // 8


def replace_key(folder, other_key, replaced_key):
    """Writes a key that passes for the folder's own, whose public numbers it has, but signs as `other_key` does."""

    def numbers(key_file):
        text = _openssl(folder, "rsa -noout -text -in", str(key_file))
        found = re.findall(r"^(\w+):\n((?:[ \t]+[0-9a-f:]+\n)+)", text, re.MULTILINE)
        numbers = {name: int(re.sub(r"[\s:]", "", digits), 16) for name, digits in found}
        numbers["publicExponent"] = int(re.search(r"^publicExponent: (\d+)", text, re.MULTILINE)[1])
        return numbers

    own, other = numbers(folder / "key.pem"), numbers(other_key)
    mixed = {**other, "modulus": own["modulus"], "publicExponent": own["publicExponent"]}
    order = ("modulus", "publicExponent", "privateExponent", "prime1", "prime2", "exponent1", "exponent2", "coefficient")
    fields = "".join(f"n{i}=INTEGER:{mixed[name]}\n" for i, name in enumerate(order))
    (folder / "replaced-key.cnf").write_text(f"asn1=SEQUENCE:key\n[key]\nversion=INTEGER:0\n{fields}")
    _openssl(folder, "asn1parse -noout -genconf replaced-key.cnf -out replaced-key.der")
    _openssl(folder, "rsa -inform DER -in replaced-key.der -out", str(replaced_key))


def _openssl(folder, words, *more):
    result = subprocess.run(["openssl", *words.split(), *more], cwd=folder, capture_output=True, text=True)
    if result.returncode:
        raise RuntimeError(f"openssl {words}: {result.stderr}")
    return result.stdout

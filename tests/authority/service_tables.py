"""Service tables that send every state to the stand-in. Beside a host program, they replace the embedded ones."""

import configparser

from .families import STATES
from .schemas import CHECKOUT

ANY_STATE = "UF"  # in an address, where the name of a national or contingency authoriser would stand

# For each family: its model prefixes, its authorisers other than the states, and the service behind each key.
TABLES = {
    "NFe": (
        ("NFe", "NFCe"),
        ("AN", "SVRS", "SVAN", "SVC-AN", "SVC-RS"),
        {
            "NfeStatusServico_4.00": "nfe.status",
            "NfeAutorizacao_4.00": "nfe.authorisation",
            "NfeRetAutorizacao_4.00": "nfe.receipt",
            "NfeConsultaProtocolo_4.00": "nfe.situation",
            "NfeInutilizacao_4.00": "nfe.voiding",
            "NfeConsultaCadastro_2.00": "nfe.register",
            "RecepcaoEvento_1.00": "nfe.event",
            "EventoEPEC_1.00": "nfe.event",
            "NFeDistribuicaoDFe_1.01": "nfe.distribution",
            "AdministrarCSCNFCe_1.00": "nfe.csc",
        },
    ),
    "CTe": (
        ("CTe", "CTeOS", "GTVe", "CTeSimp"),
        ("AN", "SVC-RS", "SVC-SP"),
        {
            **{
                f"{key}_{version}": service
                for version in ("3.00", "4.00")
                for key, service in {
                    "CTeStatusServico": "cte.status",
                    "CTeRecepcaoSinc": "cte.authorisation",
                    "CTeRecepcaoOS": "cte.os",
                    "CTeRecepcaoGTVe": "cte.gtve",
                    "CTeConsultaProtocolo": "cte.situation",
                    "RecepcaoEvento": "cte.event",
                    "RecepcaoEventoAN": "cte.event",
                }.items()
            },
            "CTeRecepcaoSimp_4.00": "cte.simplified",
            "CTeRecepcao_3.00": "cte.batch",
            "CTeRetRecepcao_3.00": "cte.receipt",
            "CTeInutilizacao_3.00": "cte.voiding",
            "CTeConsultaCadastro_2.00": "nfe.register",
            "CTeDistribuicaoDFe_1.00": "cte.distribution",
        },
    ),
    "MDFe": (
        ("MDFe",),
        (),
        {
            "MDFeStatusServico_3.00": "mdfe.status",
            "MDFeRecepcaoSinc_3.00": "mdfe.authorisation",
            "MDFeRecepcao_3.00": "mdfe.batch",
            "MDFeRetRecepcao_3.00": "mdfe.receipt",
            "MDFeConsultaProtocolo_3.00": "mdfe.situation",
            "RecepcaoEvento_3.00": "mdfe.event",
            "MDFeConsNaoEnc_3.00": "mdfe.not-closed",
            "MDFeDistDFeInt_1.00": "mdfe.distribution",
        },
    ),
}


class Table:
    """A service table's text, for looking things up."""

    def __init__(self, text):
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read_string(text)
        self.sections = {name: dict(parser[name]) for name in parser.sections()}

    @classmethod
    def embedded(cls, family):
        return cls((CHECKOUT / "resources" / file_name(family)).read_text(encoding="utf-8"))

    def resolve(self, section):
        """Every key that a section has or reaches through its redirections."""
        keys = dict(self.sections[section])
        return self.resolve(keys.pop("Usar")) | keys if "Usar" in keys else keys


def file_name(family):
    return f"ZUZe{family}Servicos.ini"


def write(folder, url):
    folder.mkdir(parents=True, exist_ok=True)
    for family in TABLES:
        sections = (
            f"[{name}]\n" + "".join(f"{key}={value}\n" for key, value in keys.items())
            for name, keys in _sections(family, url)
        )
        (folder / file_name(family)).write_text("\n".join(sections), encoding="utf-8")


def _sections(family, url):
    models, authorisers, services = TABLES[family]
    embedded = Table.embedded(family)
    for environment in "PH":
        for authoriser in (ANY_STATE, *authorisers):
            addresses = {key: f"{url}/{authoriser}/{environment}/{service}" for key, service in services.items()}
            yield f"{family}_{authoriser}_{environment}", addresses
            for model in models[1:]:
                yield f"{model}_{authoriser}_{environment}", {"Usar": f"{family}_{authoriser}_{environment}"}
        for model in models:
            for state in STATES:
                # The QR-code and query pages are only printed, never called, so they stay the real ones.
                name = f"{model}_{state}_{environment}"
                pages = {key: page for key, page in embedded.resolve(name).items() if key.startswith("URL-")}
                yield name, pages | {"Usar": f"{family}_{ANY_STATE}_{environment}"}

"""The service tables: those of resources/ against the published addresses, and the stand-in's against those."""

import csv

from ..catalogue import OPERATIONS
from ..families import STATES
from ..schemas import published_folder
from ..service_tables import TABLES, Table, file_name
from .client import ClientTest, require_published

# Where the key that the libraries look up is not the published name of the service (letter case and "V4" apart).
KEYS = {
    "CscNFCe": "AdministrarCSCNFCe",
    "CTeConsultaV4": "CTeConsultaProtocolo",
    "CTeRecepcaoEventoV4": "RecepcaoEvento",
    "MDFeConsulta": "MDFeConsultaProtocolo",
    "MDFeDistribuicaoDFe": "MDFeDistDFeInt",
    "MDFeRecepcaoEvento": "RecepcaoEvento",
}
CONTINGENCY = {("CTe", "SVRS"): "SVC-RS", ("CTe", "SVSP"): "SVC-SP"}


class TablesTest(ClientTest):
    def rows(self, name):
        file = published_folder().parent / "addresses" / name
        require_published(self, file)
        return list(csv.reader(file.read_text(encoding="utf-8").splitlines()[1:], delimiter="\t"))

    def test_every_state_resolves_every_published_service_and_page(self):
        sections = {}
        for family in TABLES:
            table = Table.embedded(family)
            sections |= {name: {k.lower(): v for k, v in table.resolve(name).items()} for name in table.sections}

        def check(model, name, environment, key, url):
            for prefix in TABLES["CTe"][0] if model == "CTe" and name not in ("SVRS", "SVSP") else (model,):
                section = f"{prefix}_{name}_{environment}"
                self.assertEqual(sections[section].get(key.lower()), url, f"{key} of {section}")

        authorisers = self.rows("authorisers.tsv")
        for model, authority, environment, service, version, url in self.rows("services.tsv"):
            states = [state for m, state, a in authorisers if (m, a) == (model, authority)]
            for name in (authority, CONTINGENCY.get((model, authority), authority), *states):
                check(model, name, environment, f"{KEYS.get(service, service.removesuffix('V4'))}_{version}", url)
        for model, state, environment, kind, url in self.rows("pages.tsv"):
            for name in STATES if state == "*" else (state,):
                check(model, name, environment, "URL-QRCode" if kind == "qrcode" else f"URL-Consulta{model}", url)

    def test_the_stand_in_replaces_every_address_and_keeps_every_page(self):
        url, services = self.authority.listeners["trusted"].url, set()
        for family in TABLES:
            embedded = Table.embedded(family)
            ours = Table((self.authority.tables_folder / file_name(family)).read_text(encoding="utf-8"))
            for section in embedded.sections:
                _, authoriser, environment = section.split("_")
                if authoriser not in (*STATES, *TABLES[family][1]):
                    continue  # reached by redirection only
                keys = ours.resolve(section)
                services |= {address.rpartition("/")[2] for address in keys.values() if address.startswith(url)}
                for key, address in embedded.resolve(section).items():
                    if not key.startswith("URL-"):
                        self.assertRegex(keys[key], f"^{url}/[^/]+/{environment}/")
                    elif authoriser in STATES:
                        self.assertEqual(keys[key], address)
        self.assertEqual(services, {operation.service for operation in OPERATIONS})

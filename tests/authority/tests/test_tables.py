"""The stand-in's service tables against the embedded ones."""

from ..catalogue import OPERATIONS
from ..families import STATES
from ..service_tables import TABLES, Table, file_name
from .client import ClientTest


class TablesTest(ClientTest):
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

"""The whole stand-in, put together: certificates, schemas, books, listeners."""

import dataclasses
import functools

from . import service_tables
from .control import ControlHandler
from .faults import Script
from .listener import Listener
from .office import Office
from .outlines import outlines
from .pki import Pki
from .proxy import PASSWORD, USER, ProxyHandler
from .schemas import Schemas
from .web import WebHandler

# The TLS listeners: name -> (the server's certificate, whether the client must show one).
TLS_SERVERS = {
    "trusted": ("server", True),
    "open": ("server", False),
    "untrusted": ("untrusted", False),
    "misnamed": ("misnamed", False),
}


class Authority:
    """Serves on free loopback ports while it is used as a context manager."""

    def __init__(self, folder, published_schemas, tables_folder=None):
        self.folder = folder.resolve()
        self.tables_folder = (tables_folder or folder).resolve()
        self.pki = Pki(self.folder / "pki")
        self.schemas = Schemas(self.folder / "schemas", published_schemas, outlines)
        self.taxpayer = self.pki.taxpayer()
        self.listeners = {
            "control": Listener("control", self, ControlHandler),
            "proxy": Listener("proxy", self, ProxyHandler),
            "plain": Listener("plain", self, WebHandler),
        }
        for name, settings in TLS_SERVERS.items():
            self.listeners[name] = Listener(name, self, WebHandler, functools.partial(self.pki.tls_context, *settings))
        service_tables.write(self.tables_folder, self.listeners["trusted"].url)
        self.reset()

    def __enter__(self):
        for listener in self.listeners.values():
            listener.start()
        return self

    def __exit__(self, *_):
        for listener in self.listeners.values():
            listener.stop()

    def reset(self):
        """Forgets every document, scripted fault and request."""
        self.office = Office(self.schemas, self.pki.ca_file)
        self.script = Script()
        self.requests = []

    def describe(self):
        """All that a test needs to know in order to talk to us."""
        return {
            "urls": {name: listener.url for name, listener in self.listeners.items()},
            "proxy": {"host": "127.0.0.1", "port": self.listeners["proxy"].port, "user": USER, "password": PASSWORD},
            "ca_file": str(self.pki.ca_file),
            "taxpayer": dataclasses.asdict(self.taxpayer),
            "schemas": str(self.schemas.folder),
            "published_schemas": self.schemas.published,
            "tables": str(self.tables_folder),
        }

    def environment(self):
        """Where we are, and the settings with which the libraries trust us and find the taxpayer's certificate."""
        return {
            "ZARVO_AUTHORITY": f"http://127.0.0.1:{self.listeners['control'].port}",
            "ZARVO_AUTHORITY_URL": self.listeners["trusted"].url,
            "ZARVO_AUTHORITY_SCHEMAS": str(self.schemas.folder),
            "ZARVO_AUTHORITY_TABLES": str(self.tables_folder),
            "ZARVO_AUTHORITY_PFX": self.taxpayer.pfx_file,
            "ZARVO_AUTHORITY_SERIAL": self.taxpayer.serial,
            "ZARVO_AUTHORITY_CNPJ": self.taxpayer.tax_id,
            "ZARVO_CERT_DIR": self.taxpayer.folder,
            "ZARVO_CERT_PASSWORD": self.taxpayer.password,
            "SSL_CERT_FILE": str(self.pki.ca_file),
        }

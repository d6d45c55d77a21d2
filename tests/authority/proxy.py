"""A CONNECT proxy that asks for a password. It leads to the stand-in's own ports only, whatever the host name."""

import base64
import select
import socket

from .listener import Handler, Response

USER = "caixa"
PASSWORD = "s3nha:do@proxy"


class ProxyHandler(Handler):
    def do_CONNECT(self):
        credentials = base64.b64encode(f"{USER}:{PASSWORD}".encode()).decode()
        admitted = self.headers.get("Proxy-Authorization") == f"Basic {credentials}"
        self.record(client=USER if admitted else "")
        port = self.path.rpartition(":")[2]
        if not admitted:
            self.send(Response(407, headers={"Proxy-Authenticate": 'Basic realm="proxy"'}))
        elif port not in (str(listener.port) for listener in self.authority.listeners.values()):
            self.send(Response(502))
        else:
            self._tunnel(int(port))

    def _tunnel(self, port):
        self.close_connection = True
        with socket.create_connection(("127.0.0.1", port)) as server:
            self.send_response(200, "Connection established")
            self.end_headers()
            other_end = {self.connection: server, server: self.connection}
            while True:
                for source in select.select(other_end, [], [])[0]:
                    data = source.recv(65536)
                    if not data:
                        return
                    other_end[source].sendall(data)

"""A proxy that asks for a password. Its tunnels lead to the stand-in's own ports only, whatever the host name; a
plain POST it answers itself, as the echo would."""

import base64
import select
import socket

from .listener import Handler, Response

USER = "caixa"
PASSWORD = "s3nha:do@proxy"


class ProxyHandler(Handler):
    def do_CONNECT(self):
        if not self._admits():
            return
        port = self.path.rpartition(":")[2]
        if port not in (str(listener.port) for listener in self.authority.listeners.values()):
            self.send(Response(502))
        else:
            self._tunnel(int(port))

    def do_POST(self):
        body = self.read_body()
        if self._admits():
            self.send(Response(200, body))

    def _admits(self):
        """Asks for the password when it is missing or wrong."""
        credentials = base64.b64encode(f"{USER}:{PASSWORD}".encode()).decode()
        admitted = self.headers.get("Proxy-Authorization") == f"Basic {credentials}"
        self.record(client=USER if admitted else "")
        if not admitted:
            self.send(Response(407, headers={"Proxy-Authenticate": 'Basic realm="proxy"'}))
        return admitted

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

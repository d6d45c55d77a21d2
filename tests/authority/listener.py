"""A threaded HTTP listener on a free loopback port, and what all of its handlers share."""

import dataclasses
import http.server
import socket
import socketserver
import threading


@dataclasses.dataclass
class Request:
    """A request as it arrived, kept for the tests to look at."""

    server: str
    method: str
    path: str
    headers: dict  # by lower-case name
    body: bytes
    client: str  # the common name of the client's certificate, or the proxy's user
    service: str = ""
    message: str = ""  # the data message, out of its envelope and unpacked


@dataclasses.dataclass
class Response:
    status: int
    body: bytes = b""
    content_type: str = "text/plain; charset=utf-8"
    headers: dict = dataclasses.field(default_factory=dict)


class Listener(socketserver.ThreadingTCPServer):
    daemon_threads = True
    request_queue_size = 64

    def __init__(self, name, authority, handler, tls_context=None):
        """`tls_context` makes the TLS settings when a client calls, so an unused listener costs no certificate."""
        super().__init__(("127.0.0.1", 0), handler)
        self.name = name
        self.authority = authority
        self.port = self.server_address[1]
        self.url = f"{'https' if tls_context else 'http'}://localhost:{self.port}"
        self._tls_context = tls_context

    def start(self):
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def stop(self):
        self.socket.shutdown(socket.SHUT_RDWR)  # wakes the loop, which would otherwise sleep out its polling interval
        self.shutdown()
        self.server_close()

    def finish_request(self, request, client_address):
        try:
            if self._tls_context:
                request = self._tls_context().wrap_socket(request, server_side=True)
            with request:
                super().finish_request(request, client_address)
        except OSError:
            pass  # a client that distrusts us or hangs up is what many tests are about


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    @property
    def authority(self):
        return self.server.authority

    def log_message(self, *_):
        pass

    def read_body(self):
        return self.rfile.read(int(self.headers.get("Content-Length", 0)))

    def record(self, body=b"", client="", service=""):
        headers = {name.lower(): ", ".join(self.headers.get_all(name)) for name in self.headers}
        request = Request(self.server.name, self.command, self.path, headers, body, client, service)
        self.authority.requests.append(request)
        return request

    def send(self, response, only=None):
        """Sends a response, or `only` so many bytes of its body."""
        self.send_response(response.status)
        headers = {"Content-Type": response.content_type, "Content-Length": len(response.body)} | response.headers
        for name, value in headers.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(response.body[:only])

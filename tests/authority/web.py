"""The side that the libraries talk to: the services, the echo, and the faults that happen on the wire."""

import select
import socket
import ssl
import struct
import urllib.parse

from . import soap
from .faults import gzip_bomb
from .listener import Handler, Response
from .pki import tax_id_of

HTML_PAGE = "<!DOCTYPE html><html><head><title>Manutenção</title></head><body><p>Serviço indisponível<br></body></html>"


class WebHandler(Handler):
    def do_POST(self):
        path = urllib.parse.urlsplit(self.path).path
        service = "echo" if path.startswith("/echo") else path.rpartition("/")[2]
        request = self.record(self.read_body(), self._client_name(), service)
        fault = self.authority.script.take(service)

        if fault.kind == "drop-before-processing" or fault.kind == "hang" and self._client_left_within(fault.seconds):
            return self._drop()
        response = self._scripted_response(fault) or self._response(request, fault)
        if fault.kind == "redirect-after-processing":
            response = self._redirect(fault)
        if fault.kind == "drop-before-answer":
            return self._drop()
        if fault.kind == "drip":
            return self._drip(response, fault.seconds or 2)
        self.send(response, only=len(response.body) // 2 if fault.kind == "drop-during-answer" else None)
        if fault.kind in ("drop-during-answer", "drop-after-answer"):
            self._client_left_within(0.2)  # a reset would destroy what the client has not yet read
            self._drop()

    do_GET = do_PUT = do_DELETE = do_POST

    def _response(self, request, fault):
        if request.service == "echo":
            return Response(200, request.body, request.headers.get("content-type", "text/plain"))
        certificate = self._client_certificate(binary=True)
        if not certificate:
            return Response(403, b"a client certificate is required")
        return self.authority.office.serve(request, tax_id_of(certificate), fault)

    def _scripted_response(self, fault):
        """The response of a fault that keeps the request from the services."""
        match fault.kind:
            case "soap-fault":
                return soap.Fault(fault.xMotivo or "Server was unable to process request.", "Receiver").response()
            case "html":
                return Response(fault.status or 200, HTML_PAGE.encode(), "text/html; charset=utf-8")
            case "http-error":
                return Response(fault.status or 500, fault.body or b"Internal Server Error")
            case "redirect":
                return self._redirect(fault)
            case "canned":
                return Response(fault.status or 200, fault.body, soap.CONTENT_TYPE)
            case "encoded-bomb":
                return Response(200, gzip_bomb(), soap.CONTENT_TYPE, {"Content-Encoding": "gzip"})
        return None

    def _redirect(self, fault):
        return Response(fault.status or 307, b"Moved", headers={"Location": fault.location or self.path})

    def _client_certificate(self, binary):
        return self.connection.getpeercert(binary) if isinstance(self.connection, ssl.SSLSocket) else None

    def _client_name(self):
        subject = (self._client_certificate(binary=False) or {}).get("subject", ())
        return dict(pair for group in subject for pair in group).get("commonName", "")

    def _client_left_within(self, seconds):
        """Waits; with 0, without end. A waiting client is silent, so anything to read is its leaving."""
        return bool(select.select([self.connection], [], [], seconds or None)[0])

    def _drip(self, response, seconds):
        """Sends the head at once and then the body a byte at a time, one every `seconds`, while the client stays."""
        self.send(response, only=0)
        for byte in response.body:
            if self._client_left_within(seconds):
                return self._drop()
            self.wfile.write(bytes([byte]))

    def _drop(self):
        self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))  # closes with a reset
        self.close_connection = True

    def end_headers(self):
        # A client repeats a request by itself when a kept connection drops, which would swallow the scripted fault.
        self.send_header("Connection", "close")
        super().end_headers()

"""Serves one SMTP connection on loopback, and prints what arrived as Python's own e-mail parser reads it.

Usage: smtp_server.py FOLDER starttls|tls|none
FOLDER holds server.pem and server.key; the port is announced in FOLDER/port.
"""

import base64
import email.policy
import pathlib
import socket
import ssl
import sys

LOGIN = base64.b64encode(b"\0caixa\0s3nha").decode()


def describe(data):
    message = email.message_from_bytes(data, policy=email.policy.default)
    for name, value in message.items():
        if name == "Date":
            print("Date:", value.datetime.isoformat())
        elif name.lower() not in ("content-type", "mime-version"):
            print(f"{name}: {value}")
    for part in message.walk():
        content = "" if part.is_multipart() else part.get_payload(decode=True)
        print(part.get_content_type(), part.get_filename(), content or "-")


def converse(connection, secure, offers_tls):
    lines = connection.makefile("rb")
    for line in lines:
        command = line.decode().strip()
        answer = "250 ok"
        if command.startswith("EHLO"):
            answer = "250-test\r\n250 " + ("STARTTLS" if offers_tls else "AUTH PLAIN")
        elif command == "STARTTLS":
            connection.sendall(b"220 go on\r\n")
            return converse(secure(connection), secure, offers_tls=False)
        elif command == "AUTH PLAIN":
            connection.sendall(b"334 \r\n")
            admitted = next(lines).decode().strip() == LOGIN
            print("login", admitted, type(connection).__name__)
            answer = "235 ok" if admitted else "535 no"
        elif command == "DATA":
            connection.sendall(b"354 go on\r\n")
            describe(b"".join(iter(lines.readline, b".\r\n")))
        elif command != "QUIT":
            print(command)
        connection.sendall(answer.encode() + b"\r\n")


def main(folder, security):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(folder / "server.pem", folder / "server.key")

    def secure(connection):
        return context.wrap_socket(connection, server_side=True)

    socket.setdefaulttimeout(20)
    with socket.create_server(("127.0.0.1", 0)) as server:
        (folder / "port.tmp").write_text(str(server.getsockname()[1]))
        (folder / "port.tmp").rename(folder / "port")
        connection = server.accept()[0]
    try:
        connection = secure(connection) if security == "tls" else connection
        connection.sendall(b"220 test\r\n")
        converse(connection, secure, offers_tls=security == "starttls")
    except OSError:
        pass  # a client that distrusts us hangs up


main(pathlib.Path(sys.argv[1]), sys.argv[2])

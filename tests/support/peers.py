"""Servers that the game meets in the world but that nobody here wrote, made of Debian's Python packages.

    python3 peers.py relay UPSTREAM [FOLDER [binary]]
                                         hello page and WebSocket, relayed to the game server at ws://UPSTREAM
    python3 peers.py extension           a WebSocket that answers with an extension nobody offered, then echoes
    python3 peers.py subprotocol         a WebSocket that answers with a subprotocol nobody offered, then echoes
    python3 peers.py tls FOLDER [KIND]   https hello page and wss echo on one port, with certificates made in FOLDER
    python3 peers.py files               answers /cut with a body cut short and /stall with nothing at all
    python3 peers.py nginx FOLDER [tls]  nginx serving FOLDER/files, with /encoded/ as gzip whatever was asked

Each prints its port on a line of its own once it listens, and serves on 127.0.0.1 until it is ended. The relay drops
every connection without a goodbye on SIGUSR1; given a FOLDER it writes the close code that the game gave as each
connection ended, or 1006 for none, to FOLDER/closes, and with "binary" it passes the server's messages on as binary frames. The
tls peer writes each server name that a client asks for (SNI), or "none", to FOLDER/names; its KIND of certificate or
connection is "good" (the default), "expired", "future" (not valid yet), "othername" (made out to another name) or
"tls1" (a good certificate on a server that speaks only TLS 1.0). nginx is ended with this process.
"""

import asyncio
import ctypes
import http
import json
import os
import signal
import socket
import ssl
import subprocess
import sys
import time

import websockets


def hello(where, scheme):
    """Answers the hello page with the address of this same port."""

    def answer(path, headers):
        if path.startswith("/game_info"):
            body = json.dumps({"host": f"{scheme}://127.0.0.1:{where['port']}/"}).encode()
            return http.HTTPStatus.OK, [("Content-Type", "application/json")], body
        return None

    return answer


async def echo(socket):
    async for message in socket:
        await socket.send(message)


async def serve(handler, **options):
    where = {}
    answer = hello(where, "wss" if "ssl" in options else "ws")
    server = await websockets.serve(
        handler, "127.0.0.1", 0, compression=None, max_size=None, process_request=answer, **options
    )
    where["port"] = server.sockets[0].getsockname()[1]
    print(where["port"], flush=True)
    return server


async def relay(upstream, folder=None, form="text"):
    clients = set()

    async def pass_on(client):
        clients.add(client)
        try:
            async with websockets.connect(f"ws://{upstream}/", compression=None, max_size=None) as server:

                async def pump(source, target, change):
                    try:
                        async for message in source:
                            await target.send(change(message))
                    except websockets.ConnectionClosed:
                        pass
                    finally:
                        if source is client and folder:
                            with open(f"{folder}/closes", "a") as closes:
                                closes.write(f"{client.close_rcvd.code if client.close_rcvd else 1006}\n")

                to_game = (lambda message: message.encode()) if form == "binary" else (lambda message: message)
                done, pending = await asyncio.wait(
                    [
                        asyncio.ensure_future(pump(client, server, lambda message: message)),
                        asyncio.ensure_future(pump(server, client, to_game)),
                    ],
                    return_when=asyncio.FIRST_COMPLETED,
                )
                for task in pending:
                    task.cancel()
        except websockets.ConnectionClosed:
            pass
        finally:
            clients.discard(client)

    def drop():
        for client in list(clients):
            client.transport.abort()

    asyncio.get_running_loop().add_signal_handler(signal.SIGUSR1, drop)
    await serve(pass_on)
    await asyncio.Future()


async def extension():
    await serve(echo, extra_headers=[("Sec-WebSocket-Extensions", "permessage-deflate")])
    await asyncio.Future()


async def subprotocol():
    await serve(echo, extra_headers=[("Sec-WebSocket-Protocol", "chat")])
    await asyncio.Future()


# The dates of the certificates that are not valid now, as the certificate authority's tool takes them.
DATES = {"expired": ("20200101000000Z", "20200102000000Z"), "future": ("20990101000000Z", "20990102000000Z")}


def make_certificates(folder, kind="good"):
    def run(*arguments):
        subprocess.run(["openssl", *arguments], check=True, capture_output=True, cwd=folder)

    name = "other.invalid" if kind == "othername" else "localhost"
    run("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Test CA", "-keyout", "ca.key",
        "-out", "ca.pem")
    run("req", "-newkey", "rsa:2048", "-nodes", "-subj", f"/CN={name}", "-keyout", "server.key", "-out",
        "server.csr")
    addresses = "" if kind == "othername" else ",IP:127.0.0.1"
    with open(f"{folder}/names.ext", "w") as names:
        names.write(f"subjectAltName=DNS:{name}{addresses}\n")
    if kind in DATES:
        os.makedirs(f"{folder}/issued", exist_ok=True)
        open(f"{folder}/issued/index", "w").close()
        with open(f"{folder}/issued/serial", "w") as serial:
            serial.write("01\n")
        with open(f"{folder}/ca.cnf", "w") as authority:
            authority.write("[ca]\ndefault_ca = here\n[here]\ndatabase = issued/index\nnew_certs_dir = issued\n"
                            "serial = issued/serial\ndefault_md = sha256\npolicy = any\nunique_subject = no\n"
                            "copy_extensions = none\n[any]\ncommonName = supplied\n")
        start, end = DATES[kind]
        run("ca", "-batch", "-config", "ca.cnf", "-cert", "ca.pem", "-keyfile", "ca.key", "-in", "server.csr",
            "-extfile", "names.ext", "-startdate", start, "-enddate", end, "-notext", "-out", "server.pem")
    else:
        run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days", "2",
            "-extfile", "names.ext", "-out", "server.pem")


async def tls(folder, kind="good"):
    make_certificates(folder, kind)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(f"{folder}/server.pem", f"{folder}/server.key")
    if kind == "tls1":
        context.set_ciphers("DEFAULT:@SECLEVEL=0")
        context.minimum_version = context.maximum_version = ssl.TLSVersion.TLSv1

    def note(connection, name, context):
        with open(f"{folder}/names", "a") as names:
            names.write(f"{name or 'none'}\n")

    context.sni_callback = note
    await serve(echo, ssl=context)
    await asyncio.Future()


async def files():
    """Answers over HTTP as servers should not, but some do."""

    async def answer(path, headers):
        if path.startswith("/cut"):
            return http.HTTPStatus.OK, [("Content-Length", "100000")], b"PK\x03\x04" + bytes(996)
        if path.startswith("/stall"):
            await asyncio.sleep(60)
        return http.HTTPStatus.NOT_FOUND, [], b""

    server = await websockets.serve(echo, "127.0.0.1", 0, process_request=answer)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.Future()


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def end_with_parent():
    # PR_SET_PDEATHSIG: nginx is killed when this process is, however it ends.
    ctypes.CDLL(None).prctl(1, signal.SIGKILL)


async def nginx(folder, scheme="http"):
    port = free_port()
    secure = ""
    if scheme == "tls":
        make_certificates(folder)
        secure = f" ssl http2;\n ssl_certificate {folder}/server.pem; ssl_certificate_key {folder}/server.key"
    os.makedirs(f"{folder}/temporary", exist_ok=True)
    with open(f"{folder}/nginx.conf", "w") as configuration:
        configuration.write(f"""daemon off; master_process off; pid {folder}/nginx.pid; error_log stderr crit;
events {{ worker_connections 64; }}
http {{
  access_log off;
  client_body_temp_path {folder}/temporary; proxy_temp_path {folder}/temporary; fastcgi_temp_path {folder}/temporary;
  uwsgi_temp_path {folder}/temporary; scgi_temp_path {folder}/temporary;
  types {{ text/html html; application/zip zip; }}
  default_type application/octet-stream;
  server {{
    listen 127.0.0.1:{port}{secure};
    root {folder}/files;
    location /encoded/ {{ gzip_static always; }}
    location = /game_info {{ default_type text/html; }}
  }}
}}
""")
    server = subprocess.Popen(["/usr/sbin/nginx", "-p", folder, "-c", f"{folder}/nginx.conf", "-e", "stderr"],
                              preexec_fn=end_with_parent, stdin=subprocess.DEVNULL)
    for _ in range(200):
        if server.poll() is not None:
            sys.exit(f"nginx ended with {server.returncode}")
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            break
        except OSError:
            time.sleep(0.05)
    print(port, flush=True)
    await asyncio.get_running_loop().run_in_executor(None, server.wait)


if __name__ == "__main__":
    mode, arguments = sys.argv[1], sys.argv[2:]
    peer = {"relay": relay, "extension": extension, "subprotocol": subprotocol, "tls": tls, "files": files,
            "nginx": nginx}[mode]
    try:
        asyncio.run(peer(*arguments))
    except KeyboardInterrupt:
        pass

"""Servers that the game meets in the world but that nobody here wrote, made of Debian's Python packages.

    python3 peers.py relay UPSTREAM      hello page and WebSocket, relayed to the game server at ws://UPSTREAM
    python3 peers.py extension           a WebSocket that answers with an extension nobody offered, then echoes
    python3 peers.py tls FOLDER          https hello page and wss echo on one port, with certificates made in FOLDER

Each prints its port on a line of its own once it listens, and serves on 127.0.0.1 until it is ended. The relay drops
every connection without a goodbye on SIGUSR1. The tls peer writes each server name that a client asks for (SNI), or
"none", to FOLDER/names.
"""

import asyncio
import http
import json
import signal
import ssl
import subprocess
import sys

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


async def relay(upstream):
    clients = set()

    async def pass_on(client):
        clients.add(client)
        try:
            async with websockets.connect(f"ws://{upstream}/", compression=None, max_size=None) as server:

                async def pump(source, target):
                    try:
                        async for message in source:
                            await target.send(message)
                    except websockets.ConnectionClosed:
                        pass

                done, pending = await asyncio.wait(
                    [asyncio.ensure_future(pump(client, server)), asyncio.ensure_future(pump(server, client))],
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


def make_certificates(folder):
    def run(*arguments):
        subprocess.run(["openssl", *arguments], check=True, capture_output=True, cwd=folder)

    run("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Test CA", "-keyout", "ca.key",
        "-out", "ca.pem")
    run("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout", "server.key", "-out",
        "server.csr")
    with open(f"{folder}/names.ext", "w") as names:
        names.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n")
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days", "2",
        "-extfile", "names.ext", "-out", "server.pem")


async def tls(folder):
    make_certificates(folder)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(f"{folder}/server.pem", f"{folder}/server.key")

    def note(connection, name, context):
        with open(f"{folder}/names", "a") as names:
            names.write(f"{name or 'none'}\n")

    context.sni_callback = note
    await serve(echo, ssl=context)
    await asyncio.Future()


if __name__ == "__main__":
    mode, arguments = sys.argv[1], sys.argv[2:]
    peer = {"relay": relay, "extension": extension, "tls": tls}[mode]
    try:
        asyncio.run(peer(*arguments))
    except KeyboardInterrupt:
        pass

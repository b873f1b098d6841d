"""The version check as a player meets it, against a loopback HTTPS server that
answers as the online table service does: with no settings nothing is asked
and the game says why; a newer build in the table brings the optional prompt,
which the download control, the later button and the back key answer; a
compulsory one brings the prompt the back key cannot close; the same build
brings nothing. The API key, random for the run, reaches neither the game's
output nor any file it writes. Screenshots of both prompts go to DIR.

Usage: update_prompts.py VAJEH [SCREENSHOT_DIR]"""

import http.server
import json
import os
import secrets
import ssl
import string
import subprocess
import sys
import tempfile
import threading

from game import Game, check

BASE = "appVajehE2eBase01"
LINK_LOG = "[LinkOpener] kept, not opened: https://"


class Table:
    """The service on 127.0.0.1 over TLS with a certificate of its own."""

    def __init__(self, folder):
        self.cert = os.path.join(folder, "cert.pem")
        key = os.path.join(folder, "key.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                        "-nodes", "-days", "1", "-subj", "/CN=localhost", "-addext",
                        "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", key, "-out", self.cert],
                       check=True, capture_output=True)
        self.answer = ""
        self.requests = []
        table = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                table.requests.append(self.path)
                body = table.answer.encode()
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(self.cert, key)
        self.server.socket = context.wrap_socket(self.server.socket, server_side=True)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def host(self):
        return f"127.0.0.1:{self.server.server_address[1]}"

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Run:
    """One run of the game on a fresh data folder; everything it printed is kept."""

    def __init__(self, program, table, folder, key=None):
        self.data = tempfile.mkdtemp(prefix="data-", dir=folder)
        if key:
            with open(os.path.join(self.data, "settings.json"), "w") as f:
                json.dump({"online_table_host": table.host(), "online_table_base": BASE, "online_table_key": key}, f)
        self.errors = tempfile.TemporaryFile("w+", encoding="utf-8")
        self.game = Game(program, self.data, "--ca-bundle", table.cert, stderr=self.errors)
        self.printed = []

    def run(self, command):
        lines = self.game.run(command)
        self.printed += lines
        return lines

    def state(self):
        self.run("state")
        return json.loads(self.printed[-1][len("state "):])

    def log(self):
        return self.run("log")

    def end(self):
        self.game.proc.stdin.close()
        code = self.game.proc.wait(timeout=60)
        self.errors.seek(0)
        self.printed += self.errors.read().splitlines()
        check(code == 0, f"the run ends well ({code}): {self.printed[-5:]}")


def files_holding(folder, secret):
    holding = []
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                if secret.encode() in f.read():
                    holding.append(os.path.relpath(path, folder))
    return holding


def records(fields):
    return json.dumps({"records": [{"id": "rec1", "createdTime": "2026-01-01T00:00:00.000Z", "fields": fields}]})


def main(program, shots):
    if shots:
        os.makedirs(shots, exist_ok=True)
    alphabet = string.ascii_letters + string.digits
    key = "key" + "".join(secrets.choice(alphabet) for _ in range(14))
    with tempfile.TemporaryDirectory() as folder:
        table = Table(folder)
        runs = []
        try:
            # No settings: nothing asked, and the reason said once.
            r = Run(program, table, folder)
            runs.append(r)
            r.run("wait 1")
            s = r.state()
            build = s["versionCheck"]["buildNumber"]
            check(s["versionCheck"]["stage"] == "off" and s["popups"] == [], f"nothing asked: {s['versionCheck']}")
            said = [line for line in r.log() if "not set: the newest version is not asked for" in line]
            check(len(said) == 1, f"the reason is said once: {said}")
            check(table.requests == [], f"no request: {table.requests}")
            r.end()

            # A newer build, not compulsory.
            table.answer = records({"BuildNum": str(build + 1)})
            r = Run(program, table, folder, key)
            runs.append(r)
            r.run("wait 1")
            s = r.state()
            check(s["popups"] == ["UpdateGameOptional"], f"the optional prompt shows: {s['popups']}")
            check(s["versionCheck"]["airBuildNum"] == build + 1, f"the table's build: {s['versionCheck']}")
            check(table.requests == [f"/v0/{BASE}/Table%201/?api_key={key}"], f"one request: {table.requests}")
            if shots:
                r.run(f"screenshot {os.path.join(shots, 'update_optional.png')}")
            r.log()
            r.run("tap Canvas/UpdateGameOptional/Panel/Download")
            opened = [line for line in r.log() if LINK_LOG in line]
            check(len(opened) == 1, f"the download control opens the store page: {opened}")
            r.run("tap Canvas/UpdateGameOptional/Panel/Later")
            r.run("wait 0.5")
            check(r.state()["popups"] == [], "later puts it off")
            r.end()

            # The back key closes the optional prompt too.
            r = Run(program, table, folder, key)
            runs.append(r)
            r.run("wait 1")
            r.run("key back")
            r.run("wait 0.5")
            s = r.state()
            check(s["popups"] == [] and s["screen"] == "main", f"back closes the optional prompt: {s['popups']}")
            r.end()

            # Compulsory: the back key does not get past it.
            table.answer = records({"isForceUpdate": True, "BuildNum": build + 1})
            r = Run(program, table, folder, key)
            runs.append(r)
            r.run("wait 1")
            check(r.state()["popups"] == ["UpdateGame"], "the compulsory prompt shows")
            if shots:
                r.run(f"screenshot {os.path.join(shots, 'update_compulsory.png')}")
            for _ in range(2):
                lines = r.run("key back")
                check("quit" not in lines, "the back key neither closes it nor quits the game")
                r.run("wait 0.5")
            s = r.state()
            check(s["popups"] == ["UpdateGame"], f"still showing after the back key: {s['popups']}")
            r.log()
            r.run("tap Canvas/UpdateGame/Panel/Download")
            check(any(LINK_LOG in line for line in r.log()), "its download control opens the store page")
            r.end()

            # The same build: nothing.
            table.answer = records({"BuildNum": build, "isForceUpdate": True})
            r = Run(program, table, folder, key)
            runs.append(r)
            r.run("wait 1")
            s = r.state()
            check(s["popups"] == [] and s["versionCheck"]["stage"] == "upToDate", f"no prompt: {s['versionCheck']}")
            r.end()
        finally:
            table.close()

        for r in runs:
            leaked = [line for line in r.printed if key in line]
            check(not leaked, f"the key stays out of the output: {leaked}")
            holding = files_holding(r.data, key)
            check(holding in ([], ["settings.json"]), f"the key is in no file but the settings: {holding}")
    print("the update prompts work as a player meets them")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)

#!/usr/bin/env python3
"""A small game server for the program tests: device accounts and their stored progress.

It answers the login and the progress push, and every other command with an empty success. An
account that already holds progress hands it back at login with the progress choice, so the
logging-in device keeps whichever progress is further ahead. It prints its port on stdout once
it listens; GET /progress?device=ID answers the stored progress of that device's account.
"""
import json
import sys
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

accounts = {}  # device id -> {"user_id", "progress": {category: {key: value}}}


def now():
    return time.strftime("%Y/%m/%d %H:%M:%S", time.gmtime())


def apply_push(progress, document):
    for category, entry in document.items():
        if isinstance(entry, str):
            entry = json.loads(entry)
        changes = entry.get("ch", {})
        if isinstance(changes, str):  # the whole store, as a push of everything sends it
            progress[category] = json.loads(changes)
            continue
        store = progress.setdefault(category, {})
        store.update(changes)
        for key in entry.get("del", []):
            store.pop(key, None)


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def reply(self, body):
        data = json.dumps(body).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        query = urllib.parse.parse_qs(urllib.parse.urlparse(self.path).query)
        account = accounts.get(query.get("device", [""])[0])
        self.reply(account["progress"] if account else {})

    def do_POST(self):
        length = int(self.headers.get("Content-Length", 0))
        form = {k: v[0] for k, v in urllib.parse.parse_qs(self.rfile.read(length).decode(), keep_blank_values=True).items()}
        command = self.path.rsplit("/", 1)[-1]
        device = form.get("device_id", "")
        if command == "user_login_by_device_id":
            account = accounts.setdefault(device, {"user_id": len(accounts) + 1, "progress": {}})
            data = {"user_id": account["user_id"], "server_time": now()}
            if account["progress"]:
                stores = {c: json.dumps(s, separators=(",", ":")) for c, s in account["progress"].items()}
                data.update(show_choice_popup=1, all_data=json.dumps(stores), last_time_sync=now(), other_info="{}")
            self.reply({"status": "0", "data": data})
        elif command == "user_sync_data":
            account = accounts.get(device)
            if not account:
                self.reply({"status": "1", "data": {"need_relogin": 1}})
                return
            apply_push(account["progress"], json.loads(form.get("data_sync", "{}")))
            self.reply({"status": "0", "data": {"last_time_sync": now()}})
        else:
            self.reply({"status": "0", "data": {}})


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    sys.exit(0)

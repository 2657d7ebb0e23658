#!/usr/bin/env python3
"""tallymint-cli serve against real servers: counting on SQLite and PostgreSQL by several
processes at once, counts that survive kill -9, the images next to `export` of the same
design, the SVG in headless Chromium, and bad input refused with nothing changed.
Usage: test_serve.py TALLYMINT_CLI CHROMIUM"""

import csv
import http.client
import io
import json
import os
import re
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest

try:
    from PIL import Image, ImageChops
except ImportError:
    raise SystemExit("test_serve: PIL is missing: install the Debian package python3-pil")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serve_support import Postgres, Server, environment, need, shown_count  # noqa: E402

CLI = sys.argv.pop(1)
CHROMIUM = sys.argv.pop(1) if len(sys.argv) > 1 else "/usr/bin/chromium"

# A transparent background and a red-to-blue character fill: partial alpha and more colours
# than a palette holds, so the raster formats differ where they could.
LIGHT_DESIGN = (b"[BaseSetting]\r\nDigitBackFill_BaseColor=0\r\nDigitBackFill_AddColor=0\r\n"
                b"DigitBaseFont_Name=DejaVu Sans\r\nDigitBaseFont_GradientType=1\r\n"
                b"DigitBaseFont_BaseColor=-65536\r\nDigitBaseFont_AddColor=-16776961\r\n")
# White characters on opaque black: the dark half of the pair.
DARK_DESIGN = (b"[BaseSetting]\r\nDigitBackFill_BaseColor=-16777216\r\n"
               b"DigitBackFill_AddColor=-16777216\r\nDigitBaseFont_Name=DejaVu Sans\r\n"
               b"DigitBaseFont_BaseColor=-1\r\nDigitBaseFont_AddColor=-1\r\n")


def make_designs(folder):
    os.makedirs(folder, exist_ok=True)
    for name, data in (("plain", LIGHT_DESIGN), ("plain-dark", DARK_DESIGN)):
        with open(os.path.join(folder, name + ".TLM_Setting"), "wb") as f:
            f.write(data)
    return folder


def read_text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def decode(data):
    image = Image.open(io.BytesIO(data))
    image.load()
    return image


def max_difference(a, b):
    assert a.size == b.size, (a.size, b.size)
    return max(e[1] for e in ImageChops.difference(a, b).getextrema())


def exported_cells(folder, design, image_type, *extra):
    """The ten digit cells `export --layout digits` writes for `design`, decoded as RGBA."""
    out = os.path.join(folder, "export-%s-%s%s" % (os.path.basename(design), image_type, "".join(extra)))
    result = subprocess.run([CLI, "export", "--layout", "digits", "--type", image_type,
                             "--settings", design, "--output", out, *extra],
                            capture_output=True, env=environment(), timeout=120)
    assert result.returncode == 0, result.stderr
    names = sorted(os.listdir(out))
    cells = {}
    for name in names:
        digit = name[0]
        with open(os.path.join(out, name), "rb") as f:
            cells[digit] = decode(f.read()).convert("RGBA")
    return cells


def composed(cells, digits, page=None):
    width, height = cells["0"].size
    row = Image.new("RGBA", (width * len(digits), height), (0, 0, 0, 0))
    for i, d in enumerate(digits):
        row.paste(cells[d], (i * width, 0))
    if page is None:
        return row
    flat = Image.new("RGBA", row.size, page + (255,))
    flat.alpha_composite(row)
    return flat.convert("RGB")


class ServerCase(unittest.TestCase):
    """One server (SQLite, the fixture designs) for the class; a fresh name per test."""

    server_args = ()

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.dir = cls.tmp.name
        cls.designs = make_designs(os.path.join(cls.dir, "designs"))
        cls.server = Server(CLI, cls.dir, "--designs", cls.designs, *cls.server_args)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.tmp.cleanup()

    def get(self, path, headers=None):
        return self.server.get(path, headers)


class Endpoints(ServerCase):
    def test_each_visit_counts_once_and_is_committed_before_it_is_shown(self):
        status, headers, body = self.get("/@visits")
        self.assertEqual((status, headers["content-type"]), (200, "image/svg+xml"))
        self.assertEqual(headers["cache-control"], "max-age=0, no-cache, no-store, must-revalidate")
        self.assertEqual(shown_count(body), 1)
        self.assertEqual(shown_count(self.get("/@visits")[2]), 2)
        # The stored count is what the last response showed, read by another process.
        rows = sqlite3.connect(os.path.join(self.dir, "counts.sqlite")).execute(
            "SELECT num FROM counts WHERE name = 'visits'").fetchall()
        self.assertEqual(rows, [(2,)])
        status, headers, body = self.get("/record/@visits")
        self.assertEqual((status, headers["content-type"]), (200, "application/json"))
        self.assertEqual(json.loads(body), {"name": "visits", "count": 2})
        self.assertEqual(json.loads(self.get("/record/@never")[2]), {"name": "never", "count": 0})

    def test_num_draws_without_counting_and_answers_not_modified(self):
        status, headers, body = self.get("/@shown?num=42")
        self.assertEqual((status, shown_count(body)), (200, 42))
        self.assertIn("etag", headers)
        status, _, body = self.get("/@shown?num=42", {"If-None-Match": headers["etag"]})
        self.assertEqual((status, body), (304, b""))
        self.assertEqual(json.loads(self.get("/record/@shown")[2])["count"], 0)

    def test_svg_embeds_each_digit_once_and_reads_as_its_number(self):
        body = self.get("/@x?num=1001&padding=6&theme=plain&darkmode=0")[2].decode()
        self.assertEqual(len(re.findall(r"<image ", body)), 2)  # 0 and 1
        uses = re.findall(r'<use xlink:href="#l(\d)" x="(\d+)"', body)
        self.assertEqual("".join(d for d, _ in uses), "001001")
        self.assertIn('role="img"', body)
        self.assertIn('aria-label="1001"', body)
        self.assertIn("<title>1001</title>", body)
        # A pair in one SVG: both halves, chosen by the colour scheme.
        body = self.get("/@x?num=7&theme=plain")[2].decode()
        self.assertIn("prefers-color-scheme: dark", body)
        self.assertEqual(len(re.findall(r"<image ", body)), 4)  # 0 and 7 in each half

    def test_index_lists_the_designs_with_lines_to_copy_and_health_answers(self):
        status, headers, body = self.get("/")
        page = body.decode()
        self.assertEqual((status, headers["content-type"]), (200, "text/html; charset=utf-8"))
        self.assertIn("<h2>plain</h2>", page)
        self.assertNotIn("<h2>plain-dark</h2>", page)  # listed with its light half
        self.assertIn("<h2>minimal</h2>", page)  # the gallery too
        self.assertIn("&lt;picture&gt;", page)
        self.assertIn("etag", headers)
        self.assertEqual(self.get("/healthz")[:1], (200,))

    def test_keep_alive_serves_many_requests_on_one_connection(self):
        connection = self.server.connection()
        peers = set()
        for n in range(5):
            connection.request("GET", "/@x?num=%d" % n)
            response = connection.getresponse()
            self.assertEqual(shown_count(response.read()), n)
            peers.add(connection.sock.getsockname())
        connection.close()
        self.assertEqual(len(peers), 1)


class BadInput(ServerCase):
    server_args = ("--max-new-names-per-minute", "60")

    def test_bad_requests_get_a_clear_answer_and_change_nothing(self):
        cases = [
            # path | status | words of the reason
            ("/@", 400, "name must be 1 to 64"),
            ("/@" + "a" * 65, 400, "name must be 1 to 64"),
            ("/@../../x", 400, "name must be"),
            ("/@%2e%2e", 400, "name must be"),
            ("/@%2e%2e%2f%2e%2e%2fetc%2fpasswd", 400, "name must be"),
            ("/@a%00b", 400, "name must be"),
            ("/@a%2fb", 400, "name must be"),
            ("/@<script>alert(1)</script>", 400, "name must be"),
            ("/record/@a<b", 400, "name must be"),
            ("/@ok?theme=nope", 404, "unknown design"),
            ("/@ok?theme=../../../etc/passwd", 404, "unknown design"),
            ("/@ok?theme=minimal&darkmode=1", 404, "no dark pair"),
            ("/@ok?padding=17", 400, "0 to 16"),
            ("/@ok?padding=-1", 400, "0 to 16"),
            ("/@ok?scale=0.05", 400, "0.1 to 4"),
            ("/@ok?scale=nan", 400, "0.1 to 4"),
            ("/@ok?scale=1.5&format=png", 400, "1, 2, 3 or 4"),
            ("/@ok?darkmode=2", 400, "0, 1 or auto"),
            ("/@ok?darkmode=auto&format=gif", 400, "needs format=svg"),
            ("/@ok?pixelated=yes", 400, "0 or 1"),
            ("/@ok?align=left", 400, "top, center or bottom"),
            ("/@ok?format=jpg", 400, "svg, png, webp or gif"),
            ("/@ok?num=1000000000000000", 400, "0 to 999999999999999"),
            ("/@ok?num=-1", 400, "0 to 999999999999999"),
            ("/@ok?num=1e3", 400, "0 to 999999999999999"),
            ("/elsewhere", 404, "not found"),
            ("/../../etc/passwd", 404, "not found"),
        ]
        names = self.count_names()
        for path, status, reason in cases:
            with self.subTest(path):
                got, headers, body = self.get(path)
                text = body.decode()
                self.assertEqual(got, status, text)
                self.assertIn(reason, text)
                self.assertEqual(text.count("\n"), 1, "one line")
                self.assertNotIn("<script", text)
                self.assertNotIn("passwd", text)
        self.assertEqual(self.count_names(), names)

    def count_names(self):
        return [row[0] for row in sqlite3.connect(os.path.join(self.dir, "counts.sqlite"))
                .execute("SELECT name FROM counts")]

    def test_oversized_requests_are_refused(self):
        status, _, body = self.get("/@big?q=" + "a" * 9000)
        self.assertEqual(status, 431, body)
        status, _, _ = self.get("/@big", {"X-Filler": "b" * 9000})
        self.assertEqual(status, 431)
        # A request line past the connection's whole buffer: the library refuses it as a URI
        # too long before any of it is read as a request.
        with socket.create_connection(("127.0.0.1", self.server.port), timeout=30) as s:
            try:
                s.sendall(b"GET /@big?q=" + b"a" * 1_000_000 + b" HTTP/1.1\r\nHost: x\r\n\r\n")
            except (BrokenPipeError, ConnectionResetError):
                pass
            reply = s.recv(200)
        self.assertRegex(reply, rb"^HTTP/1\.1 (414|431) ")
        self.assertNotIn("big", self.count_names())
        self.assertEqual(self.get("/healthz")[0], 200)  # and the server is fine

    def test_a_flood_of_new_names_from_one_address_stops_at_the_limit(self):
        statuses = {}
        connection = self.server.connection()
        for n in range(10000):
            connection.request("GET", "/@flood-%d?theme=plain&darkmode=0" % n)
            response = connection.getresponse()
            response.read()
            statuses[response.status] = statuses.get(response.status, 0) + 1
        connection.close()
        self.assertEqual(statuses, {200: 60, 429: 9940})
        flood = [n for n in self.count_names() if n.startswith("flood-")]
        self.assertEqual(len(flood), 60)
        # Names that exist still count for that address.
        self.assertEqual(shown_count(self.get("/@flood-0")[2]), 2)
        status, _, body = self.get("/@flood-new")
        self.assertEqual(status, 429)
        self.assertIn(b"too many new names", body)

    def test_first_visits_of_one_name_at_once_take_one_new_name(self):
        # 80 visits of one new name in flight together, more than the address's 60 new names,
        # on a server of its own (the flood above uses up this one's).
        server = Server(CLI, self.dir, db="together.sqlite")
        self.addCleanup(server.stop)
        statuses = []
        barrier = threading.Barrier(80)

        def visit():
            connection = server.connection()
            barrier.wait()
            connection.request("GET", "/@together")
            response = connection.getresponse()
            response.read()
            statuses.append(response.status)
            connection.close()

        threads = [threading.Thread(target=visit) for _ in range(80)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        self.assertEqual(statuses, [200] * 80)
        self.assertEqual(json.loads(server.get("/record/@together")[2])["count"], 80)

    def test_slow_clients_do_not_hold_up_the_others(self):
        # More slow clients than the server has threads (one per core).
        request = b"GET /@slow?num=5 HTTP/1.1\r\nHost: x\r\n\r\n"
        slows = [socket.create_connection(("127.0.0.1", self.server.port), timeout=30)
                 for _ in range(2 * (os.cpu_count() or 1) + 2)]
        for slow in slows:
            slow.sendall(request[:10])
        # While they dawdle, others are answered; workers held by them would leave the others
        # waiting for their 30 s timeout, past the others' own.
        for n in range(40):
            connection = self.server.connection(timeout=10)
            connection.request("GET", "/@x?num=%d" % n)
            self.assertEqual(connection.getresponse().status, 200)
            connection.close()
        for slow in slows:
            slow.sendall(request[10:])
            self.assertTrue(slow.recv(100).startswith(b"HTTP/1.1 200"))
            slow.close()

    def test_only_get_and_head(self):
        names = self.count_names()
        connection = self.server.connection()
        connection.request("POST", "/@posted", body=b"x" * 100)
        response = connection.getresponse()
        self.assertEqual((response.status, response.getheader("Allow")), (405, "GET, HEAD"))
        response.read()
        # HEAD, as a link checker asks, is no visit.
        connection.request("HEAD", "/@headed")
        response = connection.getresponse()
        self.assertEqual((response.status, response.getheader("Content-Type"), response.read()),
                         (200, "image/svg+xml", b""))
        self.assertEqual(self.count_names(), names)


class Lifecycle(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.designs = make_designs(os.path.join(self.dir, "designs"))

    def tearDown(self):
        self.tmp.cleanup()

    def test_sighup_loads_designs_again_keeping_one_that_fails(self):
        server = Server(CLI, self.dir, "--designs", self.designs)
        try:
            path = os.path.join(self.designs, "plain.TLM_Setting")
            before = server.get("/@x?num=1&theme=plain&darkmode=0")[2]
            with open(path, "wb") as f:
                f.write(DARK_DESIGN)
            with open(os.path.join(self.designs, "added.TLM_Setting"), "wb") as f:
                f.write(DARK_DESIGN)
            server.signal(signal.SIGHUP)
            self.wait_for(server, "designs loaded again")
            changed = server.get("/@x?num=1&theme=plain&darkmode=0")[2]
            self.assertNotEqual(before, changed)
            self.assertEqual(server.get("/@x?num=1&theme=added")[0], 200)
            # A file that cannot be read now keeps its version loaded before.
            os.chmod(path, 0)
            with open(path, "wb") as f:
                f.write(b"\xff" * (20 * 1024 * 1024))  # over the settings file limit
            server.signal(signal.SIGHUP)
            self.wait_for(server, "designs loaded again", count=2)
            self.assertIn("design plain: the version loaded before is kept", server.log_text())
            self.assertEqual(server.get("/@x?num=1&theme=plain&darkmode=0")[2], changed)
        finally:
            self.assertEqual(server.stop(), 0)
        log = server.log_text()
        self.assertIn("stopping on SIGTERM", log)
        self.assertIn("the count store is closed", log)
        self.assertNotIn("/@x", log)  # no line per request without --access-log

    def wait_for(self, server, text, count=1):
        deadline = time.time() + 60
        while server.log_text().count(text) < count:
            self.assertLess(time.time(), deadline, server.log_text())
            time.sleep(0.05)

    def test_sigterm_finishes_requests_in_flight_and_access_log_escapes(self):
        server = Server(CLI, self.dir, "--access-log")
        shown = []
        stop = threading.Event()

        def client():
            connection = server.connection()
            while not stop.is_set():
                try:
                    connection.request("GET", "/@term")
                    response = connection.getresponse()
                    body = response.read()
                except (OSError, http.client.HTTPException):
                    return
                if response.status == 200:
                    shown.append(shown_count(body))

        threads = [threading.Thread(target=client) for _ in range(4)]
        for t in threads:
            t.start()
        time.sleep(0.5)
        server.get("/@bad%0aname%22")
        self.assertEqual(server.stop(), 0)
        stop.set()
        for t in threads:
            t.join()
        self.assertTrue(shown)
        stored = sqlite3.connect(os.path.join(self.dir, "counts.sqlite")).execute(
            "SELECT num FROM counts WHERE name='term'").fetchone()[0]
        self.assertEqual(stored, max(shown))  # every committed count was answered or not shown
        log = server.log_text()
        self.assertIn('"GET /@term" 200', log)
        self.assertIn("/@bad\\x0aname\\x22", log)  # request text cannot forge a log line

    def test_log_lines_carry_their_priority_when_stderr_is_the_journal(self):
        # The journal names its stream by device and inode; a child's stderr elsewhere is not it.
        for named, prefix in ((True, "<6>"), (False, "")):
            with self.subTest(journal=named):
                path = os.path.join(self.dir, "log-%s" % named)
                with open(path, "wb") as log:
                    status = os.fstat(log.fileno())
                    env = dict(environment(), JOURNAL_STREAM="%d:%d" % (
                        status.st_dev, status.st_ino + (0 if named else 1)))
                    process = subprocess.Popen([CLI, "serve", "--listen", "127.0.0.1:0"],
                                               cwd=self.dir, stderr=log, env=env)
                    deadline = time.time() + 60
                    while "listening" not in read_text(path):
                        self.assertLess(time.time(), deadline)
                        time.sleep(0.05)
                    process.terminate()
                    self.assertEqual(process.wait(30), 0)
                with open(path) as f:
                    lines = f.read().splitlines()
                self.assertEqual(len(lines), 3, lines)
                for line in lines:
                    self.assertTrue(line.startswith(prefix + "tallymint-cli serve: "), line)

    def test_an_unusable_store_or_address_exits_1_with_a_reason(self):
        result = subprocess.run([CLI, "serve", "--db", os.path.join(self.dir, "no", "such", "x.sqlite")],
                                capture_output=True, env=environment(), timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"cannot be opened", result.stderr)
        for args in (["--listen", "nowhere"], ["--threads", "0"], ["--max-new-names-per-minute", "x"],
                     ["--bogus"]):
            with self.subTest(args):
                result = subprocess.run([CLI, "serve", *args], capture_output=True,
                                        env=environment(), timeout=60, cwd=self.dir)
                self.assertEqual(result.returncode, 2, result.stderr)


class Transfer(unittest.TestCase):
    def test_import_a_moe_counter_file_then_export_csv(self):
        with tempfile.TemporaryDirectory() as folder:
            moe = os.path.join(folder, "moe.db")
            db = sqlite3.connect(moe)
            db.execute("CREATE TABLE tb_count (id INTEGER PRIMARY KEY, name VARCHAR(32) UNIQUE, num BIGINT)")
            db.executemany("INSERT INTO tb_count(name, num) VALUES(?, ?)",
                           [("home", 1234), ("blog:2024", 7), ("bad name", 3), ("demo", 1)])
            db.commit()
            db.close()
            store = os.path.join(folder, "counts.sqlite")
            run = lambda *a: subprocess.run([CLI, "counts", *a, "--db", store], capture_output=True,
                                            env=environment(), timeout=60)
            # The store already counted "demo" further than the file: the higher count stays.
            server = Server(CLI, folder, db=store)
            for _ in range(3):
                server.get("/@demo")
            server.stop()
            for _ in range(2):  # a second import changes nothing
                result = run("import", moe)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn(b"imported 3 counts", result.stdout)
                self.assertIn(b"skipped", result.stdout)
            result = run("export")
            self.assertEqual(result.returncode, 0, result.stderr)
            rows = list(csv.reader(io.StringIO(result.stdout.decode())))
            self.assertEqual(rows, [["name", "count"], ["blog:2024", "7"], ["demo", "3"],
                                    ["home", "1234"]])
            out = os.path.join(folder, "out.csv")
            self.assertEqual(run("export", "--output", out).returncode, 0)
            with open(out) as f:
                self.assertEqual(f.read(), result.stdout.decode())
            result = run("import", os.path.join(folder, "missing.db"))
            self.assertEqual(result.returncode, 1)
            self.assertFalse(os.path.exists(os.path.join(folder, "missing.db")))
            self.assertEqual(run("import").returncode, 2)


class Counting(unittest.TestCase):
    """8 clients x 500 requests spread over two servers sharing one store."""

    CLIENTS, REQUESTS = 8, 500

    def count_together(self, servers, name):
        shown = [[] for _ in range(self.CLIENTS)]
        errors = []

        def client(index):
            connections = [s.connection() for s in servers]
            try:
                for n in range(self.REQUESTS):
                    connection = connections[(index + n) % len(connections)]
                    connection.request("GET", "/@%s?theme=minimal" % name)
                    response = connection.getresponse()
                    body = response.read()
                    if response.status != 200:
                        errors.append((response.status, body[:200]))
                        return
                    shown[index].append(shown_count(body))
            except Exception as error:  # noqa: BLE001 - reported below
                errors.append(repr(error))

        threads = [threading.Thread(target=client, args=(i,)) for i in range(self.CLIENTS)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        self.assertEqual(errors, [])
        every = sorted(c for counts in shown for c in counts)
        total = self.CLIENTS * self.REQUESTS
        self.assertEqual(every, list(range(1, total + 1)))  # each count shown exactly once
        for server in servers:
            self.assertEqual(json.loads(server.get("/record/@" + name)[2])["count"], total)

    def test_two_servers_on_one_sqlite_file(self):
        with tempfile.TemporaryDirectory() as folder:
            store = os.path.join(folder, "shared.sqlite")
            servers = [Server(CLI, folder, db=store) for _ in range(2)]
            try:
                self.count_together(servers, "shared")
            finally:
                for s in servers:
                    s.stop()

    def test_two_servers_on_one_postgresql(self):
        pg = Postgres()
        try:
            with tempfile.TemporaryDirectory() as folder:
                servers = [Server(CLI, folder, db=pg.url) for _ in range(2)]
                try:
                    self.assertIn("counts in postgresql://", servers[0].log_text())
                    self.assertNotIn("tallymint@", servers[0].log_text())
                    self.count_together(servers, "shared")
                finally:
                    for s in servers:
                        s.stop()
                # Counts move between stores: export from PostgreSQL, the same CSV back.
                result = subprocess.run([CLI, "counts", "export", "--db", pg.url],
                                        capture_output=True, env=environment(), timeout=60)
                self.assertEqual(result.stdout, b"name,count\nshared,4000\n")
        finally:
            pg.stop()

    def test_nothing_shown_is_lost_when_a_server_is_killed_under_load(self):
        for kind in ("sqlite", "postgresql"):
            with self.subTest(kind):
                pg = Postgres() if kind == "postgresql" else None
                try:
                    with tempfile.TemporaryDirectory() as folder:
                        db = pg.url if pg else os.path.join(folder, "k.sqlite")
                        self.kill_under_load(folder, db)
                finally:
                    if pg:
                        pg.stop()

    def kill_under_load(self, folder, db):
        server = Server(CLI, folder, db=db)
        shown = []

        def client():
            connection = server.connection(timeout=10)
            while True:
                try:
                    connection.request("GET", "/@killed")
                    response = connection.getresponse()
                    body = response.read()
                except (OSError, http.client.HTTPException):
                    return
                shown.append(shown_count(body))

        threads = [threading.Thread(target=client) for _ in range(6)]
        for t in threads:
            t.start()
        time.sleep(1.0)
        server.process.send_signal(signal.SIGKILL)
        server.process.wait()
        for t in threads:
            t.join()
        self.assertGreater(len(shown), 50)
        restarted = Server(CLI, folder, db=db)
        try:
            stored = json.loads(restarted.get("/record/@killed")[2])["count"]
            self.assertGreaterEqual(stored, max(shown))
            self.assertEqual(shown_count(restarted.get("/@killed")[2]), stored + 1)
        finally:
            restarted.stop()


class Images(ServerCase):
    def test_raster_responses_equal_the_export_of_the_same_design(self):
        design = os.path.join(self.designs, "plain.TLM_Setting")
        for image_type, scale in (("png", 1), ("webp", 1), ("gif", 1), ("png", 2)):
            with self.subTest(type=image_type, scale=scale):
                extra = ("--scale", str(scale)) if scale > 1 else ()
                cells = exported_cells(self.dir, design, image_type, *extra)
                status, headers, body = self.get(
                    "/@x?theme=plain&darkmode=0&num=9051&format=%s&scale=%d" % (image_type, scale))
                self.assertEqual((status, headers["content-type"]), (200, "image/" + image_type))
                served = decode(body)
                self.assertEqual(served.format.lower(), image_type)
                self.assertEqual(max_difference(served.convert("RGBA"),
                                                composed(cells, "0009051")), 0)

    def test_a_moving_design_is_served_animated_in_step(self):
        moving = os.path.join(self.designs, "moving.TLM_Setting")
        with open(moving, "wb") as f:
            f.write(DARK_DESIGN + b"[Motion]\r\nMotion=shine\r\nFrames=4\r\nDelay=100\r\n")
        self.server.signal(signal.SIGHUP)
        deadline = time.time() + 60
        while self.get("/@x?theme=moving&num=1")[0] != 200:
            self.assertLess(time.time(), deadline)
            time.sleep(0.1)
        served = decode(self.get("/@x?theme=moving&num=12&padding=2&format=gif")[2])
        self.assertTrue(getattr(served, "is_animated", False))
        self.assertEqual(served.n_frames, 4)
        # Every frame is the exported digits' frame of the same number, side by side.
        out = os.path.join(self.dir, "moving-digits")
        result = subprocess.run([CLI, "export", "--layout", "digits", "--animate", "--type", "gif",
                                 "--settings", moving, "--output", out],
                                capture_output=True, env=environment(), timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        digits = {}
        for d in "12":
            with open(os.path.join(out, d + ".gif"), "rb") as f:
                digits[d] = decode(f.read())
        for frame in range(4):
            served.seek(frame)
            cells = {}
            for d, image in digits.items():
                image.seek(frame)
                cells[d] = image.convert("RGBA")
            cells["0"] = cells["1"]  # composed() reads the cell size from "0"
            self.assertEqual(max_difference(served.convert("RGBA"), composed(cells, "12")), 0, frame)
        body = self.get("/@x?theme=moving&num=12&padding=2")[2]
        self.assertEqual(body.count(b"data:image/webp;base64,"), 2)


class Pixels(ServerCase):
    """The SVG as a browser shows it: headless Chromium opens the served URL."""

    @classmethod
    def setUpClass(cls):
        need(CHROMIUM, "chromium")
        super().setUpClass()
        cls.light = exported_cells(cls.dir, os.path.join(cls.designs, "plain.TLM_Setting"), "png")
        cls.dark = exported_cells(cls.dir, os.path.join(cls.designs, "plain-dark.TLM_Setting"), "png")

    def screenshot(self, query, scheme="light"):
        shot = os.path.join(self.dir, "shot.png")
        profile = tempfile.mkdtemp(dir=self.dir)
        result = subprocess.run(
            [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--user-data-dir=" + profile, "--force-device-scale-factor=1",
             "--blink-settings=preferredColorScheme=%d" % (0 if scheme == "dark" else 1),
             "--hide-scrollbars", "--window-size=500,300", "--screenshot=" + shot,
             "http://127.0.0.1:%d/@x?%s" % (self.server.port, query)],
            capture_output=True, timeout=120, env=environment())
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        image = Image.open(shot)
        image.load()
        return image.convert("RGB")

    def test_the_svg_shows_the_designs_cells(self):
        white = (255, 255, 255)
        cases = [
            # query | scheme | cells | digits | scale
            ("num=4096&theme=plain&darkmode=0", "light", "light", "0004096", 1),
            ("num=31&padding=3&theme=plain&darkmode=0&scale=2&pixelated=1", "light", "light", "031", 2),
            ("num=58&padding=2&theme=plain", "light", "light", "58", 1),
            ("num=58&padding=2&theme=plain", "dark", "dark", "58", 1),
        ]
        for query, scheme, which, digits, scale in cases:
            with self.subTest(query=query, scheme=scheme):
                cells = getattr(self, which)
                expected = composed(cells, digits, white)
                if scale > 1:
                    expected = expected.resize((expected.width * scale, expected.height * scale),
                                               Image.NEAREST)
                shot = self.screenshot(query, scheme)
                shown = shot.crop((0, 0, expected.width, expected.height))
                self.assertEqual(max_difference(shown, expected), 0)
                # Nothing beyond the count.
                self.assertEqual(shot.getpixel((expected.width + 2, 2)), white)
                self.assertEqual(shot.getpixel((2, expected.height + 2)), white)


if __name__ == "__main__":
    unittest.main(verbosity=2)

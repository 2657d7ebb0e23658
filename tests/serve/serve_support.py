"""What the counter service's tests share: a `tallymint-cli serve` process on a free port,
a private PostgreSQL 15 server on a Unix socket, and small HTTP helpers. A tool a test needs
that is missing fails the test with what to install; nothing is skipped."""

import http.client
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

PG_BIN = "/usr/lib/postgresql/15/bin"


def environment():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "JOURNAL_STREAM")}
    env["LANG"] = "C.UTF-8"
    return env


def need(path, package):
    if not (os.path.exists(path) or shutil.which(path)):
        raise AssertionError("%s is missing: install the Debian package %s (scripts/setup)"
                             % (path, package))


class Server:
    """A running `tallymint-cli serve`, listening on a port the system chose."""

    def __init__(self, cli, workdir, *args, db=None):
        self.args = [cli, "serve", "--listen", "127.0.0.1:0", "--db", db or "counts.sqlite", *args]
        self.workdir = workdir
        self.log_path = tempfile.mktemp(prefix="serve-log-", dir=workdir)
        self.start()

    def start(self):
        self.log = open(self.log_path, "ab")
        self.process = subprocess.Popen(self.args, cwd=self.workdir, stdout=subprocess.DEVNULL,
                                        stderr=self.log, env=environment())
        deadline = time.time() + 60
        while time.time() < deadline:
            match = re.search(r"listening on http://127\.0\.0\.1:(\d+)", self.log_text())
            if match:
                self.port = int(match.group(1))
                return
            if self.process.poll() is not None:
                raise AssertionError("serve ended at start: " + self.log_text())
            time.sleep(0.05)
        raise AssertionError("serve did not start: " + self.log_text())

    def log_text(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def connection(self, timeout=30):
        return http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)

    def get(self, path, headers=None):
        """(status, headers as a dict of lower-case names, body bytes) on a new connection."""
        connection = self.connection()
        try:
            connection.request("GET", path, headers=headers or {})
            response = connection.getresponse()
            return (response.status, {k.lower(): v for k, v in response.getheaders()},
                    response.read())
        finally:
            connection.close()

    def signal(self, number):
        self.process.send_signal(number)

    def stop(self):
        """SIGTERM, and the exit status."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                raise AssertionError("serve did not stop on SIGTERM")
        self.log.close()
        return self.process.returncode

    def kill(self):
        self.process.kill()
        self.process.wait()
        self.log.close()


def shown_count(svg):
    """The count an SVG response shows, as its aria-label gives it."""
    match = re.search(rb'aria-label="(\d+)"', svg)
    if not match:
        raise AssertionError("no count in %r" % svg[:300])
    return int(match.group(1))


class Postgres:
    """PostgreSQL 15 from Debian's package in a temporary folder, on a Unix socket only. As
    root, the server runs as the unprivileged user `nobody` through setpriv, since PostgreSQL
    refuses to run as root."""

    def __init__(self):
        for tool in ("initdb", "pg_ctl"):
            need(os.path.join(PG_BIN, tool), "postgresql-15")
        self.dir = tempfile.mkdtemp(prefix="tallymint-pg-")
        self.prefix = []
        if os.geteuid() == 0:
            need("setpriv", "util-linux")
            import pwd
            nobody = pwd.getpwnam("nobody")
            os.chown(self.dir, nobody.pw_uid, nobody.pw_gid)
            self.prefix = ["setpriv", "--reuid=%d" % nobody.pw_uid, "--regid=%d" % nobody.pw_gid,
                           "--clear-groups", "--"]
        data = os.path.join(self.dir, "data")
        self.run(os.path.join(PG_BIN, "initdb"), "-D", data, "-U", "tallymint", "-A", "trust",
                 "--no-sync", "-E", "UTF8", "--locale=C")
        self.run(os.path.join(PG_BIN, "pg_ctl"), "-D", data, "-w", "-l",
                 os.path.join(self.dir, "log"), "-o",
                 "-k %s -c listen_addresses='' -c fsync=off -c max_connections=40" % self.dir, "start")
        self.data = data
        self.url = "postgresql:///postgres?host=%s&user=tallymint" % self.dir

    def run(self, *command):
        result = subprocess.run(self.prefix + list(command), capture_output=True, cwd=self.dir,
                                env=environment(), timeout=120)
        if result.returncode != 0:
            raise AssertionError("%s failed: %s" % (command[0], result.stderr.decode()[-2000:]))

    def stop(self):
        self.run(os.path.join(PG_BIN, "pg_ctl"), "-D", self.data, "-m", "fast", "-w", "stop")
        shutil.rmtree(self.dir, ignore_errors=True)

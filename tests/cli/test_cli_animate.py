#!/usr/bin/env python3
"""tallymint-cli export --animate end to end: animated GIF and WebP read back frame by frame with
PIL (sizes, frame counts, delays, loops, transparency), the GIF's one global palette, the
usage and design refusals, and an animated counter theme shown in headless Chromium.
Usage: test_cli_animate.py TALLYMINT_CLI CHROMIUM"""

import base64
import fcntl
import io
import json
import os
import pty
import re
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image, ImageChops

CLI, CHROMIUM = sys.argv[1:3]
del sys.argv[1:3]

# 32 x 40 cells, bold, a white outline on a transparent background, an orange-to-blue fill.
DESIGN = (b"[BaseSetting]\r\nDigitWidth=32\r\nDigitHeight=40\r\nDigitBaseFont_Size=34\r\n"
          b"DigitBaseFont_Style=1\r\nDigitBaseFont_Name=DejaVu Sans\r\n"
          b"DigitBackFill_BaseColor=0\r\nDigitBackFill_AddColor=0\r\n"
          b"DigitBaseFont_GradientType=3\r\nDigitBaseFont_BaseColor=-32768\r\n"
          b"DigitBaseFont_AddColor=-16752385\r\nDigitOuterLineColor=-1\r\n"
          b"DigitOuterLineTickness=2\r\n")


def environment():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LANG"] = "C.UTF-8"
    # The tool speaks Japanese in a Japanese locale: the messages compared here are its Japanese.
    env.pop("LC_ALL", None)
    env["LC_MESSAGES"] = "ja_JP.UTF-8"
    return env


def run(*args):
    result = subprocess.run([CLI, *args], capture_output=True, env=environment(), timeout=300)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def frames_of(path):
    """Every frame of an animation as RGBA, with its duration; and the file's info."""
    with Image.open(path) as image:
        frames, durations = [], []
        for k in range(image.n_frames):
            image.seek(k)
            frames.append(image.convert("RGBA"))
            durations.append(image.info.get("duration"))
        image.seek(0)
        return frames, durations, dict(image.info)


def differs(a, b):
    """Whether two RGBA images differ in any channel (getbbox() of RGBA looks at alpha only)."""
    return any(band.getbbox() for band in ImageChops.difference(a, b).split())


def gif_blocks(data):
    """The global colour table and, for each image, whether it has a local colour table."""
    assert data[:6] == b"GIF89a"
    packed = data[10]
    position, global_table = 13, None
    if packed & 0x80:
        size = 3 * (2 << (packed & 7))
        global_table = data[13:13 + size]
        position += size
    local_tables = []
    while data[position] != 0x3B:
        if data[position] == 0x21:  # extension: label, then sub-blocks
            position += 2
            while data[position]:
                position += data[position] + 1
            position += 1
        elif data[position] == 0x2C:  # image descriptor, table, LZW size, sub-blocks
            flags = data[position + 9]
            local_tables.append(bool(flags & 0x80))
            position += 10
            if flags & 0x80:
                position += 3 * (2 << (flags & 7))
            position += 1
            while data[position]:
                position += data[position] + 1
            position += 1
        else:
            raise AssertionError("unknown GIF block %#x at %d" % (data[position], position))
    return global_table, local_tables


class AnimatedExport(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.settings = self.path("design.TLM_Setting")
        with open(self.settings, "wb") as f:
            f.write(DESIGN)

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, *names):
        return os.path.join(self.dir, *names)

    def export(self, *args):
        code, out, err = run("export", "--settings", self.settings, *args)
        self.assertEqual((code, err), (0, ""))
        return out.splitlines()

    def still_digits(self):
        """The still design's digit files (PNG): what the frames move from."""
        written = self.export("--layout", "digits", "--output", self.path("still"))
        return [Image.open(p).convert("RGBA") for p in written]

    def test_digit_files_move_in_step_and_keep_transparency(self):
        still = self.still_digits()
        for extension, motion, loop in (("gif", "shine", "forever"), ("webp", "pulse", "3"),
                                        ("gif", "cycle", "3"), ("webp", "lightup", "1")):
            with self.subTest(extension + " " + motion):
                written = self.export("--layout", "digits", "--animate", "--type", extension,
                                      "--motion", motion, "--frames", "7", "--delay", "60",
                                      "--loop", loop, "--output", self.path(motion + extension))
                self.assertEqual([os.path.basename(p) for p in written],
                                 ["%d.%s" % (d, extension) for d in range(10)])
                moved = False
                for digit, path in enumerate(written):
                    frames, durations, info = frames_of(path)
                    # Every file: the same frames and timing, so digits side by side keep step.
                    self.assertEqual(len(frames), 7, path)
                    self.assertEqual(durations, [60] * 7, path)
                    expected_loop = {"forever": 0, "3": 3 if extension == "webp" else 2,
                                     "1": 1 if extension == "webp" else None}[loop]
                    self.assertEqual(info.get("loop"), expected_loop, path)
                    transparent = [i for i, p in enumerate(still[digit].getdata()) if p[3] == 0]
                    self.assertGreater(len(transparent), 100)
                    for k, frame in enumerate(frames):
                        self.assertEqual(frame.size, (32, 40))
                        alpha = frame.getchannel("A").getdata()
                        self.assertEqual([i for i in transparent if alpha[i] != 0], [],
                                         "%s frame %d" % (path, k))
                        moved = moved or differs(frame, frames[0])
                self.assertTrue(moved, "no frame differs from the first")

    def test_gif_frames_share_one_global_palette(self):
        written = self.export("--layout", "digits", "--animate", "--motion", "cycle", "--colors",
                              "64", "--output", self.path("gif"))
        tables = set()
        for path in written:
            with open(path, "rb") as f:
                global_table, local_tables = gif_blocks(f.read())
            self.assertIsNotNone(global_table)
            self.assertEqual(local_tables, [False] * 12, path)  # the design's 12 frames
            tables.add(global_table)
        self.assertEqual(len(tables), 1)  # and the files share it

    def test_strip_and_the_design_own_motion(self):
        with open(self.settings, "ab") as f:
            f.write(b"[Motion]\r\nMotion=lightup\r\nFrames=4\r\nDelay=250\r\nLoop=2\r\n")
        written = self.export("--layout", "strip15", "--animate", "--scale", "2",
                              "--output", self.path("counter"))
        self.assertEqual(written, [self.path("counter@2x.gif")])
        frames, durations, info = frames_of(written[0])
        self.assertEqual((len(frames), durations, info.get("loop")), (4, [250] * 4, 1))
        self.assertEqual(frames[0].size, (15 * 64, 80))
        # Light-up starts from the page: the first frame holds nothing of the characters.
        self.assertEqual(frames[0].getchannel("A").getextrema(), (0, 0))

    def test_theme_characters_and_caps_move_in_step_beside_a_still_preview(self):
        symbols = ["minus", "space", "dot", "percent", "slash"]
        still_folder = self.path("still-theme")
        self.export("--layout", "theme", "--type", "gif", "--all-characters", "--caps",
                    "--output", still_folder)
        for extension in ("gif", "webp"):
            with self.subTest(extension):
                folder = self.path("theme-" + extension)
                written = self.export("--layout", "theme", "--animate", "--type", extension,
                                      "--all-characters", "--caps", "--motion", "shine",
                                      "--frames", "5", "--delay", "120", "--output", folder)
                moving = ["_start", "_end"] + [str(d) for d in range(10)] + symbols
                self.assertEqual(sorted(os.path.basename(p) for p in written),
                                 sorted([n + "." + extension for n in moving]
                                        + ["theme-%s.preview.png" % extension, "README.md"]))
                moved = set()
                for name in moving:
                    path = os.path.join(folder, name + "." + extension)
                    frames, durations, _ = frames_of(path)
                    self.assertEqual((len(frames), durations), (5, [120] * 5), path)
                    self.assertEqual(frames[0].size, (16 if name.startswith("_") else 32, 40))
                    if any(differs(frame, frames[0]) for frame in frames):
                        moved.add(name)
                # The characters with ink move; the background caps and the space do not.
                self.assertEqual(moved, set(moving) - {"_start", "_end", "space"})
                # The preview beside the folder: a counter would take it for a character inside.
                self.assertNotIn("preview.png", os.listdir(folder))
                with Image.open(folder + ".preview.png") as preview:
                    self.assertEqual((preview.format, getattr(preview, "n_frames", 1)),
                                     ("PNG", 1))
                    self.assertEqual(preview.size, (2 * 16 + 10 * 32, 40))
                with open(os.path.join(folder, "README.md"), encoding="utf-8") as f:
                    readme = f.read()
                self.assertIn("`0.%s`" % extension, readme)
                self.assertIn("animation of 5 frames, 120 ms each", readme)
                if extension == "gif":
                    # The still GIF theme's preview: the design at rest, as its files hold it.
                    with open(folder + ".preview.png", "rb") as a, \
                            open(still_folder + ".preview.png", "rb") as b:
                        self.assertEqual(a.read(), b.read())
                    tables = set()
                    for name in moving:
                        with open(os.path.join(folder, name + ".gif"), "rb") as f:
                            tables.add(gif_blocks(f.read())[0])
                    self.assertEqual(len(tables), 1)  # caps and characters: one palette

    def test_refusals(self):
        # The refusals' English texts (--lang en), whatever the locale.
        cases = [
            (("--frames", "0"), 2, "--frames needs a number from 2 to 60: '0'"),
            (("--delay", "0"), 2, "--delay needs milliseconds from 20 to 1000: '0'"),
            (("--loop", "-1"), 2, "--loop needs forever (or 0) or a number of plays from 1 to"),
            (("--motion", "wobble"), 2, "unknown motion 'wobble'"),
            (("--type", "png"), 2, "--animate writes --type gif or webp, not 'png'"),
        ]
        for extra, code, message in cases:
            with self.subTest(" ".join(extra)):
                status, _, err = run("--lang", "en", "export", "--layout", "digits", "--animate", *extra,
                                     "--output", self.path("no"))
                self.assertEqual(status, code)
                self.assertIn(message, err)
        status, _, err = run("--lang", "en", "export", "--layout", "web", "--animate", "--motion", "shine",
                             "--output", self.path("no"))
        self.assertEqual(status, 2)
        self.assertIn("--animate needs export --layout digits, theme, strip10 or strip15", err)
        status, _, err = run("--lang", "en", "export", "--layout", "theme", "--animate", "--pair-dark",
                             self.settings, "--output", self.path("no"))
        self.assertEqual(status, 2)
        self.assertIn("--animate writes no light and dark pair", err)
        status, _, err = run("--lang", "en", "export", "--layout", "digits", "--frames", "8", "--output",
                             self.path("no"))
        self.assertEqual((status, "--frames needs --animate" in err), (2, True))
        # The design's own values are refused as clearly, as a design that cannot be exported.
        with open(self.settings, "ab") as f:
            f.write(b"[Motion]\r\nMotion=shine\r\nFrames=0\r\n")
        status, _, err = run("export", "--settings", self.settings, "--layout", "digits",
                             "--animate", "--output", self.path("no"))
        self.assertEqual(status, 1)
        self.assertIn("コマ数は 2 から 60 までです: 0", err)
        status, _, err = run("export", "--layout", "digits", "--animate", "--output",
                             self.path("no"))
        self.assertEqual(status, 1)
        self.assertIn("デザインに動きがありません", err)
        self.assertFalse(os.path.exists(self.path("no")))


    def test_progress_line_only_on_a_terminal(self):
        """A terminal as standard error gets one line rewritten ("\\rframes k/n", in the tool's
        language), ended by a newline; redirected output gets nothing; --quiet silences the
        terminal too."""
        args = ["export", "--settings", self.settings, "--layout", "digits", "--animate",
                "--motion", "shine", "--frames", "5"]

        def on_terminal(*extra):
            leader, follower = pty.openpty()
            try:
                result = subprocess.run([CLI, *args, *extra], stdout=subprocess.PIPE,
                                        stderr=follower, env=environment(), timeout=300)
            finally:
                os.close(follower)
            seen = b""
            while True:
                try:
                    chunk = os.read(leader, 65536)
                except OSError:  # the terminal closed
                    break
                if not chunk:
                    break
                seen += chunk
            os.close(leader)
            self.assertEqual(result.returncode, 0)
            return seen.decode("utf-8")

        for extension, total, lang, word in (  # a GIF draws its frames twice
                ("gif", 10, "en", "frames"), ("webp", 5, "en", "frames"), ("webp", 5, "ja", "コマ")):
            with self.subTest(extension=extension, lang=lang):
                seen = on_terminal("--lang", lang, "--type", extension,
                                   "--output", self.path("tty" + extension + lang))
                steps = re.findall(r"\r%s (\d+)/(\d+)" % word, seen)
                self.assertEqual(steps, [(str(k), str(total)) for k in range(1, total + 1)])
                self.assertEqual(seen.replace("\r\n", "\n").count("\n"), 1)  # one line, ended
        self.assertEqual(on_terminal("--quiet", "--output", self.path("quiet")), "")
        code, _, err = run(*args, "--output", self.path("piped"))
        self.assertEqual((code, err), (0, ""))
        code, _, err = run("--lang", "en", "export", "--layout", "digits", "--quiet", "--output",
                           self.path("no"))
        self.assertEqual((code, "--quiet needs --animate" in err), (2, True))


class Browser:
    """Debian's headless Chromium driven over its DevTools pipe (--remote-debugging-pipe: it
    reads commands on fd 3 and answers on fd 4, each message JSON ended by a NUL). Screenshots
    are taken from the running page, so animated images play in real time between them: a
    --virtual-time-budget screenshot does not advance them (two budgets give equal shots)."""

    def __init__(self, profile):
        to_browser, commands = os.pipe()
        answers, from_browser = os.pipe()

        def on_fds_3_and_4():
            # Out of the way first, so neither lands on the other's number.
            read_end = fcntl.fcntl(to_browser, fcntl.F_DUPFD, 10)
            write_end = fcntl.fcntl(from_browser, fcntl.F_DUPFD, 10)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        self.process = subprocess.Popen(
            [CHROMIUM, "--headless", "--remote-debugging-pipe", "--no-sandbox", "--disable-gpu",
             "--disable-quic", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
             "--force-device-scale-factor=1", "--force-color-profile=srgb",
             "--hide-scrollbars", "--window-size=400,300"],
            preexec_fn=on_fds_3_and_4, pass_fds=(3, 4), env=environment(),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser)
        os.close(from_browser)
        self.commands = os.fdopen(commands, "wb", buffering=0)
        self.answers = os.fdopen(answers, "rb", buffering=0)
        self.pending = b""
        self.events = []
        self.last_id = 0
        self.session = None

    def message(self):
        while b"\0" not in self.pending:
            chunk = self.answers.read(1 << 16)
            if not chunk:
                raise RuntimeError("Chromium closed its DevTools pipe")
            self.pending += chunk
        text, self.pending = self.pending.split(b"\0", 1)
        return json.loads(text)

    def call(self, method, **params):
        self.last_id += 1
        command = {"id": self.last_id, "method": method, "params": params}
        if self.session:
            command["sessionId"] = self.session
        self.commands.write(json.dumps(command).encode("utf-8") + b"\0")
        while True:
            answer = self.message()
            if answer.get("id") == self.last_id:
                if "error" in answer:
                    raise RuntimeError("%s: %s" % (method, answer["error"]))
                return answer["result"]
            self.events.append(answer)

    def wait_for(self, event):
        while not any(e.get("method") == event for e in self.events):
            self.events.append(self.message())

    def open(self, url):
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target,
                                 flatten=True)["sessionId"]
        self.call("Page.enable")
        self.call("Page.navigate", url=url)
        self.wait_for("Page.loadEventFired")

    def screenshot(self, width, height):
        data = self.call("Page.captureScreenshot", format="png",
                         clip={"x": 0, "y": 0, "width": width, "height": height, "scale": 1})
        return Image.open(io.BytesIO(base64.b64decode(data["data"]))).convert("RGB")

    def close(self):
        try:
            self.session = None
            self.call("Browser.close")
        except (RuntimeError, OSError):
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.commands.close()
        self.answers.close()


class CounterInBrowser(unittest.TestCase):
    """A Moe-Counter-style animated theme as such a service serves a count: the character
    files of the theme folder put side by side as <image>s of one SVG, shown on a page."""

    NUMBER = "2026"

    def test_the_counter_moves_inside_its_characters_only(self):
        with tempfile.TemporaryDirectory() as folder:
            settings = os.path.join(folder, "design.TLM_Setting")
            with open(settings, "wb") as f:
                f.write(DESIGN)
            code, _, err = run("export", "--settings", settings, "--layout", "theme",
                               "--animate", "--motion", "shine", "--frames", "10", "--delay",
                               "100", "--output", os.path.join(folder, "theme"))
            self.assertEqual((code, err), (0, ""))
            code, _, err = run("export", "--settings", settings, "--layout", "theme",
                               "--output", os.path.join(folder, "still"))
            self.assertEqual((code, err), (0, ""))
            width, height = 32 * len(self.NUMBER), 40
            images = []
            for position, digit in enumerate(self.NUMBER):
                with open(os.path.join(folder, "theme", digit + ".gif"), "rb") as f:
                    data = base64.b64encode(f.read()).decode("ascii")
                images.append('<image x="%d" y="0" width="32" height="40" '
                              'href="data:image/gif;base64,%s"/>' % (32 * position, data))
            with open(os.path.join(folder, "counter.svg"), "w") as f:
                f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>'
                        % (width, height, "".join(images)))
            page = os.path.join(folder, "counter.html")
            with open(page, "w") as f:
                f.write('<!doctype html><body style="margin:0;background:#fff">'
                        '<img src="counter.svg" style="display:block"></body>')

            # What each cell may show: one of its file's frames on the white page.
            frames_on_page = {}
            for digit in set(self.NUMBER):
                frames, _, _ = frames_of(os.path.join(folder, "theme", digit + ".gif"))
                frames_on_page[digit] = [Image.alpha_composite(
                    Image.new("RGBA", frame.size, (255, 255, 255, 255)), frame).convert("RGB")
                    for frame in frames]
            # Where the characters' ink is: the still theme's pixels that are not see-through.
            inside = Image.new("L", (width, height), 0)
            for position, digit in enumerate(self.NUMBER):
                still = Image.open(os.path.join(folder, "still", digit + ".png")).convert("RGBA")
                inside.paste(still.getchannel("A").point(lambda a: 255 if a else 0),
                             (32 * position, 0))

            browser = Browser(tempfile.mkdtemp(dir=folder))
            try:
                browser.open("file://" + page)
                early = browser.screenshot(width, height)
                # The GIFs play for a second in ten frames: within a few seconds of polling the
                # page shows another frame, however loaded the machine.
                late = early
                for _ in range(200):
                    time.sleep(0.05)
                    late = browser.screenshot(width, height)
                    if differs(early, late):
                        break
            finally:
                browser.close()
            shots = os.environ.get("TALLYMINT_SHOTS")
            if shots:
                os.makedirs(shots, exist_ok=True)
                early.save(os.path.join(shots, "animated-counter-early.png"))
                late.save(os.path.join(shots, "animated-counter-late.png"))

            self.assertTrue(differs(early, late), "the counter did not move")
            for shot in (early, late):
                for position, digit in enumerate(self.NUMBER):
                    cell = shot.crop((32 * position, 0, 32 * (position + 1), 40))
                    self.assertTrue(any(not ImageChops.difference(cell, frame).getbbox()
                                        for frame in frames_on_page[digit]),
                                    "cell %d shows no frame of %s.gif" % (position, digit))
            changed = ImageChops.difference(early, late).convert("L").point(
                lambda v: 255 if v else 0)
            outside = ImageChops.subtract(changed, inside)
            self.assertIsNone(outside.getbbox(), "pixels changed outside the characters")


if __name__ == "__main__":
    unittest.main()

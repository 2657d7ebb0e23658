#!/usr/bin/env python3
"""tallymint-cli as a hostile user or a hostile system would try it: planted and looping
links, kits killed between two moves, file size and address space limits, protected files of
other users, read-only places, and names a settings file cannot hold.
Usage: test_cli_file_trust.py TALLYMINT_CLI FILE_MESSAGES_H"""

import os
import re
import resource
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import unittest

CLI, MESSAGES_HEADER = sys.argv[1:3]
del sys.argv[1:3]

KITS = {"digits": 10, "web": 2, "game": 3}
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
NOBODY = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]


def file_messages():
    """The texts of src/settings/FileMessages.h, as tallymint-cli prints them."""
    with open(MESSAGES_HEADER, encoding="utf-8") as f:
        text = f.read()
    return {name: "".join(re.findall(r'"([^"]*)"', parts))
            for name, parts in re.findall(
                r'constexpr char (\w+)\[\] =\s*QT_TRANSLATE_NOOP\(\s*"\w+",\s*((?:"[^"]*"\s*)+)\);',
                text)}


MESSAGES = file_messages()


def cannot_write(path, cause):
    return ("tallymint-cli: " + MESSAGES["CannotWriteBecause"].replace("%1", path)
            .replace("%2", MESSAGES[cause]) + "\n")


def environment(**extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LANG"] = "C.UTF-8"
    # The tool speaks Japanese in a Japanese locale: the messages compared here are its Japanese.
    env.pop("LC_ALL", None)
    env["LC_MESSAGES"] = "ja_JP.UTF-8"
    env.update(extra)
    return env


def run(*args, prefix=(), env=None, preexec=None):
    result = subprocess.run([*prefix, CLI, *args], capture_output=True,
                            env=env or environment(), timeout=180, preexec_fn=preexec)
    return result.returncode, result.stdout.decode("utf-8", "replace"), \
        result.stderr.decode("utf-8", "replace")


def contents(folder):
    """Every entry under `folder`, hidden ones included, with the bytes of its files (a link:
    where it points)."""
    found = {}
    for root, dirs, files in os.walk(folder):
        for name in dirs:
            found[os.path.relpath(os.path.join(root, name), folder)] = None
        for name in files:
            path = os.path.join(root, name)
            if os.path.islink(path):
                found[os.path.relpath(path, folder)] = "-> " + os.readlink(path)
                continue
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder)] = f.read()
    return found


def root_only(test):
    return unittest.skipUnless(os.geteuid() == 0 and shutil.which("setpriv"),
                               "needs root, and setpriv to act as another user")(test)


class FileTrustTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        os.chmod(self.dir, 0o755)
        self.addCleanup(self.tmp.cleanup)

    def path(self, *parts):
        return os.path.join(self.dir, *parts)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)

    def design(self, width):
        return self.write(f"w{width}.TLM_Setting",
                          b"[BaseSetting]\r\nDigitWidth=%d\r\n" % width)

    # --- kits and links ----------------------------------------------------------------

    @root_only
    def test_a_planted_folder_link_is_refused_for_every_kit(self):
        shared = self.path("shared")
        os.mkdir(shared)
        os.chmod(shared, 0o1777)
        for layout in KITS:
            with self.subTest(layout):
                victim = self.path("victim-" + layout)
                os.mkdir(victim)
                link = os.path.join(shared, layout)
                subprocess.run([*NOBODY, "ln", "-s", victim, link], check=True)
                code, out, err = run("export", "--layout", layout, "--output", link)
                self.assertEqual((code, out, err), (1, "", cannot_write(link, "PlantedLink")))
                self.assertEqual(os.listdir(victim), [])
        self.assertEqual(sorted(os.listdir(self.dir)),
                         ["shared"] + sorted("victim-" + k for k in KITS))

    def test_own_links_are_written_through(self):
        # The folder itself and a file in it: both the user's links, both kept.
        elsewhere, real = self.path("elsewhere"), self.path("real")
        os.mkdir(elsewhere)
        os.mkdir(real)
        self.write("elsewhere/zero.png", b"old")
        os.symlink(real, self.path("kit"))
        os.symlink(os.path.join(elsewhere, "zero.png"), os.path.join(real, "0.png"))
        code, _, err = run("export", "--layout", "digits", "--output", self.path("kit"))
        self.assertEqual((code, err), (0, ""))
        self.assertTrue(os.path.islink(os.path.join(real, "0.png")))
        with open(os.path.join(elsewhere, "zero.png"), "rb") as f:
            self.assertEqual(f.read()[:4], b"\x89PNG")
        self.assertEqual(sorted(os.listdir(real)), [f"{d}.png" for d in range(10)])
        self.assertEqual(os.listdir(elsewhere), ["zero.png"])

    def test_a_kill_between_two_moves_is_undone_by_the_next_export(self):
        old_design, new_design = self.design(20), self.design(24)
        for layout, count in KITS.items():
            for moved in (1, count - 1):
                with self.subTest(layout=layout, moved=moved):
                    kit = self.path(f"{layout}-{moved}")
                    # The reference kit has the same folder name: a game kit's face names it.
                    fresh_parent = self.path(f"fresh-{layout}-{moved}")
                    os.mkdir(fresh_parent)
                    fresh = os.path.join(fresh_parent, f"{layout}-{moved}")
                    self.write("mine.txt", b"")
                    os.mkdir(kit)
                    shutil.copy(self.path("mine.txt"), os.path.join(kit, "mine.txt"))
                    self.assertEqual(run("export", "--layout", layout, "--settings", old_design,
                                         "--output", kit)[0], 0)
                    old = contents(kit)
                    code, _, _ = run("export", "--layout", layout, "--settings", new_design,
                                     "--output", kit,
                                     env=environment(TALLYMINT_TEST_KILL_AFTER_MOVES=str(moved)))
                    self.assertEqual(code, -9)
                    # Killed: the journal and the old files wait beside the folder.
                    self.assertEqual(len([n for n in os.listdir(self.dir)
                                          if n.startswith(f".{layout}-{moved}-tallymint-")]), 1)
                    # A fresh process: the next export into the folder first puts every old
                    # file back, then writes; the old design again gives the old files.
                    code, _, err = run("export", "--layout", layout, "--settings", old_design,
                                       "--output", kit)
                    self.assertEqual((code, err), (0, ""))
                    self.assertEqual(contents(kit), old)
                    self.assertEqual([n for n in os.listdir(self.dir) if "tallymint" in n], [])
                    shutil.rmtree(kit)
                    # And an export of the new design after a kill gives every new file.
                    run("export", "--layout", layout, "--settings", new_design, "--output", fresh)
                    os.mkdir(kit)
                    run("export", "--layout", layout, "--settings", old_design, "--output", kit)
                    run("export", "--layout", layout, "--settings", new_design, "--output", kit,
                        env=environment(TALLYMINT_TEST_KILL_AFTER_MOVES=str(moved)))
                    self.assertEqual(run("export", "--layout", layout, "--settings", new_design,
                                         "--output", kit)[0], 0)
                    self.assertEqual(contents(kit), contents(fresh))
                    shutil.rmtree(kit)
                    shutil.rmtree(fresh_parent)

    def test_two_exports_into_one_folder_do_not_mix(self):
        # The first export is slowed right after its first move, as a slow disk would; the
        # second starts meanwhile. It waits for the first and says so, or with --no-wait is
        # refused at once; either way the folder holds one design's files, never both.
        earlier, first_design, second_design = self.design(16), self.design(20), self.design(24)
        for no_wait in (False, True):
            with self.subTest(no_wait=no_wait):
                parent = self.path(f"run-{no_wait}")
                os.mkdir(parent)
                theme = os.path.join(parent, "theme")
                self.assertEqual(run("export", "--layout", "theme", "--settings", earlier,
                                     "--output", theme)[0], 0)
                with open(os.path.join(theme, "0.png"), "rb") as f:
                    earlier_zero = f.read()
                slowed = subprocess.Popen(
                    [CLI, "export", "--layout", "theme", "--settings", first_design,
                     "--output", theme], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                    env=environment(TALLYMINT_TEST_PAUSE_AFTER_FIRST_MOVE_MS="4000"))
                # Until the slowed export has made its first move (0.png is its first file).
                for _ in range(600):
                    with open(os.path.join(theme, "0.png"), "rb") as f:
                        if f.read() != earlier_zero:
                            break
                    time.sleep(0.05)
                code, _, err = run("export", "--layout", "theme", "--settings", second_design,
                                   "--output", theme, *(["--no-wait"] if no_wait else []))
                _, slowed_err = slowed.communicate(timeout=60)
                self.assertEqual((slowed.returncode, slowed_err), (0, b""))
                if no_wait:
                    self.assertEqual((code, err), (1, cannot_write(theme, "ExportBusy")))
                    winner = first_design
                else:
                    self.assertEqual(code, 0)
                    self.assertEqual(err, "tallymint-cli: " + MESSAGES["WaitingForExport"]
                                     .replace("%1", theme) + "\n")
                    winner = second_design
                reference = os.path.join(self.path(f"reference-{no_wait}"), "theme")
                os.mkdir(os.path.dirname(reference))
                run("export", "--layout", "theme", "--settings", winner, "--output", reference)
                # The folder and its preview beside it are one design's; no lock file stays.
                self.assertEqual(contents(parent), contents(os.path.dirname(reference)))
                self.assertEqual(sorted(os.listdir(parent)), ["theme", "theme.preview.png"])

    def test_a_kill_between_the_folders_of_a_pair_leaves_both_old(self):
        # A pair's two designs have one cell size; these differ in the background colour.
        def design(name, width, colour):
            return self.write(name, b"[BaseSetting]\r\nDigitWidth=%d\r\n"
                                    b"DigitBackFill_BaseColor=%d\r\n" % (width, colour))
        light_old, dark_old = design("lo", 20, 0xFFFFFF), design("do", 20, 0x202020)
        light_new, dark_new = design("ln", 24, 0xEEEEEE), design("dn", 24, 0x101010)
        files = 11  # ten digits and README.md; the previews go beside the folders, after them
        for dark_existed in (True, False):
            for moved in (files, files + 1):
                with self.subTest(dark_existed=dark_existed, moved=moved):
                    parent = self.path(f"pair-{dark_existed}-{moved}")
                    os.mkdir(parent)
                    theme = os.path.join(parent, "theme")
                    pair = ("--pair-dark", dark_old) if dark_existed else ()
                    self.assertEqual(run("export", "--layout", "theme", "--settings", light_old,
                                         *pair, "--output", theme)[0], 0)
                    old = contents(parent)
                    code, _, _ = run("export", "--layout", "theme", "--settings", light_new,
                                     "--pair-dark", dark_new, "--output", theme,
                                     env=environment(TALLYMINT_TEST_KILL_AFTER_MOVES=str(moved)))
                    self.assertEqual(code, -9)
                    # The next export puts both back before it writes; stopped right then,
                    # before its first move, it shows what the recovery left.
                    code, _, _ = run("export", "--layout", "theme", "--settings", light_new,
                                     "--pair-dark", dark_new, "--output", theme,
                                     env=environment(TALLYMINT_TEST_KILL_AFTER_MOVES="0"))
                    self.assertEqual(code, -9)
                    self.assertEqual({k: v for k, v in contents(parent).items()
                                      if "tallymint" not in k}, old)
                    self.assertEqual(run("export", "--layout", "theme", "--settings", light_new,
                                         "--pair-dark", dark_new, "--output", theme)[0], 0)
                    self.assertEqual(sorted(os.listdir(parent)),
                                     ["theme", "theme-dark", "theme-dark.preview.png",
                                      "theme.preview.png"])

    @root_only
    def test_links_of_another_user_in_a_folder_root_does_not_own_are_refused(self):
        # Another user makes a world-writable folder in a shared sticky folder and plants
        # links there: to a file in a folder only root may write, and to a name not yet there.
        closed = self.path("closed")
        os.mkdir(closed)
        victim = self.write("closed/victim", b"root's file")
        shared = self.path("shared")
        os.mkdir(shared)
        os.chmod(shared, 0o1777)
        cases = [  # layout, output, the planted link the export meets first, further options
            ("theme", "theme", "theme/0.png", ()),
            # Its preview goes beside the folder only once the folder is written.
            ("theme", "moving", "moving/0.gif", ("--animate", "--motion", "pulse")),
            ("web", "web", "web/counter.png", ()),
            ("game", "game", "game/counter.png", ()),
            ("digits", "digits", "digits/0.png", ()),
            ("strip15", "strip/counter", "strip/counter.png", ()),
        ]
        for layout, output, planted, options in cases:
            with self.subTest(output):
                folder = os.path.join(shared, os.path.dirname(planted))
                subprocess.run([*NOBODY, "mkdir", "-m", "777", folder], check=True)
                subprocess.run([*NOBODY, "ln", "-s", victim, os.path.join(shared, planted)],
                               check=True)
                if not os.path.lexists(os.path.join(folder, "README.md")):
                    subprocess.run([*NOBODY, "ln", "-s", os.path.join(closed, "new.png"),
                                    os.path.join(folder, "README.md")], check=True)
                before = contents(shared)
                code, out, err = run("export", "--layout", layout, *options, "--output",
                                     os.path.join(shared, output))
                self.assertEqual((code, out, err),
                                 (1, "", cannot_write(os.path.join(shared, planted), "ForeignLink")))
                self.assertEqual(contents(shared), before)
        # A theme's preview goes beside its folder: a link planted there in the shared folder
        # itself is refused before the folder is made.
        planted = os.path.join(shared, "beside.preview.png")
        subprocess.run([*NOBODY, "ln", "-s", victim, planted], check=True)
        before = contents(shared)
        self.assertEqual(run("export", "--layout", "theme", "--output",
                             os.path.join(shared, "beside")),
                         (1, "", cannot_write(planted, "PlantedLink")))
        self.assertEqual(contents(shared), before)
        self.assertEqual(os.listdir(closed), ["victim"])
        with open(victim, "rb") as f:
            self.assertEqual(f.read(), b"root's file")
        # The same folder with the user's own link: followed as before.
        own = os.path.join(shared, "own")
        subprocess.run([*NOBODY, "mkdir", "-m", "777", own], check=True)
        os.symlink(os.path.join(closed, "mine.png"), os.path.join(own, "counter.png"))
        self.assertEqual(run("export", "--layout", "strip15", "--output",
                             os.path.join(own, "counter"))[0], 0)
        self.assertTrue(os.path.isfile(os.path.join(closed, "mine.png")))

    # --- limits ------------------------------------------------------------------------

    def test_a_file_size_limit_is_reported_and_the_old_files_stay(self):
        def small_files():
            resource.setrlimit(resource.RLIMIT_FSIZE, (300, resource.RLIM_INFINITY))
        cases = {
            "save": (["save"], "s.TLM_Setting", False),
            "export ZelkoN": (["export", "--format", "ZelkoN"], "c.png", False),
            "export strip10 gif": (["export", "--layout", "strip10", "--type", "gif"], "c.gif",
                                   False),
            "digits into a folder": (["export", "--layout", "digits"], "digits", True),
            "web into a new folder": (["export", "--layout", "web"], "web", False),
            "game into a folder": (["export", "--layout", "game"], "game", True),
        }
        for name, (command, target, folder) in cases.items():
            with self.subTest(name):
                target = self.path(target)
                if folder:
                    os.mkdir(target)
                    with open(os.path.join(target, "counter.png"), "wb") as f:
                        f.write(b"old")
                elif not command[-1] == "web":
                    with open(target, "wb") as f:
                        f.write(b"old")
                before = contents(self.dir)
                code, out, err = run(*command, "--output", target, preexec=small_files)
                self.assertEqual((code, out), (1, ""))
                self.assertRegex(err, "^tallymint-cli: .*" + MESSAGES["FileTooLarge"] + "）\n$")
                self.assertEqual(contents(self.dir), before)

    def test_without_memory_every_layout_and_type_says_so(self):
        with open(CLI, "rb") as f:
            if b"__asan_init" in f.read():
                self.skipTest("AddressSanitizer reserves more address space than the limit")
        big = self.write("big.TLM_Setting", b"[BaseSetting]\r\nDigitWidth=1092\r\nDigitHeight=4096\r\n")
        memory = (MESSAGES["OutOfMemory"].split("（")[0], MESSAGES["NoMemory"])
        # Limits at which the strips render but a later step (a copy, the palette, the
        # encoder) runs short, found by trying; the exact step varies with the machine.
        for kinds in (["digits"], ["digits", "--type", "png8"], ["strip15", "--type", "png8"],
                      ["strip15", "--type", "gif"], ["digits", "--type", "gif"]):
            for kilobytes in (1000000, 1200000, 1400000):
                def limited():
                    resource.setrlimit(resource.RLIMIT_AS, (kilobytes * 1024,) * 2)
                with self.subTest(kinds=" ".join(kinds), limit=kilobytes):
                    code, _, err = run("export", "--layout", *kinds, "--settings", big,
                                       "--output", self.path("out"), preexec=limited)
                    if code == 0:
                        shutil.rmtree(self.path("out"), ignore_errors=True)
                        for leftover in os.listdir(self.dir):
                            if leftover.startswith("out"):
                                os.remove(self.path(leftover))
                        continue
                    # One line, ours, naming memory; nothing from the libraries before it.
                    self.assertEqual(code, 1)
                    self.assertEqual(err.count("\n"), 1, err)
                    self.assertTrue(err.startswith("tallymint-cli: "), err)
                    self.assertTrue(any(m in err for m in memory), err)
                    self.assertEqual(sorted(os.listdir(self.dir)), ["big.TLM_Setting"])

    # --- protected files ---------------------------------------------------------------

    @root_only
    def test_root_leaves_a_file_no_one_may_write_and_keeps_owner_and_mode(self):
        cases = {  # name: (command, mode, refused)
            "0440 settings file": (["save"], "a.TLM_Setting", 0o440, True),
            "0440 image": (["export", "--format", "ZelkoN"], "a.png", 0o440, True),
            "0640 settings file": (["save"], "b.TLM_Setting", 0o640, False),
            "0640 image": (["export", "--format", "ZelkoN"], "b.png", 0o640, False),
        }
        for name, (command, target, mode, refused) in cases.items():
            with self.subTest(name):
                target = self.write(target, b"[BaseSetting]\r\nDigitWidth=9\r\n")
                os.chown(target, 65534, 65534)
                os.chmod(target, mode)
                code, out, err = run(*command, "--output", target)
                after = os.stat(target)
                self.assertEqual((after.st_uid, after.st_gid, stat.S_IMODE(after.st_mode)),
                                 (65534, 65534, mode))
                if refused:
                    self.assertEqual((code, err), (1, cannot_write(target, "WriteProtected")))
                    with open(target, "rb") as f:
                        self.assertEqual(f.read(), b"[BaseSetting]\r\nDigitWidth=9\r\n")
                else:
                    self.assertEqual((code, err), (0, ""))
        # The same for a file a kit replaces.
        kit = self.path("kit")
        os.mkdir(kit)
        self.write("kit/counter.png", b"old")
        os.chown(self.path("kit/counter.png"), 65534, 65534)
        os.chmod(self.path("kit/counter.png"), 0o640)
        self.assertEqual(run("export", "--layout", "web", "--output", kit)[0], 0)
        after = os.stat(self.path("kit/counter.png"))
        self.assertEqual((after.st_uid, stat.S_IMODE(after.st_mode)), (65534, 0o640))

    # --- causes ------------------------------------------------------------------------

    def test_every_writer_names_the_cause(self):
        self.write("plain", b"a file")
        os.symlink(self.path("loop-b.png"), self.path("loop-a.png"))
        os.symlink(self.path("loop-a.png"), self.path("loop-b.png"))
        os.mkdir(self.path("folder"))
        places = {  # cause: a path the write fails on with it
            "NotAFolder": self.path("plain", "x"),
            "TooManyLinks": self.path("loop-a.png"),
            "NameTooLong": self.path("n" * 300),
            "FolderMissing": self.path("missing", "x"),
        }
        writers = {"save": ["save"], "export": ["export", "--format", "ZelkoN"],
                   "digits": ["export", "--layout", "digits"], "web": ["export", "--layout", "web"]}
        # A folder in place of a settings file or image; a read-only place, where one can be made.
        cases = [(w, c, p) for w in writers for c, p in places.items()]
        cases += [("save", "IsAFolder", self.path("folder"))]
        readonly = self.path("readonly")
        os.mkdir(readonly)
        if subprocess.run(["mount", "-t", "tmpfs", "-o", "ro,size=64k", "tmpfs", readonly],
                          capture_output=True).returncode == 0:
            self.addCleanup(subprocess.run, ["umount", readonly])
            cases += [(w, "ReadOnlyFileSystem", os.path.join(readonly, "x")) for w in writers]
        for writer, cause, target in cases:
            with self.subTest(writer=writer, cause=cause):
                shown = target + (".png" if writer == "export" and not target.endswith(".png")
                                  else "")
                code, out, err = run(*writers[writer], "--output", target)
                self.assertEqual((code, out, err), (1, "", cannot_write(shown, cause)))
                self.assertNotRegex(err, "[A-Za-z]{4,} [a-z]{3,}")  # no English system text

    def test_a_kit_in_a_closed_folder_names_the_cause_in_japanese(self):
        prefix = NOBODY if os.geteuid() == 0 else []
        closed = self.path("closed")
        os.mkdir(closed, 0o555)
        target = os.path.join(closed, "kit")
        code, out, err = run("export", "--layout", "game", "--output", target, prefix=prefix)
        self.assertEqual((code, out, err), (1, "", cannot_write(target, "AccessDenied")))

    # --- names a settings file cannot hold ---------------------------------------------

    def test_paths_and_patterns_with_control_characters_are_refused(self):
        odd = self.path("a\nb.ttf")
        shutil.copy(FONT, odd)
        code, out, err = run("save", "--font-file", odd, "--output", self.path("s.TLM_Setting"))
        self.assertEqual((code, out), (1, ""))
        self.assertIn(MESSAGES["FontPathNotStorable"].replace("%1", self.path("a\\nb.ttf")), err)
        self.assertFalse(os.path.exists(self.path("s.TLM_Setting")))
        # White space at either end: the settings file's reader trims it, so the path would
        # come back naming another file.
        for padded in ("font.ttf ", " font.ttf"):
            with self.subTest(repr(padded)):
                path = self.path(padded)
                shutil.copy(FONT, path)
                code, out, err = run("save", "--font-file", path,
                                     "--output", self.path("s.TLM_Setting"))
                self.assertEqual((code, out), (1, ""))
                self.assertIn(MESSAGES["FontPathPadded"].replace("%1", path), err)
                self.assertFalse(os.path.exists(self.path("s.TLM_Setting")))
        for pattern in ("{c}\n", "\x01{c}", "{c}\t.png", "{c}\x7f"):
            with self.subTest(repr(pattern)):
                code, _, err = run("export", "--layout", "digits", "--name-pattern", pattern,
                                   "--output", self.path("digits"))
                self.assertEqual(code, 2, err)
                self.assertFalse(os.path.exists(self.path("digits")))

    def test_a_font_at_a_path_that_is_not_utf8_opens_but_is_not_saved(self):
        odd = os.path.join(os.fsencode(self.dir), b"\xff\xfe.ttf")
        shutil.copy(FONT, odd)
        code, out, err = run("export", "--format", "ZelkoN", "--font-file", odd,
                             "--output", self.path("c.png"))
        self.assertEqual((code, err), (0, ""))
        code, _, err = run("save", "--font-file", odd, "--output", self.path("s.TLM_Setting"))
        self.assertEqual(code, 1)
        self.assertIn(MESSAGES["FontPathNotStorable"].split("%1")[1], err)


if __name__ == "__main__":
    unittest.main(verbosity=2)

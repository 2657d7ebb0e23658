#!/usr/bin/env python3
"""tallymint-cli's language: Japanese in a Japanese locale (LC_ALL, else LC_MESSAGES, else
LANG), English in any other, or what --lang asks for; --help, usage errors and the core's
messages all follow it.
Usage: test_cli_language.py TALLYMINT_CLI"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

CLI = sys.argv[1]
del sys.argv[1]

# A home of the test's own: the tool never sees the user's folders.
HOME = tempfile.TemporaryDirectory()

JAPANESE = re.compile("[\u3040-\u30ff\u3400-\u9fff\uff00-\uffef]")


def run(env, *args, cwd=None):
    base = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                         "LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")}
    base["HOME"] = HOME.name
    result = subprocess.run([CLI, *args], capture_output=True, env=dict(base, **env),
                            timeout=60, cwd=cwd)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


class LanguageTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.tmp.cleanup()

    def speaks(self, env, *lang_option):
        """The language of --help, of usage errors and of core messages, each as 'ja' or
        'en'; fails when one of them mixes the two."""
        kit = os.path.join(self.tmp.name, "kit")
        outputs = {
            "help": run(env, *lang_option, "--help")[1],
            "serve help": run(env, *lang_option, "serve", "--help")[1],
            "usage error": run(env, *lang_option, "export", "--format", "Zelko3", "--output",
                               "x", cwd=self.tmp.name)[2],
            "serve usage error": run(env, *lang_option, "serve", "--threads", "0")[2],
            "counts usage error": run(env, *lang_option, "counts", "--db", "x.sqlite",
                                      cwd=self.tmp.name)[2],
            "core message": run(env, *lang_option, "check", "--settings",
                                os.path.join(self.tmp.name, "missing.TLM_Setting"))[2],
            "face name refused": run(env, *lang_option, "export", "--layout", "game",
                                     "--face-name", 'a"b', "--output", kit)[2],
            "counts import message": run(env, *lang_option, "counts", "import", "missing.db",
                                         "--db", "x.sqlite", cwd=self.tmp.name)[2],
        }
        found = set()
        for what, text in outputs.items():
            self.assertTrue(text, what)
            found.add("ja" if JAPANESE.search(text) else "en")
        self.assertEqual(len(found), 1, outputs)
        return found.pop()

    def test_the_locale_decides(self):
        cases = [
            ({}, "en"),  # no locale at all: the C locale
            ({"LANG": "C.UTF-8"}, "en"),
            ({"LANG": "en_US.UTF-8"}, "en"),
            ({"LANG": "de_DE.UTF-8"}, "en"),
            ({"LANG": "ja_JP.UTF-8"}, "ja"),
            ({"LANG": "ja"}, "ja"),
            ({"LANG": "ja_JP.UTF-8", "LC_ALL": "C"}, "en"),  # LC_ALL comes first
            ({"LANG": "en_US.UTF-8", "LC_MESSAGES": "ja_JP.UTF-8"}, "ja"),
            ({"LC_ALL": "ja_JP.eucJP", "LC_MESSAGES": "en_GB.UTF-8"}, "ja"),
            ({"LC_MESSAGES": "", "LANG": "ja_JP.UTF-8"}, "ja"),  # an empty one counts as unset
        ]
        for env, language in cases:
            with self.subTest(env=env):
                self.assertEqual(self.speaks(env), language)

    def test_lang_chooses_whatever_the_locale(self):
        cases = [
            ({"LANG": "ja_JP.UTF-8"}, ("--lang", "en"), "en"),
            ({"LANG": "en_US.UTF-8"}, ("--lang", "ja"), "ja"),
            ({"LC_ALL": "C"}, ("--lang=ja",), "ja"),
            ({"LANG": "ja_JP.UTF-8"}, ("-lang", "en"), "en"),
        ]
        for env, option, language in cases:
            with self.subTest(env=env, option=option):
                self.assertEqual(self.speaks(env, *option), language)

    def test_the_messages_themselves(self):
        missing = os.path.join(self.tmp.name, "missing.TLM_Setting")
        self.assertEqual(run({"LANG": "en_US.UTF-8"}, "check", "--settings", missing),
                         (1, "", "tallymint-cli: Cannot read %s (the file does not exist)\n" % missing))
        self.assertEqual(run({"LANG": "ja_JP.UTF-8"}, "check", "--settings", missing),
                         (1, "", "tallymint-cli: %s を読み込めません（ファイルがありません）\n" % missing))
        code, out, err = run({}, "fit", "--each-character")
        self.assertEqual((code, out), (2, ""))
        self.assertEqual(err, "tallymint-cli: fit needs --output PATH\n"
                              "Try 'tallymint-cli --help'.\n")
        # Qt's parser's own refusals, in the tool's words.
        for env, option, line in (
                ({"LANG": "ja_JP.UTF-8"}, "--colour", "tallymint-cli: オプション '--colour' はありません\n"),
                ({"LANG": "en_US.UTF-8"}, "--colour", "tallymint-cli: unknown option '--colour'\n"),
                ({"LANG": "ja_JP.UTF-8"}, "--output", "tallymint-cli: --output には値が要ります\n")):
            with self.subTest(env=env, option=option):
                code, out, err = run(env, "save", option)
                self.assertEqual((code, out), (2, ""))
                self.assertTrue(err.startswith(line), err)
        self.assertTrue(run({}, "--help")[1].startswith("Usage:\n"))
        self.assertTrue(run({"LANG": "ja_JP.UTF-8"}, "--help")[1].startswith("使い方:\n"))
        # serve and counts: their refusals, and counts import's lines.
        for env, args, line in (
                ({}, ("serve", "--threads", "0"),
                 "tallymint-cli: --threads must be a whole number from 1 to 256\n"),
                ({"LANG": "ja_JP.UTF-8"}, ("serve", "--threads", "0"),
                 "tallymint-cli: --threads には 1～256 の整数が要ります\n"),
                ({"LANG": "ja_JP.UTF-8"}, ("counts",),
                 "tallymint-cli: counts には import FILE か export が要ります\n"),
                ({"LANG": "ja_JP.UTF-8"}, ("serve", "--port", "1"),
                 "tallymint-cli: オプション '--port' はありません\n"),
                ({"LANG": "ja_JP.UTF-8"}, ("counts", "import", "missing.db"),
                 "tallymint-cli: missing.db を SQLite ファイルとして開けません\n"),
                ({}, ("counts", "import", "missing.db"),
                 "tallymint-cli: missing.db cannot be opened as a SQLite file\n")):
            with self.subTest(args=args, env=env):
                code, out, err = run(env, *args, "--db", "x.sqlite", cwd=self.tmp.name)
                self.assertEqual(out, "")
                self.assertTrue(err.startswith(line), err)
        self.assertFalse(os.path.exists(os.path.join(self.tmp.name, "x.sqlite")))
        # The export's waiting and progress options, refused without what they belong to.
        for env, option, line in (
                ({}, "--no-wait", "tallymint-cli: --no-wait needs --layout\n"),
                ({"LANG": "ja_JP.UTF-8"}, "--no-wait", "tallymint-cli: --no-wait には --layout が要ります\n"),
                ({}, "--quiet", "tallymint-cli: --quiet needs --animate\n"),
                ({"LANG": "ja_JP.UTF-8"}, "--quiet", "tallymint-cli: --quiet には --animate が要ります\n")):
            with self.subTest(env=env, option=option):
                layout = ("--layout", "digits") if option == "--quiet" else ("--format", "ZelkoN")
                code, out, err = run(env, "export", *layout, option, "--output", "x",
                                     cwd=self.tmp.name)
                self.assertEqual((code, out), (2, ""))
                self.assertTrue(err.startswith(line), err)

    def test_help_is_whole_in_both_languages(self):
        # Each part of --help is one translated text: a part cut short in one language would
        # drop the options it names there.
        options = re.compile(r"--[a-z][a-z-]*")
        english, japanese = run({}, "--help")[1], run({"LANG": "ja_JP.UTF-8"}, "--help")[1]
        self.assertFalse(JAPANESE.search(english), english)
        self.assertEqual(set(options.findall(japanese)), set(options.findall(english)))
        for text in (english, japanese):
            for option in ("--pair-dark", "--loop", "--access-log", "--max-new-names-per-minute",
                           "--lang", "--each-character"):
                self.assertIn(option, text)
            self.assertIn("--output PATH", text.rstrip().splitlines()[-1], text[-200:])

    def test_lang_refusals(self):
        cases = [
            ({"LANG": "en_US.UTF-8"}, ("--lang", "fr", "gallery"),
             "tallymint-cli: --lang takes ja or en, not 'fr'\n"),
            ({"LANG": "ja_JP.UTF-8"}, ("gallery", "--lang"),
             "tallymint-cli: --lang には ja か en が要ります\n"),
            ({"LANG": "en_US.UTF-8"}, ("--lang", "en", "--lang", "ja", "gallery"),
             "tallymint-cli: --lang given more than once\n"),
        ]
        for env, args, first_line in cases:
            with self.subTest(args=args):
                code, out, err = run(env, *args)
                self.assertEqual((code, out), (2, ""))
                self.assertTrue(err.startswith(first_line), err)


if __name__ == "__main__":
    unittest.main()

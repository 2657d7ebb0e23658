#!/usr/bin/env python3
"""tallymint-cli as installed describes itself three times: its --help text, its man page
and its bash completion. They must name the same commands, options and option values, so
that a new command or option cannot reach one of them and miss the others. The completion
is also run for a table of command lines, and looked up the way bash-completion does.

Usage: test_cli_docs.py BUILD_DIR"""

import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD_DIR = sys.argv.pop(1)

# A short option documented beside its long form ("-h, --help"); --help shows only long ones.
LONG_OPTION = re.compile(r"--[a-z][a-z-]*")


def setUpModule():
    global PREFIX, CLI, MAN_PAGE, COMPLETION, _tmp
    _tmp = tempfile.TemporaryDirectory()
    PREFIX = _tmp.name
    subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", PREFIX],
                   check=True, capture_output=True)
    CLI = os.path.join(PREFIX, "bin", "tallymint-cli")
    MAN_PAGE = os.path.join(PREFIX, "share", "man", "man1", "tallymint-cli.1.gz")
    COMPLETION = os.path.join(PREFIX, "share", "bash-completion", "completions", "tallymint-cli")


def tearDownModule():
    _tmp.cleanup()


class Terms:
    """What one description names: commands, long options, and the value words of the
    options that take one of a fixed list (--format ZelkoN|Zelko2)."""

    def __init__(self):
        self.commands, self.options, self.choices = set(), set(), {}

    def __repr__(self):
        return "commands %s, options %s, choices %s" % (
            sorted(self.commands), sorted(self.options),
            {k: sorted(v) for k, v in sorted(self.choices.items())})


def help_terms():
    text = subprocess.run([CLI, "--help"], capture_output=True, text=True, check=True,
                          env=dict(os.environ, LANG="C.UTF-8")).stdout
    terms = Terms()
    terms.commands = set(re.findall(r"^\s+tallymint-cli ([a-z][a-z-]*)", text, re.M))
    terms.options = set(LONG_OPTION.findall(text))
    # An option named in several usage lines takes every value any of them names; an
    # upper-case word (RRGGBB) stands for a value the user writes, not for a literal one.
    for option, words in re.findall(r"(--[a-z][a-z-]*) (\w+(?:\|\w+)+)", text):
        literal = {w for w in words.split("|") if not w.isupper()}
        terms.choices.setdefault(option, set()).update(literal)
    return terms


def plain_roff(line):
    """The words of a man page line: macro name, escapes and quotes taken away."""
    line = re.sub(r"^\.[A-Z]+\s*", "", line)
    line = re.sub(r"\\f[BIRP]", "", line).replace("\\-", "-").replace('"', "")
    return line.strip()


def man_terms():
    """The entries (.TP tags) of COMMANDS and OPTIONS; an option's value words are the tags
    indented (.RS) under it."""
    with gzip.open(MAN_PAGE, "rt", encoding="utf-8") as f:
        lines = f.read().splitlines()
    terms, section, depth, option = Terms(), None, 0, None
    for i, line in enumerate(lines):
        if line.startswith(".SH"):
            section = plain_roff(line)
        elif line == ".RS":
            depth += 1
        elif line == ".RE":
            depth -= 1
        elif line == ".TP" and i + 1 < len(lines):
            tag = plain_roff(lines[i + 1])
            if section == "COMMANDS" and depth == 0:
                terms.commands.add(tag.split()[0])
            elif section == "OPTIONS" and depth == 0:
                names = LONG_OPTION.findall(tag)
                terms.options.update(names)
                option = names[0] if names else None
            elif section == "OPTIONS" and depth == 1 and option:
                terms.choices.setdefault(option, set()).add(tag.split()[0])
    return terms


def complete(*words, cwd=None, env=None):
    """What the completion offers for the command line WORDS (the last one being completed),
    as bash would split it; and whether it asked for file-name treatment."""
    script = ('compopt() { [[ $* == "-o filenames" ]] && echo "<filenames>"; }\n'
              'source "$1"; shift\n'
              'COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tallymint_cli\n'
              'printf "%s\\n" "${COMPREPLY[@]}"\n')
    result = subprocess.run(["bash", "-c", script, "complete", COMPLETION, "tallymint-cli", *words],
                            capture_output=True, text=True, cwd=cwd, env=env)
    if result.returncode != 0 or result.stderr:
        raise AssertionError("completion failed: %r" % result.stderr)
    offered = [w for w in result.stdout.splitlines() if w]
    filenames = "<filenames>" in offered
    return sorted(w for w in offered if w != "<filenames>"), filenames


def completion_terms():
    """Asked as a user would: TAB after the program name, after each command, after each
    option (in an empty folder, so that file names do not count as value words)."""
    terms = Terms()
    with tempfile.TemporaryDirectory() as empty:
        first, _ = complete("", cwd=empty)
        terms.commands = {w for w in first if not w.startswith("-")}
        terms.options = {w for w in first if w.startswith("-")}
        for command in terms.commands:
            terms.options.update(complete(command, "--", cwd=empty)[0])
        for option in terms.options:
            # After an option without a value come the next command or option instead.
            words, _ = complete(option, "", cwd=empty)
            words = [w for w in words if not w.startswith("-") and w not in terms.commands]
            if words:
                terms.choices[option] = set(words)
    return terms


class DescriptionsAgree(unittest.TestCase):
    def test_help_man_page_and_completion_name_the_same_things(self):
        expected = help_terms()
        self.assertTrue(expected.commands and expected.options and expected.choices,
                        "could not read the --help text: %r" % expected)
        for name, found in (("man page", man_terms()), ("bash completion", completion_terms())):
            with self.subTest(name):
                self.assertEqual(found.commands, expected.commands, "commands")
                self.assertEqual(found.options, expected.options, "options")
                self.assertEqual(found.choices, expected.choices, "option values")

    def test_the_man_pages_render_without_warnings(self):
        if not shutil.which("man"):
            self.skipTest("man is not installed")
        for page in ("tallymint.1.gz", "tallymint-cli.1.gz"):
            with self.subTest(page):
                result = subprocess.run(
                    ["man", "--warnings", "-l", os.path.join(PREFIX, "share", "man", "man1", page)],
                    capture_output=True, text=True,
                    env=dict(os.environ, LANG="C.UTF-8", MANWIDTH="80", MAN_KEEP_FORMATTING=""))
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                for section in ("SYNOPSIS", "OPTIONS", "EXIT STATUS", "FILES", "EXAMPLES"):
                    self.assertRegex(result.stdout, "(?m)^%s$" % section)


class Completion(unittest.TestCase):
    def test_preset_names_come_from_the_tool(self):
        env = dict(os.environ, PATH=os.path.join(PREFIX, "bin") + os.pathsep + os.environ["PATH"])
        self.assertEqual(complete("export", "--preset", "l", env=env),
                         (["lcd", "lcd-unlit", "led", "led-unlit"], False))
        self.assertEqual(complete("check", "--preset", "zz", env=env), ([], False))

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        for name in ("a.TLM_Setting", "B.tlm_setting", "notes.txt", "my design.TLM_Setting"):
            open(os.path.join(self.dir, name), "w").close()
        os.mkdir(os.path.join(self.dir, "sub"))

    def tearDown(self):
        self.tmp.cleanup()

    def test_command_lines(self):
        cases = [
            # words typed, the last one being completed | offered | as file names
            (("",), ["--help", "--lang", "--version", "check", "counts", "export", "fit", "gallery",
                     "preview", "save", "serve"], False),
            (("serve", "--"), ["--access-log", "--db", "--designs", "--help", "--lang", "--listen",
                               "--max-new-names-per-minute", "--threads", "--version"], False),
            (("counts", ""), ["--db", "--help", "--lang", "--output", "--version", "export", "import"],
             False),
            (("counts", "import", "n"), ["notes.txt"], True),
            (("serve", "--designs", ""), ["sub"], True),  # folders only
            (("sa",), ["save"], False),
            (("export", "--"), ["--all-characters", "--animate", "--caps", "--colors",
                                "--dark-matte", "--delay", "--face-name", "--font-file",
                                "--format", "--frames", "--help", "--lang", "--layout", "--loop",
                                "--matte", "--motion", "--name-pattern", "--no-wait", "--output",
                                "--pair-dark", "--preset", "--quiet", "--scale", "--settings",
                                "--type", "--version"], False),
            (("check", "--"), ["--font-file", "--help", "--lang", "--preset", "--settings",
                               "--version"], False),
            (("fit", "--"), ["--each-character", "--font-file", "--help", "--lang", "--output",
                             "--preset", "--settings", "--version"], False),
            (("--lang", ""), ["en", "ja"], False),
            (("export", "--layout", "s"), ["strip10", "strip15"], False),
            (("preview", "--page", ""), ["transparent"], False),
            (("preview", "--text", ""), [], False),  # the user writes the sample
            (("save", "--fo"), ["--font-file"], False),  # save takes no --format
            (("export", "--format", ""), ["Zelko2", "ZelkoN"], False),
            (("export", "--format", "zelkon"), ["ZelkoN"], False),  # the tool takes any case
            (("export", "--format", "=", "Zelko"), ["Zelko2", "ZelkoN"], False),
            # options already given are not offered again; a value is no command
            (("save", "--output", "out", ""), ["--font-file", "--help", "--lang", "--preset",
                                               "--settings", "--version"], False),
            (("--settings", "a.TLM_Setting", "e"), ["export"], False),
            # designs in any case, and folders to go into
            (("save", "--settings", ""), ["B.tlm_setting", "a.TLM_Setting", "my design.TLM_Setting", "sub"], True),
            (("export", "--output", "n"), ["notes.txt"], True),
            (("save", "--output", ""),
             ["B.tlm_setting", "a.TLM_Setting", "my design.TLM_Setting", "notes.txt", "sub"], True),
        ]
        for words, offered, filenames in cases:
            with self.subTest(" ".join(words)):
                self.assertEqual(complete(*words, cwd=self.dir), (offered, filenames))

    def test_bash_completion_finds_it_where_it_is_installed(self):
        loader = "/usr/share/bash-completion/bash_completion"
        if not os.path.exists(loader):
            self.skipTest("bash-completion is not installed")
        # bash-completion loads a command's completion on first use, from the
        # bash-completion/completions folder of each XDG data folder.
        script = 'source "$1" && __load_completion tallymint-cli && complete -p tallymint-cli'
        result = subprocess.run(
            ["bash", "-c", script, "load", loader], capture_output=True, text=True,
            env={"PATH": "/usr/bin:/bin", "HOME": self.dir,
                 "XDG_DATA_DIRS": os.path.join(PREFIX, "share"), "BASH_COMPLETION_USER_DIR": self.dir})
        self.assertEqual(result.stdout.strip(), "complete -F _tallymint_cli tallymint-cli", result.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)

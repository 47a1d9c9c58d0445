#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

"""Write the manual page of keelmark or keelmark-cli from the program's own help.

    python3 tools/make_manpage.py PROGRAM NAME VERSION OUTPUT

PROGRAM is the built program, NAME "keelmark" or "keelmark-cli", OUTPUT the page to
write (gzip-compressed when it ends in ".gz").  The synopsis, options and arguments
come from `PROGRAM --help`; for keelmark-cli each subcommand's `--help` gives its own
section, so a new subcommand or option reaches the page with the next build.  The
sections the help has no room for (files, exit status, examples) are kept below.
The output is deterministic: no date, and a gzip header without time or name.
"""

import gzip
import os
import re
import subprocess
import sys

# Per program: the description, and the sections after the generated ones as (title,
# paragraphs).
EXTRA = {
    "keelmark": {
        "description": [
            "Keelmark edits the ship table of a starship-combat game: the tab-separated "
            "ship file (shiplist.txt) and the fighter file (ftrlist.txt). Pick a race "
            "and a class, edit the ship on the tabbed pages, place weapons on its hard "
            "points, and save: the file is written back byte for byte in the form the "
            "game reads. Ships can be added, copied and deleted, and a single ship can "
            "be exported to and imported from an exchange file (.exp).",
        ],
        "sections": [
            ("FILES", [
                ("~/.config/Norrvik Software Group/Keelmark.conf",
                 "The settings: the Settings menu flags, the window position, the recent "
                 "files and the data folder (Img/Path)."),
                ("/usr/share/keelmark/dat",
                 "The bundled data folder (field help texts, hard-point layouts and ship "
                 "interface pictures), used when Img/Path is not set."),
                ("/usr/share/keelmark/samples", "Sample ship and fighter files."),
                ("/usr/share/keelmark/translations",
                 "Translations of the editor, keelmark_LANGUAGE.qm, chosen by the "
                 "user's locale."),
            ]),
            ("EXAMPLES", [
                "$ keelmark /usr/share/keelmark/samples/shiplist.txt",
            ]),
            ("SEE ALSO", ["keelmark-cli(1)"]),
        ],
    },
    "keelmark-cli": {
        "description": [
            "keelmark-cli runs the engine of the Keelmark editor from the command line "
            "on the ship and fighter tables of a starship-combat game. Files are written "
            "to a temporary file in the same folder that replaces the target only once "
            "every byte is written.",
            "Texts are written and read with \\\\, \\t, \\r and \\n for backslash, tab, "
            "carriage return and line feed.",
        ],
        "sections": [
            ("EXIT STATUS", [
                "0 on success; 1 when a file cannot be read or written, a ship is not "
                "there, or check found problems; 2 for a usage error.",
                "diff exits 0 when the files are equal and 1 when they differ; merge "
                "exits 0 when it merged cleanly and 1 when there were conflicts (the "
                "output is written all the same); for both, any failure is 2.",
                "query exits 0 when ships match, 1 when none does and 2 on a bad file or "
                "expression; set --where exits 1 when no ship matches or a value is "
                "refused, and writes nothing then.",
            ]),
            ("EXAMPLES", [
                "$ keelmark-cli list shiplist.txt --race Klingon",
                "$ keelmark-cli set shiplist.txt Federation F-CA 20=30 -o mod.txt",
                "$ keelmark-cli bpv shiplist.txt --fix",
                "$ keelmark-cli export shiplist.txt Federation F-CA f-ca.exp",
                "$ keelmark-cli import shiplist.txt f-ca.exp -o merged.txt",
                "$ keelmark-cli diff shiplist.txt mod.txt",
                "$ keelmark-cli query shiplist.txt 'race=Klingon and year<180 and bpv>150'",
                "$ keelmark-cli set shiplist.txt --where 'type=Base' \"Regular Crew\" --add 5 --recompute --dry-run",
            ]),
            ("SEE ALSO", ["keelmark(1)"]),
        ],
    },
}

HEADINGS = {
    "Options": "OPTIONS",
    "Positionals": "ARGUMENTS",
    "Arguments": "ARGUMENTS",
    "Subcommands": "COMMANDS",
}


def run_help(program, *words):
    env = dict(os.environ, LC_ALL="C", COLUMNS="80")
    result = subprocess.run([program, *words, "--help"], capture_output=True, text=True,
                            env=env, check=True)
    return result.stdout


def parse_help(text, raw=None):
    """Splits a help text into its free lines (before the first heading), its usage
    line and its headed entry lists: {heading: [[names, description], ...]}. `raw`, when
    given, receives each heading's lines as they stand."""
    free, usage = [], ""
    raw = {} if raw is None else raw
    current = None
    for line in text.splitlines():
        if line.startswith("Usage:"):
            usage = line[len("Usage:"):].strip()
        elif re.fullmatch(r"\w+:", line):
            current = raw.setdefault(line[:-1], [])
        elif current is None:
            if line.strip():
                free.append(line.strip())
        elif line.strip():
            current.append(line)
    return free, usage, {heading: split_entries(lines) for heading, lines in raw.items()}


def split_entries(lines):
    """The descriptions of a list start in one column, the one most entries reach
    after a gap of two or more spaces; a name that fills the space before it is
    followed by a single space. Lines blank up to that column continue the entry
    above (Qt wraps long descriptions)."""
    starts = [m.end() for m in (re.match(r"  \S.*? {2,}(?=\S)", line) for line in lines) if m]
    column = max(set(starts), key=starts.count) if starts else None
    entries = []
    for line in lines:
        if column and len(line) > column and not line[:column].strip() and entries:
            entries[-1][1] = (entries[-1][1] + " " + line.strip()).strip()
        elif column and len(line) > column and line[column - 1] == " ":
            entries.append([line[:column].strip(), line[column:].strip()])
        else:
            entries.append([line.strip(), ""])
    return entries


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def bold_names(names):
    """Option names bold, their value placeholders in italics."""
    parts = re.split(r"(<[^>]+>|\b[A-Z][A-Z=]*\b(?:\.\.\.)?)", names)
    out = []
    for part in parts:
        if not part:
            continue
        if part.startswith("<") or re.fullmatch(r"[A-Z][A-Z=]*(\.\.\.)?", part):
            out.append("\\fI" + roff(part) + "\\fR")
        else:
            out.append("\\fB" + roff(part) + "\\fR")
    return "".join(out)


def clean_names(names, positional):
    """CLI11 shows a value's type and whether it is required beside its name: a
    positional keeps its name (and "..." when it repeats), an option its placeholder."""
    names = names.replace(" REQUIRED", "").replace(",--", ", --")
    if positional:
        words = names.split()
        return words[0] + (" ..." if names.endswith("...") and not words[0].endswith("...") else "")
    return names


def entries(lines, items, positional=False):
    for names, description in items:
        lines += [".TP", bold_names(clean_names(names, positional)), roff(description)]


def paragraphs(lines, texts):
    """Each text a paragraph; a (tag, text) pair a tagged one; "$ " an example."""
    for text in texts:
        if isinstance(text, tuple):
            lines += [".TP", "\\fI" + roff(text[0]) + "\\fR", roff(text[1])]
        elif text.startswith("$ "):
            lines += [".PP", ".nf", ".RS 4", roff(text[2:]), ".RE", ".fi"]
        else:
            lines += [".PP", roff(text)]


def usage_words(usage, name):
    # The usage line starts with the program as it was called; show its name.
    words = usage.split(None, 1)
    return words[1] if len(words) > 1 else ""


def make_page(program, name, version):
    extra = EXTRA[name]
    free, usage, sections = parse_help(run_help(program))
    summary = free[0] if free else name
    if summary.startswith(name + ":"):
        summary = summary[len(name) + 1:].strip()
    summary = summary.rstrip(".")
    summary = summary[:1].lower() + summary[1:]

    lines = [
        '.TH "%s" 1 "" "Keelmark %s" "User Commands"' % (name.upper(), version),
        ".SH NAME",
        "%s \\- %s" % (roff(name), roff(summary)),
        ".SH SYNOPSIS",
        ".B %s" % roff(name),
        roff(usage_words(usage, name)),
        ".SH DESCRIPTION",
    ]
    paragraphs(lines, extra["description"])
    for heading in ("Options", "Arguments", "Positionals"):
        if sections.get(heading):
            lines.append(".SH " + HEADINGS[heading])
            entries(lines, sections[heading], positional=heading != "Options")

    if sections.get("Subcommands"):
        lines.append(".SH COMMANDS")
        for command, _ in sections["Subcommands"]:
            sub_raw = {}
            sub_free, sub_usage, sub_sections = parse_help(run_help(program, command), sub_raw)
            lines += [".SS " + roff(command), ".B %s" % roff(name), roff(usage_words(sub_usage, name))]
            lines += [".PP", roff(" ".join(sub_free))]
            for heading in ("Positionals", "Options"):
                items = [item for item in sub_sections.get(heading, []) if item[0] != "-h,--help"]
                entries(lines, items, positional=heading == "Positionals")
            # The sections a command's help adds below its options (terms, examples) keep
            # their layout.
            for heading, raw_lines in sub_raw.items():
                if heading not in HEADINGS:
                    lines += [".PP", "\\fB" + roff(heading) + "\\fR", ".nf", ".RS 2"]
                    lines += [roff(line[2:] if line.startswith("  ") else line) for line in raw_lines]
                    lines += [".RE", ".fi"]

    for title, texts in extra["sections"]:
        lines.append(".SH " + title)
        paragraphs(lines, texts)
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    program, name, version, output = argv[1:]
    page = make_page(program, name, version).encode("utf-8")
    if output.endswith(".gz"):
        with open(output, "wb") as raw:
            with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as out:
                out.write(page)
    else:
        with open(output, "wb") as out:
            out.write(page)


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""Compiles whole font tables of one dialect with the compiler that dialect is for, warnings as
errors, reads back the bytes that land in the object file and compares them with the codes the
tool meant (its own decimal table of the same characters), for each display: a seven-segment
table byte by byte, a 14-segment one (and a 16-segment one without its point) as 16-bit and a
16-segment one as 32-bit little-endian values, as all three compilers store them.

With --header the tool writes the whole header instead: one file includes it twice (its guard),
checks the element count constant against the array's size at compile time, and is linked with
a second file that includes it too (static data, so no symbol is defined twice).

Usage: compile_font_table.py TAMRIK_CLI DIALECT [--header]
"""

import os
import re
import subprocess
import sys
import tempfile

# Every character of the built-in font, the ASCII table besides.
FONT = "0123456789AaBbCcDdEeFf-_ °HhJjLnNoOPpRrSsTtUuYyZz"
# Characters of the alphanumeric fonts: digits, letters with diagonals, symbols.
WIDE_FONT = "0123456789AKMNVWXZakmwxz$%&*+-/<>?@"
# --display words, the characters, and the bytes of one code.
DISPLAYS = [(["--display", "7"], FONT, 1), (["--display", "14"], WIDE_FONT, 2),
            (["--display", "16"], WIDE_FONT, 4), (["--display", "16", "--no-dp"], WIDE_FONT, 2)]
C_TYPES = {1: "uint8_t", 2: "uint16_t", 4: "uint32_t"}
NAME = "font_table"
AVR = ["avr-gcc", "-mmcu=atmega328p", "-std=gnu11", "-Wall", "-Wextra", "-Werror", "-c"]
SDCC = ["sdcc", "-mmcs51", "--Werror", "-c"]

# How each kind of compiler links the two files of a header's test.
LINK = {"avr": ["avr-gcc", "-mmcu=atmega328p"], "sdcc": ["sdcc", "-mmcs51"], "host": ["gcc"]}
# The header's files: one includes it twice and checks its count against the array's size at
# compile time, the other includes it too; each uses the table, so that its copy is kept.
MAIN = ('#include "table.h"\n#include "table.h"\n'
        "typedef char count_is_size[sizeof {n} / sizeof {n}[0] == {count} ? 1 : -1];\n"
        "unsigned long first(void) {{ return {n}[0]; }}\n"
        "int main(void) {{ return (int)first(); }}\n")
OTHER = '#include "table.h"\nunsigned long other(unsigned char i) {{ return {n}[i]; }}\n'

# test name: (the tool's dialect, lines before the table, compiler command, how bytes are read)
DIALECTS = {
    "progmem": ("progmem", "#include <avr/pgmspace.h>\n#include <stdint.h>\n", AVR, "avr"),
    "avr-flash": ("avr-flash", "#include <stdint.h>\n", AVR, "avr"),
    "flash": ("flash", "", AVR + ["-Dflash=const __flash"], "avr"),
    "sdcc": ("sdcc", "#include <stdint.h>\n", SDCC, "sdcc"),
    "keil": ("keil", "", SDCC + ["-Dcode=__code"], "sdcc"),
    # Binary constants are C23 or GNU C (and C++14): ISO C11 with -Wpedantic refuses them.
    "plain-c": ("plain", "#include <stdint.h>\n", ["gcc", "-std=gnu11", "-Wall", "-Wextra", "-Werror",
                                          "-c"], "host"),
    # A const array has internal linkage in C++: the header's declaration gives it external.
    "plain-c++": ("plain", "#include <stdint.h>\nextern const {type} " + NAME + "[];\n",
                  ["g++", "-x", "c++", "-std=c++20", "-Wall", "-Wextra", "-Wpedantic", "-Werror",
                   "-c"], "host"),
}


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        sys.exit(f"failed: {' '.join(command)}\n{result.stdout}{result.stderr}")
    return result.stdout


def meant(cli, arguments):
    """The codes the tool means: its decimal table of the same elements, one per line."""
    text = run([cli, "font", *arguments, "--format", "dec", "--no-glyphs", "--dialect", "plain"])
    return [int(m) for m in re.findall(r"^\s*(\d+)\s*,?\s*//", text, re.M)]


def values(data, size):
    """Little-endian values of size bytes each."""
    if len(data) % size:
        sys.exit(f"{len(data)} bytes are no whole number of {size}-byte values")
    return [int.from_bytes(data[i:i + size], "little") for i in range(0, len(data), size)]


def section_of(objdump, obj, symbol):
    # C++ gives a static array a name of its own: _ZL, the name's length, the name.
    names = (symbol, f"_ZL{len(symbol)}{symbol}")
    for line in run([objdump, "-t", obj]).splitlines():
        fields = line.split()
        if fields and fields[-1] in names:
            return fields[-3]
    sys.exit(f"{symbol} not found in {obj}")


def compiled_bytes(kind, work, source, command):
    stem = os.path.splitext(os.path.basename(source))[0]
    if kind == "sdcc":
        run(command + [source], cwd=work)
        asm = open(os.path.join(work, stem + ".asm")).read()
        # The table must be in the 8051's code memory: the CONST area of the CODE space.
        # Bytes are ".db" lines, wider values ".byte" lines of their bytes, low byte first.
        area = re.search(r"\.area CONST\s+\(CODE\)\n_" + NAME +
                         r":\n((?:\s+\.(?:db|byte) .*\n)+)", asm)
        if not area:
            sys.exit("the table is not in .area CONST (CODE)\n" + asm)
        return bytes(int(v, 16) for v in re.findall(r"#0x([0-9a-f]+)", area.group(1)))
    obj = os.path.join(work, stem + ".o")
    run(command + [source, "-o", obj])
    prefix = "avr-" if kind == "avr" else ""
    section = section_of(prefix + "objdump", obj, NAME)
    if kind == "avr" and not section.startswith(".progmem"):
        sys.exit(f"the table is in {section}, not in flash (.progmem)")
    out = os.path.join(work, "table.bin")
    run([prefix + "objcopy", "-O", "binary", "-j", section, obj, out])
    return open(out, "rb").read()


def header_values(cli, test, chars, size):
    """The header of chars included as a firmware's files include it; its array's values."""
    dialect, _, command, kind = DIALECTS[test]
    header = run([cli, "font", *chars, "--dialect", dialect, "--format", "hex", "--name", NAME,
                  "--header"])
    with tempfile.TemporaryDirectory() as work:
        files = {"table.h": header, "main.c": MAIN.format(n=NAME, count=NAME.upper() + "_COUNT"),
                 "other.c": OTHER.format(n=NAME)}
        for name, text in files.items():
            with open(os.path.join(work, name), "w", encoding="utf-8") as f:
                f.write(text)
        got = values(compiled_bytes(kind, work, os.path.join(work, "main.c"), command), size)
        compiled_bytes(kind, work, os.path.join(work, "other.c"), command)
        if kind == "sdcc":
            run(LINK[kind] + ["main.rel", "other.rel"], cwd=work)
        else:
            run((["g++"] if test == "plain-c++" else LINK[kind]) + ["main.o", "other.o"], cwd=work)
    return got


def main():
    cli, test = sys.argv[1], sys.argv[2]
    header = sys.argv[3:] == ["--header"]
    dialect, prelude, command, kind = DIALECTS[test]
    for display, font, size in DISPLAYS:
        for chars in ([*display, font], [*display, "--ascii"]):
            expected = meant(cli, chars)
            if len(expected) != (len(font) if chars[-1] == font else 95):
                sys.exit(f"the decimal table of {chars} has {len(expected)} values")
            if header:
                got = header_values(cli, test, chars, size)
                if got != expected:
                    sys.exit(f"{test} header {chars}: compiled {got}, meant {expected}")
                print(f"{test} header {' '.join(display)} {chars[-1][:12]}: "
                      f"{len(got)} values of {size * 8} bits as meant, two files linked")
                continue
            for code_format in ("bin", "hex"):
                table = run([cli, "font", *chars, "--dialect", dialect, "--format", code_format,
                             "--name", NAME])
                with tempfile.TemporaryDirectory() as work:
                    source = os.path.join(work, "table.c")
                    with open(source, "w", encoding="utf-8") as f:
                        f.write(prelude.replace("{type}", C_TYPES[size]) + table)
                    got = values(compiled_bytes(kind, work, source, command), size)
                if got != expected:
                    sys.exit(f"{test} {code_format} {chars}: compiled {got}, meant {expected}")
                print(f"{test} {' '.join(display)} {code_format} {chars[-1][:12]}: "
                      f"{len(got)} values of {size * 8} bits as meant")


main()

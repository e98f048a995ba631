#!/usr/bin/env python3
"""Builds a small firmware (avr: ATmega328P, arm: Cortex-M3) with CMake and Ninja through its own
toolchain file, against the Tamrik CMake package as `cmake --install` puts it in place, and
proves tamrik_font_table's build step on it:

- each table's bytes, read back from the ELF file at its symbol's address, are the codes meant:
  the digits the known TM1637 and MAX7219 tables, the ASCII table tamrik-cli's own decimal
  table of the same options; each lies in flash;
- a build with nothing changed runs nothing, and writes no header;
- a newer tamrik-cli writes the headers again;
- (arm) a table's text that begins with - and holds a semicolon reaches tamrik-cli whole;
- another wiring rewrites that table's header only, and its bytes follow;
- a bad wiring fails the build with tamrik-cli's own message and leaves no header behind, so
  the next build fails too; the good wiring again builds the first firmware.

With a generator after the work folder ("Unix Makefiles") the same firmware is built with it
instead of Ninja: Make sees a changed option only through the options file, not through the
command line as Ninja does.

Usage: check_firmware.py CMAKE TAMRIK_BUILD_FOLDER avr|arm WORK_FOLDER [GENERATOR]
"""

import os
import re
import shutil
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The digits 0-9 of common-cathode displays on two well-known drivers.
KNOWN_DIGITS = {
    "tm1637": [0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F],
    "max7219": [0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x5F, 0x70, 0x7F, 0x7B],
}
# Per firmware: its ELF file, binutils prefix, where flash lies, the ASCII table's header and
# the tamrik-cli options its CMakeLists.txt gives that table.
FIRMWARE = {
    "avr": ("clock.elf", "avr-", range(0, 0x8000), "letters.h",
            ["--display", "14", "--wiring", "ht16k33"]),
    "arm": ("panel.elf", "arm-none-eabi-", range(0x08000000, 0x08010000), "tables/letters.h",
            ["--display", "14", "--flip"]),
}


def run(command, expect_failure=False, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    output = result.stdout + result.stderr
    if (result.returncode != 0) != expect_failure:
        sys.exit(f"{'succeeded' if expect_failure else 'failed'}: {' '.join(command)}\n{output}")
    return output


def sections(elf):
    """The file's bytes, and (address, size, file offset) of each ELF32 little-endian section
    that the firmware's image holds."""
    data = open(elf, "rb").read()
    shoff, = struct.unpack_from("<I", data, 0x20)
    shentsize, shnum = struct.unpack_from("<HH", data, 0x2E)
    found = []
    for i in range(shnum):
        _, kind, flags, addr, offset, size = struct.unpack_from("<IIIIII", data,
                                                                 shoff + i * shentsize)
        if flags & 2 and kind != 8 and size:  # SHF_ALLOC, not SHT_NOBITS: in the memory image
            found.append((addr, size, offset))
    return data, found


def symbol_values(elf, prefix, flash, name, width):
    """The values of every copy of the static array name: each file that uses it has one."""
    data, found = sections(elf)
    copies = []
    for line in run([prefix + "nm", "-S", elf]).splitlines():
        fields = line.split()
        if len(fields) != 4 or fields[3] != name:
            continue
        address, size = int(fields[0], 16), int(fields[1], 16)
        if address not in flash:
            sys.exit(f"{name} at {address:#x} is not in flash")
        for start, length, offset in found:
            if start <= address and address + size <= start + length:
                raw = data[offset + address - start:offset + address - start + size]
                copies.append([int.from_bytes(raw[i:i + width], "little")
                               for i in range(0, size, width)])
    if not copies:
        sys.exit(f"{name} is not in {elf}")
    return copies


def decimal_codes(cli, options):
    text = run([cli, "font", "--format", "dec", "--no-glyphs", "--dialect", "plain", *options])
    return [int(m) for m in re.findall(r"^\s*(\d+)\s*,?\s*//", text, re.M)]


def main():
    sys.stdout.reconfigure(line_buffering=True)
    cmake, tamrik_build, project, work = sys.argv[1:5]
    generator = sys.argv[5] if len(sys.argv) > 5 else "Ninja"
    tool = shutil.which("ninja" if generator == "Ninja" else "make")
    elf_name, prefix, flash, letters_h, letters_options = FIRMWARE[project]
    shutil.rmtree(work, ignore_errors=True)
    stage, build = os.path.join(work, "stage"), os.path.join(work, "build")
    run([cmake, "--install", tamrik_build, "--prefix", stage, "--component", "tamrik-cli"])
    cli = os.path.join(stage, "bin", "tamrik-cli")
    elf = os.path.join(build, elf_name)
    headers = {"digits": os.path.join(build, "digits.h"),
               "letters": os.path.join(build, letters_h)}
    if project == "arm":
        headers["marks"] = os.path.join(build, "status_marks.h")
    ascii_codes = decimal_codes(cli, ["--ascii", *letters_options])
    if len(ascii_codes) != 95:
        sys.exit(f"tamrik-cli's ASCII table has {len(ascii_codes)} values")
    marks_codes = decimal_codes(cli, ["--display", "14", "--", "-1;2"])

    def configure(wiring):
        run([cmake, "-G", generator, "-S", os.path.join(HERE, project), "-B", build,
             "--toolchain", os.path.join(HERE, project, "toolchain.cmake"),
             f"-DCMAKE_MAKE_PROGRAM={tool}", f"-DCMAKE_PREFIX_PATH={stage}",
             f"-DDIGITS_WIRING={wiring}"])

    def build_firmware(expect_failure=False):
        return run([cmake, "--build", build], expect_failure)

    def check_tables(wiring):
        for copy in symbol_values(elf, prefix, flash, "digits", 1):
            if copy != KNOWN_DIGITS[wiring]:
                sys.exit(f"digits for {wiring}: {copy}, meant {KNOWN_DIGITS[wiring]}")
        for copy in symbol_values(elf, prefix, flash, "letters", 2):
            if copy != ascii_codes:
                sys.exit(f"letters: {copy}, meant {ascii_codes}")
        if project == "arm":
            for copy in symbol_values(elf, prefix, flash, "marks", 2):
                if copy != marks_codes:
                    sys.exit(f"marks: {copy}, meant {marks_codes}")
        print(f"{project} {wiring}: digits and 95 14-segment codes read back from {elf_name}")

    def stamps():
        return {name: os.stat(path).st_mtime_ns for name, path in headers.items()}

    configure("tm1637")
    cache = open(os.path.join(build, "CMakeCache.txt")).read()
    if f"TAMRIK_CLI:FILEPATH={cli}\n" not in cache:
        sys.exit("the package did not take the tamrik-cli installed beside it")
    build_firmware()
    check_tables("tm1637")

    before = stamps()
    output = build_firmware()
    nothing = "no work to do" in output if generator == "Ninja" else "writing" not in output
    if not nothing or stamps() != before:
        sys.exit(f"an unchanged build did work:\n{output}")
    print(f"{project}: an unchanged build runs nothing")

    newer = max(stamps().values()) + 1000000  # a millisecond after the headers were written
    os.utime(cli, ns=(newer, newer))
    output = build_firmware()
    if output.count("tamrik-cli: writing") != len(headers):
        sys.exit(f"a newer tamrik-cli did not write every header again:\n{output}")
    print(f"{project}: a newer tamrik-cli writes the headers again")

    before, old_digits = stamps(), open(headers["digits"]).read()
    configure("max7219")
    build_firmware()
    after = stamps()
    del after["digits"], before["digits"]
    if after != before or open(headers["digits"]).read() == old_digits:
        sys.exit("another wiring did not rewrite the digits' header alone")
    check_tables("max7219")

    bad = "ABCDEFGX"
    message = run([cli, "font", "0", "--wiring", bad], expect_failure=True).strip()
    configure(bad)
    for attempt in ("first", "second"):
        output = build_firmware(expect_failure=True)
        if message not in output.splitlines():
            sys.exit(f"the {attempt} failed build does not say {message!r}:\n{output}")
        if os.path.exists(headers["digits"]):
            sys.exit(f"the {attempt} failed build left {headers['digits']}")
    print(f"{project}: a bad wiring fails the build with {message!r}, twice, no header left")
    configure("tm1637")
    build_firmware()
    check_tables("tm1637")


if __name__ == "__main__":
    main()

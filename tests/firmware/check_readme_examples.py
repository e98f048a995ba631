#!/usr/bin/env python3
"""Runs the README's examples of tables in the firmware's build as they stand there: the CMake
example must be the AVR firmware's CMakeLists.txt that check_firmware.py builds, word for word;
the Make example (its Makefile and .font files) builds the same firmware's sources with the
tamrik-cli that `cmake --install` puts in place on PATH, and its tables' bytes are read back
from the ELF file as check_firmware.py reads them. A second make has nothing to do.

A README block belongs to the examples when an HTML comment names its file right before it:
<!-- firmware: Makefile -->.

Usage: check_readme_examples.py CMAKE TAMRIK_BUILD_FOLDER README WORK_FOLDER
"""

import os
import re
import shutil
import sys

from check_firmware import HERE, KNOWN_DIGITS, decimal_codes, run, symbol_values


def main():
    cmake, tamrik_build, readme, work = sys.argv[1:5]
    text = open(readme, encoding="utf-8").read()
    blocks = dict(re.findall(r"<!-- firmware: (\S+) -->\n```[a-z]*\n(.*?)```", text, re.S))
    for needed in ("tests/firmware/avr/CMakeLists.txt", "Makefile"):
        if needed not in blocks:
            sys.exit(f"the README has no example marked <!-- firmware: {needed} -->")
    tested = open(os.path.join(HERE, "avr", "CMakeLists.txt"), encoding="utf-8").read()
    if blocks.pop("tests/firmware/avr/CMakeLists.txt") != tested:
        sys.exit("the README's CMake example is not tests/firmware/avr/CMakeLists.txt")
    print("the README's CMake example is the AVR firmware's CMakeLists.txt")

    shutil.rmtree(work, ignore_errors=True)
    stage, project = os.path.join(work, "stage"), os.path.join(work, "project")
    run([cmake, "--install", tamrik_build, "--prefix", stage, "--component", "tamrik-cli"])
    shutil.copytree(os.path.join(HERE, "avr"), project,
                    ignore=shutil.ignore_patterns("CMakeLists.txt", "toolchain.cmake"))
    for name, content in blocks.items():
        with open(os.path.join(project, name), "w", encoding="utf-8") as f:
            f.write(content)
    environment = dict(os.environ, PATH=os.path.join(stage, "bin") + os.pathsep + os.environ["PATH"])
    run(["make"], cwd=project, env=environment)
    elf = os.path.join(project, "clock.elf")
    cli = os.path.join(stage, "bin", "tamrik-cli")
    ascii_codes = decimal_codes(cli, ["--ascii", "--display", "14", "--wiring", "ht16k33"])
    flash = range(0, 0x8000)
    for copy in symbol_values(elf, "avr-", flash, "digits", 1):
        if copy != KNOWN_DIGITS["tm1637"]:
            sys.exit(f"make's digits: {copy}, meant {KNOWN_DIGITS['tm1637']}")
    for copy in symbol_values(elf, "avr-", flash, "letters", 2):
        if copy != ascii_codes:
            sys.exit(f"make's letters: {copy}, meant {ascii_codes}")
    print("the README's Makefile built clock.elf; its tables' bytes are the codes meant")
    output = run(["make"], cwd=project, env=environment)
    if "Nothing to be done" not in output and "is up to date" not in output:
        sys.exit(f"a second make did work:\n{output}")
    print("a second make has nothing to do")


if __name__ == "__main__":
    main()

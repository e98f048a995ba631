#!/usr/bin/env bash
# Copies the source tree into DEST as a release tarball would hold it: without .git and without
# what .gitignore lists (build folders, editor files). Needs no git.
#
#   scripts/copy-source.sh DEST
set -euo pipefail
dest=$1
mkdir -p "$dest"
tar -C "$(dirname "$0")/.." -c --exclude=./.git --exclude='./build*' --exclude=./.cache \
    --exclude=compile_commands.json --exclude='*.swp' . |
    tar -x -C "$dest"

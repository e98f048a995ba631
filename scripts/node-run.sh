#!/usr/bin/env bash
# Runs a program built with emscripten under node. Node 18 and later have fetch(), which this
# emscripten's loader then takes for reading the .wasm beside the script and fails on a file
# path: without it, the loader reads the file.
exec node --no-experimental-fetch "$@"

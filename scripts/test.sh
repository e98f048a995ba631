#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test:
# the suite (core, windows, the end-to-end walk on its own Xvfb), then the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer, then the core, behaviour and table
# suites built with emscripten and run under node and the browser edition's page walked in
# headless Chromium, then a short run of every fuzz target,
# then the Debian packages built, checked, installed and removed, then scripts/run.sh from a
# clean copy. Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
scripts/setup.sh test
cmake --preset ci >/dev/null
cmake --build --preset ci
# Window tests run offscreen; the keyboard layout tests need a real X server.
scripts/with-xvfb.sh ctest --preset ci

echo "== the whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan
scripts/with-xvfb.sh ctest --preset asan

echo "== the toolkit-free suites in WebAssembly under node, and the page in headless Chromium"
cmake --preset web >/dev/null
cmake --build --preset web
ctest --preset web

echo "== every fuzz target on its seed corpus, briefly"
scripts/fuzz.sh --short

echo "== the Debian packages: built, checked by lintian, installed, used and removed again"
scripts/package.sh
tests/packaging/check_packages.sh build-ci

echo "== the run command as a new user meets it: a clean copy built from the run set alone"
tests/setup/check_run_command.sh

elapsed=$((SECONDS - started))
echo "== all tests passed in $((elapsed / 60)) min $((elapsed % 60)) s"

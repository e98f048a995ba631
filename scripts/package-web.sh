#!/usr/bin/env bash
# Builds the browser edition's site and packs it in build-web/package/tamrik-VERSION-web.zip:
# unpacked anywhere, its index.html works from any static web server or straight from the disk.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web
cmake --preset web >/dev/null
cmake --build --preset web --target tamrik_site

version=$(sed -n 's/^project(tamrik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
out=build-web/package
rm -rf "$out"
mkdir -p "$out"
cp -r build-web/site "$out/tamrik-$version-web"
(cd "$out" && python3 -m zipfile -c "tamrik-$version-web.zip" "tamrik-$version-web")
rm -rf "$out/tamrik-$version-web"
ls -l "$out"/*.zip

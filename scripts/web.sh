#!/usr/bin/env bash
# Builds the browser edition's site (the web preset, in build-web/site) and serves it on this
# machine only, printing the address. The page also works opened straight from the disk:
# build-web/site/index.html.
#
#   scripts/web.sh [PORT]     (8000 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web
cmake --preset web >/dev/null
cmake --build --preset web --target tamrik_site
port=${1:-8000}
echo "Тамрик in the browser: http://127.0.0.1:$port/  (Ctrl+C stops the server)"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web/site "$port"

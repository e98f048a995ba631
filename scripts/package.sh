#!/usr/bin/env bash
# Builds the two Debian packages the Debian way (debian/, debhelper, dpkg-buildpackage) from a
# copy of the working tree, and leaves them in build-deb/:
#   build-deb/tamrik_<version>_<arch>.deb       the window program
#   build-deb/tamrik-cli_<version>_<arch>.deb   the command-line companion, no desktop toolkit
# Install them with: sudo apt-get install ./build-deb/tamrik_*.deb ./build-deb/tamrik-cli_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
# The build dependencies that debian/control names.
if ! dpkg-checkbuilddeps 2>/dev/null; then
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 build-dep -y -q ./
fi

# dpkg-buildpackage writes its packages beside the source folder, so it builds a copy of the
# source tree inside build-deb (made without git: a release tarball has no .git).
version=$(dpkg-parsechangelog -S Version)
rm -rf build-deb
scripts/copy-source.sh "build-deb/tamrik-$version"
(cd "build-deb/tamrik-$version" && dpkg-buildpackage -us -uc -b)
ls build-deb/*.deb

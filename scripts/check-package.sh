#!/usr/bin/env bash
# check-package.sh [BUILD_DIR]: builds the Debian package from a build folder
# (default build), checks it with lintian, installs it with apt-get, plays level 1
# with the installed game and removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

if dpkg-query -W -f='${Status}' vajeh 2>/dev/null | grep -q 'install ok installed'; then
  echo "check-package: a vajeh package is installed already; remove it first (apt-get remove vajeh)" >&2
  exit 1
fi

rm -f "$build"/vajeh_*.deb
(cd "$build" && cpack -G DEB >cpack.log) || { cat "$build/cpack.log" >&2; exit 1; }
debs=("$build"/vajeh_*.deb)
deb=${debs[0]}
echo "check-package: built $deb"
dpkg-deb --field "$deb" Depends Recommends

# lintian warns when run as root; that is no finding about the package.
lintian --fail-on error "$deb" 2> >(grep -v 'running with root privileges' >&2)

remove() { "${as_root[@]}" apt-get remove -y -q --purge vajeh >/dev/null; }
trap remove EXIT
(cd "$build" && "${as_root[@]}" apt-get install -y -q ./"$(basename "$deb")" >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
desktop-file-validate /usr/share/applications/vajeh.desktop
python3 tests/e2e/drivers/installed.py /usr/games/vajeh "$version"
trap - EXIT
remove
echo "check-package: installed, played and removed $deb"

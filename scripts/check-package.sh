#!/usr/bin/env bash
# The Debian package as a site installs it: builds it from the build folder $1 (build-test by
# default), checks its contents and dependencies, installs it on this machine (as root) and runs
# the installed zur-db and zur-print on a demo database. Ends non-zero on any fault.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
(cd "$build" && cpack -G DEB > cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls -t "$PWD/$build"/zur-kassa_*.deb | head -1)
fail() { echo "package: $*" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/zur-kassa ./usr/bin/zur-db ./usr/bin/zur-print \
            ./usr/share/applications/zur-kassa.desktop \
            ./usr/share/icons/hicolor/scalable/apps/zur-kassa.svg \
            ./usr/share/icons/hicolor/64x64/apps/zur-kassa.png; do
  grep -q " $file\$" <<< "$contents" || fail "$file missing in $deb"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in qt6-translations-l10n libqt6sql6-sqlite libqt6widgets6 libxlsxwriter; do
  grep -q "$package" <<< "$depends" || fail "$package missing in Depends: $depends"
done

if [ "$(id -u)" -ne 0 ]; then
  echo "package: $deb built and checked; not root, so not installed"
  exit 0
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall --no-install-recommends "$deb" \
  > "$build/package-install.log" 2>&1 || { cat "$build/package-install.log"; fail "install failed"; }

# The installed tools on a demo database, from a plain console: nothing on standard error.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "$@" \
    > "$work/out" 2> "$work/err" || { cat "$work/out" "$work/err" >&2; fail "$* failed"; }
  [ ! -s "$work/err" ] || { cat "$work/err" >&2; fail "$* wrote on standard error"; }
}
run /usr/bin/zur-db create-demo "$work/demo.db"
run /usr/bin/zur-db check "$work/demo.db"
grep -qx ok "$work/out" || fail "zur-db check: $(cat "$work/out")"
run /usr/bin/zur-print payment "$work/demo.db" 1 "$work/receipt.pdf"
pdftotext "$work/receipt.pdf" - | grep -q "ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР" || fail "no receipt printed"
run /usr/bin/zur-print day "$work/demo.db" 1 "$(date +%d.%m.%Y)" "$work/day.xlsx" --xlsx
[ -s "$work/day.xlsx" ] || fail "no day report spreadsheet"
run /usr/bin/zur-print --help
echo "package: $(basename "$deb") installed; zur-db and zur-print run from /usr/bin"

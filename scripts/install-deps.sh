#!/usr/bin/env bash
# Installs the Debian packages the build and the demo need, when any is missing; with the
# argument `tests` also those the tests need (a print service with a PDF printer, a spreadsheet
# reader, the package tools, the time zones the date tests run in).
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc unixodbc-dev
          libsqlite3-dev unixodbc odbcinst libsqliteodbc tdsodbc fonts-liberation
          fonts-dejavu-core poppler-utils qt6-translations-l10n libxlsxwriter-dev)
if [ "${1:-}" = tests ]; then
  packages+=(python3-openpyxl cups printer-driver-cups-pdf dpkg-dev tzdata)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"

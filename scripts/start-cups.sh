#!/usr/bin/env bash
# A print service for the printing tests: starts CUPS when it is not running (also on a machine
# without systemd) and adds two PDF printers (cups-pdf), ZUR-PDF as the default and ZUR-PDF-2.
# The printed jobs land as PDF files in ~/PDF of the user who prints. Needs root; without it
# the printing tests skip.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "CUPS: not root, the printers are not set up (the printing tests skip)"
  exit 0
fi
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  mkdir -p /run/cups
  /usr/sbin/cupsd
  for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
fi
for printer in ZUR-PDF ZUR-PDF-2; do
  if ! lpstat -v "$printer" >/dev/null 2>&1; then
    # lpadmin warns that printer drivers are deprecated: the PDF printer has no other way yet.
    lpadmin -p "$printer" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
  fi
  # cups-pdf takes PostScript; made by poppler's cairo, its fonts keep their letters, so that
  # the text of the printed PDF can be read back (Ghostscript's PostScript loses them).
  lpadmin -p "$printer" -o pdftops-renderer-default=pdftocairo
done
lpadmin -d ZUR-PDF
echo "CUPS: $(lpstat -r); printers: $(lpstat -e | tr '\n' ' ')"

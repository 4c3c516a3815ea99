#!/usr/bin/env bash
# Regenerates the fixtures of the differential RTF reader test: every source document in
# tests/richtext/differential/sources is turned into RTF by LibreOffice, AbiWord and pandoc, and
# LibreOffice's plain-text export of each RTF file becomes the text expected of it.
# Usage: tools/rtf-fixtures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh libreoffice-writer-nogui abiword pandoc

dir=tests/richtext/differential
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One office process with a throwaway profile converts the files one after another.
office() { soffice --headless "-env:UserInstallation=file://$work/profile" "$@" >/dev/null 2>&1; }

rm -f "$dir"/*.rtf "$dir"/*.txt
office --infilter="HTML (StarWriter)" --convert-to rtf --outdir "$work/libreoffice" "$dir"/sources/*.html
for source in "$dir"/sources/*.html; do
  name=$(basename "$source" .html)
  mv "$work/libreoffice/$name.rtf" "$dir/$name-libreoffice.rtf"
  abiword --to=rtf --to-name="$dir/$name-abiword.rtf" "$source" >/dev/null 2>&1
  pandoc --standalone --from=html --to=rtf --output="$dir/$name-pandoc.rtf" "$source"
done
office --convert-to "txt:Text (encoded):UTF8" --outdir "$dir" "$dir"/*.rtf
ls -l "$dir"

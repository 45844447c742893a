#!/usr/bin/env bash
# Runs the shell headless against a registry folder of its own: it must end by
# itself with exit code 0, leave the program folder in the machine hive and
# write the screen it showed as a PNG of the screen's size.
set -euo pipefail
shell=$1
output=${KELVO_TEST_OUTPUT:-$PWD}
registry=$(mktemp -d)
trap 'rm -rf "$registry"' EXIT
screen=$registry/screen.png

for arguments in "" "/S:$registry/silent.log"; do
  rm -f "$screen"
  KELVO_HEADLESS=1 KELVO_REGISTRY_DIR=$registry KELVO_SCREEN_PNG=$screen timeout 60 "$shell" $arguments
  [ "$(head -c 8 "$screen" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "no PNG of the screen" >&2; exit 1; }
  # The headless screen is 1920 x 1080 (PNG width and height: big-endian at bytes 16 and 20).
  size=$(od -An -tu1 -j16 -N8 "$screen" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
  [ "$size" = 1920x1080 ] || { echo "the screen PNG is $size, not 1920x1080" >&2; exit 1; }
done
# Left for a person to look at, as the drawing tests leave theirs.
cp "$screen" "$output/vantoria-screen.png"

hive=$registry/HKEY_LOCAL_MACHINE.reg
folder=$(dirname "$(readlink -f "$shell")")
grep -q '^\[HKEY_LOCAL_MACHINE\\Software\\TorVek\\KVT_71_TORVEK_POL\\Path\]' "$hive"
grep -qF "\"Program\"=\"$folder\"" "$hive"

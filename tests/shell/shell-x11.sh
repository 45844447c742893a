#!/usr/bin/env bash
# Runs the shell on an X server of its own (Xvfb): the main form must come up as
# an X window, be read back from the server into a screenshot, close through the
# window manager's close request, and the program must end with exit code 0.
# Exit code 77 (skipped) when Xvfb is not installed or cannot start.
set -euo pipefail
shell=$(readlink -f "$1")
output=${KELVO_TEST_OUTPUT:-$PWD}
. "$(dirname "$0")/../platform/x11/xvfb.sh"

scratch=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$scratch"' EXIT
screenshot=$scratch/main-form.png
start_xvfb 1280x1024x24

cd "$scratch"
env -u KELVO_HEADLESS KELVO_REGISTRY_DIR="$scratch/registry" KELVO_X11_SCREENSHOT="$screenshot" \
  timeout 60 "$shell"

# Under a display the screen is not written out: the run ended by the window's close.
[ ! -e "$scratch/vantoria-screen.png" ] || { echo "the X11 run wrote the headless screen" >&2; exit 1; }
[ -s "$screenshot" ] || { echo "no screenshot of the main window" >&2; exit 1; }
[ "$(head -c 8 "$screenshot" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "the screenshot is no PNG" >&2; exit 1; }
# The main form is 420 x 230 (PNG width and height: big-endian at bytes 16 and 20).
size=$(od -An -tu1 -j16 -N8 "$screenshot" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
[ "$size" = 420x230 ] || { echo "the screenshot is $size, not the main form's 420x230" >&2; exit 1; }
# A blank window compresses to almost nothing; the form's frame, text and controls do not.
[ "$(stat -c %s "$screenshot")" -gt 2000 ] || { echo "the screenshot is blank" >&2; exit 1; }
# Left for a person to look at, as the drawing tests leave theirs.
cp "$screenshot" "$output/vantoria-x11.png"

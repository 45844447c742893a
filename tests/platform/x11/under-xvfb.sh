#!/usr/bin/env bash
# Runs the X11 backend's tests on an Xvfb server of their own; exit code 77
# (skipped) when Xvfb is not installed.
set -euo pipefail
tests=$1
command -v xvfb-run >/dev/null && command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 77; }
# -noreset: each test closes its connections, and a server that resets then
# refuses the next test's connection for a moment.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  sh -c 'KELVO_X11_TEST_DISPLAY=$DISPLAY exec "$0" --gtest_filter="X11BackendTest.*:X11MessageDialogTest.*:X11WindowTest.*:X11ControlsTest.*:X11LabelMenus.*:Sides/X11TrackBarTip.*"' "$tests"

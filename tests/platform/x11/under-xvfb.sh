#!/usr/bin/env bash
# Runs the X11 backend's tests on an Xvfb server of their own; exit code 77
# (skipped) when Xvfb is not installed or cannot start.
set -euo pipefail
tests=$1
. "$(dirname "$0")/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb 1280x1024x24
KELVO_X11_TEST_DISPLAY=$DISPLAY "$tests" \
  --gtest_filter="X11BackendTest.*:X11MessageDialogTest.*:X11WindowTest.*:X11ControlsTest.*:X11LabelMenus.*:Sides/X11TrackBarTip.*"

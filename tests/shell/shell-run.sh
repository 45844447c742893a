#!/usr/bin/env bash
# Runs the shell headless against a registry folder of its own: it must end by
# itself with exit code 0 and leave the program folder in the machine hive.
set -euo pipefail
shell=$1
registry=$(mktemp -d)
trap 'rm -rf "$registry"' EXIT

for arguments in "" "/S:$registry/silent.log"; do
  KELVO_REGISTRY_DIR=$registry timeout 60 "$shell" $arguments
done

hive=$registry/HKEY_LOCAL_MACHINE.reg
folder=$(dirname "$(readlink -f "$shell")")
grep -q '^\[HKEY_LOCAL_MACHINE\\Software\\TorVek\\KVT_71_TORVEK_POL\\Path\]' "$hive"
grep -qF "\"Program\"=\"$folder\"" "$hive"

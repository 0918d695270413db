#!/usr/bin/env bash
# Fails when a file of src/ includes from a floor above its own, or when game code reaches for SDL or SQLite.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../../src"

status=0
above=app
for floor in templates fighters battle meta core services engine; do
  if grep -rnE "^#include \"($above)/" "$floor"; then status=1; fi
  above+="|$floor"
done
if grep -rnE '^#include <(SDL|sqlite3)' core meta battle fighters templates; then status=1; fi

((status == 0)) || echo "These includes break the order of the floors." >&2
exit "$status"

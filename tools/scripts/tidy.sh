#!/usr/bin/env bash
# Runs clang-tidy over the given files, or over the game and its tools. It takes minutes, so ./check leaves it out.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
source tools/scripts/setup.sh
install_packages
[[ -f build/release/compile_commands.json ]] || cmake --preset release

(($#)) || set -- $(find src tools -name '*.cpp' -not -path 'tools/fuzz/*')
printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -n 4 \
  clang-tidy -p build/release --quiet --extra-arg=-Wno-unknown-warning-option 2> >(grep -v ' generated\.$' >&2)

#!/usr/bin/env bash
# Installs what is missing, builds, and starts VELMO in a window. Arguments go to velmo
# (for example ./run.sh --fullscreen).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target velmo
exec build/default/velmo "$@"

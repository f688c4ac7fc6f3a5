#!/usr/bin/env bash
# Runs a test program against a real X server of its own: Xvfb, started and
# stopped here. Usage: with_xvfb.sh PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
e2e_start_xvfb >/dev/null
"$@"

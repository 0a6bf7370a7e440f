# Sourced by bench/startup.sh and bench/idle.sh, with the build folder as the
# command's first argument (build/ by default): the built programs, and the
# same private X desktop as the end-to-end tests.

set -euo pipefail

BUILD=$(realpath "${1:-build}")

# need PROGRAM...: the built programs that the command runs.
need() {
    local program
    for program; do
        [ -x "$BUILD/$program" ] || {
            echo "$BUILD/$program is missing: build it first, e.g. cmake --build $BUILD" >&2
            exit 1
        }
    done
}

source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/desktop.sh"

#!/usr/bin/env bash
# Every C++ file of the project is as clang-format writes it in the house
# style of .clang-format.
set -euo pipefail
cd "${1:?usage: $0 SOURCE-DIR}"

if ! command -v clang-format >/dev/null; then
    echo "FAIL: clang-format is not installed"
    exit 1
fi

# The tracked files where the source is a git work tree; otherwise every file
# outside the build trees, which CMake marks with a CMakeCache.txt.
if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
    mapfile -d '' files < <(find . -name .git -prune \
        -o -type d -exec test -e '{}/CMakeCache.txt' ';' -prune \
        -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "FAIL: no C++ files found in $PWD"
    exit 1
fi

echo "$(clang-format --version): ${#files[@]} files"
clang-format --dry-run --Werror "${files[@]}"

#!/usr/bin/env bash
# usage: tests/scripts/lists.sh BUILD_FOLDER FOLDER PROGRAM [FOLDER PROGRAM...]
# Fails if the tests that CTest holds for a folder of tests are not those that its program gives now, and names each
# that is missing or left over. Some programs make a test of each row of a table, and a list taken before a table
# changed would leave a new row untested and keep a removed one.
set -euo pipefail
build=$1
shift

failures=0
while (($#)); do
    folder=$1 program=$2
    shift 2
    held=$(ctest --test-dir "$build" --show-only -L "^$folder\$" | sed -n "s/^ *Test *#[0-9]*: $folder\.//p" | sort)
    # A suite's line ends in ".", and each of its tests follows, indented, perhaps with a comment on its parameter.
    # CTest leaves out the mark of a disabled test.
    given=$("$program" --gtest_list_tests |
        awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' | sed 's/DISABLED_//g' | sort)
    if [[ $held != "$given" ]]; then
        echo "CTest's $folder tests are not those of $program; < marks one that CTest alone holds, > one it lacks:"
        diff <(echo "$held") <(echo "$given") | grep '^[<>]' || true
        failures=$((failures + 1))
    else
        echo "ok: $folder, $(wc -l <<<"$held") tests"
    fi
done

((failures == 0)) || exit 1

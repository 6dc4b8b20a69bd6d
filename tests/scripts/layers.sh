#!/usr/bin/env bash
# usage: tests/scripts/layers.sh
# Runs scripts/layers on the project as it stands, which must pass, and on small copies of it, each with one fault
# planted, which must each fail and name the file at fault.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
Expect() {
    local verdict=$1 case=$2 folder=$3 named=${4:-}
    local output status=0
    output=$("$folder/scripts/layers" 2>&1) || status=$?
    if [[ $verdict == passes && $status -ne 0 ]]; then
        echo "FAILED: $case: scripts/layers failed: $output"
        failures=$((failures + 1))
    elif [[ $verdict == fails && $status -eq 0 ]]; then
        echo "FAILED: $case: scripts/layers passed"
        failures=$((failures + 1))
    elif [[ -n $named && $output != *"$named"* ]]; then
        echo "FAILED: $case: scripts/layers did not name $named: $output"
        failures=$((failures + 1))
    else
        echo "ok: $case"
    fi
}

# A small project with one header in each of two layers, the earlier of which the later one includes.
Project() {
    local folder=$scratch/$1
    mkdir -p "$folder/scripts" "$folder/cmake" "$folder/src/engine/core" "$folder/src/game/level" "$folder/tools/bench"
    cp "$project/scripts/layers" "$folder/scripts/"
    cp "$project/cmake/Libraries.cmake" "$folder/cmake/"
    printf '#include <vector>\n' >"$folder/src/engine/core/Log.h"
    printf '#include "engine/core/Log.h"\n#include "Level.h"\n' >"$folder/src/game/level/GameManager.h"
    printf '#pragma once\n' >"$folder/src/game/level/Level.h"
    printf '#pragma once\n' >"$folder/tools/bench/Bench.h"
    if [[ ${2:-} != --no-git ]]; then
        git -C "$folder" init -q
        git -C "$folder" add -A
    fi
    echo "$folder"
}

Expect passes "the project" "$project"
Expect passes "a sound copy" "$(Project sound)"

# A sound copy with these lines added to one of its files, which need not exist yet.
Planted() {
    local folder
    folder=$(Project "$1")
    printf '%s\n' "$3" >>"$folder/$2"
    echo "$folder"
}

Expect fails "a later layer reached by a relative path" \
    "$(Planted relative src/engine/core/Log.h '#include "../../game/level/GameManager.h"')" "src/engine/core/Log.h:2"
Expect fails "a later layer by name" \
    "$(Planted later src/engine/core/Log.h '#include "game/level/Level.h"')" "src/engine/core/Log.h:2"
Expect fails "a later layer from a file that is neither a header nor a source" \
    "$(Planted other-files src/engine/core/Maths.inl '#include "game/level/Level.h"')" "src/engine/core/Maths.inl:1"
Expect fails "a tool's header" \
    "$(Planted tools src/engine/core/Log.h '#include "bench/Bench.h"')" "only tools and tests"
Expect fails "an include that names no file" \
    "$(Planted unknown src/engine/core/Log.h '#include "engine/core/Nowhere.h"')" "engine/core/Nowhere.h"
Expect fails "an include through a macro" \
    "$(Planted macro src/game/level/Level.h $'#define HEADER "engine/core/Log.h"\n#include HEADER')" \
    "src/game/level/Level.h:3"
# Links under src/ are placed by where they lead, as the compiler reads through them.
folder=$(Planted linked-folder src/engine/core/Log.h '#include "engine/core/Linked/Level.h"')
ln -s ../../game/level "$folder/src/engine/core/Linked"
Expect fails "a later layer through a linked folder" "$folder" "src/engine/core/Log.h:2"
folder=$(Planted linked-header src/engine/core/Log.h '#include "Alias.h"')
ln -s ../../game/level/Level.h "$folder/src/engine/core/Alias.h"
Expect fails "a later layer through a linked header" "$folder" "src/engine/core/Log.h:2"
# A folder of the compiler's own leads anywhere by climbing out of it, and so back into the project.
folder=$(Project outside-route)
printf '#include <bits/%s%s/src/game/level/Level.h>\n' "$(printf '../%.0s' {1..20})" "${folder#/}" \
    >>"$folder/src/engine/core/Log.h"
Expect fails "a later layer through an outside folder" "$folder" "src/engine/core/Log.h:2"
Expect fails "an outside header reached from the project's folders" \
    "$(Planted climbing src/engine/core/Log.h "#include \"$(printf '../%.0s' {1..20})usr/include/stdio.h\"")" \
    "outside the project"
Expect fails "a folder that is no git checkout" "$(Project no-git --no-git)" "No includes could be read"

((failures == 0)) || { echo "$failures of the cases above went wrong." >&2; exit 1; }

#!/usr/bin/env bash
# Each layer includes only itself and the layers it stands on; anything else would tie a lower
# layer to a higher one. Prints every include that breaks the order and fails if there is one.
set -euo pipefail
root=${1:?the source folder}
declare -A allowed=(
    [engine]="engine"
    [host]="engine host"
    [sdk]="engine sdk"
    [framework]="engine sdk framework"
    [game]="engine sdk framework game"
    [content]="engine sdk framework game content"
)
status=0
for layer in "${!allowed[@]}"; do
    pattern=$(printf '%s|' ${allowed[$layer]})
    while IFS= read -r line; do
        echo "$line"
        status=1
    done < <(grep -rnE '^#include "[a-z]+/' "$root/$layer" | grep -vE "#include \"(${pattern%|})/" || true)
done
exit $status

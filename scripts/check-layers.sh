#!/usr/bin/env bash
# Fails, naming file and line, when a source file includes a header of a
# layer above its own (the layers and their order: src/layers.txt, explained
# in src/README.md). Includes the tree had when the check came in are listed
# in scripts/layer-exceptions.txt; a listed include that is gone must be
# struck from the list too, so the list only shrinks.
#   scripts/check-layers.sh [SOURCE_ROOT [EXCEPTIONS_FILE]]
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}
exceptions=${2:-"$(dirname "$0")/layer-exceptions.txt"}
[ -f "$exceptions" ] && exceptions=$(realpath "$exceptions") || exceptions=/dev/null
cd "$root"

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' . |
  sed -E 's|^\./||; s|^([^:]+):([0-9]+):.*#[[:space:]]*include[[:space:]]*"([^"]+)".*$|\1 \2 \3|' |
  while read -r file line header; do
    [ -f "$header" ] && echo "$file $line $header"
  done |
  awk '
    FILENAME == ARGV[1] {  # the layer table
      if ($0 ~ /^[a-z]/) {
        if (!($1 in rank)) { rank[$1] = ++layers }
        n++; path[n] = $2; layerOf[n] = $1
      }
      next
    }
    FILENAME == ARGV[2] {  # the known exceptions: "file header"
      if ($0 ~ /^[^#[:space:]]/) { known[$1 " " $2] = 1 }
      next
    }
    function layer(f,   i, best, len, stem, p) {
      best = ""; len = -1
      stem = f; sub(/\.[^.\/]+$/, "", stem)
      for (i = 1; i <= n; i++) {
        p = path[i]
        if (p ~ /\.\*$/) {
          if (stem == substr(p, 1, length(p) - 2) && length(p) > len) { best = layerOf[i]; len = length(p) }
        } else if ((f == p || index(f, p "/") == 1) && length(p) > len) {
          best = layerOf[i]; len = length(p)
        }
      }
      return best
    }
    {
      from = layer($1); to = layer($3)
      if (from == "") { printf "%s:%s: no layer in src/layers.txt\n", $1, $2; bad++; next }
      if (to == "" || rank[to] <= rank[from]) next
      key = $1 " " $3
      if (key in known) { seen[key] = 1; next }
      printf "%s:%s: includes %s (layer %s) from layer %s\n", $1, $2, $3, to, from
      bad++
    }
    END {
      for (k in known) if (!(k in seen)) {
        printf "%s: listed in the layer exceptions but no longer included; strike it from the list\n", k
        bad++
      }
      if (bad) { printf "%d layer fault(s)\n", bad; exit 1 }
    }
  ' layers.txt "$exceptions" -

#!/usr/bin/env bash
# The structure check CI runs (src/README.md explains the rules):
# - src/layers.txt names folders only, and every source file is below one;
# - no file includes a header of a layer after its own;
# - a file of one feature folder includes another feature's header only
#   where src/features.txt lets its feature include that one;
# - src/features.txt has no cycle;
# - no include cycle joins two folders of src/layers.txt (feature folders
#   are held by the acyclic feature table instead).
# Each fault names its file and line, or the cycle.
#   scripts/check-layers.sh [SOURCE_ROOT]
# SOURCE_ROOT (default src/) holds layers.txt and features.txt.
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}
cd "$root"
[ -f features.txt ] || { echo "features.txt: missing"; exit 1; }

# Folder entries must be folders: a file or stem entry would put a file in
# another layer than its path says.
files=$(mktemp)
trap 'rm -f "$files"' EXIT
find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort >"$files"

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' . |
  sed -E 's|^\./||; s|^([^:]+):([0-9]+):.*#[[:space:]]*include[[:space:]]*"([^"]+)".*$|\1 \2 \3|' |
  while read -r file line header; do
    [ -f "$header" ] && echo "$file $line $header"
  done |
  awk -v FEATURES=features '
    FILENAME == ARGV[2] {  # the layer table: "layer folder library"
      if ($0 ~ /^[a-z]/) {
        if (!($1 in rank)) { rank[$1] = ++layers }
        if ($2 ~ /\.\*$/ || $2 ~ /\.(h|cpp)$/ || isfile[$2]) {
          printf "layers.txt:%d: %s is not a folder; the table names folders only\n", FNR, $2; bad++
        }
        n++; path[n] = $2; layerOf[n] = $1
      }
      next
    }
    FILENAME == ARGV[1] {  # the source files, so file entries can be told apart
      isfile[$0] = 1; files[++nfiles] = $0
      next
    }
    FILENAME == ARGV[3] {  # the feature table: "feature may-include..."
      if ($0 ~ /^[[:space:]]*(#|$)/) next
      for (i = 1; i <= NF; i++) {
        if (!isFeature($i)) {
          printf "features.txt:%d: %s is not a folder of the %s layer in layers.txt\n", FNR, $i, FEATURES; bad++
        }
        if (i > 1) {
          if (!(($1, $i) in allowed)) { out[$1] = out[$1] " " $i }
          allowed[$1, $i] = 1
        }
      }
      if (!($1 in tableNode)) { tableNode[$1] = 1; tableOrder[++nrows] = $1 }
      next
    }
    function isFeature(p,   i) {
      for (i = 1; i <= n; i++) if (path[i] == p && layerOf[i] == FEATURES) return 1
      return 0
    }
    # The folder entry a file belongs to: the longest that contains it.
    function folder(f,   i, best, len) {
      if (f in folderCache) return folderCache[f]
      best = ""; len = -1
      for (i = 1; i <= n; i++) {
        if (index(f, path[i] "/") == 1 && length(path[i]) > len) { best = i; len = length(path[i]) }
      }
      folderCache[f] = best
      return best
    }
    # Depth-first search over a graph given as out-lists; prints the first
    # cycle it meets as "a -> b -> a" into cycleText and returns 1.
    function findCycle(node, succ,   list, k, m, next_, i, text) {
      state[node] = 1; stack[++depth] = node
      m = split(succ[node], list, " ")
      for (k = 1; k <= m; k++) {
        next_ = list[k]
        if (state[next_] == 1) {
          text = ""
          for (i = 1; i <= depth; i++) if (stack[i] == next_) break
          for (; i <= depth; i++) text = text stack[i] " -> "
          cycleText = text next_
          return 1
        }
        if (state[next_] == 0 && findCycle(next_, succ)) return 1
      }
      state[node] = 2; depth--
      return 0
    }
    function resetSearch(   k) { for (k in state) delete state[k]; depth = 0; cycleText = "" }
    {
      a = folder($1); b = folder($3)
      if (a == "") { printf "%s:%s: no folder of it in layers.txt\n", $1, $2; bad++; next }
      if (b == "") next
      from = layerOf[a]; to = layerOf[b]
      if (rank[to] > rank[from]) {
        printf "%s:%s: includes %s (layer %s) from layer %s\n", $1, $2, $3, to, from
        bad++; next
      }
      if (a == b) next
      fa = path[a]; fb = path[b]
      if (from == FEATURES && to == FEATURES) {
        if (!((fa, fb) in allowed)) {
          printf "%s:%s: includes %s: feature %s may not include feature %s (features.txt)\n", $1, $2, $3, fa, fb
          bad++
        }
        next
      }
      if (!((fa, fb) in folderEdge)) {
        folderEdge[fa, fb] = $1 ":" $2 " includes " $3
        folderOut[fa] = folderOut[fa] " " fb
      }
    }
    END {
      for (f = 1; f <= nfiles; f++) {
        if (folder(files[f]) == "") { printf "%s: no folder of it in layers.txt\n", files[f]; bad++ }
      }
      resetSearch()
      for (r = 1; r <= nrows; r++) if (state[tableOrder[r]] == 0 && findCycle(tableOrder[r], out)) {
        printf "features.txt: the table has a cycle: %s\n", cycleText; bad++; break
      }
      # Every cycle found is reported with the include behind each hop, then
      # its last hop is set aside and the search runs again, so one run
      # names a set of cycles that together cover every folder cycle.
      for (round = 1; round <= 100; round++) {
        resetSearch(); found = 0
        for (r = 1; r <= n; r++) if (state[path[r]] == 0 && findCycle(path[r], folderOut)) { found = 1; break }
        if (!found) break
        printf "folder include cycle: %s\n", cycleText
        m = split(cycleText, hop, " -> ")
        for (k = 1; k < m; k++) printf "  %s\n", folderEdge[hop[k], hop[k + 1]]
        bad++
        rest = ""
        for (k = split(folderOut[hop[m - 1]], list, " "); k >= 1; k--) if (list[k] != hop[m]) rest = list[k] " " rest
        folderOut[hop[m - 1]] = rest
      }
      if (bad) { printf "%d layer fault(s)\n", bad; exit 1 }
    }
  ' "$files" layers.txt features.txt -

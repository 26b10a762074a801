#!/usr/bin/env bash
# Applies scripts/move-map.txt: every listed path still at its old place is
# moved with `git mv` (a folder's files that appeared since included), and
# every include of an old path in src/ tests/ bench/ fuzz/ tools/, and every
# CMake file or script naming one, is rewritten to the new path. Running it a
# second time changes nothing, so it can be run again after others' work
# lands with files or includes at the old paths.
#   scripts/apply-move-map.sh [MOVE_MAP]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
map=$(realpath "${1:-$top/scripts/move-map.txt}")
cd "$top"

move() {  # move FROM TO (paths from the top)
  [ -e "$2" ] && { echo "apply-move-map: $2 exists already; $1 left in place" >&2; return 1; }
  mkdir -p "$(dirname "$2")"
  if git ls-files --error-unmatch "$1" >/dev/null 2>&1; then git mv "$1" "$2"; else mv "$1" "$2"; fi
  echo "moved src/${1#src/} -> src/${2#src/}"
}

re() { printf '%s' "$1" | sed -E 's/[.[\\*^$+?(){}|#]/\\&/g'; }

includes=$(mktemp); scripts=$(mktemp); olds=$(mktemp)
trap 'rm -f "$includes" "$scripts" "$olds"' EXIT
while read -r old new rest; do
  case "$old" in ''|\#*) continue ;; esac
  [ -n "$new" ] && [ -z "${rest:-}" ] || { echo "apply-move-map: bad line: $old $new $rest" >&2; exit 1; }
  case "$old" in
    *.\*)  # a file stem: every file of that name, whatever its extension
      o=${old%.\*}; n=${new%.\*}
      for f in src/"$o".*; do
        [ -f "$f" ] || continue
        ext=${f#src/"$o".}
        case "$ext" in */*) continue ;; esac
        move "$f" "src/$n.$ext"
      done
      printf 's#(include[[:space:]]*")%s\\.([A-Za-z0-9]+")#\\1%s.\\2#g\n' "$(re "$o")" "$n" >>"$includes"
      printf 's#src/%s\\.([A-Za-z0-9]+)\\b#src/%s.\\1#g\n' "$(re "$o")" "$n" >>"$scripts"
      printf '"%s.\n' "$o" >>"$olds"; printf 'src/%s.\n' "$o" >>"$olds"
      ;;
    */)  # a folder: every file below it, also those added since
      o=${old%/}; n=${new%/}
      case "$n/" in "$o"/*) echo "apply-move-map: $new is inside $old" >&2; exit 1 ;; esac
      if [ -d "src/$o" ]; then
        find "src/$o" -type f | sort | while read -r f; do move "$f" "src/$n/${f#src/"$o"/}"; done
        find "src/$o" -type d -empty -delete
      fi
      printf 's#(include[[:space:]]*")%s/#\\1%s/#g\n' "$(re "$o")" "$n" >>"$includes"
      printf 's#src/%s/#src/%s/#g\n' "$(re "$o")" "$n" >>"$scripts"
      printf '"%s/\n' "$o" >>"$olds"; printf 'src/%s/\n' "$o" >>"$olds"
      ;;
    *)
      if [ -f "src/$old" ]; then move "src/$old" "src/$new"; fi
      printf 's#(include[[:space:]]*")%s"#\\1%s"#g\n' "$(re "$old")" "$new" >>"$includes"
      printf 's#src/%s\\b#src/%s#g\n' "$(re "$old")" "$new" >>"$scripts"
      printf '"%s"\n' "$old" >>"$olds"; printf 'src/%s\n' "$old" >>"$olds"
      ;;
  esac
done <"$map"

# Only files that name an old path are rewritten, so the rest keep their
# timestamps (and the build does not redo them).
rewrite() {  # rewrite SED_SCRIPT FILE...
  local script=$1; shift
  [ $# -gt 0 ] || return 0
  { grep -lF -f "$olds" "$@" 2>/dev/null || true; } | while read -r f; do
    sed -E -f "$script" "$f" >"$f.moving"
    if cmp -s "$f" "$f.moving"; then rm "$f.moving"; else cat "$f.moving" >"$f"; rm "$f.moving"; echo "rewrote $f"; fi
  done
}
mapfile -t sources < <(find src tests bench fuzz tools -type f \
  \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' -o -name '*.cpp' -o -name '*.cc' \) 2>/dev/null | sort)
rewrite "$includes" "${sources[@]}"
mapfile -t builds < <({ find . -path ./build -prune -o -path './build-*' -prune -o -path ./.git -prune -o \
    -type f \( -name CMakeLists.txt -o -name '*.cmake' \) -print
  find scripts .ci -type f ! -name move-map.txt ! -name apply-move-map.sh 2>/dev/null; } | sort)
rewrite "$scripts" "${builds[@]}"

#!/usr/bin/env bash
# Builds both flavours of the library and the benchmark programs in release
# mode and runs them under Wine, program by program, each flavour in turn,
# so that both meet the same load of the machine. Prints per flavour one
# table: per case each contender's median time and its ratio to every other
# contender of the same run, then the targets, each with its paired ratio
# (the median of the rounds' ratios) beside it, by which it is judged where
# there is one.
# Writes build/bench/ratios.csv: flavour,case,contender,reference,value,
# where value is the contender's median time divided by the reference's (for
# copy-peak-growth, the growth in megabytes).
# The growth run measures each case at sizes a decade apart and writes
# build/bench/growth.csv (flavour,case,contender,size,median_ms,per_item_us)
# and its picture, build/bench/growth.svg, with its own table and targets.
# Usage: scripts/bench.sh [--growth] [--only PROGRAMS]   (--growth: the growth
# run instead of today's cases; both flavours' growth runs take longer than
# all the rest. --only: the programs named, separated by commas, of copy,
# copy_memory, match, slots and discovery; the others' targets then show as
# not measured)
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

run_today=1
only=""
while (($#)); do
  case "$1" in
    --growth) run_today=0; shift ;;
    --only) [[ $# -ge 2 ]] || { echo "usage: $0 [--growth] [--only PROGRAMS]" >&2; exit 2; }; only="$2"; shift 2 ;;
    *) echo "usage: $0 [--growth] [--only PROGRAMS]" >&2; exit 2 ;;
  esac
done

# case contender reference target ("report": measured, no target)
TARGETS="\
copy-small vozora floor <=1.10
copy-small vozora xcopy <1.00
copy-large vozora floor <=1.10
copy-large vozora xcopy <1.00
copy-peak-growth vozora 100-files <=1.0
match vozora PathMatchSpecA <=0.33
match vozora floor <=3.0
match-locale vozora PathMatchSpecA <=0.33
match-locale vozora floor <=3.0
discovery-find vozora floor <=1.25
discovery-find vozora toolhelp report
discovery-count vozora floor <=1.25
slots vozora floor <=2.0"

# case and limit of vozora's cost per item against the floor's at every size;
# every growth case also has vozora's growth from its smallest size to its
# largest held to GROWTH_LIMIT.
GROWTH_TARGETS="\
copy-small 1.10
copy-large 1.10
match 3.0
discovery-find 1.25
discovery-count 1.25"
GROWTH_LIMIT=1.5

# flavour:preset:folder of its programs and of the DLLs they load. The
# Microsoft-ABI flavour's programs come from its MinGW side, beside its
# vozora.dll.
FLAVOURS=(
  "mingw:bench:build/bench-windows/bin"
  "msvc:bench-msvc:build/bench-windows-msvc/mingw-side/bin"
)

vozora_ensure_packages "gnuplot-nox:gnuplot-nox" "sha1sum:coreutils"
for flavour in "${FLAVOURS[@]}"; do
  IFS=: read -r name preset bin <<<"${flavour}"
  cmake --preset "${preset}" >/dev/null
  cmake --build --preset "${preset}"
done
vozora_start_wine

# Trees are copied in memory where a tmpfs is at hand: what remains is the
# work of the contenders, not the disk's write-back. The folder is this
# checkout's own, so that a benchmark of another checkout may run beside it.
scratch=""
if [[ -d /dev/shm && -w /dev/shm ]]; then
  scratch="/dev/shm/vozora-bench-$(printf '%s' "${VOZORA_ROOT}" | sha1sum | cut -c1-10)"
  # What a stopped run of this checkout left behind.
  rm -rf "${scratch}"
  mkdir "${scratch}"
  export VOZORA_BENCH_SCRATCH="Z:${scratch//\//\\}"
fi

out="${VOZORA_ROOT}/build/bench"
mkdir -p "${out}"
say "scratch folder: ${VOZORA_BENCH_SCRATCH:-the Wine temp directory}"

# Runs each program with the arguments given in every flavour, appending its
# lines to $1-FLAVOUR.txt.
run_programs() {
  local raw="$1" program flavour name preset bin started
  shift
  for flavour in "${FLAVOURS[@]}"; do : >"${raw}-${flavour%%:*}.txt"; done
  for program in "$@"; do
    for flavour in "${FLAVOURS[@]}"; do
      IFS=: read -r name preset bin <<<"${flavour}"
      started=${SECONDS}
      # shellcheck disable=SC2086  # a program and its arguments
      wine "${bin}/bench_"${program} </dev/null | tr -d '\r' >>"${raw}-${name}.txt"
      say "${name} bench_${program}: $((SECONDS - started)) s"
    done
  done
}

# Prints, one a line, those of the programs given ("NAME.exe ARGUMENTS")
# that --only names, or all of them without it.
selected_programs() {
  local program
  for program in "$@"; do
    [[ -z "${only}" || ",${only}," == *",${program%%.exe*},"* ]] && printf '%s\n' "${program}"
  done
  return 0
}

# Runs the selected ones of the programs given, as run_programs does.
run_selected() {
  local raw="$1" programs
  shift
  mapfile -t programs < <(selected_programs "$@")
  ((${#programs[@]} > 0)) || { echo "--only ${only} names none of: $*" >&2; exit 2; }
  run_programs "${raw}" "${programs[@]}"
}

# Prints the CSV rows that the awk program scripts/lib/$2 makes of each
# flavour's raw lines in $1-FLAVOUR.txt.
flavour_rows() {
  local flavour
  for flavour in "${FLAVOURS[@]}"; do
    awk -v flavour="${flavour%%:*}" -f "scripts/lib/$2" "$1-${flavour%%:*}.txt"
  done
}

# Prints a heading for each flavour's table.
flavour_heading() { printf '\n== flavour %s ==\n' "$1"; }

# The growth run: its rows in growth.csv, its tables and targets, its picture.
growth_run() {
  local raw="${out}/growth-raw" flavour name
  run_selected "${raw}" "copy.exe growth" "match.exe growth" "slots.exe growth" "discovery.exe growth"
  {
    echo "flavour,case,contender,size,median_ms,per_item_us"
    flavour_rows "${raw}" growth_rows.awk
  } >"${out}/growth.csv"
  for flavour in "${FLAVOURS[@]}"; do
    name="${flavour%%:*}"
    flavour_heading "${name}"
    # The heading and this flavour's rows, without the flavour.
    sed -n "1p; /^${name},/p" "${out}/growth.csv" | cut -d, -f2- |
      awk -v targets="${GROWTH_TARGETS}" -v growth_limit="${GROWTH_LIMIT}" -f scripts/lib/growth_report.awk \
        - "${raw}-${name}.txt"
  done
  awk -v svg="${out}/growth.svg" -f scripts/lib/growth_plot.awk "${out}/growth.csv" | gnuplot-nox
  say "growth written to build/bench/growth.csv and build/bench/growth.svg"
}

# Today's cases: their rows in ratios.csv, a table and targets per flavour.
today_run() {
  local raw="${out}/raw" flavour name
  # Matching runs once more under a code-page locale (".1252": that code page
  # with the user's language).
  run_selected "${raw}" copy.exe copy_memory.exe match.exe "match.exe .1252" slots.exe discovery.exe
  {
    echo "flavour,case,contender,reference,value"
    flavour_rows "${raw}" ratio_rows.awk
  } >"${out}/ratios.csv"
  for flavour in "${FLAVOURS[@]}"; do
    name="${flavour%%:*}"
    flavour_heading "${name}"
    today_report "${raw}-${name}.txt"
  done
  say "ratios written to build/bench/ratios.csv"
}

# Prints one flavour's table of today's cases and its targets.
today_report() {
  awk -v targets="${TARGETS}" -f scripts/lib/today_report.awk "$1"
}

if ((run_today)); then today_run; else growth_run; fi
[[ -z "${scratch}" ]] || rm -rf "${scratch}"

#!/usr/bin/env bash
# Builds the library and the benchmark programs in release mode and runs
# them under Wine. Prints one table: per case each contender's median time
# and its ratio to every other contender of the same run, then the targets.
# Writes build/bench/ratios.csv: case,contender,reference,value, where value
# is the contender's median time divided by the reference's (for
# copy-peak-growth, the growth in megabytes).
# Usage: scripts/bench.sh
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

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

vozora_ensure_packages
cmake --preset bench >/dev/null
cmake --build --preset bench
vozora_start_wine

# Trees are copied in memory where a tmpfs is at hand: what remains is the
# work of the contenders, not the disk's write-back.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  export VOZORA_BENCH_SCRATCH='Z:\dev\shm'
  # What a stopped run left behind.
  rm -rf /dev/shm/vozora-bench-*
fi

out="${VOZORA_ROOT}/build/bench"
mkdir -p "${out}"
raw="${out}/raw.txt"
: >"${raw}"
say "scratch folder: ${VOZORA_BENCH_SCRATCH:-the Wine temp directory}"
for program in copy copy_memory match slots discovery; do
  say "bench_${program}"
  wine "build/bench-windows/bin/bench_${program}.exe" </dev/null | tr -d '\r' | tee -a "${raw}" >/dev/null
done
# Matching again under a code-page locale, where the runtime's upper-casing
# is no longer that of a to z.
say "bench_match under English_United States.1252"
wine build/bench-windows/bin/bench_match.exe "English_United States.1252" </dev/null | tr -d '\r' \
  | tee -a "${raw}" >/dev/null

{
  echo "case,contender,reference,value"
  awk '$1 == "ratio" { print $2 "," $3 "," $4 "," $5 }' "${raw}"
} >"${out}/ratios.csv"

awk -v targets="${TARGETS}" '
  $1 == "median" { key = $2 SUBSEP $3; if (!(key in median)) order[++rows] = key
                   median[key] = $4; runs[key] = $5 }
  $1 == "ratio"  { ratio[$2, $3] = ratio[$2, $3] sprintf("  %s %.3f", $4, $5); value[$2, $3, $4] = $5
                   if ($2 == "copy-peak-growth") { growth = $5 } }
  $1 == "info"   { $1 = ""; info[++infos] = substr($0, 2) }
  END {
    printf "%-17s %-15s %5s %12s   %s\n", "case", "contender", "runs", "median (ms)", "ratio to each other contender"
    for (i = 1; i <= rows; ++i) {
      split(order[i], k, SUBSEP)
      printf "%-17s %-15s %5d %12.3f  %s\n", k[1], k[2], runs[order[i]], median[order[i]] * 1000, ratio[k[1], k[2]]
    }
    printf "%-17s %-15s %5s %12s   growth %.3f MB of peak working set from 100 to 10,000 files\n",
           "copy-peak-growth", "vozora", "-", "-", growth
    for (i = 1; i <= infos; ++i) print "  " info[i]
    print ""
    printf "%-17s %-15s %-15s %9s  %-8s %s\n", "target row", "contender", "reference", "value", "target", "result"
    n = split(targets, lines, "\n"); met = 0; goals = 0
    for (i = 1; i <= n; ++i) {
      split(lines[i], t, " ")
      if (!((t[1], t[2], t[3]) in value)) { printf "%-17s %-15s %-15s %9s  %-8s %s\n", t[1], t[2], t[3], "-", t[4], "NOT MEASURED"; ++goals; continue }
      v = value[t[1], t[2], t[3]]
      if (t[4] == "report") { verdict = "reported" }
      else {
        ++goals
        limit = t[4]; sub(/^[<=]+/, "", limit)
        ok = (t[4] ~ /^<=/) ? (v <= limit + 0) : (v < limit + 0)
        verdict = ok ? "met" : "MISSED"; met += ok
      }
      printf "%-17s %-15s %-15s %9.4f  %-8s %s\n", t[1], t[2], t[3], v, t[4], verdict
    }
    printf "\n%d of %d targets met\n", met, goals
  }' "${raw}"
say "ratios written to build/bench/ratios.csv"

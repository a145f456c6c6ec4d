#!/usr/bin/env bash
# Runs one benchmark report of scripts/bench.sh (its awk program in
# scripts/lib) on the canned raw output beside this script and compares what
# it prints, in full, with REPORT.expected here.
# Usage: check_report.sh REPORT ROOT OUT_DIR
#   REPORT: today, ratio_rows, growth_rows, growth or plot
set -euo pipefail
report="$1" root="$2" out="$3"
lib="${root}/scripts/lib" cases="$(dirname "$0")"
mkdir -p "${out}"

# growth.csv as the growth run writes it, of the canned raw output of each
# flavour given as FLAVOUR=FILE.
growth_csv() {
  local pair
  echo "flavour,case,contender,size,median_ms,per_item_us"
  for pair in "$@"; do
    awk -v flavour="${pair%%=*}" -f "${lib}/growth_rows.awk" "${cases}/${pair#*=}"
  done
}

case "${report}" in
  today) awk -v targets="$(cat "${cases}/today.targets")" -f "${lib}/today_report.awk" "${cases}/today.raw" ;;
  ratio_rows) awk -v flavour=msvc -f "${lib}/ratio_rows.awk" "${cases}/today.raw" ;;
  growth_rows) growth_csv mingw=growth.raw msvc=growth-msvc.raw ;;
  growth)
    growth_csv mingw=growth.raw | cut -d, -f2- |
      awk -v targets="$(cat "${cases}/growth.targets")" -v growth_limit=1.5 -f "${lib}/growth_report.awk" \
        - "${cases}/growth.raw" ;;
  plot) growth_csv mingw=growth.raw msvc=growth-msvc.raw | awk -v svg=growth.svg -f "${lib}/growth_plot.awk" ;;
  *) echo "no report ${report}" >&2; exit 2 ;;
esac >"${out}/${report}.txt"

if ! diff -u "${cases}/${report}.expected" "${out}/${report}.txt"; then
  echo "the ${report} report differs from tests/bench_reports/${report}.expected ('-' expected, '+' printed)" >&2
  exit 1
fi
echo "${report}: $(wc -l <"${out}/${report}.txt") lines, as expected"

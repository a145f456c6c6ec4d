#!/usr/bin/env bash
# Runs a command several times in a row on two cores beside busy loops
# pinned to the same cores, as a small, loaded machine would run it; stops
# at the first failure. The busy loops end with the script on every path.
# Usage: scripts/under-load.sh [--cores LIST] [--busy N] [--times K] COMMAND [ARGUMENT...]
#   --cores LIST  cores of the command and the loops, as taskset takes them (default 0,1)
#   --busy N      busy loops beside the command (default 8; 0 for none)
#   --times K     runs in a row (default 3)
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

usage() { echo "usage: $0 [--cores LIST] [--busy N] [--times K] COMMAND [ARGUMENT...]" >&2; exit 2; }
cores=0,1
loops=8
times=3
while (($#)); do
  case "$1" in
    --cores) [[ $# -ge 2 ]] || usage; cores="$2"; shift 2 ;;
    --busy) [[ $# -ge 2 && "$2" =~ ^[0-9]+$ ]] || usage; loops="$2"; shift 2 ;;
    --times) [[ $# -ge 2 && "$2" =~ ^[1-9][0-9]*$ ]] || usage; times="$2"; shift 2 ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
  esac
done
(($#)) || usage

vozora_ensure_packages

# The command runs in the background and is waited for, so that a signal to
# this script ends the command and the loops at once.
busy=()
command_pid=""
stop_all() {
  local pid
  for pid in ${command_pid} "${busy[@]}"; do kill "${pid}" 2>/dev/null || true; done
  for pid in ${command_pid} "${busy[@]}"; do wait "${pid}" 2>/dev/null || true; done
}
vozora_at_exit stop_all
for ((i = 0; i < loops; i++)); do
  taskset -c "${cores}" bash -c 'while :; do :; done' </dev/null >/dev/null 2>&1 &
  busy+=($!)
done

for ((run = 1; run <= times; run++)); do
  say "run ${run} of ${times} on cores ${cores} beside ${loops} busy loops: $*"
  started=${SECONDS}
  taskset -c "${cores}" "$@" &
  command_pid=$!
  if ! wait "${command_pid}"; then
    say "run ${run} failed after $((SECONDS - started)) s"
    exit 1
  fi
  command_pid=""
  say "run ${run} passed in $((SECONDS - started)) s"
done

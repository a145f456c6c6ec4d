# Reads one flavour's raw output of today's cases and prints its table (per
# case each contender's runs, median time and ratio to every other
# contender), then the targets: each with its ratio of medians and its
# paired ratio (the median of the rounds' ratios), judged by the paired one
# where there is one.
# targets (from -v): lines "case contender reference target", the target
# "<=LIMIT" or "<LIMIT", or "report" for a row measured without one.
$1 == "median" { key = $2 SUBSEP $3; if (!(key in median)) order[++rows] = key
                 median[key] = $4; runs[key] = $5 }
$1 == "ratio"  { ratio[$2, $3] = ratio[$2, $3] sprintf("  %s %.3f", $4, $5); value[$2, $3, $4] = $5
                 if ($2 == "copy-peak-growth") { growth = $5 } }
$1 == "paired" { paired[$2, $3, $4] = sprintf("%.4f", $5) }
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
  printf "%-17s %-15s %-15s %9s %8s  %-8s %s\n", "target row", "contender", "reference", "medians", "paired", "target", "result"
  n = split(targets, lines, "\n"); met = 0; goals = 0
  for (i = 1; i <= n; ++i) {
    split(lines[i], t, " ")
    if (!((t[1], t[2], t[3]) in value)) {
      # A row to report is no target, measured or not.
      if (t[4] != "report") ++goals
      printf "%-17s %-15s %-15s %9s %8s  %-8s %s\n", t[1], t[2], t[3], "-", "-", t[4], "NOT MEASURED"
      continue
    }
    v = value[t[1], t[2], t[3]]
    p = ((t[1], t[2], t[3]) in paired) ? paired[t[1], t[2], t[3]] : "-"
    judged = (p == "-") ? v : p
    if (t[4] == "report") { verdict = "reported" }
    else {
      ++goals
      limit = t[4]; sub(/^[<=]+/, "", limit)
      ok = (t[4] ~ /^<=/) ? (judged + 0 <= limit + 0) : (judged + 0 < limit + 0)
      verdict = ok ? "met" : "MISSED"; met += ok
    }
    printf "%-17s %-15s %-15s %9.4f %8s  %-8s %s\n", t[1], t[2], t[3], v, p, t[4], verdict
  }
  printf "\n%d of %d targets met\n", met, goals
}

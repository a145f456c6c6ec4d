# Reads build/bench/growth.csv, then the growth-paired lines of the
# flavour's raw output, and prints, per case and size, each contender's cost
# per item and its ratio to the floor (of the medians, and the median of the
# rounds' ratios), then each contender's growth from the smallest size to
# the largest, then the targets.
# targets (from -v): lines "case limit" for vozora against the floor at
# every size, judged by the paired ratio where there is one: of a floor
# against an identical copy of itself, the ratio of medians strayed by a
# tenth, the paired ratio by a twentieth. Every case has a growth limit of
# growth_limit, judged by the medians. A growth over it
# is explained by the platform when vozora's cost relative to the floor's
# grows no more than growth_limit.
BEGIN { FS = "," }
FNR == 1 && NR > 1 { raw = 1 }
raw {
    split($0, f, " ")
    if (f[1] == "growth-paired" && f[4] == "floor") paired[f[2], f[3], f[5]] = f[6]
    next
}
NR == 1 { next }
{
    key = $1 SUBSEP $2
    if (!($1 in seen)) { seen[$1] = 1; cases[++ncases] = $1 }
    if (!(key in known)) { known[key] = 1; contenders[$1, ++ncontenders[$1]] = $2 }
    if (!(($1, $3) in sized)) { sized[$1, $3] = 1; sizes[$1, ++nsizes[$1]] = $3 }
    cost[$1, $2, $3] = $5
}
function growth(c, who) {
    return cost[c, who, sizes[c, nsizes[c]]] / cost[c, who, sizes[c, 1]]
}
function verdict(ok) { return ok ? "met" : "MISSED" }
function paired_text(c, who, z) { return ((c, who, z) in paired) ? sprintf("%.3f", paired[c, who, z]) : "-" }
END {
    printf "%-16s %8s  %-15s %14s %10s %8s\n", "case", "size", "contender", "us per item", "to floor", "paired"
    for (i = 1; i <= ncases; ++i) {
        c = cases[i]
        for (s = 1; s <= nsizes[c]; ++s) {
            z = sizes[c, s]
            for (j = 1; j <= ncontenders[c]; ++j) {
                who = contenders[c, j]
                printf "%-16s %8s  %-15s %14.4f %10.3f %8s\n", c, z, who, cost[c, who, z], cost[c, who, z] / cost[c, "floor", z],
                       paired_text(c, who, z)
            }
        }
        for (j = 1; j <= ncontenders[c]; ++j) {
            who = contenders[c, j]
            printf "%-16s %8s  %-15s growth %.3f from %s to %s\n", c, "-", who, growth(c, who), sizes[c, 1], sizes[c, nsizes[c]]
        }
    }
    n = split(targets, lines, "\n")
    for (i = 1; i <= n; ++i) { split(lines[i], t, " "); limit[t[1]] = t[2]; limited[i] = t[1] }
    print ""
    printf "%-24s %-9s %-12s %9s %8s  %-8s %s\n", "target row", "contender", "reference", "medians", "paired", "target", "result"
    met = 0; goals = 0; explained = 0
    for (i = 1; i <= n; ++i) {
        if (limited[i] in seen) continue
        ++goals
        printf "%-24s %-9s %-12s %9s %8s  <=%-6s %s\n", limited[i], "vozora", "floor", "-", "-", limit[limited[i]], "NOT MEASURED"
    }
    for (i = 1; i <= ncases; ++i) {
        c = cases[i]
        if (!(c in limit)) continue
        for (s = 1; s <= nsizes[c]; ++s) {
            z = sizes[c, s]; v = cost[c, "vozora", z] / cost[c, "floor", z]
            ok = (((c, "vozora", z) in paired) ? paired[c, "vozora", z] : v) <= limit[c] + 0
            ++goals; met += ok
            printf "%-24s %-9s %-12s %9.4f %8s  <=%-6s %s\n", c " at " z, "vozora", "floor", v, paired_text(c, "vozora", z),
                   limit[c], verdict(ok)
        }
    }
    for (i = 1; i <= ncases; ++i) {
        c = cases[i]; v = growth(c, "vozora"); floor_growth = growth(c, "floor"); ++goals
        if (v <= growth_limit + 0) { ++met; result = "met" }
        else if (v / floor_growth <= growth_limit + 0) { ++met; ++explained; result = "explained: the floor grows too" }
        else result = "MISSED"
        printf "%-24s %-9s %-12s %9.4f %8s  <=%-6s %s (floor grows %.3f)\n", c " growth", "vozora",
               sizes[c, 1] "-" sizes[c, nsizes[c]], v, "-", growth_limit, result, floor_growth
    }
    printf "\n%d of %d growth targets met", met, goals
    if (explained) printf ", %d of them by the floor's own growth", explained
    printf "\n"
}

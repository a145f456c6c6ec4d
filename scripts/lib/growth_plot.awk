# Turns build/bench/growth.csv into a gnuplot script that draws one panel
# per case, cost per item against size on log axes, one line per contender,
# the data inline. svg (from -v) names the picture to write.
BEGIN {
    FS = ","
    unit["copy-small"] = "files"; unit["copy-large"] = "megabytes"; unit["copytree"] = "subfolders"
    unit["match"] = "name characters"; unit["discovery-find"] = "running instances"
    unit["discovery-count"] = "running instances"; unit["slots"] = "pairs in a list"
    item["copy-small"] = "file"; item["copy-large"] = "megabyte"; item["copytree"] = "subfolder"
    item["match"] = "name character"; item["discovery-find"] = "instance"
    item["discovery-count"] = "instance"; item["slots"] = "pair"
    colour["vozora"] = "#c0392b"; colour["floor"] = "#2c3e50"; colour["xcopy"] = "#2980b9"
    colour["PathMatchSpecA"] = "#27ae60"; colour["toolhelp"] = "#8e44ad"
}
NR == 1 { next }
{
    key = $1 SUBSEP $2
    if (!($1 in seen)) { seen[$1] = 1; cases[++ncases] = $1 }
    if (!(key in known)) { known[key] = 1; contenders[$1, ++ncontenders[$1]] = $2 }
    points[key] = points[key] $3 " " $5 "\n"
}
END {
    rows = int((ncases + 1) / 2)
    printf "set terminal svg size 1100,%d dynamic font 'sans,11'\n", rows * 330
    printf "set output '%s'\n", svg
    print "set logscale xy"
    print "set grid"
    print "set key top right"
    print "set format y '%g'"
    printf "set multiplot layout %d,2 title 'Cost per item against size (vozora and its peers, one run)'\n", rows
    for (i = 1; i <= ncases; ++i) {
        c = cases[i]
        printf "set title '%s'\n", c
        printf "set xlabel '%s'\n", (c in unit) ? unit[c] : "size"
        printf "set ylabel 'microseconds per %s'\n", (c in item) ? item[c] : "item"
        line = "plot"
        for (j = 1; j <= ncontenders[c]; ++j) {
            who = contenders[c, j]
            line = line sprintf("%s '-' using 1:2 with linespoints lw 2 pt 7 lc rgb '%s' title '%s'",
                                j > 1 ? "," : "", (who in colour) ? colour[who] : "#7f8c8d", who)
        }
        print line
        for (j = 1; j <= ncontenders[c]; ++j) printf "%se\n", points[c, contenders[c, j]]
    }
    print "unset multiplot"
}

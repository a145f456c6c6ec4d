# Turns build/bench/growth.csv into a gnuplot script that draws one panel
# per case and flavour (a row per case, a column per flavour), cost per item
# against size on log axes, one line per contender, the data inline. svg
# (from -v) names the picture to write.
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
    if (!($1 in flavoured)) { flavoured[$1] = 1; flavours[++nflavours] = $1 }
    if (!($2 in seen)) { seen[$2] = 1; cases[++ncases] = $2 }
    panel = $1 SUBSEP $2
    if (!((panel, $3) in known)) { known[panel, $3] = 1; contenders[panel, ++ncontenders[panel]] = $3 }
    points[panel, $3] = points[panel, $3] $4 " " $6 "\n"
}
END {
    printf "set terminal svg size %d,%d dynamic font 'sans,11'\n", nflavours * 550, ncases * 330
    printf "set output '%s'\n", svg
    print "set logscale xy"
    print "set grid"
    print "set key top right"
    print "set format y '%g'"
    printf "set multiplot layout %d,%d title 'Cost per item against size (vozora and its peers, one run)'\n",
           ncases, nflavours
    for (i = 1; i <= ncases; ++i) {
        c = cases[i]
        for (f = 1; f <= nflavours; ++f) {
            panel = flavours[f] SUBSEP c
            printf "set title '%s, %s flavour'\n", c, flavours[f]
            printf "set xlabel '%s'\n", (c in unit) ? unit[c] : "size"
            printf "set ylabel 'microseconds per %s'\n", (c in item) ? item[c] : "item"
            if (!(panel in ncontenders)) { print "set multiplot next"; continue }
            line = "plot"
            for (j = 1; j <= ncontenders[panel]; ++j) {
                who = contenders[panel, j]
                line = line sprintf("%s '-' using 1:2 with linespoints lw 2 pt 7 lc rgb '%s' title '%s'",
                                    j > 1 ? "," : "", (who in colour) ? colour[who] : "#7f8c8d", who)
            }
            print line
            for (j = 1; j <= ncontenders[panel]; ++j) printf "%se\n", points[panel, contenders[panel, j]]
        }
    }
    print "unset multiplot"
}

# Turns the growth lines of one flavour's raw output of the growth run
# ("growth CASE CONTENDER SIZE MEDIAN_S PER_ITEM_S") into rows of
# build/bench/growth.csv: flavour,case,contender,size,median_ms,per_item_us.
# flavour (from -v) names the flavour.
$1 == "growth" { printf "%s,%s,%s,%s,%.6f,%.6f\n", flavour, $2, $3, $4, $5 * 1000, $6 * 1000000 }

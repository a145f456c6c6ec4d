# Turns the ratio lines of one flavour's raw output of today's cases into
# rows of build/bench/ratios.csv: flavour,case,contender,reference,value.
# flavour (from -v) names the flavour.
$1 == "ratio" { print flavour "," $2 "," $3 "," $4 "," $5 }

# Sourced by cdimage.sh (and its test): which CD-R an image of a size fits.
# 74 minutes hold 333,000 sectors of 2,048 bytes, 80 minutes 360,000.

# cdr_verdict BYTES: prints the verdict.
cdr_verdict() {
  local bytes=$1
  local sectors=$(( (bytes + 2047) / 2048 ))
  if [ "$sectors" -le 333000 ]; then
    echo "fits a 650 MB CD-R (and a 700 MB one)"
  elif [ "$sectors" -le 360000 ]; then
    echo "too big for a 650 MB CD-R; fits a 700 MB one"
  else
    echo "too big for a 700 MB CD-R"
  fi
}

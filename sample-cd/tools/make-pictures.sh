#!/bin/bash
# Draws every picture of the sample CD with ImageMagick: the two screen
# backgrounds and the button faces in images/, and the program screenshots
# in SHARE/DATA/. The results are committed, so only run this after changing
# a picture. Same input, same output: the few "random" numbers come from a
# fixed sequence.
#
# Needs: imagemagick (convert), fonts-dejavu-core.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
images=$here/images
data=$here/SHARE/DATA
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$images" "$data"

fonts=/usr/share/fonts/truetype/dejavu
SANS=$fonts/DejaVuSans.ttf
BOLD=$fonts/DejaVuSans-Bold.ttf
MONO=$fonts/DejaVuSansMono.ttf
MONOB=$fonts/DejaVuSansMono-Bold.ttf
SERIF=$fonts/DejaVuSerif.ttf
for f in "$SANS" "$BOLD" "$MONO" "$MONOB" "$SERIF"; do
  [ -f "$f" ] || { echo "missing font $f (install fonts-dejavu-core)" >&2; exit 1; }
done

# Theme colours.
GOLD='#e2b84a'
GOLD_DARK='#8a6a22'
INK='#05070e'
BEVEL_LIGHT='#50628f'
BEVEL_DARK='#010205'

# Writes a picture as an uncompressed Windows BMP with a 40-byte header,
# either with a 256-colour palette or with 24 bits per pixel.
bmp8() {
  convert "$1" -alpha off -dither None -colors 256 -type Palette \
    -compress None "BMP3:$2"
}
bmp24() {
  convert "$1" -alpha off -type TrueColor -compress None "BMP3:$2"
}

# MVG for a sunken frame around the area x,y,w,h, whose inside is filled
# with $5: a thin gold line outside, then a bevel. $6 is the frame's
# thickness (default 5, at least 3).
sunken() {
  local x=$1 y=$2 w=$3 h=$4 inside=$5 t=${6:-5}
  local x2=$((x + w - 1)) y2=$((y + h - 1))
  local b=$((t > 4 ? 3 : t - 1))
  echo "stroke none"
  echo "fill '$GOLD_DARK' rectangle $((x - t)),$((y - t)) $((x2 + t)),$((y2 + t))"
  echo "fill '$INK' rectangle $((x - t + 1)),$((y - t + 1)) $((x2 + t - 1)),$((y2 + t - 1))"
  echo "fill '$BEVEL_LIGHT' rectangle $((x - b)),$((y - b)) $((x2 + b)),$((y2 + b))"
  echo "fill '$BEVEL_DARK' rectangle $((x - b)),$((y - b)) $((x2 + b - 2)),$((y2 + b - 2))"
  echo "fill '$inside' rectangle $x,$y $x2,$y2"
}

# --------------------------------------------------------------------------
# Background shared by both screens. The round Exit/back button sits at the
# same place on both, in a sunken well drawn into this background, so
# the button's corners (cut out of it) blend in on either screen.

EXIT_X=60 EXIT_Y=333

convert -size 640x480 gradient:'#1b2748'-'#06080f' \
  \( -size 560x560 radial-gradient:'#1e2c58'-black \) -geometry -150-170 \
  -compose Screen -composite -compose Over \
  -stroke none -fill '#2a385e' -draw "rectangle 0,437 639,437" \
  -fill "$GOLD_DARK" -draw "rectangle 0,438 639,438" \
  -fill '#05070d' -draw "rectangle 0,439 639,479" \
  -fill '#36466e' -draw "circle $((EXIT_X + 41)),$((EXIT_Y + 41)) $((EXIT_X + 41)),$((EXIT_Y + 86))" \
  -fill '#020308' -draw "circle $((EXIT_X + 40)),$((EXIT_Y + 40)) $((EXIT_X + 40)),$((EXIT_Y + 84))" \
  -fill none -stroke "$GOLD_DARK" -strokewidth 1 \
  -draw "circle $((EXIT_X + 40)),$((EXIT_Y + 40)) $((EXIT_X + 40)),$((EXIT_Y + 86))" \
  -stroke none -font "$SANS" -pointsize 11 -fill '#7d86a0' \
  -annotate +20+463 'Harbor Disc Publishing  *  Shareware: try it first, register the programs you keep.' \
  "$work/base.png"

# --------------------------------------------------------------------------
# Catalog screen: list at 293,43 (285x340), banner at 70,255 (168x54),
# Exit at 60,333 (80x80).

convert "$work/base.png" \
  -draw "$(sunken 293 43 285 340 black)" -draw "$(sunken 70 255 168 54 black)" \
  -font "$BOLD" -pointsize 34 \
  -fill black -annotate +33+77 'SHAREWARE' -fill "$GOLD" -annotate +31+75 'SHAREWARE' \
  -pointsize 47 \
  -fill black -annotate +33+127 'HARBOR' -fill "$GOLD" -annotate +31+125 'HARBOR' \
  -stroke none -fill "$GOLD_DARK" -draw "rectangle 33,140 255,141" \
  -font "$SERIF" -pointsize 22 -fill '#d8dcea' -annotate +33+172 'Volume 3' \
  -font "$SANS" -pointsize 12 -fill '#8f98b4' \
  -annotate +33+200 'Eight programs for DOS and Windows' \
  -annotate +33+216 'ready to run from this CD.' \
  -font "$BOLD" -pointsize 12 -fill "$GOLD" -annotate +293+28 'PROGRAMS ON THIS CD' \
  -font "$SANS" -pointsize 12 -fill '#8f98b4' \
  -annotate +293+406 'Double-click a name to see the program.' \
  -annotate +150+378 'Leave the CD' \
  "$work/screen1.png"
bmp8 "$work/screen1.png" "$images/screen1.bmp"

# --------------------------------------------------------------------------
# Program screen: screenshot at 44,35 (340x215), buttons at 393,33 (five of
# 200x43, one below the other), description at 165,275 (421x122), back
# button at 60,333.

convert "$work/base.png" \
  -draw "$(sunken 44 35 340 215 black 4)" -draw "$(sunken 393 33 200 215 black 4)" \
  -draw "$(sunken 165 275 421 122 black)" \
  -font "$BOLD" -pointsize 12 -fill "$GOLD" \
  -annotate +44+21 'SHAREWARE HARBOR  VOLUME 3' \
  -font "$SANS" -pointsize 12 -fill '#8f98b4' -annotate +50+430 'Back to the list' \
  -font "$BOLD" -pointsize 12 -fill "$GOLD" \
  -annotate +393+21 'WHAT WOULD YOU LIKE TO DO?' \
  -annotate +165+266 'ABOUT THIS PROGRAM' \
  -font "$BOLD" -pointsize 17 \
  -fill black -annotate +28+295 'SHAREWARE' -fill "$GOLD" -annotate +27+294 'SHAREWARE' \
  -pointsize 25 \
  -fill black -annotate +27+320 'HARBOR' -fill "$GOLD" -annotate +26+319 'HARBOR' \
  "$work/screen2.png"
bmp24 "$work/screen2.png" "$images/screen2.bmp"

# --------------------------------------------------------------------------
# Action buttons, 200 x 43: an icon at the left and a label. U is the normal
# face, D the pressed one (darker, bevel turned round, contents shifted),
# X the disabled one (flat grey).

# MVG for the icon of button $1, drawn in colour $2 around the point 22,21.
icon() {
  local c=$2
  case $1 in
    rcd) # a CD
      echo "fill none stroke '$c' stroke-width 2 circle 22,21 22,10"
      echo "stroke-width 1 circle 22,21 22,15"
      echo "fill '$c' stroke none circle 22,21 22,19" ;;
    rhd) # a hard disk with its lamp
      echo "fill none stroke '$c' stroke-width 2 roundrectangle 9,14 35,29 3,3"
      echo "stroke none fill '$c' rectangle 12,24 24,25 circle 30,24 30,22" ;;
    cop) # an arrow down onto a tray
      echo "stroke none fill '$c' polygon 18,8 26,8 26,17 31,17 22,27 13,17 18,17"
      echo "rectangle 10,30 34,33" ;;
    del) # a cross
      echo "fill none stroke '$c' stroke-width 4 line 14,13 30,29 line 30,13 14,29" ;;
    int) # a parcel
      echo "fill none stroke '$c' stroke-width 2 rectangle 12,17 32,32 line 22,17 22,32"
      echo "line 10,17 34,17 circle 19,13 19,11 circle 25,13 25,11" ;;
    set) # a globe
      echo "fill none stroke '$c' stroke-width 2 circle 22,21 22,10"
      echo "stroke-width 1.5 ellipse 22,21 5,11 0,360 line 11,21 33,21"
      echo "line 13,15 31,15 line 13,27 31,27" ;;
    man) # an open book
      echo "stroke none fill '$c' polygon 10,12 21,15 21,32 10,29 polygon 23,15 34,12 34,29 23,32" ;;
  esac
}

# Icon and label of button $1 ($2) in colour $3, on a transparent face.
button_content() {
  convert -size 200x43 xc:none -draw "$(icon "$1" "$3")" \
    -font "$BOLD" -pointsize 15 -fill "$3" -stroke none \
    -gravity West -annotate +48+0 "$2" "$4"
}

button() {
  local name=$1 label=$2 face=$work/button
  button_content "$name" "$label" "$GOLD" "$face-gold.png"
  button_content "$name" "$label" '#fff2c0' "$face-light.png"
  button_content "$name" "$label" black "$face-shadow.png"
  button_content "$name" "$label" '#61656f' "$face-grey.png"

  convert -size 200x43 gradient:'#385081'-'#152039' \
    -stroke none -fill '#8aa2d6' -draw "rectangle 1,1 198,1 rectangle 1,1 1,41" \
    -fill '#0a1020' -draw "rectangle 1,41 198,41 rectangle 198,1 198,41" \
    -fill none -stroke black -draw "rectangle 0,0 199,42" \
    "$face-shadow.png" -geometry +1+1 -composite \
    "$face-gold.png" -geometry +0+0 -composite \
    "$work/spa${name}U.png"

  convert -size 200x43 gradient:'#0f1628'-'#233459' \
    -stroke none -fill '#060a14' -draw "rectangle 1,1 198,2 rectangle 1,1 2,41" \
    -fill '#4a5f8e' -draw "rectangle 1,41 198,41 rectangle 198,1 198,41" \
    -fill none -stroke black -draw "rectangle 0,0 199,42" \
    "$face-shadow.png" -geometry +2+2 -composite \
    "$face-light.png" -geometry +1+1 -composite \
    "$work/spa${name}D.png"

  convert -size 200x43 gradient:'#30333b'-'#24262c' \
    -stroke none -fill '#464a54' -draw "rectangle 1,1 198,1 rectangle 1,1 1,41" \
    -fill '#17181c' -draw "rectangle 1,41 198,41 rectangle 198,1 198,41" \
    -fill none -stroke '#0c0d10' -draw "rectangle 0,0 199,42" \
    "$face-shadow.png" -geometry +1+1 -compose Over -composite \
    "$face-grey.png" -geometry +0+0 -composite \
    "$work/spa${name}X.png"

  for state in U D X; do
    bmp24 "$work/spa$name$state.png" "$images/spa$name$state.BMP"
  done
}

button rcd 'Run from CD'
button rhd 'Run from HD'
button cop 'Copy to HD'
button del 'Delete from HD'
button int 'Install'
button set 'Web Page'
button man 'Manual'

# --------------------------------------------------------------------------
# The decorative banner on the catalog screen, 168 x 54. The program always
# shows it disabled, so X is the full-colour face; U is the same and D a
# darker, shifted one, should it ever be pressed.

convert -size 168x54 gradient:'#6a1a1a'-'#2a0606' \
  -stroke none -fill "$GOLD" -draw "rectangle 0,0 167,0 rectangle 0,0 0,53" \
  -fill "$GOLD_DARK" -draw "rectangle 0,53 167,53 rectangle 167,0 167,53" \
  -fill none -stroke "$GOLD_DARK" -draw "rectangle 3,3 164,50" \
  "$work/banner-plate.png"
convert -size 168x54 gradient:'#3e0e0e'-'#1c0404' \
  -stroke none -fill "$GOLD_DARK" -draw "rectangle 0,0 167,0 rectangle 0,0 0,53" \
  -fill "$GOLD" -draw "rectangle 0,53 167,53 rectangle 167,0 167,53" \
  -fill none -stroke "$GOLD_DARK" -draw "rectangle 3,3 164,50" \
  "$work/banner-plate-down.png"

# Stars, the word and the motto, shifted by $2 pixels, in colour $1.
banner_content() {
  local c=$1 s=$2
  local star='polygon 0,-7 2,-2 7,-2 3,1 4,6 0,3 -4,6 -3,1 -7,-2 -2,-2'
  convert -size 168x54 xc:none -stroke none -fill "$c" \
    -draw "translate $((13 + s)),$((20 + s)) $star" \
    -draw "translate $((155 + s)),$((20 + s)) $star" \
    -font "$BOLD" -pointsize 17 -gravity North \
    -fill black -annotate "+$((1 + s))+$((9 + s))" 'SHAREWARE' \
    -fill "$c" -annotate "+$s+$((8 + s))" 'SHAREWARE' \
    -font "$SANS" -pointsize 10 -fill '#e6dcc0' \
    -annotate "+$s+$((34 + s))" 'try it before you buy it' \
    "$3"
}

banner_content "$GOLD" 0 "$work/banner-up.png"
banner_content '#c49a36' 1 "$work/banner-down.png"
convert "$work/banner-plate.png" "$work/banner-up.png" -composite "$work/spainsX.png"
convert "$work/banner-plate-down.png" "$work/banner-down.png" -composite "$work/spainsD.png"
for state in U X; do
  bmp24 "$work/spainsX.png" "$images/spains$state.BMP"
done
bmp24 "$work/spainsD.png" "$images/spainsD.BMP"

# --------------------------------------------------------------------------
# The round Exit button, 80 x 80, which is also the back button on the
# program screen: an arrow that leaves through a door to the left. It reads
# as leaving the CD on the catalog screen and as going back on the program
# screen; each screen's picture says which beside it. Its corners are cut
# out of the screen background at the button's place.

convert "$work/base.png" -crop 80x80+$EXIT_X+$EXIT_Y +repage "$work/exit-ground.png"
convert -size 80x80 xc:black -fill white -draw "circle 40,40 40,4" "$work/exit-mask.png"

# Door and arrow in colour $1, shifted by $2 pixels.
exit_content() {
  local c=$1 s=$2
  convert -size 80x80 xc:none \
    -fill none -stroke "$c" -strokewidth 3 \
    -draw "translate $s,$s path 'M 36,28 L 36,17 L 61,17 L 61,63 L 36,63 L 36,52'" \
    -stroke none -fill "$c" \
    -draw "translate $s,$s polygon 61,17 50,22 50,58 61,63" \
    -draw "translate $s,$s polygon 12,40 26,27 26,35 44,35 44,45 26,45 26,53" \
    "$3"
}

# Face from a radial gradient $1-$2 lit from ($3,$4), rim colour $5,
# contents $6 with shadow, to $7.
exit_face() {
  convert -size 130x130 radial-gradient:"$1"-"$2" \
    -crop 80x80+$((65 - $3))+$((65 - $4)) +repage "$work/exit-body.png"
  convert "$work/exit-body.png" "$work/exit-mask.png" -alpha off \
    -compose CopyOpacity -composite "$work/exit-disc.png"
  convert "$work/exit-ground.png" \
    -fill '#00000090' -stroke none -draw "circle 41,42 41,4" \
    "$work/exit-disc.png" -compose Over -composite \
    -fill none -stroke "$5" -strokewidth 2 -draw "circle 40,40 40,5" \
    "$work/exit-shadow.png" -composite "$6" -composite \
    "$7"
}

exit_content black 1 "$work/exit-shadow.png"
exit_content white 0 "$work/exit-white.png"
exit_face '#e8604c' '#5c0e0e' 30 26 "$GOLD" "$work/exit-white.png" "$work/spaexiU.png"

exit_content black 2 "$work/exit-shadow.png"
exit_content '#f0d8d0' 1 "$work/exit-white.png"
exit_face '#b03a2c' '#3a0606' 50 54 "$GOLD_DARK" "$work/exit-white.png" "$work/spaexiD.png"

exit_content '#2a2a2e' 1 "$work/exit-shadow.png"
exit_content '#85858c' 0 "$work/exit-white.png"
exit_face '#6a6a70' '#303036' 30 26 '#55555b' "$work/exit-white.png" "$work/spaexiX.png"

for state in U D X; do
  bmp24 "$work/spaexi$state.png" "$images/spaexi$state.BMP"
done

# --------------------------------------------------------------------------
# Screenshots of the programs, in SHARE/DATA. Most are 340 x 215, the size
# the program screen shows unscaled; the DOS game's is 320 x 200 (a VGA
# screen), which the program screen stretches.

# A fixed sequence of pseudo-random numbers: rnd N sets r to 0..N-1.
seed=20240
rnd() {
  seed=$(((seed * 1103515245 + 12345) % 2147483648))
  r=$(((seed / 65536) % $1))
}

# A Windows 95 style window of $1 x $2 titled $3 with the menu $4, to $5.
# The client area starts at y = 39.
window() {
  local w=$1 h=$2 title=$3 menu=$4
  convert -size "${w}x$h" xc:'#c0c0c0' -stroke none \
    -fill '#dfdfdf' -draw "rectangle 0,0 $((w - 1)),0 rectangle 0,0 0,$((h - 1))" \
    -fill white -draw "rectangle 1,1 $((w - 2)),1 rectangle 1,1 1,$((h - 2))" \
    -fill '#808080' -draw "rectangle 1,$((h - 2)) $((w - 2)),$((h - 2)) rectangle $((w - 2)),1 $((w - 2)),$((h - 2))" \
    -fill black -draw "rectangle 0,$((h - 1)) $((w - 1)),$((h - 1)) rectangle $((w - 1)),0 $((w - 1)),$((h - 1))" \
    \( -size $((w - 6))x18 -define gradient:direction=East gradient:'#000080'-'#1084d0' \) \
    -geometry +3+3 -composite \
    -font "$BOLD" -pointsize 10 -fill white -annotate +7+16 "$title" \
    -draw "$(title_buttons "$w")" \
    -font "$SANS" -pointsize 10 -fill black -annotate +8+34 "$menu" \
    -fill '#808080' -draw "rectangle 3,38 $((w - 4)),38" \
    -fill white -draw "rectangle 3,39 $((w - 4)),39" \
    "$5"
}

# MVG for the minimise, maximise and close boxes of a window $1 wide.
title_buttons() {
  local x
  for x in $(($1 - 54)) $(($1 - 38)) $(($1 - 20)); do
    echo "fill white rectangle $x,5 $((x + 15)),18"
    echo "fill '#808080' rectangle $((x + 1)),6 $((x + 15)),18"
    echo "fill '#c0c0c0' rectangle $((x + 1)),6 $((x + 14)),17"
  done
  x=$(($1 - 54))
  echo "fill black rectangle $((x + 4)),14 $((x + 9)),15"
  x=$(($1 - 38))
  echo "fill none stroke black rectangle $((x + 3)),8 $((x + 11)),15 line $((x + 3)),9 $((x + 11)),9"
  x=$(($1 - 20))
  echo "stroke-width 1.5 line $((x + 4)),8 $((x + 11)),15 line $((x + 11)),8 $((x + 4)),15"
  echo "stroke none stroke-width 1"
}

# MVG for a sunken white box (a list, an edit field) at x1,y1 x2,y2.
well() {
  echo "stroke none fill '#808080' rectangle $1,$2 $3,$4"
  echo "fill white rectangle $(($1 + 1)),$(($2 + 1)) $3,$4"
  echo "fill '#404040' rectangle $(($1 + 1)),$(($2 + 1)) $(($3 - 1)),$(($4 - 1))"
  echo "fill '#dfdfdf' rectangle $(($1 + 2)),$(($2 + 2)) $(($3 - 1)),$(($4 - 1))"
  echo "fill '${5:-white}' rectangle $(($1 + 2)),$(($2 + 2)) $(($3 - 2)),$(($4 - 2))"
}

# MVG for a raised push button at x1,y1 x2,y2.
raised() {
  echo "stroke none fill black rectangle $1,$2 $3,$4"
  echo "fill white rectangle $1,$2 $(($3 - 1)),$(($4 - 1))"
  echo "fill '#808080' rectangle $(($1 + 1)),$(($2 + 1)) $(($3 - 1)),$(($4 - 1))"
  echo "fill '#c0c0c0' rectangle $(($1 + 1)),$(($2 + 1)) $(($3 - 2)),$(($4 - 2))"
}

# MVG for a status bar along the bottom of a window $1 x $2.
status_bar() {
  echo "stroke none fill '#808080' rectangle 4,$(($2 - 19)) $(($1 - 5)),$(($2 - 19))"
  echo "fill white rectangle 4,$(($2 - 5)) $(($1 - 5)),$(($2 - 5))"
}

# Asteroid Miner (DOS, 320 x 200, 256 colours): space, rocks, the miner.
stars=
for i in $(seq 1 90); do
  rnd 320; x=$r; rnd 186; y=$((r + 14)); rnd 3
  case $r in 0) c='#555577' ;; 1) c='#9999bb' ;; *) c='#ffffff' ;; esac
  stars="$stars fill '$c' point $x,$y"
done
rock() { # centre x, y, size: a lumpy polygon
  local x=$1 y=$2 s=$3 points= a
  for a in 0 1 2 3 4 5 6 7 8; do
    rnd 4
    local k=$((s * (8 + r) / 10))
    local dx dy
    case $a in
      0) dx=$k dy=0 ;; 1) dx=$((k * 7 / 10)) dy=$((k * 7 / 10)) ;;
      2) dx=0 dy=$k ;; 3) dx=$((-k * 7 / 10)) dy=$((k * 7 / 10)) ;;
      4) dx=$((-k)) dy=0 ;; 5) dx=$((-k * 7 / 10)) dy=$((-k * 7 / 10)) ;;
      6) dx=0 dy=$((-k)) ;; 7) dx=$((k * 7 / 10)) dy=$((-k * 7 / 10)) ;;
      8) continue ;;
    esac
    points="$points $((x + dx)),$((y + dy))"
  done
  echo "fill '#6b5a4a' stroke '#a89078' polygon$points"
  echo "stroke none fill '#4a3e33' circle $((x - s / 4)),$((y + s / 5)) $((x - s / 4 + s / 5)),$((y + s / 5))"
}
convert -size 320x200 xc:black -draw "$stars" \
  -draw "$(rock 52 62 18; rock 250 48 12; rock 272 150 22; rock 90 160 9; rock 180 120 7)" \
  -stroke none -fill '#ffd23c' \
  -draw "polygon 248,142 252,136 256,142 252,148 polygon 60,56 63,51 66,56 63,61" \
  -fill '#ff8c1a' -draw "polygon 150,101 145,118 155,118" \
  -fill '#ffe680' -draw "polygon 150,101 148,112 152,112" \
  -fill '#4ad8ff' -stroke '#c8f4ff' -draw "polygon 150,82 160,106 150,101 140,106" \
  -stroke '#ff4040' -draw "line 150,80 150,40" \
  -stroke none -fill '#0000a8' -draw "rectangle 0,0 319,11" \
  -font "$MONOB" -pointsize 10 -fill '#ffff54' -annotate +4+9 'SCORE 004250' \
  -fill '#54ff54' -annotate +110+9 'ORE 17' -fill '#ff5454' -annotate +180+9 'SHIPS 3' \
  -fill '#54ffff' -annotate +254+9 'LEVEL 2' \
  -font "$MONO" -pointsize 9 -fill '#aaaaaa' -annotate +86+196 'F1 HELP  P PAUSE  ESC QUIT' \
  "$work/astmine.png"
bmp8 "$work/astmine.png" "$data/ASTMINE.BMP"

# Budget Keeper (24 bits): a register of transactions and a small chart.
rows=(
  '03/02/98|Salary|+2,140.00|3,412.50'
  '03/03/98|Rent|-720.00|2,692.50'
  '03/05/98|Grocery Mart|-86.45|2,606.05'
  '03/07/98|Phone bill|-42.10|2,563.95'
  '03/09/98|Petrol|-38.00|2,525.95'
  '03/12/98|Insurance|-118.20|2,407.75'
  '03/14/98|Cinema|-16.00|2,391.75'
)
register="$(well 6 62 333 166)"
register="$register stroke none fill '#c0c0c0' rectangle 8,64 331,77"
register="$register fill '#808080' rectangle 8,77 331,77"
y=89
for i in "${!rows[@]}"; do
  IFS='|' read -r d what amount balance <<<"${rows[$i]}"
  [ $((i % 2)) -eq 1 ] && register="$register fill '#eef3ff' rectangle 8,$((y - 10)) 331,$((y + 2))"
  [ "$i" -eq 2 ] && register="$register fill '#000080' rectangle 8,$((y - 10)) 331,$((y + 2))"
  register="$register fill '$([ "$i" -eq 2 ] && echo white || echo black)' text 12,$y '$d' text 70,$y '$what'"
  case $amount in
    -*) c='#b00000' ;;
    *) c='#006000' ;;
  esac
  [ "$i" -eq 2 ] && c=white
  register="$register fill '$c' text 196,$y '$amount'"
  register="$register fill '$([ "$i" -eq 2 ] && echo white || echo black)' text 262,$y '$balance'"
  y=$((y + 12))
done
bars=
x=14
for v in 30 44 26 52 38 61 47 33 55 40 58 64; do
  bars="$bars fill '#3366cc' rectangle $x,$((192 - v / 3)) $((x + 8)),192"
  x=$((x + 12))
done
window 340 215 'Budget Keeper - HOME.BGT' 'File   Edit   Accounts   Reports   Help' "$work/window.png"
convert "$work/window.png" \
  -draw "$(raised 6 42 25 59; raised 27 42 46 59; raised 52 42 71 59)" \
  -stroke none -fill '#000080' -draw "rectangle 11,47 20,54" \
  -fill '#008000' -draw "polygon 32,54 36,47 41,54" \
  -fill '#800000' -draw "rectangle 57,46 66,55" -fill white -draw "rectangle 59,48 64,49" \
  -font "$SANS" -pointsize 10 -fill black -annotate +80+55 'Account: Household' \
  -draw "$register" \
  -font "$BOLD" -pointsize 10 -fill black \
  -draw "text 12,74 'Date' text 70,74 'Description' text 196,74 'Amount' text 262,74 'Balance'" \
  -draw "$(well 6 168 170 196 '#ffffff')" -draw "$bars" \
  -font "$SANS" -pointsize 9 -fill black -annotate +178+180 'Spending this year' \
  -font "$BOLD" -pointsize 10 -fill '#006000' -annotate +178+193 'Balance 2,391.75' \
  -draw "$(status_bar 340 215)" \
  -font "$SANS" -pointsize 9 -fill black -annotate +8+208 '7 transactions in March' \
  "$work/budget.png"
bmp24 "$work/budget.png" "$data/BUDGET.BMP"

# Chess Tutor (256 colours): a lesson position, Nf7+ forks king and rook.
king=$'\xe2\x99\x9a' queen=$'\xe2\x99\x9b' rook=$'\xe2\x99\x9c'
bishop=$'\xe2\x99\x9d' knight=$'\xe2\x99\x9e' pawn=$'\xe2\x99\x9f'
board=
for rank in 1 2 3 4 5 6 7 8; do
  for file in 0 1 2 3 4 5 6 7; do
    x=$((10 + 19 * file)) y=$((44 + 19 * (8 - rank)))
    if [ $(((rank + file) % 2)) -eq 1 ]; then c='#b58863'; else c='#f0d9b5'; fi
    [ "$file$rank" = 45 ] && c='#e8d44a'
    board="$board fill '$c' rectangle $x,$y $((x + 18)),$((y + 18))"
  done
done
piece() { # colour, glyph, file (0-7), rank (1-8)
  local x=$((10 + 19 * $3 + 1)) y=$((44 + 19 * (8 - $4) + 16))
  if [ "$1" = w ]; then
    echo "fill white stroke black stroke-width 0.8 text $x,$y '$2'"
  else
    echo "fill black stroke black stroke-width 0.3 text $x,$y '$2'"
  fi
}
pieces="$(
  piece b "$king" 7 8; piece b "$rook" 3 8; piece b "$queen" 2 7
  piece b "$pawn" 0 7; piece b "$pawn" 1 7; piece b "$pawn" 6 7; piece b "$pawn" 7 7
  piece b "$pawn" 2 6; piece b "$bishop" 4 7
  piece w "$king" 6 1; piece w "$rook" 5 1; piece w "$queen" 4 2; piece w "$knight" 4 5
  piece w "$pawn" 0 2; piece w "$pawn" 1 2; piece w "$pawn" 5 2; piece w "$pawn" 6 2
  piece w "$pawn" 7 2; piece w "$bishop" 2 4
)"
window 340 215 'Chess Tutor - Lesson 7' 'Game   Lessons   Options   Help' "$work/window.png"
convert "$work/window.png" \
  -stroke none -fill black -draw "rectangle 9,43 162,196" -draw "$board" \
  -font "$SANS" -pointsize 17 -draw "$pieces" \
  -draw "$(well 170 43 333 160)" \
  -font "$BOLD" -pointsize 10 -fill '#000080' -stroke none -annotate +176+58 'Lesson 7: Knight forks' \
  -font "$SANS" -pointsize 10 -fill black \
  -annotate +176+76 'White to move.' \
  -annotate +176+90 'Find the knight move that' \
  -annotate +176+102 'attacks the king and the' \
  -annotate +176+114 'rook at the same time.' \
  -fill '#606060' -annotate +176+134 'Moves so far:' \
  -font "$MONO" -pointsize 9 -fill black -annotate +176+148 '17. Bc4 c6  18. Ne5 Be7' \
  -draw "$(raised 170 168 248 190; raised 255 168 333 190)" \
  -font "$SANS" -pointsize 10 -fill black -annotate +196+183 'Hint' -annotate +276+183 'Take back' \
  "$work/chess.png"
bmp8 "$work/chess.png" "$data/CHESS.BMP"

# Disk Sweeper (24 bits): files found that can go, and the scan's progress.
files=(
  'C:\WINDOWS\TEMP\~DF12A4.TMP|48 KB'
  'C:\WINDOWS\TEMP\~WRS0003.TMP|212 KB'
  'C:\WINDOWS\TEMP\GLF1C2.TMP|6 KB'
  'C:\TEMP\SETUP.LOG|31 KB'
  'C:\OLDGAMES\CHKDSK\FILE0001.CHK|1,024 KB'
  'C:\WINDOWS\SYSTEM\~GLC0011.TMP|96 KB'
  'C:\DOCS\REPORT.BAK|18 KB'
)
list="$(well 6 58 333 152)"
y=71
for i in "${!files[@]}"; do
  IFS='|' read -r path size <<<"${files[$i]}"
  list="$list fill white stroke '#808080' rectangle 11,$((y - 9)) 20,$((y))"
  list="$list stroke black line 13,$((y - 5)) 15,$((y - 2)) line 15,$((y - 2)) 19,$((y - 8))"
  [ "$i" -eq 3 ] && list="$list stroke none fill white rectangle 12,$((y - 8)) 19,$((y - 1))"
  list="$list stroke none fill black text 26,$y '${path//\\/\\\\}' text 276,$y '$size'"
  y=$((y + 12))
done
progress=
for x in $(seq 10 9 136); do
  progress="$progress fill '#000080' rectangle $x,161 $((x + 6)),170"
done
window 340 215 'Disk Sweeper' 'File   Sweep   Options   Help' "$work/window.png"
convert "$work/window.png" \
  -font "$SANS" -pointsize 10 -fill black -stroke none -annotate +8+53 'Drive C:   1,204 MB, of which 212 MB free' \
  -draw "$list" \
  -draw "$(well 6 157 214 174)" -draw "$progress" \
  -font "$SANS" -pointsize 10 -fill black -annotate +222+169 'Scanning... 64%' \
  -annotate +8+190 '143 files found: 18.4 MB can be freed.' \
  -draw "$(raised 222 178 276 200; raised 280 178 334 200)" \
  -annotate +234+193 'Sweep' -annotate +295+193 'Stop' \
  "$work/dsweep.png"
bmp24 "$work/dsweep.png" "$data/DSWEEP.BMP"

# Mahjong Garden (256 colours): a heap of tiles on green felt.
tiles=
tile_count=0
for layer in 0 1 2 3; do
  case $layer in
    0) cols=14 rows=6 ;; 1) cols=10 rows=4 ;; 2) cols=6 rows=2 ;; 3) cols=2 rows=1 ;;
  esac
  x0=$((58 + layer * 2 * 16 - layer * 3)) y0=$((50 + layer * 22 - layer * 3))
  [ "$layer" -eq 3 ] && y0=$((y0 - 11))
  # the shadow the layer casts on the one below
  [ "$layer" -gt 0 ] && tiles="$tiles fill '#00000070' rectangle $((x0 + 3)),$((y0 + 3)) $((x0 + cols * 16 + 5)),$((y0 + rows * 22 + 6))"
  for row in $(seq 0 $((rows - 1))); do
    for col in $(seq 0 $((cols - 1))); do
      x=$((x0 + col * 16)) y=$((y0 + row * 22))
      face='#f6f0dc'
      [ "$layer$row$col" = 132 ] && face='#ffe27a'
      [ "$layer$row$col" = 005 ] && face='#ffe27a'
      tiles="$tiles fill '#6e6446' rectangle $((x + 1)),$((y + 1)) $((x + 18)),$((y + 24))"
      tiles="$tiles fill '#c8bc94' rectangle $x,$y $((x + 17)),$((y + 23))"
      tiles="$tiles fill '$face' rectangle $x,$y $((x + 14)),$((y + 20))"
      n=$(((tile_count * 7 + layer * 5) % 9))
      cx=$((x + 7)) cy=$((y + 10))
      case $n in
        0|1|2) # dots
          c=$(case $n in 0) echo '#c81e1e' ;; 1) echo '#1e46b4' ;; *) echo '#1e8c3c' ;; esac)
          tiles="$tiles fill '$c' circle $cx,$((cy - 5)) $((cx + 2)),$((cy - 5)) circle $cx,$((cy + 5)) $((cx + 2)),$((cy + 5))"
          [ "$n" -ne 1 ] && tiles="$tiles circle $cx,$cy $((cx + 2)),$cy" ;;
        3|4|5) # bamboo
          tiles="$tiles fill '#1e8c3c' rectangle $((cx - 4)),$((cy - 7)) $((cx - 3)),$((cy + 7)) rectangle $((cx + 3)),$((cy - 7)) $((cx + 4)),$((cy + 7))"
          [ "$n" -ne 4 ] && tiles="$tiles fill '#c81e1e' rectangle $((cx - 1)),$((cy - 7)) $cx,$((cy + 7))" ;;
        *) # characters
          tiles="$tiles fill '#141414' text $((x + 3)),$((y + 10)) '$((n - 4))'"
          tiles="$tiles fill '#c81e1e' rectangle $((x + 3)),$((y + 14)) $((x + 11)),$((y + 15)) rectangle $((x + 6)),$((y + 12)) $((x + 7)),$((y + 18))" ;;
      esac
      tile_count=$((tile_count + 1))
    done
  done
done
window 340 215 'Mahjong Garden' 'Game   Layout   Options   Help' "$work/window.png"
convert "$work/window.png" \
  -stroke none -fill '#1d6b3a' -draw "rectangle 3,40 336,195" \
  -font "$BOLD" -pointsize 8 -draw "$tiles" \
  -draw "$(status_bar 340 215)" \
  -font "$SANS" -pointsize 9 -fill black \
  -annotate +8+208 'Tiles left: 138     Pairs you can take: 5     Time 03:27' \
  "$work/mahjong.png"
bmp8 "$work/mahjong.png" "$data/MAHJONG.BMP"

# Quick Notes (256 colours): the welcome note, opened read-only.
notes="$(well 6 62 92 192)"
notes="$notes fill '#000080' rectangle 8,66 90,77"
y=75
for n in 'Welcome' 'Shopping' 'Phone list' 'Birthdays' 'Ideas' 'Car service' 'Recipes'; do
  if [ "$n" = Welcome ]; then c=white; else c=black; fi
  notes="$notes fill '#e0c040' stroke '#806010' rectangle 11,$((y - 8)) 18,$((y - 1)) stroke none"
  notes="$notes fill '$c' text 23,$y '$n'"
  y=$((y + 13))
done
text=
y=75
while IFS= read -r line; do
  [ -n "$line" ] && text="$text text 101,$y '$line'"
  y=$((y + 11))
done <<'NOTE'
Welcome to Quick Notes!

Keep all the little things in one
place: phone numbers, shopping lists,
birthdays and ideas.

Ctrl+N   starts a new note
F3       searches all notes
Ctrl+P   prints the note
NOTE
window 340 215 'Quick Notes - WELCOME.TXT [Read Only]' 'File   Edit   Search   Format   Help' "$work/window.png"
convert "$work/window.png" \
  -draw "$(raised 6 42 25 59; raised 27 42 46 59; raised 48 42 67 59; raised 73 42 92 59)" \
  -stroke none -fill white -draw "rectangle 11,45 19,56" -fill '#808080' -draw "rectangle 12,48 18,48 rectangle 12,51 18,51" \
  -fill '#c0a040' -draw "polygon 31,48 36,48 38,50 42,50 42,56 31,56" \
  -fill '#404040' -draw "rectangle 53,46 62,51" -fill white -draw "rectangle 52,51 63,56" \
  -fill none -stroke '#000080' -strokewidth 1.5 -draw "circle 81,49 81,46 line 83,52 87,56" -stroke none \
  -font "$SANS" -pointsize 10 -draw "$notes" \
  -draw "$(well 96 62 333 192 '#ffffe8')" \
  -font "$MONO" -pointsize 9 -fill black -draw "$text" \
  -stroke none -fill black -draw "rectangle 101,67 101,76" \
  -draw "$(status_bar 340 215)" \
  -font "$SANS" -pointsize 9 -fill black -annotate +8+208 'Read only' -annotate +260+208 'Ln 1, Col 1' \
  "$work/qnotes.png"
bmp8 "$work/qnotes.png" "$data/QNOTES.BMP"

# Photo Album (24 bits): thumbnails of holiday photographs.
thumb() { # kind, output (66 x 48)
  case $1 in
    sunset)
      convert -size 66x48 gradient:'#ffb347'-'#7a2a6e' -stroke none \
        -fill '#ffe680' -draw "circle 33,30 33,20" \
        -fill '#2a1030' -draw "rectangle 0,34 65,47" \
        -fill '#ffd070' -draw "rectangle 22,37 44,37 rectangle 27,41 39,41" "$2" ;;
    mountains)
      convert -size 66x48 gradient:'#6fa8ff'-'#d8ecff' -stroke none \
        -fill '#6a7080' -draw "polygon 0,47 20,14 38,47 polygon 24,47 46,8 66,47" \
        -fill white -draw "polygon 46,8 40,19 44,17 47,20 51,17" \
        -fill '#3c7a30' -draw "rectangle 0,40 65,47" "$2" ;;
    boat)
      convert -size 66x48 gradient:'#a8d4ff'-'#1e5aa0' -stroke none \
        -fill '#2060b0' -draw "rectangle 0,28 65,47" \
        -fill '#7a4020' -draw "polygon 20,34 46,34 42,39 24,39" \
        -fill white -draw "polygon 33,8 33,32 48,32 polygon 31,12 31,32 20,32" "$2" ;;
    forest)
      convert -size 66x48 gradient:'#b8e0ff'-'#e8f8ff' -stroke none \
        -fill '#2e6a2a' -draw "polygon 4,44 14,10 24,44 polygon 20,44 32,4 44,44 polygon 40,44 52,14 62,44" \
        -fill '#5a3a1a' -draw "rectangle 13,44 15,47 rectangle 31,44 33,47 rectangle 51,44 53,47" \
        -fill '#4a8a3a' -draw "rectangle 0,46 65,47" "$2" ;;
    beach)
      convert -size 66x48 gradient:'#7ec8ff'-'#c8ecff' -stroke none \
        -fill '#2a8ad0' -draw "rectangle 0,22 65,33" \
        -fill '#f0d890' -draw "polygon 0,30 66,26 66,47 0,47" \
        -fill '#d03030' -draw "polygon 40,20 56,26 24,26" -fill '#804020' -draw "rectangle 39,26 40,42" "$2" ;;
    lighthouse)
      convert -size 66x48 gradient:'#203060'-'#6080c0' -stroke none \
        -fill '#fff8c0' -draw "polygon 33,12 0,4 0,18 polygon 33,12 66,2 66,20" \
        -fill white -draw "polygon 28,44 30,12 36,12 38,44" \
        -fill '#d02020' -draw "rectangle 29,20 37,24 rectangle 28,32 38,36" \
        -fill '#303030' -draw "rectangle 0,42 65,47" "$2" ;;
  esac
}
window 340 215 'Photo Album - Summer 1998' 'File   Edit   View   Album   Help' "$work/window.png"
args=()
i=0
for kind in sunset mountains boat forest beach lighthouse; do
  thumb "$kind" "$work/thumb-$kind.png"
  x=$((104 + (i % 3) * 76)) y=$((50 + (i / 3) * 72))
  args+=("$work/thumb-$kind.png" -geometry "+$x+$y" -composite)
  i=$((i + 1))
done
folders="$(well 6 42 92 192)"
folders="$folders fill '#000080' rectangle 8,46 90,57"
y=55
for n in 'Summer 98' 'Garden' 'Family' 'Holidays 97' 'Cats' 'Scans'; do
  if [ "$n" = 'Summer 98' ]; then c=white; else c=black; fi
  folders="$folders fill '#e0c040' stroke '#806010' polygon 11,$((y - 7)) 14,$((y - 7)) 15,$((y - 6)) 19,$((y - 6)) 19,$((y - 1)) 11,$((y - 1)) stroke none"
  folders="$folders fill '$c' text 23,$y '$n'"
  y=$((y + 13))
done
convert "$work/window.png" \
  -font "$SANS" -pointsize 10 -draw "$folders" \
  -draw "$(well 96 42 333 192 '#808080')" \
  -stroke none -fill '#000080' -draw "rectangle 177,47 250,100" \
  -fill black -draw "rectangle 103,49 170,98 rectangle 179,49 246,98 rectangle 255,49 322,98" \
  -draw "rectangle 103,121 170,170 rectangle 179,121 246,170 rectangle 255,121 322,170" \
  "${args[@]}" \
  -font "$SANS" -pointsize 9 -fill white \
  -annotate +110+110 'Sunset at Lee' -annotate +186+110 'The high pass' -annotate +264+110 'Sailing day' \
  -annotate +110+182 'Pine woods' -annotate +186+182 'Sandy cove' -annotate +262+182 'Old lighthouse' \
  -draw "$(status_bar 340 215)" \
  -fill black -annotate +8+208 '6 photos, 1 selected' -annotate +212+208 'MOUNTAIN.JPG  640 x 480' \
  "$work/photoalb.png"
bmp24 "$work/photoalb.png" "$data/PHOTOALB.BMP"

# Typing Coach (24 bits): a home-row lesson and the keyboard.
keys=
row=0
for letters in QWERTYUIOP 'ASDFGHJKL;' 'ZXCVBNM,./'; do
  x=$((40 + row * 7)) y=$((112 + row * 21))
  for k in $(echo "$letters" | fold -w1); do
    fill='#f0f0f0'
    [ "$row" -eq 1 ] && fill='#cfe0ff'
    [ "$k" = K ] && fill='#ffe040'
    keys="$keys fill '#404040' rectangle $((x + 1)),$((y + 1)) $((x + 20)),$((y + 19))"
    keys="$keys fill '$fill' rectangle $x,$y $((x + 18)),$((y + 17))"
    keys="$keys fill black text $((x + 5)),$((y + 13)) '$k'"
    x=$((x + 25))
  done
  row=$((row + 1))
done
keys="$keys fill '#404040' rectangle 101,176 242,194 fill '#f0f0f0' rectangle 100,175 240,192"
window 340 215 'Typing Coach - Lesson 4: Home Row' 'Lesson   Options   Statistics   Help' "$work/window.png"
convert "$work/window.png" \
  -draw "$(well 6 44 333 86)" \
  -font "$MONO" -pointsize 12 -stroke none \
  -fill '#c0c0c0' -annotate +12+60 'a sad lad asks dad; all fall' \
  -fill '#000080' -annotate +12+79 'a sad lad as' \
  -fill '#e0b000' -draw "rectangle 99,80 105,81" \
  -fill black -annotate +12+60 'a sad lad as' \
  -font "$SANS" -pointsize 10 -fill black \
  -annotate +10+103 'Speed: 34 wpm' -annotate +120+103 'Accuracy: 97%' -annotate +236+103 'Time: 1:42' \
  -font "$BOLD" -pointsize 10 -draw "$keys" \
  "$work/typing.png"
bmp24 "$work/typing.png" "$data/TYPING.BMP"

#!/usr/bin/env bash
# Usage: real_program_test.sh PROGRAM SHOWN_MAP SCALE_IN_PERCENT
# Starts the built program on a private X display and works it from outside, as a user would.
set -euo pipefail
program=$(realpath "$1") shown_map=$(realpath "$2") percent=$3

folder=$(mktemp -d)
finish() {
  # shellcheck disable=SC2046
  kill $(jobs -p) 2>/dev/null || true
  wait
  rm -rf "$folder"
}
trap finish EXIT
cd "$folder"
mkdir work

# Nothing of the caller's desktop may reach the program or the window manager.
unset "${!QT_@}" "${!XDG_@}" WAYLAND_DISPLAY SESSION_MANAGER
export HOME=$folder XDG_RUNTIME_DIR=$folder DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=${percent%??}.${percent: -2}

await() {
  local deadline=$((SECONDS + 30))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS > deadline)); then
      echo "Gave up waiting for: $* (last text read: '${copied-}')" >&2
      exit 1
    fi
    sleep 0.02
  done
}

scaled() { echo $((($1 * percent + 50) / 100)); }
not() { ! "$@"; }
find_window() { xdotool search --onlyvisible --name "^$1\$"; }
has_focus() { [[ $(xdotool getwindowfocus) == "$1" ]]; }
has_width() { xwininfo -id "$window" | grep -qx "  Width: $(scaled "$1")"; }
# Looks in the screen's memory for a run of the tip's pale yellow, which nothing else has.
tip_shows() { LC_ALL=C grep -qaP '(\xdc\xff\xff.){8}' Xvfb_screen0; }

start_program() {
  (cd work && exec "$program") &
  pid=$!
  await find_window 'Mean Annual Frost Penetration Depth'
  window=$(find_window 'Mean Annual Frost Penetration Depth')
  await has_focus "$window"
}

expect_clean_exit() {
  await not kill -0 "$pid"
  wait "$pid"
}

# Points at the lower right of a pixel of the window, where rounding would pick its neighbour.
point_at() {
  xdotool mousemove --window "$window" $(($(scaled $(($1 + 1))) - 1)) $(($(scaled $(($2 + 1))) - 1))
}
point_at_map() { point_at $(($1 - 2)) "$2"; }
click() { xdotool click 1; }

box_holds() {
  point_at "$1" 440
  click
  xdotool key ctrl+a ctrl+c
  copied=$(timeout 5 xclip -out -selection clipboard)
  [[ $copied == "$2" ]]
}

# Each answer must differ from the one before in both boxes, or an old one could pass for it.
expect_answer() {
  await box_holds 66 "$1"
  await box_holds 170 "$2"
}

echo "With no display, or one out of reach, the program says so and ends with status 1"
for setting in --unset=DISPLAY DISPLAY=:65000; do
  status=0
  env "$setting" "$program" 2>said || status=$?
  cat said
  ((status == 1))
  grep -q 'could not connect to display' said
  grep -q 'needs a graphical display and could open none' said
  not grep -qi reinstall said
done

Xvfb -displayfd 3 -screen 0 1280x1200x24 -fbdir . -nolisten tcp -noreset 3>display 2>xvfb.log &
await grep -q . display
DISPLAY=:$(<display)
export DISPLAY
openbox --startup "touch $folder/managed" >openbox.log 2>&1 &
await test -e managed
xdotool mousemove 0 0

echo "The window offers to move, size and close, and has the icon"
start_program
has_width 261
xprop -id "$window" _MOTIF_WM_HINTS | grep -q '= 0x3, 0x26,'
# The list opens with a width and a height. Where there is no icon, Openbox puts its own, 48 by 48.
xprop -id "$window" -notype 32c _NET_WM_ICON | grep -E '= (16, 16|32, 32),' >/dev/null

echo "The passing tip leaves no trace on the screen"
point_at_map 118 207
await tip_shows
xdotool mousemove 0 0
await not tip_shows
cp Xvfb_screen0 untouched
for ((y = 20; y < 400; y += 7)); do
  point_at_map $((100 + y / 4)) "$y"
done
point_at_map 118 207
await tip_shows
xdotool mousemove 0 0
await cmp Xvfb_screen0 untouched

echo "A press gives the county and the depth"
point_at_map 130 200
click
expect_answer Sangamon ' 19.4'

echo "The last pixel before a border is still in its county, and a label takes no press"
point_at_map 25 175
click
point_at_map 50 350
click
expect_answer Hancock ' 23.2'

echo "The tip comes and goes, and a press where it stands reaches the map"
point_at_map 25 177
await tip_shows
point_at_map 25 176
await not tip_shows
point_at_map 108 187
await tip_shows
xdotool mousemove_relative "$(scaled 20)" "$(scaled 25)" click 1
expect_answer Sangamon ' 18.6'
point_at_map 130 200
await tip_shows
xdotool mousemove 0 0
await not tip_shows

echo "A save that fails is reported, and the next one writes the map"
xdotool windowsize "$window" "$(scaled 310)" "$(scaled 456)"
await has_width 310
mkdir work/output.bmp
point_at 285 360
click
await find_window Error
await has_focus "$(find_window Error)"
xdotool key Return
await not find_window Error
await has_focus "$window"
rmdir work/output.bmp
point_at 285 360
click
await cmp --ignore-initial=54 work/output.bmp "$shown_map"
rm work/output.bmp

echo "Exit ends the program with status 0, and so does closing the window"
point_at 234 440
click
expect_clean_exit
start_program
xdotool key alt+F4
expect_clean_exit
rmdir work

#!/usr/bin/env bash
# The game in a real window: it draws, follows a resize and closes; a bad start gives one line.
set -euo pipefail
readonly screen_width=1024 screen_height=768

if [[ $# == 1 ]]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  xvfb-run --auto-servernum \
    --server-args="-screen 0 ${screen_width}x${screen_height}x24 -fbdir $scratch -noreset" \
    bash "$0" "$1" "$scratch"
  exit
fi

game=$1/kerbline
scratch=$2
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export ALSOFT_DRIVERS=null XDG_RUNTIME_DIR=$scratch XDG_DATA_HOME=$scratch

fail() {
  echo "FAILED: $1"
  cat "$scratch/log"
  exit 1
}

# refused WORDS COMMAND...: the command exits with 1, and one line of its output has those words.
refused() {
  local words=$1 status=0
  shift
  timeout 60 "$@" >"$scratch/log" 2>&1 || status=$?
  [[ $status == 1 ]] || fail "'$*' exited with $status"
  [[ $(grep -c -e "$words" "$scratch/log") == 1 ]] || fail "'$*' did not say '$words' once"
}

# eventually WHAT COMMAND...: the command succeeds within a minute.
eventually() {
  local what=$1
  shift
  for _ in {1..300}; do
    "$@" && return
    sleep 0.2
  done
  fail "$what"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Kerbline$'); }

# drawn_at X Y: that pixel of the screen, which the server keeps at the end of a file, is not black.
drawn_at() {
  local file=$scratch/Xvfb_screen0
  local offset=$(($(stat -c %s "$file") - 4 * ((screen_height - $2) * screen_width - $1)))
  [[ $(od -An -tx1 -j "$offset" -N 3 "$file") != " 00 00 00" ]]
}

refused "--no-such-option" "$game" --no-such-option
refused 'no scene "Nowhere"' "$game" --scene Nowhere
refused "no display" env -u DISPLAY "$game" --scene Workbench
refused "OpenGL ES 3.0" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game" --scene Workbench

"$game" --scene Workbench --size 320x240 >"$scratch/log" 2>&1 &
pid=$!
eventually "no window opened" find_window
xdotool windowmove --sync "$window" 0 0
eventually "nothing was drawn" drawn_at 310 230
xdotool windowsize --sync "$window" 900 500
eventually "the picture did not follow the window" drawn_at 890 10
xdotool windowunmap --sync "$window" windowmap --sync "$window"
eventually "nothing was drawn after the window was hidden" drawn_at 890 10

# SDL turns this signal into the event that the window's close button sends.
kill -TERM "$pid"
wait "$pid" || fail "closing gave exit code $?"
pid=
[[ -s $scratch/kerbline/save.db ]] || fail "there is no save in the user's data folder"

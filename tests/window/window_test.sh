#!/usr/bin/env bash
# Runs the real program: its refusals, and then its window under Xvfb, through the start button.
set -euo pipefail
game=$(readlink -f "$1")

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# refuses WORDS COMMAND...: the command fails with one line that holds those words.
refuses() {
  local words=$1 said
  shift
  if said=$("$@" 2>&1); then fail "'$*' succeeded"; fi
  [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "'$*' said: $said"
}

if [[ ${2:-} != --on-display ]]; then
  exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$game" --on-display
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work" # the game must find its assets from anywhere
export SDL_AUDIODRIVER=dummy

refuses --no-such-flag "$game" --no-such-flag
refuses 12by7 "$game" --size 12by7
refuses display env -u DISPLAY -u SDL_AUDIODRIVER "$game" --save-dir unseen
mkdir bare && cp "$game" bare/
refuses missing bare/astrion --save-dir unseen

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw "$game" --save-dir save &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Astrion Arena')
xdotool windowfocus --sync "$window"
refuses "already using" "$game" --save-dir save

# The start button sets the music going, which is far more sound than its own click.
started() { (($(tr -d '\0' <sound.raw | wc -c) > 200000)); }
for _ in $(seq 60); do
  xdotool mousemove --window "$window" 640 580 click 1
  sleep 0.5
  if started; then break; fi
done
started || fail "the start button did nothing"

kill -TERM "$pid"
wait "$pid" || fail "the game did not quit in the ordinary way"
[[ -n $(sqlite3 save/progress.db "SELECT value FROM prefs WHERE key = 'key_time_quit'") ]] ||
  fail "quitting did not store the moment"
echo "The window opens, starts and quits."

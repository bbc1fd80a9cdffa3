#!/bin/sh
# Runs orvex and orvex-keys in a real terminal: a detached tmux session of 80x25 with a shell.
# Checks the main menu's texts at their cells, the key texts of keys that terminals send as
# escape sequences, the way out by "6", Ctrl+C and SIGTERM (each leaving the terminal as it
# was), the message of a too small terminal (keys waiting meanwhile), the refusal of a
# terminal that cannot place the cursor and of missing pictures, and that the waiting menu
# uses no CPU.
# Usage: terminal_smoke.sh BUILD_DIR. Exits 77 (skipped) when tmux or iconv is missing.

set -u
BIN=$(cd "${1:?usage: terminal_smoke.sh BUILD_DIR}" && pwd)
for tool in tmux iconv; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done

WORK=$(mktemp -d)
T="tmux -S $WORK/tmux.sock -f /dev/null"
cleanup() {
  $T kill-server 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

screen() { $T capture-pane -p -N -t smoke; }  # -N: trailing blanks kept
fail() {
  echo "FAIL: $*"
  echo "--- the terminal shows ---"
  screen
  exit 1
}

# Waits up to $2 seconds for a text anywhere on the screen.
wait_for() {
  tries=$(($2 * 10))
  while [ "$tries" -gt 0 ]; do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  fail "\"$1\" did not appear within $2 s"
}

# The text of row $1 from column $2 on (as many cells as $3 has characters) equals $3.
expect_cells() {
  want=$(printf '%s' "$3" | iconv -f UTF-8 -t CP437)
  length=$(printf '%s' "$want" | wc -c)
  got=$(screen | sed -n "${1}p" | iconv -f UTF-8 -t CP437 |
    cut -b "$2-$(($2 + length - 1))")
  [ "$got" = "$want" ] || fail "row $1 column $2: expected \"$3\""
}

expect_format() {
  got=$($T display -p -t smoke "$1")
  [ "$got" = "$2" ] || fail "$1 is \"$got\", expected \"$2\""
}

# Starts a program in the shell; its exit status is printed as EXIT=n and the terminal modes
# saved after it ends.
start() {
  rm -f "$WORK/after"
  $T send-keys -t smoke "clear; sh -c 'echo \$\$ > $WORK/pid; exec $1'; echo EXIT=\$?; stty -g > $WORK/after" Enter
}

expect_clean_end() {
  wait_for "EXIT=$1" 10
  # The shell saves the terminal modes after printing EXIT: wait until it is back at its prompt.
  tries=50
  while [ "$tries" -gt 0 ] && { [ ! -s "$WORK/after" ] ||
    [ "$($T display -p -t smoke '#{pane_current_command}')" != sh ]; }; do
    sleep 0.1
    tries=$((tries - 1))
  done
  expect_format '#{alternate_on}' 0
  expect_format '#{pane_current_command}' sh
  cmp -s "$WORK/before" "$WORK/after" || fail "terminal modes not restored"
  screen | grep -qF "DC NETWORK CIRCUITS" && fail "the program's screen is still shown"
  return 0
}

# How many screen lines carry colour (SGR foreground or background codes).
colour_codes() { $T capture-pane -p -e -t smoke | grep -cE "$(printf '\033')\[([0-9;]*;)?(3|4|9|10)[0-7]m"; }

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

LANG=C.UTF-8 $T new-session -d -x 80 -y 25 -s smoke "env LANG=C.UTF-8 PS1='$ ' sh" ||
  fail "tmux could not start a session"
$T send-keys -t smoke "ulimit -c 0; stty -g > $WORK/before" Enter
sleep 0.3

# The main menu after the title screen.
start "$BIN/orvex"
wait_for "Press <F1> for Help" 30
expect_cells 5 31 "DC NETWORK CIRCUITS"
expect_cells 4 24 "╒═══════════════════════════════╕"
expect_cells 7 25 " [1] Thevenin-Norton Theorems"
expect_cells 12 25 " [6] Return to System"
expect_cells 14 25 "     Select Response  [_]"
expect_cells 24 26 "     Press <F1> for Help    "
expect_format '#{alternate_on}' 1
[ "$(colour_codes)" -gt 0 ] || fail "no colours shown"

# Waiting costs nothing: a busy loop would use about 3 s of CPU here.
pid=$(cat "$WORK/pid")
before=$(cpu_ticks "$pid")
sleep 3
used=$(($(cpu_ticks "$pid") - before))
[ "$used" -le 10 ] || fail "the waiting menu used $used clock ticks of CPU in 3 s"

# Too small a terminal shows a message; the screen comes back when it is large enough.
$T resize-window -t smoke -x 80 -y 24
wait_for "ORVEX needs a terminal of at least 80 columns and 25 rows" 5
$T resize-window -t smoke -x 90 -y 26
wait_for "DC NETWORK CIRCUITS" 5
expect_cells 5 31 "DC NETWORK CIRCUITS"
$T resize-window -t smoke -x 80 -y 25

# Much smaller: the message wraps to the width, and a key waits until the screen is back.
$T resize-window -t smoke -x 40 -y 10
wait_for "columns and 25 rows" 5
expect_cells 5 2 "ORVEX needs a terminal of at least 80"
$T send-keys -t smoke 6
sleep 1
[ "$($T display -p -t smoke '#{pane_current_command}')" = sh ] &&
  fail "a key was acted on while the size message showed"
$T resize-window -t smoke -x 80 -y 25
expect_clean_end 0

# The key texts of keys sent as escape sequences, as orvex-keys shows them from row 4 on.
start "$BIN/orvex-keys"
wait_for "Press Esc twice or Ctrl+C to leave." 10
for key in F1 M-n C-Left Home DC BSpace Escape End C-Right Enter A; do
  $T send-keys -t smoke "$key"
  sleep 0.2  # keeps each key apart, so that Escape is a key of its own
done
wait_for "65  A" 5
expected="0;59  F1
0;49  Alt+N
0;115  Ctrl+Left
0;71  Home
0;83  Del
8  Backspace
27  Esc
0;79  End
0;116  Ctrl+Right
13  Enter
65  A"
got=$(screen | sed -n "4,14p" | sed 's/ *$//')
[ "$got" = "$expected" ] || fail "key texts differ; expected:
$expected"
$T send-keys -t smoke C-c
expect_clean_end 0

# Ctrl+C and SIGTERM end the program and give the terminal back.
start "$BIN/orvex"
wait_for "DC NETWORK CIRCUITS" 30
$T send-keys -t smoke C-c
expect_clean_end 130

start "$BIN/orvex"
wait_for "DC NETWORK CIRCUITS" 30
kill -TERM "$(cat "$WORK/pid")"
expect_clean_end 143

# A crash signal gives the terminal back too, then takes its course.
start "$BIN/orvex"
wait_for "Press <F1> for Help" 30
kill -SEGV "$(cat "$WORK/pid")"
expect_clean_end 139

# A terminal that cannot place the cursor is refused before anything is drawn.
start "env TERM=dumb $BIN/orvex"
wait_for "EXIT=1" 10
wait_for "the terminal type \"dumb\" cannot place the cursor" 1
expect_clean_end 1

# Without its pictures the program says which file is missing and where it looked.
mkdir "$WORK/alone"
cp "$BIN/orvex" "$WORK/alone/"
start "env -C $WORK/alone ./orvex"
wait_for "EXIT=1" 10
wait_for "the picture file SOLVE.BIN is missing or damaged" 1
wait_for "$WORK/alone/SOLVE.BIN: not there" 1
expect_clean_end 1

# NO_COLOR: the same menu without colours.
start "env NO_COLOR=1 $BIN/orvex"
wait_for "Press <F1> for Help" 30
expect_cells 5 31 "DC NETWORK CIRCUITS"
[ "$(colour_codes)" -eq 0 ] || fail "colours shown although NO_COLOR is set"
$T send-keys -t smoke 6
expect_clean_end 0

echo "terminal smoke test passed"

#!/bin/sh
# The manual page renders without a warning from mandoc's lint or from groff.
page=$1
ran=0
if command -v mandoc >/dev/null 2>&1; then
  out=$(mandoc -T lint -W warning "$page" 2>&1) || { echo "$out"; exit 1; }
  [ -z "$out" ] || { echo "$out"; exit 1; }
  ran=1
fi
if command -v groff >/dev/null 2>&1; then
  out=$(LC_ALL=C.UTF-8 groff -ww -man -Tutf8 -z "$page" 2>&1) || { echo "$out"; exit 1; }
  [ -z "$out" ] || { echo "$out"; exit 1; }
  ran=1
fi
[ "$ran" = 1 ] || { echo "neither mandoc nor groff is installed"; exit 77; }
echo "no warnings"

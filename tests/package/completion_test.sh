#!/bin/bash
# The bash completion: what it offers for a table of partly typed command lines.
set -u
script=$1
source "$script" || exit 1

failures=0
# Completes the words (the last one being typed) and compares the offers with the expected.
check() {
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _orvex
  local offered
  offered=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  expected=$(printf '%s\n' $expected | sort | tr '\n' ' ')
  if [[ $offered != "$expected" ]]; then
    echo "FAIL: ${COMP_WORDS[*]} -> [$offered], expected [$expected]"
    failures=$((failures + 1))
  fi
}

cd "$(mktemp -d)" || exit 1
touch bridge.cir network.net

check "--mono" orvex --mo
check "--no-title" orvex --no
check "--mono --no-title --conventional --help --version" orvex -
check "solve thevenin delta-wye wye-delta bridge millman superposition" orvex ""
check "delta-wye" orvex --mono de
check "solve superposition" orvex s
check "" orvex --version x
check "bridge.cir" orvex solve b
check "bridge.cir network.net" orvex --no-title solve ""
check "--json --thevenin --load --superposition --summary --allow-negative --help" orvex solve -
check "" orvex solve --thevenin ""
check "--work" orvex bridge 12 --w
check "--json --work --spice --help" orvex millman -
check "" orvex wye-delta 1k ""
check "1 2 3 4" orvex thevenin ""
check "1 2 3 4" orvex --conventional thevenin --work ""
check "" orvex thevenin 2 ""
check "" orvex bridge ""
check "solve" orvex -- so

[[ $failures == 0 ]] && echo "all completions as expected"
exit $((failures > 0))

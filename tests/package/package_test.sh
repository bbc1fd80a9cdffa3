#!/bin/bash
# Unpacks the Debian package into a scratch root and runs the program from there. The
# package is built first (with cpack, which compiles nothing) when it is missing or older
# than the program.
set -u
build=$(cd "$1" && pwd)
command -v dpkg-deb >/dev/null || { echo "dpkg-deb is not installed"; exit 77; }

fail() {
  echo "FAIL: $*"
  exit 1
}

package=$(ls -t "$build"/orvex_*.deb 2>/dev/null | head -n 1)
if [[ -z $package || $package -ot $build/orvex ]]; then
  (cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; fail "cpack"; }
  package=$(ls -t "$build"/orvex_*.deb | head -n 1)
fi
echo "package: $package"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root" || fail "dpkg-deb -x"

for file in usr/bin/orvex usr/bin/orvex-keys \
  usr/share/orvex/SOLVE.BIN usr/share/orvex/ORVEX.BIN usr/share/orvex/ORVEX.PSL \
  usr/share/man/man1/orvex.1.gz usr/share/bash-completion/completions/orvex \
  usr/share/doc/orvex/copyright; do
  [[ -s $root/$file ]] || fail "$file is missing"
done

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
# The terminal is driven through its terminfo description (libtinfo), not the curses screen.
for library in libc6 libstdc++6 libtinfo6; do
  [[ $depends == *"$library"* ]] || fail "no dependency on $library"
done

version=$(dpkg-deb -f "$package" Version)
out=$("$root/usr/bin/orvex" --version) || fail "orvex --version exit status $?"
[[ $out == "orvex ${version%-*}" ]] || fail "orvex --version said '$out', package version $version"

out=$(env -u TERM "$root/usr/bin/orvex" --help </dev/null) || fail "orvex --help exit status $?"
[[ $out == Usage:\ orvex* ]] || fail "orvex --help said '$out'"

# A netlist solved from the unpacked package: its example bridge.
out=$("$root/usr/bin/orvex" solve "$root/usr/share/doc/orvex/examples/bridge.cir") ||
  fail "orvex solve exit status $?"
[[ $out == *"Node voltages"* ]] || fail "orvex solve said '$out'"

# A problem solved on the command line from the unpacked package.
out=$("$root/usr/bin/orvex" bridge 12 1k 2k 2k 1k 500) || fail "orvex bridge exit status $?"
[[ $out == *"IR5 = "* ]] || fail "orvex bridge said '$out'"

echo "the unpacked package runs"

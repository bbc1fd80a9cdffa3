#!/usr/bin/env python3
"""Compares the node voltages of two solves of one netlist.

Each file is one of: an ASCII raw file from ngspice (-r with SPICE_ASCIIRAWFILE set), the JSON
that `orvex solve --json` prints, or lines of `node volts` as bare_solve --out writes them.
Prints the largest absolute and relative difference over all nodes; exits 1 when the node sets
differ or the relative difference exceeds --tolerance.
"""
import argparse
import json
import sys


def read_raw(lines):
    names, values, section = [], [], None
    for line in lines:
        if line.startswith("Variables:"):
            section = "variables"
            continue
        if line.startswith("Values:"):
            section = "values"
            continue
        fields = line.split()
        if section == "variables" and len(fields) >= 3:
            names.append(fields[1])
        elif section == "values" and fields:
            values.append(float(fields[-1]))
    voltages = {}
    for name, value in zip(names, values):
        if name.startswith("v(") and name.endswith(")"):
            voltages[name[2:-1]] = value
    return voltages


def read_voltages(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if text.startswith("Title:"):
        voltages = read_raw(text.splitlines())
    elif text.lstrip().startswith("{"):
        voltages = {name: float(v) for name, v in json.loads(text)["nodes"].items()}
    else:
        voltages = {}
        for line in text.splitlines():
            name, value = line.split()
            voltages[name] = float(value)
    # ngspice folds node names to lower case; ground is never a node of interest.
    return {name.lower(): v for name, v in voltages.items() if name.lower() not in ("0", "gnd")}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("first")
    parser.add_argument("second")
    parser.add_argument("--tolerance", type=float, default=1e-9)
    args = parser.parse_args()
    a, b = read_voltages(args.first), read_voltages(args.second)
    if a.keys() != b.keys():
        only = sorted(a.keys() ^ b.keys())
        print(f"node sets differ ({len(a)} vs {len(b)} nodes; e.g. {', '.join(only[:5])})")
        return 1
    if not a:
        print("no node voltages found")
        return 1
    max_abs = max(abs(a[n] - b[n]) for n in a)
    max_rel = max(abs(a[n] - b[n]) / max(abs(a[n]), abs(b[n]), 1e-300) for n in a)
    verdict = "agree" if max_rel <= args.tolerance else "DISAGREE"
    print(f"{len(a)} nodes, max |dV| {max_abs:.3g} V, max relative {max_rel:.3g}: {verdict}")
    return 0 if verdict == "agree" else 1


if __name__ == "__main__":
    sys.exit(main())

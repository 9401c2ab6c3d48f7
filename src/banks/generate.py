#!/usr/bin/env python3
"""Renders the question banks from the pool and the assembly lists into <module>.json data files.

  generate.py --out DIR            write the data file of every complete bank into DIR
  generate.py --list-complete      print the modules whose assembly list is complete
  generate.py --status             print, per bank, how many records are placed
  generate.py --sources            print the source files the banks are built from
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import banks  # noqa: E402
import kbank  # noqa: E402


def write_file(path, text):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="") as fh:
        fh.write(text)
    os.replace(tmp, path)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out")
    ap.add_argument("--list-complete", action="store_true")
    ap.add_argument("--status", action="store_true")
    ap.add_argument("--sources", action="store_true")
    ap.add_argument("--stamp", help="file touched after a successful run")
    args = ap.parse_args(argv)

    if args.sources:
        print(";".join(kbank.source_files()))
        return 0
    try:
        source = kbank.Source()
        built = [kbank.build_bank(d, source) for d in banks.BANKS]
    except kbank.AuthoringError as e:
        print("bank source error: %s" % e, file=sys.stderr)
        return 1

    if args.list_complete:
        print(";".join(b.module for b in built if b.complete))
    if args.status:
        for b in built:
            print("%-14s %3d of %3d records%s" % (b.module, len(b.records), b.definition["count"],
                                                  "  complete" if b.complete else ""))
    if args.out:
        os.makedirs(args.out, exist_ok=True)
        for b in built:
            if b.complete:
                write_file(os.path.join(args.out, b.module + ".json"), b.json_text())
    if args.stamp:
        with open(args.stamp, "w") as fh:
            fh.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks the question banks against their expected shape and the content rules; the checker itself
is the package checker/ (see its cli.py and AUTHORING.md)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from checker.cli import main  # noqa: E402

if __name__ == "__main__":
    try:
        sys.exit(main())
    except BrokenPipeError:      # output piped into head or less
        sys.exit(0)

"""The command line: `PYTHONPATH=tests python3 -m authority [options] [-- command ...]`."""

import argparse
import contextlib
import os
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from .authority import Authority
from .schemas import published_folder


def parse_arguments():
    parser = argparse.ArgumentParser(
        prog="authority",
        description="Runs the stand-in tax authority on free loopback ports, for as long as the command runs. "
        "Without a command it prints its environment and an empty line, and serves until its input ends.",
    )
    parser.add_argument("--folder", type=Path, help="for certificates and schemas (default: a temporary folder)")
    parser.add_argument("--tables", type=Path, help="for the service tables (default: the same folder)")
    parser.add_argument("--schemas", type=Path, default=published_folder(), help="the published schemas")
    parser.add_argument("command", nargs="*", help="runs with the authority's settings in its environment")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    signal.signal(signal.SIGTERM, lambda number, _: sys.exit(128 + number))  # unwinds, so that the keys are removed
    with contextlib.ExitStack() as stack:
        folder = arguments.folder or Path(stack.enter_context(tempfile.TemporaryDirectory(prefix="zarvo-authority-")))
        authority = stack.enter_context(Authority(folder, arguments.schemas, arguments.tables))
        if not authority.schemas.published:
            print(
                f"authority: no published schemas in {arguments.schemas}; running on outline schemas of our own, "
                "which check little more than the root element",
                file=sys.stderr,
            )
        if arguments.command:
            status = subprocess.call(arguments.command, env=os.environ | authority.environment())
            return status if status >= 0 else 128 - status
        print("".join(f"{name}={value}\n" for name, value in authority.environment().items()), flush=True)
        sys.stdin.read()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except KeyboardInterrupt:
        sys.exit(128 + signal.SIGINT)

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command in an X server of its own and gives back its exit code.

    own_display.py XVFB COMMAND [ARGUMENT...]

xvfb-run -a looks for a free display number before it starts its server, so two started at
once (CTest running the real-window tests side by side, or two builds on one machine) can pick
the same number, and one of them fails with "could not connect to display". Here the server
picks the number itself (-displayfd) as it takes the display's socket, which no other server can
take at the same moment, and says which number it took.
"""

import os
import subprocess
import sys
import tempfile


def main():
    xvfb, command = sys.argv[1], sys.argv[2:]
    read_end, write_end = os.pipe()
    # The server reports every number it found taken on its way; that is only worth reading
    # when it found none free.
    log = tempfile.TemporaryFile(mode="w+")
    server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=[write_end], stderr=log)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as announced:
            display = announced.readline().strip()
        if not display:
            log.seek(0)
            print(f"{xvfb} ended without taking a display:\n{log.read()}", file=sys.stderr)
            return 1
        environment = dict(os.environ, DISPLAY=f":{display}")
        environment.pop("WAYLAND_DISPLAY", None)
        return subprocess.call(command, env=environment)
    finally:
        server.terminate()
        server.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Times the desktop program from its start to its first picture, on a virtual X server.

The server's screen is black until the game's window shows something in its middle. Each run starts the
program afresh with empty settings and the sound as this machine sets it up, and ends it once it has drawn.
Needs Xvfb. Use a release build on an idle machine.
"""

import argparse
import mmap
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1280, 800
BLACK = b"\x00\x00\x00"
PATIENCE = 10


def start_server(folder):
    reader, writer = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(writer), "-fbdir", folder, "-br", "-noreset", "-nolisten", "tcp",
         "-screen", "0", f"{WIDTH}x{HEIGHT}x24"],
        pass_fds=[writer], stderr=subprocess.DEVNULL)
    os.close(writer)
    # The whole line: a server whose newline finds the pipe closed gives up.
    with os.fdopen(reader) as pipe:
        display = pipe.readline().strip()
    if not display:
        sys.exit("launch.py: Xvfb did not start")
    return server, ":" + display


def middle_of_screen(folder):
    """The pixel in the middle of the screen, as the server draws it. The file is XWD: the pixels come last."""
    with open(Path(folder) / "Xvfb_screen0", "rb") as file:
        screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
    at = len(screen) - 4 * WIDTH * HEIGHT + 4 * (HEIGHT // 2 * WIDTH + WIDTH // 2)
    return lambda: screen[at:at + 3]


def wait_for(condition, what):
    deadline = time.perf_counter() + PATIENCE
    while not condition():
        if time.perf_counter() > deadline:
            sys.exit(f"launch.py: {what} after {PATIENCE} s")
        time.sleep(0.0002)


def time_launch(program, display, pixel):
    with tempfile.TemporaryDirectory() as data:
        environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=data)
        for name in ("SDL_AUDIODRIVER", "SDL_VIDEODRIVER"):
            environment.pop(name, None)
        start = time.perf_counter()
        game = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True)
        wait_for(lambda: pixel() != BLACK or game.poll() is not None, "still no picture")
        elapsed = time.perf_counter() - start
        if game.poll() is not None:
            sys.exit(f"launch.py: the game ended with {game.returncode} before it showed anything: "
                     f"{game.stderr.read().strip()}")
        game.send_signal(signal.SIGTERM)
        game.communicate()
        wait_for(lambda: pixel() == BLACK, "the window is still there")
        return elapsed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", nargs="?", default=Path(__file__).parent.parent / "build/tumblewick")
    parser.add_argument("--runs", type=int, default=20)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        server, display = start_server(folder)
        try:
            pixel = middle_of_screen(folder)
            times = [time_launch(str(options.program), display, pixel) for _ in range(options.runs)]
        finally:
            server.terminate()
            server.wait()
    print(" ".join(f"{seconds:.3f}" for seconds in times))
    print(f"Launch to the first frame: {statistics.median(times):.2f} s median, {min(times):.2f} to "
          f"{max(times):.2f} s over {len(times)} runs (goal 0.2)")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Exec to the first frame shown in a real window, on the virtual display, for both renderers.

Runs the release game many times (interleaving the renderers), each time from exec until the
window loop has presented its first frame (it writes the monotonic clock to the file named by
TIPTOE_FIRST_FRAME_FILE), and prints the medians beside the budget.

A player's start finds the data folder of the last one (the pictures kept there among it): each
renderer keeps its own folder from run to run, and the very first start, on an empty folder, is
timed apart. The display is started with -noreset: a desktop's X server never resets between
two programs, while a bare Xvfb does so whenever its last client leaves, and the next program
would wait that out.
Usage: bench/startup.py [BINARY] [--runs N] [--display :N]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BUDGET_MS = 150.0


def ensure_display(display):
    """A virtual display of our own, started when none answers there; returns it to stop later."""
    if subprocess.run(["xdpyinfo", "-display", display], capture_output=True).returncode == 0:
        return None
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1080x1920x24", "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if subprocess.run(["xdpyinfo", "-display", display], capture_output=True).returncode == 0:
            return xvfb
        time.sleep(0.05)
    xvfb.kill()
    sys.exit("no virtual display at " + display)


def one_run(binary, display, renderer, work, fresh=False):
    probe = os.path.join(work, "first_frame")
    data = os.path.join(work, "data-" + renderer)
    if fresh:
        shutil.rmtree(data, ignore_errors=True)
    if os.path.exists(probe):
        os.remove(probe)
    env = dict(os.environ, DISPLAY=display, TIPTOE_FIRST_FRAME_FILE=probe, SDL_AUDIODRIVER="dummy")
    if renderer == "software":
        env["SDL_RENDER_DRIVER"] = "software"
    else:
        env.pop("SDL_RENDER_DRIVER", None)
    start = time.monotonic_ns()
    subprocess.run([binary, "--seconds", "0.2", "--data-dir", data], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    try:
        with open(probe) as f:
            shown = int(f.read().strip())
    except (OSError, ValueError):
        return None
    return (shown - start) / 1e6


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("binary", nargs="?", default=os.path.join(here, "..", "build", "release", "tiptoe"))
    ap.add_argument("--runs", type=int, default=21)
    ap.add_argument("--display", default=":18")
    args = ap.parse_args()
    xvfb = ensure_display(args.display)
    try:
        times = {"accelerated": [], "software": []}
        first = {r: [] for r in times}
        with tempfile.TemporaryDirectory() as work:
            one_run(args.binary, args.display, "accelerated", work, fresh=True)  # warm the file cache
            for i in range(args.runs):
                for renderer in times:
                    # Every few rounds a start on an empty data folder, the player's very first.
                    fresh = i % 4 == 0
                    ms = one_run(args.binary, args.display, renderer, work, fresh)
                    if ms is None:
                        sys.exit("the game showed no frame (" + renderer + ")")
                    (first if fresh else times)[renderer].append(ms)
        for renderer, ms in times.items():
            print("start to first frame shown, window, %s renderer: %.1f ms median of %d (budget %.0f ms)"
                  % (renderer, statistics.median(ms), len(ms), BUDGET_MS))
        for renderer, ms in first.items():
            print("  the very first start (empty data folder), %s renderer: %.1f ms median of %d"
                  % (renderer, statistics.median(ms), len(ms)))
    finally:
        if xvfb:
            xvfb.kill()
            xvfb.wait()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Exec to the first frame shown in a real window, and peak memory, beside a bare SDL2 program.

Each round runs the release game and the floor (bench/startup_floor.cpp, built here: a bare SDL2
program that opens the same window, presents one cleared frame and goes on presenting for as long
as the game runs) on both renderers, interleaved, so the two share the machine's state. Each
program writes the monotonic clock to the file named by TIPTOE_FIRST_FRAME_FILE once its first
frame is presented; its peak resident memory comes from the kernel when it exits. Prints the
medians and their ratio beside the budget.

A player's start finds the data folder and the cache folder (the pictures drawn once) of the last
one: each renderer keeps its own pair from run to run, and the very first start, on empty ones, is
timed apart (against the floor's run of the same round). The GL driver's shader cache is not the
game's: it is kept for the very first start as well, as the floor always has its own. The display is started with -noreset: a
desktop's X server never resets between two programs, while a bare Xvfb does so whenever its last
client leaves, and the next program would wait that out.
Given several binaries (a build before and after a change), each runs in the same rounds beside the
same floor, with folders of its own, and each is reported: the one dependable before/after figure on
a shared machine.
Usage: bench/startup.py [BINARY ...] [--runs N] [--first-every N] [--display :N]
"""
import argparse
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

START_BUDGET = 1.2        # times the floor, the player's folder kept
FIRST_START_BUDGET = 1.4  # times the floor, the very first start
MEMORY_BUDGET = 2.0       # times the floor's peak memory
SECONDS = 0.2
# Both programs are told the renderer by SDL's own setting: the same one on both sides.
RENDERERS = {"accelerated": "opengl", "software": "software"}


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


def build_floor(here, work):
    floor = os.path.join(work, "startup_floor")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True, check=True)
    subprocess.run(["c++", "-O2", "-o", floor, os.path.join(here, "startup_floor.cpp")] + shlex.split(flags.stdout),
                   check=True)
    return floor


def timed(argv, display, renderer, work, extra=None):
    """(ms from exec to the first frame shown, peak resident MB), or None when no frame came."""
    probe = os.path.join(work, "first_frame")
    if os.path.exists(probe):
        os.remove(probe)
    env = dict(os.environ, DISPLAY=display, TIPTOE_FIRST_FRAME_FILE=probe, SDL_AUDIODRIVER="dummy",
               SDL_RENDER_DRIVER=RENDERERS[renderer], **(extra or {}))
    start = time.monotonic_ns()
    p = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(p.pid, 0)
    p.returncode = 0  # reaped here
    try:
        with open(probe) as f:
            shown = int(f.read().strip())
    except (OSError, ValueError):
        return None
    return (shown - start) / 1e6, usage.ru_maxrss / 1024.0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("binaries", nargs="*", default=[os.path.join(here, "..", "build", "release", "tiptoe")])
    ap.add_argument("--runs", type=int, default=21)
    ap.add_argument("--display", default=":18")
    ap.add_argument("--first-every", type=int, default=4, help="a very first start every N rounds")
    args = ap.parse_args()
    xvfb = ensure_display(args.display)
    try:
        games = range(len(args.binaries))
        kept = [{r: {"game": [], "floor": []} for r in RENDERERS} for _ in games]
        first = [{r: {"game": [], "floor": []} for r in RENDERERS} for _ in games]
        memory = [{r: {"game": [], "floor": []} for r in RENDERERS} for _ in games]
        with tempfile.TemporaryDirectory() as work:
            floor = build_floor(here, work)
            floor_argv = [floor, str(SECONDS)]

            def folder(g, what, renderer):
                return os.path.join(work, "%s-%d-%s" % (what, g, renderer))

            def game_argv(g, renderer):
                return [args.binaries[g], "--seconds", str(SECONDS), "--data-dir", folder(g, "data", renderer)]

            def cache(g, renderer):
                return {"XDG_CACHE_HOME": folder(g, "cache", renderer)}

            for renderer in RENDERERS:  # warm the file cache and make each renderer's folders
                for g in games:
                    timed(game_argv(g, renderer), args.display, renderer, work, cache(g, renderer))
                timed(floor_argv, args.display, renderer, work)
            for i in range(args.runs):
                for renderer in RENDERERS:
                    # Every few rounds a start on an empty data folder, the player's very first.
                    fresh = i % args.first_every == 0
                    shown = [None] * len(args.binaries)
                    # Turn about which goes first: the second of two may find the machine warmer.
                    for g in (games if i % 2 == 0 else reversed(games)):
                        if fresh:
                            # The game's own folders go; the GL driver's shader cache beside them is
                            # the system's, kept for every program (the floor's too) from run to run.
                            shutil.rmtree(folder(g, "data", renderer), ignore_errors=True)
                            shutil.rmtree(os.path.join(folder(g, "cache", renderer), "tiptoe"), ignore_errors=True)
                        game = timed(game_argv(g, renderer), args.display, renderer, work, cache(g, renderer))
                        if game is None:
                            sys.exit("the game showed no frame (" + renderer + ", " + args.binaries[g] + ")")
                        shown[g] = game
                    base = timed(floor_argv, args.display, renderer, work)
                    if base is None:
                        sys.exit("the floor showed no frame (" + renderer + ")")
                    for g in games:
                        to = first[g] if fresh else kept[g]
                        to[renderer]["game"].append(shown[g][0])
                        to[renderer]["floor"].append(base[0])
                        memory[g][renderer]["game"].append(shown[g][1])
                        memory[g][renderer]["floor"].append(base[1])

        def line(what, unit, pair, budget):
            g, f = statistics.median(pair["game"]), statistics.median(pair["floor"])
            ratio = g / f
            print("%s: %.1f %s against the floor's %.1f %s, %.2f x (budget %.1f x)%s; median of %d"
                  % (what, g, unit, f, unit, ratio, budget, "  OVER" if ratio > budget else "", len(pair["game"])))

        for g in games:
            if len(args.binaries) > 1:
                print(args.binaries[g] + ":")
            for renderer in RENDERERS:
                line("start to first frame shown, window, %s renderer" % renderer, "ms", kept[g][renderer], START_BUDGET)
                line("  the very first start (empty data and cache folders), %s renderer" % renderer, "ms",
                     first[g][renderer], FIRST_START_BUDGET)
            for renderer in RENDERERS:
                line("peak memory, window, %s renderer" % renderer, "MB", memory[g][renderer], MEMORY_BUDGET)
    finally:
        if xvfb:
            xvfb.kill()
            xvfb.wait()


if __name__ == "__main__":
    main()

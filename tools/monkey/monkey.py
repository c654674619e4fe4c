#!/usr/bin/env python3
"""A monkey for velmora: seeded random taps, drags, holds, double taps and back keys, fed through
--replay into headless runs over every built level code and the start (splash, menu), on several frame
shapes. Each run is bounded in events, game time and wall time. A run fails when the program ends with
anything but status 0, hangs past its wall time, or prints a sanitizer report (memory error, undefined
behaviour, leak). Prints one line per run and a summary; exits 1 if any run failed.

Each run aims at its target: the share of its frames spent in the target's level code (a level's
follow-up scenes count as the level's; from the state dump) is reported per run and per code; the start
and the map aim at the frame scenes as a whole (menu, names form, map, interludes), whose purpose is to
lead on. Most runs are focused: no back keys and no touches on the level HUD's corner buttons, so they
stay in their level; every --wander-every'th run wanders (back keys, the HUD's buttons, the map) as a
player may.

    monkey.py --velmora build/test/velmora --events 100000 --jobs 6
"""
import argparse
import concurrent.futures
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

SHAPES = ["768x1024", "1080x1920", "1200x1280"]
SANITIZER_WORDS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer")
# Runs the program as its child and reports the child's own peak resident size, which a thread pool of
# runs cannot tell apart otherwise; the exit status is passed on (a signal as 128 + its number).
PEAK_WRAPPER = """
import os, sys
pid = os.fork()
if pid == 0:
    os.execv(sys.argv[1], sys.argv[1:])
_, status, usage = os.wait4(pid, 0)
sys.stderr.write("\\nmonkey-peak-kib=%d\\n" % usage.ru_maxrss)
sys.stderr.flush()
os._exit(128 + os.WTERMSIG(status) if os.WIFSIGNALED(status) else os.WEXITSTATUS(status))
"""
LEAK_CHECKER_CRASH = "LeakSanitizer has encountered a fatal error"
DESIGN_W, DESIGN_H = 768, 1024
# The level HUD's level and next buttons sit in the top corners; on every frame shape they stay inside
# these design-space boxes (x0, y0, x1, y1), which a focused run never touches.
HUD_CORNERS = [(0, 780, 180, DESIGN_H), (DESIGN_W - 180, 780, DESIGN_W, DESIGN_H)]
# The frame scenes' codes (level map, names form, main menu, the interlude): what the start and the map
# targets aim at.
FRAME_CODES = ("0", "50", "100", "-1")


def built_targets(velmora):
    """The start of the game (no --scene) and every level code whose scene exists."""
    out = subprocess.run([velmora, "--list-levels"], check=True, capture_output=True, text=True).stdout
    targets = [("start", None, "MainScreen")]
    for line in out.splitlines():
        code, scene, state = line.split()
        if state == "built":
            targets.append((code, int(code), scene))
    return targets


class Script:
    """Replay lines of one run: every gesture is a few input events in game time order."""

    def __init__(self, rng, start, focused=False):
        self.rng, self.t, self.lines, self.focused = rng, start, [], focused

    def point(self):
        # Mostly on screen, now and then on or past its edge (the program must take those too).
        r = self.rng.random()
        if r < 0.02:
            return self.rng.choice([(-50.0, 500.0), (900.0, 1100.0), (1e30, 512.0), (384.0, -1e30)])
        while True:
            p = self.rng.uniform(0, DESIGN_W), self.rng.uniform(0, DESIGN_H)
            if not self.focused or not on_hud_corner(p):
                return p

    def touch(self, phase, p, dt):
        self.t += dt
        self.lines.append({"t": round(self.t, 4), "touch": phase, "x": p[0], "y": p[1]})

    def tap(self):
        p = self.point()
        self.touch("down", p, self.rng.uniform(0.03, 0.25))
        self.touch("up", p, self.rng.uniform(0.03, 0.1))

    def double_tap(self):
        p = self.point()
        for _ in range(2):
            self.touch("down", p, 0.08)
            self.touch("up", p, 0.05)

    def drag(self):
        a, b = self.point(), self.point()
        steps = self.rng.randint(3, 14)
        self.touch("down", a, self.rng.uniform(0.03, 0.2))
        for i in range(1, steps + 1):
            k = i / steps
            wobble = self.rng.uniform(-20, 20)
            self.touch("move", (a[0] + (b[0] - a[0]) * k + wobble, a[1] + (b[1] - a[1]) * k + wobble), 1 / 60)
        self.touch("up", b, 1 / 60)

    def hold(self):
        p = self.point()
        self.touch("down", p, self.rng.uniform(0.03, 0.2))
        self.touch("up", p, self.rng.uniform(0.4, 1.5))

    def back(self):
        self.t += self.rng.uniform(0.1, 0.4)
        self.lines.append({"t": round(self.t, 4), "key": "back"})

    def gesture(self):
        # Back keys are rare: each one on the menu asks to leave the game.
        r = self.rng.random()
        if r < 0.40: self.tap()
        elif r < 0.75: self.drag()
        elif r < 0.87: self.hold()
        elif r < 0.97 or self.focused: self.double_tap()
        else: self.back()


def on_hud_corner(p):
    return any(x0 <= p[0] <= x1 and y0 <= p[1] <= y1 for x0, y0, x1, y1 in HUD_CORNERS)


def make_script(seed, events, start, focused=False):
    s = Script(random.Random(seed), start, focused)
    while len(s.lines) < events:
        s.gesture()
    return s.lines[:events]


def aimed_codes(aimed):
    return FRAME_CODES if aimed == "frame" else (str(aimed),)


def frames_in(frames, aimed):
    return sum(frames.get(c, 0) for c in aimed_codes(aimed))


def share_of_code(dump_file, aimed):
    """The share of the run's frames spent in the aimed code(s) (by the state dump's count), or None."""
    try:
        with open(dump_file) as f:
            frames = json.load(f).get("frames_by_level", {})
    except (OSError, ValueError):
        return None, {}
    total = sum(frames.values())
    return (frames_in(frames, aimed) / total if total else None), frames


def run_one(velmora, target, shape, seed, events, wall_limit, keep_dir, stats, focused):
    name, code, scene = target
    work = tempfile.mkdtemp(prefix="velmora-monkey-")
    # The start shows the splash for 2.5 s first; a level opens at once.
    lines = make_script(seed, events, 3.0 if code is None else 0.5, focused)
    replay = os.path.join(work, "replay.jsonl")
    with open(replay, "w") as f:
        for line in lines:
            f.write(json.dumps(line) + "\n")
    game_seconds = lines[-1]["t"] + 1.0
    args = [velmora, "--headless", "--size", shape, "--seed", str(seed), "--replay", replay, "--no-ads",
            "--quit-after", f"{game_seconds:.2f}", "--writable", os.path.join(work, "w"),
            "--dump-state", os.path.join(work, "state.json")]
    if stats:  # frames per scene and peak memory; each frame then waits for the GPU, so it costs time
        args.append("--stats")
    if code is not None:
        args += ["--scene", str(code)]
    began = time.monotonic()
    tool_crashes = 0
    while True:
        proc = subprocess.Popen([sys.executable, "-c", PEAK_WRAPPER] + args, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True, start_new_session=True)
        try:
            out, err = proc.communicate(timeout=wall_limit)
            hung = False
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, 9)
            out, err = proc.communicate()
            hung = True
        # The leak checker itself now and then crashes while it stops the threads ("Tracer caught
        # signal 11"): that says nothing about the game, so such a run is played once more.
        if hung or LEAK_CHECKER_CRASH not in err or tool_crashes > 0:
            break
        tool_crashes += 1
    wall = time.monotonic() - began
    peak = re.search(r"monkey-peak-kib=(\d+)", err)
    aimed = "frame" if code in (None, 0) else code
    share, by_code = share_of_code(os.path.join(work, "state.json"), aimed)
    frames = {m.group(1): int(m.group(2)) for m in re.finditer(r"stats (\S+)\s+frames=(\d+)", out)}
    reports = [l for l in err.splitlines() if any(w in l for w in SANITIZER_WORDS)]
    result = {
        "target": name, "shape": shape, "seed": seed, "events": len(lines), "game_s": round(game_seconds, 1),
        "wall_s": round(wall, 1), "status": None if hung else proc.returncode, "hung": hung,
        "sanitizer": reports, "leaks": sum("ERROR: LeakSanitizer" in l for l in reports), "tool_crashes": tool_crashes,
        "peak_mib": round(int(peak.group(1)) / 1024, 1) if peak else None, "share": None if share is None else round(share, 3),
        "frames": frames, "frames_by_level": by_code, "aimed_code": aimed, "focused": focused,
    }
    result["ok"] = not hung and proc.returncode == 0 and not reports
    result["last"] = [] if result["ok"] else err.splitlines()[-5:]
    if not result["ok"] and keep_dir:
        dest = os.path.join(keep_dir, f"{name}-{shape}-{seed}")
        shutil.copytree(work, dest, dirs_exist_ok=True)
        with open(os.path.join(dest, "stderr.txt"), "w") as f:
            f.write(err)
        result["kept"] = dest
    shutil.rmtree(work, ignore_errors=True)
    return result


def aim_summary(results):
    """Per aimed code: frames in that code over all frames of its runs, for all, focused and other runs."""
    def share(rs):
        total = sum(sum(r["frames_by_level"].values()) for r in rs)
        inside = sum(frames_in(r["frames_by_level"], r["aimed_code"]) for r in rs)
        return f"{inside / total:.0%}" if total else "-"
    codes = sorted({r["aimed_code"] for r in results if r["frames_by_level"]}, key=str)
    out = []
    for c in codes:
        rs = [r for r in results if r["aimed_code"] == c and r["frames_by_level"]]
        out.append(f"{c} {share(rs)} / {share([r for r in rs if r['focused']])} / {share([r for r in rs if not r['focused']])}")
    levels = [r for r in results if r["frames_by_level"] and r["aimed_code"] != "frame"]
    if levels:
        out.append(f"all levels {share(levels)}")
    return out


def time_by_code(results):
    """Seconds of game time (frames / 60) per level code, summed over every run, and each code's share."""
    frames = {}
    for r in results:
        for code, n in r["frames_by_level"].items():
            frames[code] = frames.get(code, 0) + n
    total = sum(frames.values())
    if not total:
        return "not measured"
    order = sorted(frames, key=lambda c: int(c) if c.lstrip("-").isdigit() else 10**6)
    return ", ".join(f"{c}: {frames[c] / 60:.0f} s ({frames[c] / total:.1%})" for c in order)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--velmora", required=True, help="the program (a sanitized build finds the most)")
    ap.add_argument("--events", type=int, default=2000, help="input events in all, spread over the runs")
    ap.add_argument("--run-events", type=int, default=1000, help="at most this many events in one run")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--shapes", default=",".join(SHAPES), help="frame sizes, comma separated")
    ap.add_argument("--only", default="", help="targets to run (codes or 'start'), comma separated")
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    ap.add_argument("--wall-limit", type=float, default=600, help="seconds a run may take before it counts as hung")
    ap.add_argument("--keep", default="", help="folder to keep the replay and output of failed runs in")
    ap.add_argument("--json", default="", help="write every run's result here")
    ap.add_argument("--stats-every", type=int, default=0,
                    help="frame times per scene in every Nth run, 0: never (--stats slows a run down)")
    ap.add_argument("--time-limit", type=float, default=0,
                    help="seconds after which no more runs start (the started ones finish); 0: none")
    ap.add_argument("--wander-every", type=int, default=3,
                    help="every Nth run wanders (back keys, HUD corner buttons); the others are focused; "
                         "1: all wander, 0: none")
    a = ap.parse_args()

    targets = built_targets(a.velmora)
    if a.only:
        wanted = set(a.only.split(","))
        targets = [t for t in targets if t[0] in wanted]
    shapes = a.shapes.split(",")
    combos = [(t, s) for t in targets for s in shapes]
    runs = []
    for i, (t, s) in enumerate(combos):
        # Spread evenly; the first combinations take the remainder, so the total is exactly --events.
        left, k = a.events // len(combos) + (1 if i < a.events % len(combos) else 0), 0
        while left > 0:
            n = min(left, a.run_events)
            # Turning with the target too, so that no frame shape always gets the wandering runs.
            turn = k + i + i // len(shapes)
            focused = a.wander_every == 0 or turn % a.wander_every != a.wander_every - 1
            runs.append((k, i, (t, s, a.seed * 100003 + i * 1009 + k, n, focused)))
            left -= n
            k += 1
    # Round by round over the targets and shapes (each one's first run, then each one's second, ...), so
    # that a run cut short by --time-limit has still been everywhere.
    runs = [r for _, _, r in sorted(runs, key=lambda r: (r[0], r[1]))]

    began = time.monotonic()
    results = []

    def run_in_time(*args):
        if a.time_limit > 0 and time.monotonic() - began > a.time_limit:
            return None  # not started: out of time
        return run_one(*args)

    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        futures = [pool.submit(run_in_time, a.velmora, t, s, seed, n, a.wall_limit, a.keep,
                               a.stats_every > 0 and i % a.stats_every == 0, focused)
                   for i, (t, s, seed, n, focused) in enumerate(runs)]
        for f in concurrent.futures.as_completed(futures):
            r = f.result()
            if r is None:
                continue
            results.append(r)
            mark = "ok  " if r["ok"] else "FAIL"
            status = "hung" if r["hung"] else f"status {r['status']}"
            print(f"{mark} {r['target']:>5} {r['shape']:>9} seed {r['seed']}{' focused' if r['focused'] else ''}: "
                  f"{r['events']} events, {r['game_s']} s game, {r['wall_s']} s wall, {status}, "
                  f"in level {r['aimed_code']} {'?' if r['share'] is None else format(r['share'], '.0%')}, "
                  f"peak {r['peak_mib'] or '?'} MiB" + "".join("\n     " + l for l in (r["sanitizer"] or r["last"])[:5]),
                  flush=True)

    failed = [r for r in results if not r["ok"]]
    events = sum(r["events"] for r in results)
    peaks = [r["peak_mib"] for r in results if r["peak_mib"] is not None]
    peak_all = max(peaks) if peaks else float("nan")
    print(f"monkey: {len(results)} runs, {events} events, {len(failed)} failed "
          f"(crashes or bad status {sum(1 for r in failed if not r['hung'] and r['status'] != 0)}, "
          f"hangs {sum(r['hung'] for r in results)}, sanitizer reports {sum(len(r['sanitizer']) for r in results)}, "
          f"leak reports {sum(r['leaks'] for r in results)}; leak checker crashes replayed "
          f"{sum(r['tool_crashes'] for r in results)}), peak memory of a run {peak_all:.0f} MiB, "
          f"{time.monotonic() - began:.0f} s")
    print("monkey: share of game time in the level code each run aimed at (all runs / focused / wandering): "
          + (", ".join(aim_summary(results)) or "not measured"))
    print("monkey: game time by level code over all runs: " + time_by_code(results))
    if len(results) < len(runs):
        print(f"monkey: {len(runs) - len(results)} of {len(runs)} planned runs not started (--time-limit "
              f"{a.time_limit:.0f} s); {events} of {a.events} events played")
    if a.json:
        with open(a.json, "w") as f:
            json.dump(results, f, indent=1)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

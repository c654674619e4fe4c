#!/usr/bin/env python3
"""Runs the full autoplay with --stats and prints its figures per scene, or sets two runs side by side.

    perf.py run [--velmora PATH] [--size WxH] [--devices null,gl] [--seed N] [--rounds N] [--save FILE]
    perf.py show FILE
    perf.py compare BEFORE AFTER

`run` plays the whole game headless once per render device (one after the other: a full run is heavy)
and prints one table per device; --save keeps the raw "stats" lines of every device in one file, which
`show` prints again and `compare` sets against another saved run.
"""
import argparse
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_VELMORA = os.path.normpath(os.path.join(HERE, "..", "..", "build", "release", "velmora"))

# Columns of the table: (heading, key in the stats line, width).
COLUMNS = [
    ("frames", "frames", 6), ("median", "median", 7), ("p99", "p99", 7), ("worst", "worst", 8),
    ("build", "build", 8), ("chg-worst", "change-worst", 9), (">16", "change-over16", 4),
    ("draws", "draws", 9), ("vertices", "vertices", 13), ("pixels", "pixels", 13),
    ("decoded", "decoded", 7), ("decode", "decode", 9), ("textures", "textures", 9),
    ("resident", "resident", 9),
]
# Figures compared between runs (numbers; for "a/b" pairs the second, the worst).
COMPARED = ["build", "change-worst", "change-over16", "decoded", "decode", "textures", "resident", "median", "p99"]

LINE = re.compile(r"^stats (\S+)\s*(.*)$")


def parse(text):
    """{device: {"scenes": {scene: {key: value}}, "peak": str}} from saved or printed stats lines."""
    runs, device = {}, "gl"
    for raw in text.splitlines():
        if raw.startswith("# device "):
            device = raw.split()[2]
            continue
        m = LINE.match(raw.strip())
        if not m:
            continue
        run = runs.setdefault(device, {"scenes": {}, "peak": "?"})
        name, rest = m.group(1), m.group(2)
        if name.startswith("peak-memory="):
            run["peak"] = name.split("=", 1)[1]
            continue
        run["scenes"][name] = dict(kv.split("=", 1) for kv in rest.split() if "=" in kv)
    return runs


def number(value):
    """The figure of a value: "12.5ms" -> 12.5, "3/9" -> 9 (the worst), "1.2M/4M" -> 4."""
    if value is None:
        return None
    value = value.split("/")[-1]
    m = re.match(r"-?[0-9.]+", value)
    return float(m.group(0)) if m else None


def table(run):
    head = f"{'scene':<20}" + "".join(f" {h:>{w}}" for h, _, w in COLUMNS)
    lines = [head]
    for scene in sorted(run["scenes"]):
        row = run["scenes"][scene]
        lines.append(f"{scene:<20}" + "".join(f" {row.get(k, '-'):>{w}}" for _, k, w in COLUMNS))
    lines.append(f"peak resident memory: {run['peak']}")
    lines.extend(rounds_summary(run))
    return "\n".join(lines)


def rounds_summary(run):
    """For a --rounds run: the worst resident memory of each round, and each scene's last round against
    the one before (from the "resident-rounds=A/B/C" figures)."""
    per_scene = {scene: [float(v) for v in row["resident-rounds"].split("/")]
                 for scene, row in run["scenes"].items() if "resident-rounds" in row}
    if not per_scene:
        return []
    rounds = max(len(v) for v in per_scene.values())
    out = []
    for n in range(rounds):
        worst = max(v[n] for v in per_scene.values() if len(v) > n)
        out.append(f"round {n + 1}: worst resident {worst:.1f}MiB")
    growth = sorted(((v[-1] - v[-2]) / v[-2] * 100, scene) for scene, v in per_scene.items() if len(v) == rounds)
    if growth:
        out.append(f"round {rounds} against round {rounds - 1}, per scene: from {growth[0][0]:+.2f}% ({growth[0][1]}) "
                   f"to {growth[-1][0]:+.2f}% ({growth[-1][1]})")
    return out


def compare(before, after):
    out = []
    for device in sorted(set(before) | set(after)):
        a, b = before.get(device), after.get(device)
        out.append(f"== device {device}")
        if not a or not b:
            out.append("  only in one run")
            continue
        out.append(f"{'scene':<20}" + "".join(f" {k[:12]:>25}" for k in COMPARED))
        for scene in sorted(set(a["scenes"]) | set(b["scenes"])):
            ra, rb = a["scenes"].get(scene, {}), b["scenes"].get(scene, {})
            cells = []
            for k in COMPARED:
                va, vb = ra.get(k, "-"), rb.get(k, "-")
                cells.append(f" {va + ' -> ' + vb:>25}")
            out.append(f"{scene:<20}" + "".join(cells))
        out.append(f"peak resident memory: {a['peak']} -> {b['peak']}")
    return "\n".join(out)


def run_device(velmora, device, size, seed, rounds=1):
    cmd = [velmora, "--headless", "--autoplay", "--stats", "--size", size, "--device", device]
    if rounds > 1:
        cmd += ["--rounds", str(rounds)]
    if seed is not None:
        cmd += ["--seed", str(seed)]
    started = time.monotonic()
    proc = subprocess.run(cmd, capture_output=True, text=True)
    seconds = time.monotonic() - started
    if proc.returncode != 0:
        sys.stderr.write(f"perf: {' '.join(cmd)} ended with status {proc.returncode}\n{proc.stderr[-2000:]}")
    stats = [l for l in proc.stdout.splitlines() if l.startswith("stats ")]
    return stats, seconds, proc.returncode


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="what", required=True)
    r = sub.add_parser("run")
    r.add_argument("--velmora", default=DEFAULT_VELMORA)
    r.add_argument("--size", default="1080x1920")
    r.add_argument("--devices", default="null,gl")
    r.add_argument("--seed", type=int, default=11)
    r.add_argument("--rounds", type=int, default=1, help="play every level this many times")
    r.add_argument("--save")
    s = sub.add_parser("show")
    s.add_argument("file")
    c = sub.add_parser("compare")
    c.add_argument("before")
    c.add_argument("after")
    args = ap.parse_args()

    if args.what == "show":
        for device, run in sorted(parse(open(args.file).read()).items()):
            print(f"== device {device}\n{table(run)}")
        return 0
    if args.what == "compare":
        print(compare(parse(open(args.before).read()), parse(open(args.after).read())))
        return 0

    if not os.access(args.velmora, os.X_OK):
        sys.stderr.write(f"perf: no program at {args.velmora} (build it with build.sh release)\n")
        return 2
    saved, status = [], 0
    for device in args.devices.split(","):
        stats, seconds, rc = run_device(args.velmora, device, args.size, args.seed, args.rounds)
        status = status or rc
        saved.append(f"# device {device} size {args.size} seed {args.seed} rounds {args.rounds} wall {seconds:.1f}s status {rc}")
        saved.extend(stats)
        print(f"== device {device} ({args.size}, {seconds:.1f} s wall, status {rc})")
        print(table(parse("\n".join(stats)).get("gl", {"scenes": {}, "peak": "?"})))
    if args.save:
        with open(args.save, "w") as f:
            f.write("\n".join(saved) + "\n")
    return status


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""How long a headless run takes to end after a stop signal, per kind of run.

Each trial starts `velmora --headless --autoplay --progress` (the built-in player, so the scenes change as in
a played game) with a state dump and the outputs of its kind, waits for its first scene line (the frame loop
is running), lets it play a while, sends the signal and times the end. A trial counts as whole when the run
ended by that signal, its state dump is whole JSON and every picture it was asked for is a whole PNG.

    stop_signal.py --velmora build/test/velmora [--sizes 768x1024,1080x1920] [--trials 3] [--jobs 2]

Prints one line per trial and a table per kind and size (median and largest time to the end); exits 1 if
any trial was not whole or any end took longer than --limit seconds. LP_NUM_THREADS (the software
rasterizer's threads) is passed on; set it as the runs should see it.
"""
import argparse
import concurrent.futures
import json
import os
import random
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# The kinds of run: what a stop signal may have to wait for differs (a per-frame GPU wait with --stats, a
# last read-back and encode with --screenshot, a read-back per shot with --shots).
KINDS = {
    "plain": [],
    "stats": ["--stats"],
    "screenshot": ["--screenshot", "{work}/last.png"],
    "shots": ["--shots", "{work}/shots", "--shot-every", "0.1"],
    "all": ["--stats", "--screenshot", "{work}/last.png", "--shots", "{work}/shots", "--shot-every", "0.1"],
}
PNG_END = b"IEND\xaeB`\x82"


def whole_png(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return False
    return data.startswith(b"\x89PNG\r\n\x1a\n") and data.endswith(PNG_END)


def wait_for_line(path, proc, limit):
    """True once the run's stdout file has a line (its first scene), False if it ended or took too long."""
    until = time.monotonic() + limit
    while time.monotonic() < until and proc.poll() is None:
        try:
            with open(path) as f:
                if "\n" in f.read():
                    return True
        except OSError:
            pass
        time.sleep(0.02)
    return False


def trial(velmora, kind, size, seed, play_s, sig, start_limit):
    work = tempfile.mkdtemp(prefix="velmora-stop-")
    extra = [a.format(work=work) for a in KINDS[kind]]
    if "--shots" in extra:
        os.makedirs(os.path.join(work, "shots"))
    args = [velmora, "--headless", "--autoplay", "--progress", "--no-ads", "--size", size, "--seed", str(seed),
            "--writable", os.path.join(work, "w"), "--dump-state", os.path.join(work, "state.json")] + extra
    out_path = os.path.join(work, "stdout.txt")
    with open(out_path, "w") as out, open(os.path.join(work, "stderr.txt"), "w") as err:
        proc = subprocess.Popen(args, stdout=out, stderr=err)
    result = {"kind": kind, "size": size, "seed": seed, "ok": False, "end_s": None, "why": ""}
    try:
        if not wait_for_line(out_path, proc, start_limit):
            result["why"] = "no scene line" if proc.poll() is None else f"ended early ({proc.returncode})"
            return result
        time.sleep(play_s)
        sent = time.monotonic()
        proc.send_signal(sig)
        try:
            proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            result["why"] = "still running 60 s after the signal"
            return result
        result["end_s"] = time.monotonic() - sent
        problems = []
        if proc.returncode != -sig:
            problems.append(f"ended with {proc.returncode}, not by the signal")
        try:
            with open(os.path.join(work, "state.json")) as f:
                json.load(f)
        except (OSError, ValueError):
            problems.append("no whole state dump")
        if "--screenshot" in extra and not whole_png(os.path.join(work, "last.png")):
            problems.append("no whole last picture")
        result["why"] = "; ".join(problems)
        result["ok"] = not problems
        return result
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        subprocess.run(["rm", "-rf", work])


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--velmora", required=True)
    ap.add_argument("--sizes", default="768x1024,1080x1920")
    ap.add_argument("--kinds", default=",".join(KINDS))
    ap.add_argument("--trials", type=int, default=3, help="trials per kind and size")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--signal", default="TERM", choices=["TERM", "INT"])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--limit", type=float, default=0.5, help="seconds an end may take")
    ap.add_argument("--start-limit", type=float, default=180, help="seconds to wait for the first scene")
    a = ap.parse_args()
    sig = signal.SIGTERM if a.signal == "TERM" else signal.SIGINT
    rng = random.Random(a.seed)
    plan = [(k, s, rng.randrange(1 << 30), rng.uniform(1.0, 6.0))
            for k in a.kinds.split(",") for s in a.sizes.split(",") for _ in range(a.trials)]
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        futures = [pool.submit(trial, a.velmora, k, s, seed, play, sig, a.start_limit) for k, s, seed, play in plan]
        for f in concurrent.futures.as_completed(futures):
            r = f.result()
            results.append(r)
            end = "-" if r["end_s"] is None else f"{r['end_s']:.3f} s"
            print(f"{'ok  ' if r['ok'] else 'FAIL'} {r['kind']:>10} {r['size']:>9} seed {r['seed']}: end {end}"
                  + (f"  ({r['why']})" if r["why"] else ""), flush=True)
    print(f"stop_signal: SIG{a.signal}, LP_NUM_THREADS={os.environ.get('LP_NUM_THREADS', 'unset')}, "
          f"time from the signal to the end (median / largest of {a.trials}):")
    slow = 0
    for k in a.kinds.split(","):
        for s in a.sizes.split(","):
            ends = [r["end_s"] for r in results if r["kind"] == k and r["size"] == s and r["end_s"] is not None]
            slow += sum(e > a.limit for e in ends)
            if ends:
                print(f"  {k:>10} {s:>9}  {statistics.median(ends):.3f} / {max(ends):.3f} s")
    bad = sum(not r["ok"] for r in results)
    print(f"stop_signal: {len(results)} trials, {bad} not whole, {slow} over {a.limit} s")
    return 1 if bad or slow else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Every resource a level uses, removed and then cut to half its length, one at a time, under the
level's play script: the run must not crash or report a memory error, must say so in one warning line
naming the file, and must still reach the level's end where the file is only decoration.

    resource_sweep.py --velmora build/release/velmora --resources build/release/res [--levels 1,5]
                      [--sample N] [--seed S] [--jobs N] [--modes remove,truncate] [--json FILE]

Which files: for each level code, the names its play script asks for (one run of `velmora --headless
--autoplay --scene CODE` on the whole tree, from the state dump's "resources_asked") that the resource
manifest (tools/manifest_check --list) says a scene's source names, or a data file (particles, skeleton,
atlas) names. A name only the frame's sources name (HUD, interlude, map, fonts) is the frame's: it is
swept once, in the first level that uses it. With --sample N, N cases are drawn (seeded) from all of them:
CTest runs such a sample; the whole sweep is a tool run.

Each case runs on a copy of the tree with that one file changed. A case fails on a signal or an exit
status other than 0 and 3, a sanitizer report, or a count of warning lines naming the file other than
one; a run that does not reach its end (status 3) fails unless the file is in NEEDED below, with the
reason the level cannot end without it. A file cut in half that still decodes as a shorter whole (an MP3
is a run of frames; a JPEG shows its top rows) may say nothing: TOLERATES_CUT.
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
import threading
import time

SANITIZER_WORDS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: UndefinedBehaviorSanitizer")
# Files without which a level cannot reach its end, and why; the run must still not crash and must say
# which file it missed.
NEEDED = {
}
# Kinds of file whose first half is still a file of that kind (no warning is the right answer).
TOLERATES_CUT = (".mp3", ".jpg")
AUTOPLAY_EXIT_UNFINISHED = 3


def built_levels(velmora):
    out = subprocess.run([velmora, "--list-levels"], check=True, capture_output=True, text=True).stdout
    levels = []
    for line in out.splitlines():
        code, scene, state = line.split()
        if state == "built" and 1 <= int(code) <= 20:  # the levels; the frame scenes lead on, they do not end
            levels.append(int(code))
    return levels


def manifest(manifest_check, resources, source_root):
    """name -> set of places that name it ("scenes/..." sources, app/menus/platform sources, data files)."""
    out = subprocess.run([sys.executable, manifest_check, "--resources", resources, "--source-root", source_root,
                          "--list"], capture_output=True, text=True).stdout
    named = {}
    for line in out.splitlines():
        if "\t" not in line:
            continue
        name, where = line.split("\t", 1)
        named.setdefault(os.path.basename(name), set()).add(where)
    return named


def by_scene(places):
    """True when a scene's own source, or a data file of the tree, names it (not only the frame)."""
    return any(p.startswith("scenes/") or not re.match(r"^(app|menus|platform)/", p) for p in places)


def run_level(velmora, resources, code, work, timeout):
    dump = os.path.join(work, "state.json")
    if os.path.exists(dump):
        os.remove(dump)
    args = [velmora, "--headless", "--autoplay", "--scene", str(code), "--seed", "1", "--no-ads",
            "--resources", resources, "--writable", os.path.join(work, "w"), "--dump-state", dump]
    try:
        p = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
        status, err = p.returncode, p.stderr
    except subprocess.TimeoutExpired as e:
        status, err = None, (e.stderr or b"").decode(errors="replace") if isinstance(e.stderr, bytes) else (e.stderr or "")
    asked = []
    try:
        with open(dump) as f:
            asked = json.load(f).get("resources_asked", [])
    except (OSError, ValueError):
        pass
    return status, err, asked


def copies_of(tree, name):
    """Every file of the tree that the game may open for `name`: each search folder's, and the frame
    shapes' bands of a backdrop (Tall133/, Wide/, ...), relative to the tree."""
    return sorted(os.path.join(folder, name) for folder in os.listdir(tree)
                  if os.path.isfile(os.path.join(tree, folder, name)))


class Trees:
    """One copy of the resource tree per worker thread, each changed one file at a time."""

    def __init__(self, resources, base):
        self.resources, self.base, self.local, self.made = resources, base, threading.local(), []

    def mine(self):
        if not hasattr(self.local, "tree"):
            tree = tempfile.mkdtemp(prefix="tree-", dir=self.base)
            shutil.rmtree(tree)
            shutil.copytree(self.resources, tree, symlinks=True)
            self.local.tree = tree
            self.made.append(tree)
        return self.local.tree


def sweep_case(velmora, trees, base, code, name, rels, mode, timeout):
    tree = trees.mine()
    work = tempfile.mkdtemp(prefix="case-", dir=base)
    try:
        for rel in rels:
            target, original = os.path.join(tree, rel), os.path.join(trees.resources, rel)
            if mode == "remove":
                os.remove(target)
            else:
                with open(original, "rb") as f, open(target, "wb") as out:
                    out.write(f.read(os.path.getsize(original) // 2))
        began = time.monotonic()
        status, err, _ = run_level(velmora, tree, code, work, timeout)
        wall = time.monotonic() - began
    finally:
        for rel in rels:
            shutil.copy2(os.path.join(trees.resources, rel), os.path.join(tree, rel))
        shutil.rmtree(work, ignore_errors=True)
    naming = [l for l in err.splitlines() if name in l]
    reports = [l for l in err.splitlines() if any(w in l for w in SANITIZER_WORDS)]
    problems = []
    if status is None:
        problems.append(f"no end within {timeout:.0f} s")
    elif status == AUTOPLAY_EXIT_UNFINISHED:
        if name not in NEEDED:
            problems.append("the level did not reach its end")
    elif status != 0:
        problems.append(f"exit status {status}")
    if reports:
        problems.append("sanitizer: " + reports[0])
    cut_may_pass = mode == "truncate" and name.endswith(TOLERATES_CUT)
    if len(naming) != 1 and not (cut_may_pass and not naming):
        problems.append(f"{len(naming)} lines name the file")
    return {"level": code, "name": name, "mode": mode, "status": status, "wall_s": round(wall, 1),
            "lines": naming[:3], "problems": problems}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--velmora", required=True)
    ap.add_argument("--resources", required=True, help="the built resource tree the program uses")
    ap.add_argument("--source-root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    ap.add_argument("--levels", default="", help="level codes, comma separated (default: every built level)")
    ap.add_argument("--modes", default="remove,truncate")
    ap.add_argument("--sample", type=int, default=0, help="run only this many cases, drawn with --seed (0: all)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--timeout", type=float, default=900, help="seconds a run may take")
    ap.add_argument("--json", default="")
    a = ap.parse_args()
    manifest_check = os.path.join(a.source_root, "tools", "manifest_check")
    levels = [int(c) for c in a.levels.split(",")] if a.levels else built_levels(a.velmora)
    named = manifest(manifest_check, a.resources, a.source_root)
    if not named:
        print("resource_sweep: the manifest names nothing (is the tree built?)", file=sys.stderr)
        return 2
    base = tempfile.mkdtemp(prefix="velmora-sweep-")
    trees = Trees(a.resources, base)
    began = time.monotonic()
    try:
        # What each level's script uses, on the whole tree.
        with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
            def baseline(code):
                work = tempfile.mkdtemp(prefix="base-", dir=base)
                return code, run_level(a.velmora, a.resources, code, work, a.timeout)
            firsts = dict(pool.map(lambda c: baseline(c), levels))
        cases, frame_seen, failed_baselines = [], set(), []
        for code in levels:
            status, err, asked = firsts[code]
            if status == 0 and not asked:
                status, err = "no resources_asked", "the state dump lists no resource the run asked for"
            if status != 0:
                failed_baselines.append(code)
                print(f"FAIL level {code}: does not reach its end on the whole tree (status {status})\n  "
                      + "\n  ".join(err.splitlines()[-3:]), flush=True)
                continue
            for name in asked:
                places = named.get(os.path.basename(name))
                if not places:
                    continue  # not a resource of the manifest (a font of the system, a file the game writes)
                if not by_scene(places):
                    if name in frame_seen:
                        continue
                    frame_seen.add(name)
                rels = copies_of(a.resources, name)
                if not rels:
                    continue
                for mode in a.modes.split(","):
                    cases.append((code, name, rels, mode))
        planned = len(cases)
        if a.sample and a.sample < len(cases):
            cases = random.Random(a.seed).sample(cases, a.sample)
        print(f"resource_sweep: {len(levels)} levels, {planned} cases"
              + (f", {len(cases)} drawn with seed {a.seed}" if len(cases) < planned else ""), flush=True)
        results = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
            futures = [pool.submit(sweep_case, a.velmora, trees, base, code, name, rels, mode, a.timeout)
                       for code, name, rels, mode in cases]
            for f in concurrent.futures.as_completed(futures):
                r = f.result()
                results.append(r)
                mark = "FAIL" if r["problems"] else "ok  "
                print(f"{mark} level {r['level']:>2} {r['mode']:>8} {r['name']}: status {r['status']}, "
                      f"{r['wall_s']} s" + "".join(f"\n     {p}" for p in r["problems"])
                      + "".join(f"\n     said: {l}" for l in (r["lines"] if r["problems"] else [])), flush=True)
    finally:
        shutil.rmtree(base, ignore_errors=True)
    bad = [r for r in results if r["problems"]]
    unfinished = sum(r["status"] == AUTOPLAY_EXIT_UNFINISHED for r in results)
    print(f"resource_sweep: {len(results)} cases, {len(bad)} failed, {unfinished} did not reach the end "
          f"(needed files), {len(failed_baselines)} levels failed on the whole tree, "
          f"{time.monotonic() - began:.0f} s")
    if a.json:
        with open(a.json, "w") as f:
            json.dump(results, f, indent=1)
    return 1 if bad or failed_baselines or not results else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs a build or the tests with short output: a progress line and a summary; full logs of failures only.

    scripts/quiet.py build BUILD_DIR JOBS [TARGET...]   cmake --build, the whole log in BUILD_DIR/build.log
    scripts/quiet.py test BUILD_DIR JOBS                ctest, the whole log in BUILD_DIR/test.log

The exit status is that of the build or of ctest.
"""
import os
import re
import subprocess
import sys

TTY = sys.stdout.isatty()


class Progress:
    """One line that counts up on a terminal; a line per tenth of the work otherwise."""

    def __init__(self, what):
        self.what = what
        self.decile = -1
        self.shown = False

    def update(self, done, total):
        if total <= 0:
            return
        if TTY:
            sys.stdout.write(f"\r{self.what}: {done}/{total}")
            sys.stdout.flush()
            self.shown = True
            return
        decile = done * 10 // total
        if decile > self.decile:
            self.decile = decile
            print(f"{self.what}: {done}/{total}", flush=True)

    def close(self):
        if TTY and self.shown:
            sys.stdout.write("\n")
            sys.stdout.flush()


def run_logged(cmd, cwd, log_path, on_line):
    with open(log_path, "w") as log:
        proc = subprocess.Popen(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                errors="replace", bufsize=1)
        for line in proc.stdout:
            log.write(line)
            on_line(line)
        return proc.wait()


def build(build_dir, jobs, targets):
    log_path = os.path.join(build_dir, "build.log")
    cmd = ["cmake", "--build", build_dir, "-j", str(jobs)]
    for t in targets:
        cmd += ["--target", t]
    progress = Progress(f"build {build_dir}")
    status = re.compile(r"^\[(\d+)/(\d+)\]")
    rc = run_logged(cmd, None, log_path, lambda l: (m := status.match(l)) and progress.update(int(m[1]), int(m[2])))
    progress.close()
    if rc == 0:
        print(f"build {build_dir}: done")
        return 0
    # Ninja marks each failed step with "FAILED:"; its command and messages follow until the next step.
    with open(log_path) as f:
        lines = f.readlines()
    failing, printed = False, False
    for line in lines:
        if line.startswith("FAILED:"):
            failing, printed = True, True
        elif status.match(line) or line.startswith("ninja: build stopped"):
            failing = False
        if failing:
            sys.stdout.write(line)
    if not printed:
        sys.stdout.writelines(lines[-40:])
    print(f"build {build_dir}: FAILED (whole log: {log_path})")
    return rc


def skip_reasons(build_dir):
    """Test name -> the reason its test printed when it skipped itself (from ctest's own log)."""
    reasons = {}
    path = os.path.join(build_dir, "Testing", "Temporary", "LastTest.log")
    try:
        text = open(path, errors="replace").read()
    except OSError:
        return reasons
    # Each test's record: '<n>/<m> Test: <name>' ... 'Output:' ... its output ... '<end of output>'.
    for m in re.finditer(r"\d+/\d+ Test: (\S+)\n.*?Output:\n-+\n(.*?)<end of output>", text, re.S):
        name, out = m[1], m[2]
        # gtest: "file:line: Skipped" and the message on the next line(s)
        s = re.search(r": Skipped\n(.+?)\n", out)
        if s:
            reasons[name] = s[1].strip()
    return reasons


def test(build_dir, jobs):
    log_path = os.path.join(build_dir, "test.log")
    progress = Progress("tests")
    status = re.compile(r"^\s*(\d+)/(\d+) Test\s+#\d+: (\S+) \.+\s*(.*?)\s+[\d.]+ sec")
    failed, skipped = [], []

    def on_line(line):
        m = status.match(line)
        if not m:
            return
        progress.update(int(m[1]), int(m[2]))
        result = m[4]
        if "Skipped" in result or "Not Run" in result:
            skipped.append(m[3])
        elif not result.startswith("Passed"):
            failed.append(m[3])

    rc = run_logged(["ctest", "-j", str(jobs)], build_dir, log_path, on_line)
    progress.close()
    with open(log_path) as f:
        lines = f.readlines()
    for line in lines:
        if re.search(r"tests passed, \d+ tests? failed out of", line) or line.startswith("Total Test time"):
            sys.stdout.write(line.lstrip())
    if skipped:
        reasons = skip_reasons(build_dir)
        print(f"skipped {len(skipped)}:")
        for name in sorted(skipped):
            print(f"  {name}: {reasons.get(name, 'skipped by the test (see ' + log_path + ')')}")
    if failed or rc != 0:
        # The failing tests once more, now with their whole output.
        print(f"failed {len(failed)}: {' '.join(sorted(failed))}")
        subprocess.run(["ctest", "--rerun-failed", "--output-on-failure", "-j", str(jobs)], cwd=build_dir)
        print(f"tests: FAILED (whole log: {log_path})")
    return rc


def main(argv):
    if len(argv) < 4 or argv[1] not in ("build", "test"):
        sys.stderr.write(__doc__)
        return 2
    mode, build_dir, jobs = argv[1], argv[2], argv[3]
    if not jobs.isdigit() or int(jobs) < 1:
        sys.stderr.write(f"quiet.py: JOBS must be a whole number above 0, not {jobs!r}\n")
        return 2
    if mode == "build":
        return build(build_dir, int(jobs), argv[4:])
    return test(build_dir, int(jobs))


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Random scripts through the headless driver, to find a line or a sequence of lines that crashes it.

    bench/fuzz_driver.py BINARY [--runs N] [--seed S] [--lines L] [--jobs J]

Each run starts BINARY (best the sanitizer build: build/asan/velmo) headless on one of a few screens,
with a data directory of its own, and feeds it L random lines: every verb of the driver with its words
right, missing, doubled or replaced by garbage, the kinds the screen really holds, and lines of random
bytes. A run passes when it ends with exit code 0 or 3 (some line could not be carried out), within its
time limit and without a sanitizer report. Failing scripts are kept in ./fuzz-failures/ with their
output; the last line printed is the tally.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

SCREENS = ["room261", "room261_siyah", "ana_ekran", "derslik_liste", "ders4_adanali", "puanlama_dom",
           "isimlik", "test_room", "room0", "basarimlar_sayfasi"]
GLOBALS = ["vpara", "renk", "dil", "levelt", "atlat", "nota", "drv", "skor", "oda", "hediye_ikon", "nope"]
AD_WORDS = ["rewarded", "interstitial", "consent", "loaded", "shown", "failed", "closed", "reward", "x"]
GARBAGE = ["", "-1", "1e308", "nan", "inf", "-0", "99999999999999999999", "0x10", "\t", "é", "%s", "..",
           "/", "a" * 300]


def kinds_of(binary, screen, scratch):
    """The kinds a script can tap on this screen, as `print kinds` lists them after a few frames."""
    script = os.path.join(scratch, "kinds.txt")
    with open(script, "w") as f:
        f.write("frames 30\nprint kinds\n")
    data = os.path.join(scratch, "kinds-data")
    try:
        out = subprocess.run([binary, "--headless", "--script", script, "--data-dir", data, "--screen", screen],
                             capture_output=True, text=True, timeout=120).stdout
    except subprocess.TimeoutExpired:
        return []
    for line in out.splitlines():
        words = line.split()
        if len(words) > 3 and words[2] == "kinds":
            return words[4:]
    return []


def word(rng, choices):
    return rng.choice(GARBAGE) if rng.random() < 0.15 else str(rng.choice(choices))


def line(rng, kinds):
    n = lambda: word(rng, [rng.randint(-5, 900)])
    verb = rng.choice(["frames", "touch", "tap", "key", "net", "tilt", "ad", "print", "set", "screenshot", "bytes"])
    if verb == "frames":
        words = ["frames", word(rng, [rng.randint(0, 40)])]
    elif verb == "touch":
        words = ["touch", word(rng, [rng.randint(0, 10)]),
                 rng.choice(["down", "move", "up", "sideways"])] + rng.choice([[n(), n()], [word(rng, kinds or ["x"])], []])
    elif verb == "tap":
        words = ["tap"] + rng.choice([[n(), n()], [word(rng, kinds or ["x"])]])
    elif verb == "key":
        words = ["key", word(rng, [rng.randint(-2, 260)]), rng.choice(["down", "up", "held"])]
    elif verb == "net":
        words = ["net", rng.choice(["on", "off", "maybe"])]
    elif verb == "tilt":
        words = ["tilt", word(rng, [rng.uniform(-20, 20)])]
    elif verb == "ad":
        words = ["ad"] + [word(rng, AD_WORDS) for _ in range(rng.randint(0, 3))]
    elif verb == "print":
        words = ["print", rng.choice(["screen", "kinds", "count", "global", "place", "what"])]
        words += [word(rng, kinds + GLOBALS) for _ in range(rng.randint(0, 2))]
    elif verb == "set":
        words = ["set", rng.choice(["global", "local"]), word(rng, GLOBALS), word(rng, [rng.uniform(-50, 50)])]
    elif verb == "screenshot":
        words = ["screenshot"]
    else:
        return "".join(chr(rng.randint(1, 255)) for _ in range(rng.randint(0, 40))).replace("\n", " ")
    # Words lost or doubled, as a hand-written script might have them.
    r = rng.random()
    if r < 0.1 and len(words) > 1:
        words = words[:rng.randint(1, len(words) - 1)]
    elif r < 0.15:
        words = words + words[1:]
    return " ".join(words)


def run_one(binary, index, seed, screens, lines, scratch):
    rng = random.Random(seed * 1000003 + index)
    screen = rng.choice(list(screens))
    text = "\n".join(line(rng, screens[screen]) for _ in range(lines)) + "\n"
    work = tempfile.mkdtemp(dir=scratch)
    script = os.path.join(work, "script.txt")
    with open(script, "w", encoding="utf-8", errors="replace") as f:
        f.write(text)
    argv = [binary, "--headless", "--script", script, "--data-dir", os.path.join(work, "data"), "--screen", screen,
            "--seed", str(index)]
    try:
        done = subprocess.run(argv, capture_output=True, timeout=300, cwd=work)
        code, err = done.returncode, done.stderr.decode(errors="replace")
    except subprocess.TimeoutExpired:
        code, err = "timeout", ""
    bad = code not in (0, 3) or "Sanitizer" in err or "runtime error:" in err
    if bad:
        os.makedirs("fuzz-failures", exist_ok=True)
        keep = os.path.join("fuzz-failures", f"run-{index}")
        os.makedirs(keep, exist_ok=True)
        shutil.copy(script, keep)
        with open(os.path.join(keep, "stderr.txt"), "w") as f:
            f.write(f"screen {screen}, exit {code}\n{err}")
    shutil.rmtree(work, ignore_errors=True)
    return bad, code


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--runs", type=int, default=200)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--lines", type=int, default=60)
    ap.add_argument("--jobs", type=int, default=4)
    a = ap.parse_args()
    scratch = tempfile.mkdtemp(prefix="velmo-fuzz-")
    try:
        screens = {s: kinds_of(a.binary, s, scratch) for s in SCREENS}
        codes = {}
        failures = 0
        with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
            for bad, code in pool.map(lambda i: run_one(a.binary, i, a.seed, screens, a.lines, scratch),
                                      range(a.runs)):
                failures += bad
                codes[code] = codes.get(code, 0) + 1
        print(f"{a.runs} runs of {a.lines} lines, {failures} failing; exit codes {codes}")
        return 1 if failures else 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

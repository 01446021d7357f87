#!/usr/bin/env python3
"""What the open game window costs, under Xvfb, and how soon it shows its first frame.

  cmake --preset release
  cmake --build --preset release --target empire make_save sdl_floor store_bench
  bench/idle_window.py [--build build/release] [--seconds 20] [--runs 10] [--no-store]

Prints:
- the CPU the windowed game uses in the game scene over SECONDS, idle (nothing running), with
  every upgrade and training countdown running, and with both fields regrowing (over at most the
  12 s their regrow has left), as a share of one core, with the main thread's wake-ups (its
  voluntary context switches) a second;
- the time from starting the process to its first drawn frame, the game against a minimal SDL2
  program (bench/sdl_floor.cpp), in interleaved runs; the first frame is the first time the
  middle of the screen is no longer black in Xvfb's framebuffer file (-fbdir);
- from store_bench: import-save of 100k keys against export-save of the same save, and save()
  of 10 keys in a 1,000-key store against a bare 4 KiB write+fsync (EMPIRE_BENCH_DIR picks the
  folder, which should be on the real disk).
Needs Xvfb; nothing else beyond the build.
"""

import argparse
import json
import mmap
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

SCREEN_W, SCREEN_H = 1600, 900


def free_display():
    for n in range(91, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    sys.exit("no free X display number")


class Framebuffer:
    """Xvfb's screen as the XWD file it keeps in -fbdir."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        fields = struct.unpack(">25I", self.map[:100])
        header_size, ncolors = fields[0], fields[19]
        self.bytes_per_line, self.bits_per_pixel = fields[12], fields[11]
        self.data = header_size + ncolors * 12

    def pixel(self, x, y):
        at = self.data + y * self.bytes_per_line + x * self.bits_per_pixel // 8
        return self.map[at:at + 3]

    def middle_drawn(self):
        # A few points around the middle, so a black pixel of a picture does not hide it.
        return any(self.pixel(SCREEN_W // 2 + dx, SCREEN_H // 2 + dy) != b"\0\0\0"
                   for dx, dy in ((0, 0), (-200, -100), (200, 100), (-200, 100), (200, -100)))


class Xvfb:
    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="empire-xvfb-")
        self.display = free_display()
        # -br: a black root, so that nothing but a drawn frame changes the middle of the screen.
        self.proc = subprocess.Popen(["Xvfb", self.display, "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24", "-br",
                                      "-nolisten", "tcp", "-fbdir", self.dir],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        path = os.path.join(self.dir, "Xvfb_screen0")
        deadline = time.monotonic() + 10
        while not (os.path.exists(path) and os.path.exists(f"/tmp/.X11-unix/X{self.display[1:]}")):
            if time.monotonic() > deadline:
                sys.exit("Xvfb did not start")
            time.sleep(0.05)
        self.fb = Framebuffer(path)

    def close(self):
        self.proc.terminate()
        self.proc.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


def env_for(xvfb):
    env = dict(os.environ, DISPLAY=xvfb.display)
    env.pop("WAYLAND_DISPLAY", None)
    return env


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def wait_until(what, timeout):
    deadline = time.monotonic() + timeout
    while not what():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.0005)
    return True


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def wakeups(pid):
    # The main thread's: each time it slept and was woken again.
    with open(f"/proc/{pid}/task/{pid}/status") as f:
        for line in f:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    return 0


def make_save(args, kind, folder):
    subprocess.run([os.path.join(args.build, "bench", "make_save"), folder, kind], check=True)


def game_cmd(args, folder):
    return [os.path.join(args.build, "src", "app", "empire"), "--data-dir", folder]


def window_cpu(args, xvfb, kind, work):
    folder = os.path.join(work, kind)
    make_save(args, kind, folder)
    proc = subprocess.Popen(game_cmd(args, folder), env=env_for(xvfb), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        if not wait_until(xvfb.fb.middle_drawn, 30):
            sys.exit("the game window showed nothing")
        time.sleep(2)  # past start-up and the scene's first seconds
        before, woke, t0 = cpu_seconds(proc.pid), wakeups(proc.pid), time.monotonic()
        # The fields regrow for 15 s from the start.
        time.sleep(min(args.seconds, 12) if kind == "regrow" else args.seconds)
        used, woken, spent = cpu_seconds(proc.pid) - before, wakeups(proc.pid) - woke, time.monotonic() - t0
    finally:
        stop(proc)
    return used / spent, woken / spent


def first_frame(cmd, xvfb, env):
    start = time.monotonic()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not wait_until(xvfb.fb.middle_drawn, 30):
            sys.exit(f"{cmd[0]} showed nothing")
        return time.monotonic() - start
    finally:
        stop(proc)
        # The screen is black again before the next run starts.
        wait_until(lambda: not xvfb.fb.middle_drawn(), 10)


def median(values):
    values = sorted(values)
    return values[len(values) // 2]


def store_ratios(args):
    out = subprocess.run([os.path.join(args.build, "bench", "store_bench"), "--benchmark_format=json",
                          "--benchmark_filter=Bare4KiBWriteFsync|StoreSave/keys:1000/changed:10/|"
                          "portSave/keys:100000"],
                         check=True, capture_output=True, text=True).stdout
    runs = {b["name"].split("/manual_time")[0]: b for b in json.loads(out)["benchmarks"]}
    def med(name):
        return runs[name]["median_us"]
    imp, exp = med("BM_ImportSave/keys:100000"), med("BM_ExportSave/keys:100000")
    save, bare = med("BM_StoreSave/keys:1000/changed:10"), med("BM_Bare4KiBWriteFsync")
    print(f"import-save of 100k keys {imp / 1000:.0f} ms, export-save {exp / 1000:.0f} ms: {imp / exp:.2f}x")
    print(f"save() of 10 keys in a 1,000-key store {save:.0f} us, bare 4 KiB write+fsync {bare:.0f} us: "
          f"{save / bare:.2f}x")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--no-store", action="store_true", help="leave out the store_bench ratios")
    args = parser.parse_args()
    if shutil.which("Xvfb") is None:
        sys.exit("Xvfb is missing")

    work = tempfile.mkdtemp(prefix="empire-idle-")
    xvfb = Xvfb()
    try:
        for kind in ("idle", "busy", "regrow"):
            share, woken = window_cpu(args, xvfb, kind, work)
            what = {"idle": "nothing running", "busy": "every countdown running",
                    "regrow": "both fields regrowing"}[kind]
            seconds = min(args.seconds, 12) if kind == "regrow" else args.seconds
            print(f"CPU of the windowed game, {what}, {seconds:.0f} s: {share * 100:.2f}% of a core, "
                  f"{woken:.1f} wake-ups a second")

        floor_cmd = [os.path.join(args.build, "bench", "sdl_floor")]
        game, floor = [], []
        for i in range(args.runs):
            folder = os.path.join(work, f"first-{i}")
            make_save(args, "idle", folder)
            game.append(first_frame(game_cmd(args, folder), xvfb, env_for(xvfb)))
            floor.append(first_frame(floor_cmd, xvfb, env_for(xvfb)))
        g, f = median(game), median(floor)
        print(f"first drawn frame, median of {args.runs}: the game {g * 1000:.0f} ms, "
              f"a minimal SDL2 program {f * 1000:.0f} ms: {g / f:.2f}x")
    finally:
        xvfb.close()
        shutil.rmtree(work, ignore_errors=True)
    if not args.no_store:
        store_ratios(args)


if __name__ == "__main__":
    main()

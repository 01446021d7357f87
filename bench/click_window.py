#!/usr/bin/env python3
"""Click to changed pixels in the running game's window, under Xvfb.

  cmake --preset release && cmake --build --preset release --target empire
  bench/click_window.py [--clicks 50] [--build build/release]

The game starts on a fresh save (the main menu, still). Each click is a real X pointer click sent
through XTest (the extension xdotool uses, called here directly so that the clock starts as the
click leaves) on the window's mute switch, which turns the sound off and on again at each click
and draws its icon anew. The time is from the click to the first change of the window's pixels
around the switch, read from Xvfb's framebuffer file (-fbdir), polled every 0.1 ms; before each
click the game has been left alone for 300 ms (asleep: it waits on events). Prints p50 and p95
(and the slowest) of all the clicks.
"""

import argparse
import ctypes
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from idle_window import Xvfb, env_for, stop  # noqa: E402


class XTest:
    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.t = ctypes.CDLL("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.t.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
        self.t.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.d = self.x.XOpenDisplay(display.encode())
        if not self.d:
            sys.exit(f"cannot open display {display}")

    def move(self, x, y):
        self.t.XTestFakeMotionEvent(self.d, -1, x, y, 0)
        self.x.XSync(self.d, 0)

    def click(self):
        self.t.XTestFakeButtonEvent(self.d, 1, 1, 0)
        self.t.XTestFakeButtonEvent(self.d, 1, 0, 0)
        self.x.XFlush(self.d)


# The mute switch's middle in a 1280x720 window (x right, y down): drawing::mute_button_rect puts
# a 36-unit switch 6 units in from the top-right corner.
MUTE = (1280 - 24, 24)


def window_origin(env):
    out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Empire$", "getwindowgeometry",
                          "--shell"], env=env, check=True, capture_output=True, text=True, timeout=30).stdout
    geometry = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(geometry["X"]), int(geometry["Y"])


def region(fb, x0, y0, x1, y1):
    step = fb.bits_per_pixel // 8
    return b"".join(fb.map[fb.data + y * fb.bytes_per_line + x0 * step:fb.data + y * fb.bytes_per_line + x1 * step]
                    for y in range(y0, y1))


def pct(xs, p):
    xs = sorted(xs)
    return xs[min(len(xs) - 1, int(len(xs) * p))]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--clicks", type=int, default=50)
    parser.add_argument("--build", default="build/release")
    args = parser.parse_args()

    xvfb = Xvfb()
    work = tempfile.mkdtemp(prefix="empire-click-")
    env = env_for(xvfb)
    proc = subprocess.Popen([os.path.join(args.build, "src", "app", "empire"), "--data-dir", work], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    times = []
    missed = 0
    try:
        ox, oy = window_origin(env)
        x = XTest(xvfb.display)
        fb = xvfb.fb
        box = (ox + MUTE[0] - 30, oy + MUTE[1] - 22, ox + MUTE[0] + 22, oy + MUTE[1] + 30)
        time.sleep(2)  # past the main menu's first frames
        x.move(ox + MUTE[0], oy + MUTE[1])
        for _ in range(args.clicks):
            time.sleep(0.3)
            before = region(fb, *box)
            t0 = time.monotonic()
            x.click()
            deadline = t0 + 1.0
            while region(fb, *box) == before:
                if time.monotonic() > deadline:
                    break
                time.sleep(0.0001)
            else:
                times.append((time.monotonic() - t0) * 1000)
                continue
            missed += 1
    finally:
        stop(proc)
        xvfb.close()
        subprocess.run(["rm", "-rf", work])

    if not times:
        sys.exit("no click changed the window's pixels")
    print(f"click to changed pixels ({len(times)} clicks): p50 {pct(times, 0.5):.2f} ms, p95 {pct(times, 0.95):.2f} ms, "
          f"fastest {min(times):.2f} ms, slowest {max(times):.2f} ms")
    if missed:
        print(f"{missed} clicks changed nothing within a second")


if __name__ == "__main__":
    main()

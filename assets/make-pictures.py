#!/usr/bin/env python3
"""Regenerate the game's pictures (run from anywhere):

  logo.bmp  - 1024x768, 24-bit BMP: "BRELLMOOR" in bold pure red on black,
              no anti-aliasing (exactly two colours).  The word sits right of the
              middle, a third of the way down: there no label of the menu or
              of a level screen lies over it, and neither window cuts it off.
  icon.ico  - 32x32, 256-colour icon: a coiled red snake with yellow bands
              on a beige ground.  Drawn pixel by pixel and written by hand.

Needs ImageMagick's `convert` and the Liberation Sans Bold font for the logo.
"""
import math
import os
import struct
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"


def make_logo(path):
    subprocess.run(
        ["convert", "-size", "1024x768", "xc:black", "+antialias",
         "-font", FONT, "-pointsize", "76", "-fill", "#ff0000",
         "-gravity", "northwest", "-annotate", "+375+258", "BRELLMOOR",
         "-type", "TrueColor", "-compress", "None", "BMP3:" + path],
        check=True)


# Icon colours (RGB); the palette is padded with black to 256 entries.
BEIGE, OUTLINE, RED, LIGHT, YELLOW, BLACK = (
    (236, 222, 184), (110, 10, 10), (210, 20, 20), (245, 80, 60),
    (250, 215, 30), (0, 0, 0))
PALETTE = [BEIGE, OUTLINE, RED, LIGHT, YELLOW, BLACK]

N = 32
STEP = 7.6                                # distance between neighbouring coils
T0, T1 = 1.6 * math.pi, 3.9 * math.pi     # neck (inside) .. tail (outside)
HALF = 2.9                                # half the body's thickness
HEAD_LEN, HEAD_WID = 4.4, 3.5             # head oval half-axes


def draw_icon():
    # sample the coil (an Archimedean spiral) with arc length s and
    # position f along the body, then centre it in the square
    pts, s, prev = [], 0.0, None
    for k in range(2001):
        f = k / 2000
        t = T0 + (T1 - T0) * f
        p = (STEP * t / (2 * math.pi) * math.cos(t),
             STEP * t / (2 * math.pi) * math.sin(t))
        s += math.dist(p, prev) if prev else 0.0
        prev = p
        pts.append([p[0], p[1], s, f])
    ox = N / 2 - (min(q[0] for q in pts) + max(q[0] for q in pts)) / 2
    oy = N / 2 - (min(q[1] for q in pts) + max(q[1] for q in pts)) / 2
    for q in pts:
        q[0] += ox
        q[1] += oy
    img = [[BEIGE] * N for _ in range(N)]
    for y in range(N):
        for x in range(N):
            X, Y = x + 0.5, y + 0.5
            px, py, s, f = min(pts, key=lambda q: (X - q[0]) ** 2 + (Y - q[1]) ** 2)
            d = math.hypot(X - px, Y - py)
            half = HALF * min(1.0, (1.0 - f) * 4 + 0.2)   # tail tapers
            if d > half:
                continue
            if d > half - 0.9:
                img[y][x] = OUTLINE
            elif s % 5.0 < 1.6 and f < 0.9:
                img[y][x] = YELLOW                   # bands along the body
            elif d < 1.0 and (X - px) + (Y - py) < 0:
                img[y][x] = LIGHT                    # a little shine
            else:
                img[y][x] = RED
    # head: raised over the middle of the coil, facing away from the neck
    hx, hy = ox, oy                          # centre of the spiral
    nx, ny = pts[0][0], pts[0][1]
    dx, dy = hx - nx, hy - ny
    ln = math.hypot(dx, dy)
    dx, dy = dx / ln, dy / ln
    hx, hy = hx - 0.5 * dx, hy - 0.5 * dy
    # neck (from the inner end of the body) and head: dark rim, red fill
    def neck(x, y, rad):
        return any(math.hypot(x - nx - (hx - nx) * k / 10,
                              y - ny - (hy - ny) * k / 10) <= rad
                   for k in range(11))

    def head(x, y):
        u = (x - hx) * dx + (y - hy) * dy    # along the head
        v = (y - hy) * dx - (x - hx) * dy    # across it
        return (u / HEAD_LEN) ** 2 + (v / HEAD_WID) ** 2
    for y in range(N):
        for x in range(N):
            X, Y = x + 0.5, y + 0.5
            w = ((X - nx) * (hx - nx) + (Y - ny) * (hy - ny)) / \
                ((hx - nx) ** 2 + (hy - ny) ** 2)   # position along the neck
            if head(X, Y) <= 0.62:
                img[y][x] = RED
            elif neck(X, Y, HALF - 0.9):
                img[y][x] = YELLOW if 0.08 < w < 0.32 else RED
            elif neck(X, Y, HALF) or head(X, Y) <= 1.0:
                img[y][x] = OUTLINE

    def put(x, y, c):
        if 0 <= x < N and 0 <= y < N:
            img[int(y)][int(x)] = c
    for side in (-1, 1):                     # eyes
        ex, ey = hx + 1.3 * dx - side * 1.7 * dy, hy + 1.3 * dy + side * 1.7 * dx
        put(ex, ey, BLACK)
    tx, ty = round(hx + 4.6 * dx - 0.5), round(hy + 4.6 * dy - 0.5)
    sx, sy = round(dx), round(dy)            # forked tongue
    px, py = round(-dy), round(dx)
    for k in (0, 1):
        put(tx + k * sx, ty + k * sy, BLACK)
    for side in (-1, 1):
        put(tx + 2 * sx + side * px, ty + 2 * sy + side * py, BLACK)
    return img


def write_ico(path, img):
    pal = PALETTE + [(0, 0, 0)] * (256 - len(PALETTE))
    index = {c: i for i, c in enumerate(PALETTE)}
    bmp = struct.pack("<IiiHHIIiiII", 40, N, 2 * N, 1, 8, 0, 0, 0, 0, 256, 0)
    bmp += b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in pal)
    bmp += b"".join(bytes(index[c] for c in img[y]) for y in reversed(range(N)))
    bmp += bytes(N * N // 8)                 # AND mask: every pixel opaque
    head = struct.pack("<HHH", 0, 1, 1)
    head += struct.pack("<BBBBHHII", N, N, 0, 0, 1, 8, len(bmp), 22)
    with open(path, "wb") as f:
        f.write(head + bmp)


if __name__ == "__main__":
    make_logo(os.path.join(HERE, "logo.bmp"))
    write_ico(os.path.join(HERE, "icon.ico"), draw_icon())

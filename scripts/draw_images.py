#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the calculator's decorative flower pictures and its application icon.

Run from anywhere:  /usr/bin/python3 scripts/draw_images.py
Needs python3-pil and rsvg-convert (librsvg2-bin).  Everything is drawn here
by code with fixed random seeds, so every run writes the same files:

  resources/images/flower_wide.jpg    118 x 64   (top band, shown clipped)
  resources/images/flower_small.jpg   102 x 81   (left column, shown clipped)
  resources/images/flower_bed.jpg     120 x 84   (bottom row, shown twice)
  resources/images/flower_tall.jpg    120 x 107  (bottom row, shown clipped)
  resources/icons/vantorel-calculator.svg
  resources/icons/vantorel-calculator-48.png
  resources/icons/vantorel-calculator-256.png

The pictures are painted at SS times their size and scaled down, which gives
smooth edges.  The icon is described once as a list of simple shapes and
written out as SVG; the two PNG sizes are that SVG rendered by rsvg-convert,
so they always show what the SVG shows.
"""

import math
import os
import random
import subprocess

from PIL import Image, ImageDraw, ImageFilter

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGE_DIR = os.path.join(ROOT, "resources", "images")
ICON_DIR = os.path.join(ROOT, "resources", "icons")

SS = 4  # supersampling factor of the flower pictures


# ----------------------------------------------------------------------------
# Colour helpers


def rgb(hex_colour):
    hex_colour = hex_colour.lstrip("#")
    return tuple(int(hex_colour[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def rgba(colour, alpha=255):
    return (colour[0], colour[1], colour[2], int(alpha))


def lighter(colour, t):
    return mix(colour, (255, 255, 255), t)


def darker(colour, t):
    return mix(colour, (0, 0, 0), t)


# ----------------------------------------------------------------------------
# Geometry helpers (all in final picture pixels; the canvas scales them)


def bezier(p0, p1, p2, p3, steps=24):
    pts = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        x = u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0]
        y = u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]
        pts.append((x, y))
    return pts


def blade(r0, length, width, angle, widest=0.55, roundness=0.6, n=28):
    """Outline of a petal or leaf in a local frame centred on the flower.

    The blade starts r0 from the centre and reaches out `length` along
    `angle`; `widest` is where along it the blade is widest (0..1), and
    `roundness` below 1 blunts the tip and the base."""
    p = math.log(0.5) / math.log(widest)
    ca, sa = math.cos(angle), math.sin(angle)
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        hw = width / 2 * math.sin(math.pi * t ** p) ** roundness
        r = r0 + length * t
        ax, ay = ca * r, sa * r
        left.append((ax - sa * hw, ay + ca * hw))
        right.append((ax + sa * hw, ay - ca * hw))
    return left + right[::-1]


class View:
    """Maps a flower's local frame to the picture: the head is squashed by
    `squash` along the direction `tilt` (seen a little from the side)."""

    def __init__(self, cx, cy, squash=1.0, tilt=0.0):
        self.cx, self.cy = cx, cy
        self.squash = squash
        self.ct, self.st = math.cos(tilt), math.sin(tilt)

    def __call__(self, pts):
        out = []
        for x, y in pts:
            # rotate into the tilt frame, squash, rotate back
            u = x * self.ct + y * self.st
            v = -x * self.st + y * self.ct
            v *= self.squash
            out.append((self.cx + u * self.ct - v * self.st, self.cy + u * self.st + v * self.ct))
        return out


# ----------------------------------------------------------------------------
# The canvas


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.img = Image.new("RGBA", (width * SS, height * SS), (0, 0, 0, 255))

    def layer(self):
        lay = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(lay)
        d.im_layer = lay  # lets the helpers below blend onto the same layer
        return lay, d

    def put(self, lay, blur=0.0):
        if blur > 0:
            lay = lay.filter(ImageFilter.GaussianBlur(blur * SS))
        self.img.alpha_composite(lay)

    @staticmethod
    def s(pts):
        return [(x * SS, y * SS) for x, y in pts]

    @staticmethod
    def box(cx, cy, r):
        return [(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS]

    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS).convert("RGB")


def blend_polygon(lay, pts, colour):
    """Draws a translucent polygon over what `lay` already holds (ImageDraw
    on an RGBA image replaces pixels instead of blending them)."""
    xs = [x for x, _ in pts]
    ys = [y for _, y in pts]
    x0, y0 = max(0, int(min(xs)) - 1), max(0, int(min(ys)) - 1)
    x1, y1 = min(lay.width, int(max(xs)) + 2), min(lay.height, int(max(ys)) + 2)
    if x1 <= x0 or y1 <= y0:
        return
    tmp = Image.new("RGBA", (x1 - x0, y1 - y0), (0, 0, 0, 0))
    ImageDraw.Draw(tmp).polygon([(x - x0, y - y0) for x, y in pts], fill=colour)
    lay.alpha_composite(tmp, dest=(x0, y0))


def blend_ellipse(lay, box, colour):
    x0, y0 = max(0, int(box[0]) - 1), max(0, int(box[1]) - 1)
    x1, y1 = min(lay.width, int(box[2]) + 2), min(lay.height, int(box[3]) + 2)
    if x1 <= x0 or y1 <= y0:
        return
    tmp = Image.new("RGBA", (x1 - x0, y1 - y0), (0, 0, 0, 0))
    ImageDraw.Draw(tmp).ellipse([box[0] - x0, box[1] - y0, box[2] - x0, box[3] - y0], fill=colour)
    lay.alpha_composite(tmp, dest=(x0, y0))


def blend_line(lay, pts, colour, width):
    xs = [x for x, _ in pts]
    ys = [y for _, y in pts]
    pad = width + 2
    x0, y0 = max(0, int(min(xs) - pad)), max(0, int(min(ys) - pad))
    x1, y1 = min(lay.width, int(max(xs) + pad)), min(lay.height, int(max(ys) + pad))
    if x1 <= x0 or y1 <= y0:
        return
    tmp = Image.new("RGBA", (x1 - x0, y1 - y0), (0, 0, 0, 0))
    ImageDraw.Draw(tmp).line([(x - x0, y - y0) for x, y in pts], fill=colour, width=width,
                             joint="curve")
    lay.alpha_composite(tmp, dest=(x0, y0))


# ----------------------------------------------------------------------------
# Backgrounds


def background(cv, rng, top, bottom, bokeh, foliage_from, foliage):
    """A soft out-of-focus garden: a vertical gradient, blurred light spots
    and blurred dark-green foliage from row `foliage_from` down."""
    grad = Image.new("RGBA", (1, cv.h * SS))
    for y in range(cv.h * SS):
        grad.putpixel((0, y), rgba(mix(top, bottom, y / (cv.h * SS - 1))))
    cv.img.alpha_composite(grad.resize(cv.img.size))

    lay, d = cv.layer()
    for _ in range(int(cv.w * cv.h / 260)):
        x = rng.uniform(-5, cv.w + 5)
        y = rng.uniform(-5, foliage_from + 8)
        r = rng.uniform(3, 9)
        blend_ellipse(lay, cv.box(x, y, r), rgba(rng.choice(bokeh), rng.uniform(60, 150)))
    cv.put(lay, blur=2.2)

    lay, d = cv.layer()
    for _ in range(int(cv.w * cv.h / 90)):
        x = rng.uniform(-6, cv.w + 6)
        y = rng.uniform(foliage_from, cv.h + 6)
        r = rng.uniform(4, 11)
        blend_ellipse(lay, cv.box(x, y, r), rgba(rng.choice(foliage), rng.uniform(120, 230)))
    cv.put(lay, blur=2.6)


# ----------------------------------------------------------------------------
# Stems and leaves


GREEN = rgb("#4f8a2b")
GREEN_DARK = rgb("#2f5e1c")
GREEN_LIGHT = rgb("#8cc152")


def stem(cv, pts, width, colour=GREEN):
    lay, d = cv.layer()
    sp = cv.s(pts)
    d.line(sp, fill=rgba(darker(colour, 0.35)), width=int(width * SS + SS), joint="curve")
    d.line(sp, fill=rgba(colour), width=int(width * SS), joint="curve")
    hl = [(x - width * 0.22, y) for x, y in pts]
    blend_line(lay, cv.s(hl), rgba(lighter(colour, 0.35), 170), max(1, int(width * SS * 0.3)))
    cv.put(lay)


def leaf(cv, x, y, angle, length, width, colour=GREEN, bend=0.0):
    """A pointed leaf growing from (x, y) towards `angle` (radians)."""
    lay, d = cv.layer()
    local = blade(0, length, width, 0.0, widest=0.42, roundness=0.9)
    # bend the leaf a little: shift points sideways in proportion to t^2
    bent = [(px, py + bend * (px / length) ** 2 * length) for px, py in local]
    view = View(x, y, 1.0, 0.0)
    ca, sa = math.cos(angle), math.sin(angle)
    pts = [(px * ca - py * sa, px * sa + py * ca) for px, py in bent]
    pts = view(pts)
    d.polygon(cv.s(pts), fill=rgba(darker(colour, 0.3)))
    # one half lighter than the other gives the leaf a fold
    n = len(bent) // 2
    half = [(0, 0)] + bent[:n + 1]
    half = view([(px * ca - py * sa, px * sa + py * ca) for px, py in half])
    d.polygon(cv.s(half), fill=rgba(lighter(colour, 0.12)))
    other = [(0, 0)] + bent[n:]
    other = view([(px * ca - py * sa, px * sa + py * ca) for px, py in other])
    d.polygon(cv.s(other), fill=rgba(colour))
    rib = [(length * t, bend * t * t * length) for t in (0, 0.3, 0.6, 0.9)]
    rib = view([(px * ca - py * sa, px * sa + py * ca) for px, py in rib])
    blend_line(lay, cv.s(rib), rgba(lighter(colour, 0.4), 160), max(1, SS // 2))
    cv.put(lay, blur=0.15)


# ----------------------------------------------------------------------------
# Flower heads


def head_shadow(cv, view, radius):
    lay, d = cv.layer()
    ring = [(math.cos(a) * radius, math.sin(a) * radius) for a in
            (i * 2 * math.pi / 48 for i in range(48))]
    pts = [(x + 1.0, y + 1.6) for x, y in view(ring)]
    d.polygon(cv.s(pts), fill=(20, 40, 10, 110))
    cv.put(lay, blur=1.6)


def petal_ring(d, cv, view, rng, n, r0, length, width, colour, start, widest, roundness,
               jitter=0.08, vein=True, edge=0.28):
    for i in range(n):
        a = start + i * 2 * math.pi / n + rng.uniform(-jitter, jitter)
        ln = length * rng.uniform(0.92, 1.06)
        c = mix(colour, lighter(colour, 0.25), rng.uniform(0, 1))
        outline = view(blade(r0, ln, width, a, widest, roundness))
        d.polygon(cv.s(outline), fill=rgba(darker(c, edge)))
        inner = view(blade(r0 + ln * 0.04, ln * 0.9, width * 0.78, a, widest, roundness))
        d.polygon(cv.s(inner), fill=rgba(c))
        shine = view(blade(r0 + ln * 0.25, ln * 0.55, width * 0.3, a + 0.04, 0.5, 0.8))
        blend_polygon(d.im_layer, cv.s(shine), rgba(lighter(c, 0.45), 120))
        if vein:
            vl = view([(math.cos(a) * (r0 + ln * t), math.sin(a) * (r0 + ln * t))
                       for t in (0.05, 0.6)])
            blend_line(d.im_layer, cv.s(vl), rgba(darker(c, 0.25), 110), max(1, SS // 2))


def seed_centre(d, cv, view, rng, radius, dark, ring, dots):
    circle = [(math.cos(a) * radius, math.sin(a) * radius) for a in
              (i * 2 * math.pi / 40 for i in range(40))]
    d.polygon(cv.s(view(circle)), fill=rgba(darker(dark, 0.25)))
    inner = [(x * 0.85 - radius * 0.06, y * 0.85 - radius * 0.08) for x, y in circle]
    d.polygon(cv.s(view(inner)), fill=rgba(dark))
    # seeds laid out on a sunflower spiral
    golden = math.pi * (3 - math.sqrt(5))
    count = max(6, int(radius * radius * 0.9))
    for k in range(count):
        r = radius * 0.88 * math.sqrt((k + 0.5) / count)
        a = k * golden
        (x, y), = view([(math.cos(a) * r, math.sin(a) * r)])
        dot = 0.28 + 0.22 * (r / radius)
        colour = ring if r > radius * 0.62 else dots
        d.ellipse(cv.box(x, y, dot), fill=rgba(colour))
    hl = [(x * 0.45 - radius * 0.25, y * 0.35 - radius * 0.35) for x, y in circle]
    blend_polygon(d.im_layer, cv.s(view(hl)), (255, 240, 200, 35))


def daisy(cv, rng, cx, cy, radius, colour, centre=rgb("#5a3212"), squash=1.0, tilt=0.0, petals=18):
    """A gerbera-like head: two rings of narrow petals and a dark centre."""
    view = View(cx, cy, squash, tilt)
    head_shadow(cv, view, radius)
    lay, d = cv.layer()
    start = rng.uniform(0, math.pi)
    petal_ring(d, cv, view, rng, petals, radius * 0.2, radius * 0.8, radius * 0.3,
               darker(colour, 0.12), start + math.pi / petals, 0.6, 0.55)
    petal_ring(d, cv, view, rng, petals, radius * 0.2, radius * 0.74, radius * 0.27,
               colour, start, 0.6, 0.55)
    seed_centre(d, cv, view, rng, radius * 0.3, centre, rgb("#f2b233"), darker(centre, 0.2))
    cv.put(lay)


def cosmos(cv, rng, cx, cy, radius, colour, squash=1.0, tilt=0.0, petals=8):
    """Broad overlapping round petals with a small golden centre."""
    view = View(cx, cy, squash, tilt)
    head_shadow(cv, view, radius * 0.95)
    lay, d = cv.layer()
    start = rng.uniform(0, math.pi)
    petal_ring(d, cv, view, rng, petals, radius * 0.05, radius * 0.95, radius * 0.62,
               colour, start, 0.62, 0.45, jitter=0.12, edge=0.22)
    seed_centre(d, cv, view, rng, radius * 0.24, rgb("#d9a521"), rgb("#f7d54a"), rgb("#9c6212"))
    cv.put(lay)


def marigold(cv, rng, cx, cy, radius, colour, squash=1.0, tilt=0.0):
    """A ruffled pompom: rings of small round petals, darker inwards."""
    view = View(cx, cy, squash, tilt)
    head_shadow(cv, view, radius)
    lay, d = cv.layer()
    rings = 4
    for k in range(rings):
        f = 1 - k / rings
        r_out = radius * f
        n = max(6, int(7 + 9 * f))
        c = mix(colour, darker(colour, 0.35), k / rings * 0.9)
        petal_ring(d, cv, view, rng, n, r_out * 0.35, r_out * 0.66, r_out * 0.55,
                   c, rng.uniform(0, math.pi), 0.62, 0.4, jitter=0.2, vein=False, edge=0.3)
    core = [(math.cos(a) * radius * 0.16, math.sin(a) * radius * 0.16) for a in
            (i * 2 * math.pi / 24 for i in range(24))]
    d.polygon(cv.s(view(core)), fill=rgba(darker(colour, 0.5)))
    cv.put(lay)


def sunflower(cv, rng, cx, cy, radius, squash=1.0, tilt=0.0):
    view = View(cx, cy, squash, tilt)
    head_shadow(cv, view, radius)
    lay, d = cv.layer()
    start = rng.uniform(0, math.pi)
    petal_ring(d, cv, view, rng, 22, radius * 0.3, radius * 0.72, radius * 0.2,
               rgb("#e8a90c"), start + math.pi / 22, 0.45, 0.7)
    petal_ring(d, cv, view, rng, 22, radius * 0.3, radius * 0.68, radius * 0.19,
               rgb("#ffd21f"), start, 0.45, 0.7)
    seed_centre(d, cv, view, rng, radius * 0.42, rgb("#4a2a10"), rgb("#8a5a1c"), rgb("#2e1a0a"))
    cv.put(lay)


def bud(cv, cx, cy, size, colour, angle=-math.pi / 2):
    """A closed bud sitting in green sepals, pointing along `angle`."""
    lay, d = cv.layer()
    view = View(cx, cy)
    for da, w in ((-0.35, 0.55), (0.35, 0.55), (0.0, 0.7)):
        pts = view(blade(0, size, size * w, angle + da, 0.45, 0.6))
        d.polygon(cv.s(pts), fill=rgba(darker(colour, 0.2)))
        pts = view(blade(size * 0.05, size * 0.88, size * w * 0.75, angle + da, 0.45, 0.6))
        d.polygon(cv.s(pts), fill=rgba(colour))
    for da in (-0.7, 0.7):
        pts = view(blade(0, size * 0.55, size * 0.28, angle + da, 0.4, 0.8))
        d.polygon(cv.s(pts), fill=rgba(GREEN))
    cv.put(lay)


# ----------------------------------------------------------------------------
# The four pictures

ORANGE = rgb("#f57d12")
ORANGE_DEEP = rgb("#e85d0c")
YELLOW = rgb("#ffc61a")
GOLD = rgb("#f9a81a")

SKY_BOKEH = [rgb("#fff6d5"), rgb("#fbe7a1"), rgb("#dff0c0"), rgb("#ffffff"), rgb("#f7d08a")]
FOLIAGE = [rgb("#2d5a1b"), rgb("#3f7426"), rgb("#5b8f33"), rgb("#22461a"), rgb("#6fa03e")]


def save_jpeg(img, name):
    os.makedirs(IMAGE_DIR, exist_ok=True)
    img.save(os.path.join(IMAGE_DIR, name), "JPEG", quality=85, optimize=True, subsampling=0)


def flower_wide():
    """118 x 64: three heads in a row; the top 33 rows stand on their own."""
    rng = random.Random(11)
    cv = Canvas(118, 64)
    background(cv, rng, rgb("#fdf3d8"), rgb("#5f8f3a"), SKY_BOKEH, 34, FOLIAGE)
    stem(cv, bezier((22, 20), (24, 40), (18, 52), (20, 66)), 2.2)
    stem(cv, bezier((60, 18), (57, 38), (64, 50), (61, 66)), 2.0)
    stem(cv, bezier((97, 20), (95, 40), (100, 52), (98, 66)), 2.2)
    stem(cv, bezier((79, 40), (80, 48), (81, 56), (80, 66)), 1.4)
    leaf(cv, 21, 46, math.radians(200), 17, 7, bend=-0.2)
    leaf(cv, 62, 44, math.radians(-25), 15, 6.5, bend=0.25)
    leaf(cv, 60, 54, math.radians(205), 16, 6.5, bend=-0.2)
    leaf(cv, 98, 48, math.radians(-20), 16, 7, bend=0.2)
    bud(cv, 79, 39, 7, GOLD)
    bud(cv, 41, 27, 6, ORANGE, angle=math.radians(-70))
    stem(cv, bezier((41, 28), (42, 38), (38, 50), (40, 66)), 1.3)
    daisy(cv, rng, 21, 17, 15.5, ORANGE, squash=0.9, tilt=0.3)
    cosmos(cv, rng, 60, 15, 14, YELLOW, squash=0.92, tilt=-0.2)
    marigold(cv, rng, 97, 17, 14.5, ORANGE_DEEP, squash=0.88, tilt=0.1)
    save_jpeg(cv.result(), "flower_wide.jpg")


def flower_small():
    """102 x 81: a large orange flower and a small yellow one; the top-left
    97 x 65 is what shows."""
    rng = random.Random(23)
    cv = Canvas(102, 81)
    background(cv, rng, rgb("#fbf0d0"), rgb("#4f7f30"), SKY_BOKEH, 48, FOLIAGE)
    stem(cv, bezier((42, 40), (44, 58), (38, 70), (40, 84)), 2.8)
    stem(cv, bezier((80, 22), (78, 44), (84, 60), (82, 84)), 2.0)
    stem(cv, bezier((14, 52), (13, 62), (16, 72), (15, 84)), 1.4)
    leaf(cv, 41, 62, math.radians(195), 22, 9, bend=-0.2)
    leaf(cv, 43, 70, math.radians(-15), 20, 8, bend=0.2)
    leaf(cv, 81, 56, math.radians(205), 15, 6, bend=-0.2)
    bud(cv, 14, 51, 8, GOLD, angle=math.radians(-100))
    cosmos(cv, rng, 40, 30, 25, ORANGE, squash=0.9, tilt=0.35, petals=8)
    daisy(cv, rng, 80, 20, 13, YELLOW, centre=rgb("#7a4310"), squash=0.85, tilt=-0.4, petals=16)
    save_jpeg(cv.result(), "flower_small.jpg")


def flower_bed():
    """120 x 84: a bed of marigolds and daisies over dense leaves."""
    rng = random.Random(37)
    cv = Canvas(120, 84)
    background(cv, rng, rgb("#e9f0c8"), rgb("#3d6a25"), SKY_BOKEH, 10, FOLIAGE)
    leaf_greens = [GREEN, rgb("#5c9a30"), rgb("#3f7a26"), rgb("#6aa83a"), rgb("#3a6e22")]
    for _ in range(44):
        x = rng.uniform(-4, 124)
        y = rng.uniform(4, 88)
        size = 0.7 + 0.5 * y / 84  # nearer leaves are larger
        leaf(cv, x, y, rng.uniform(0, 2 * math.pi), rng.uniform(10, 15) * size,
             rng.uniform(5, 7) * size, colour=rng.choice(leaf_greens),
             bend=rng.uniform(-0.25, 0.25))
    for _ in range(5):
        bud(cv, rng.uniform(5, 115), rng.uniform(6, 80), rng.uniform(5, 7),
            rng.choice([GOLD, ORANGE]), angle=math.radians(rng.uniform(-130, -50)))
    heads = []
    rows = [(12, 8.5, 5), (36, 11, 4), (64, 13.5, 4)]
    for y0, r0, count in rows:
        for k in range(count):
            x = (k + 0.5) * 120 / count + rng.uniform(-7, 7) + (8 if y0 == 36 else 0)
            y = y0 + rng.uniform(-4, 4)
            heads.append((y, x, r0 * rng.uniform(0.88, 1.1)))
    heads.sort()
    for i, (y, x, r) in enumerate(heads):
        kind = i % 3
        colour = [ORANGE, YELLOW, ORANGE_DEEP, GOLD][i % 4]
        tilt = rng.uniform(-0.5, 0.5)
        if kind == 0:
            marigold(cv, rng, x, y, r, colour, squash=0.8, tilt=tilt)
        elif kind == 1:
            daisy(cv, rng, x, y, r, colour, squash=0.8, tilt=tilt, petals=16)
        else:
            marigold(cv, rng, x, y, r * 0.95, colour, squash=0.82, tilt=tilt)
    save_jpeg(cv.result(), "flower_bed.jpg")


def flower_tall():
    """120 x 107: a sunflower between two orange daisies; the top 85 rows show."""
    rng = random.Random(53)
    cv = Canvas(120, 107)
    background(cv, rng, rgb("#fdf1cf"), rgb("#3f6f26"), SKY_BOKEH, 70, FOLIAGE)
    stem(cv, bezier((60, 40), (62, 70), (57, 90), (59, 110)), 3.4)
    stem(cv, bezier((20, 62), (22, 80), (17, 96), (19, 110)), 2.2)
    stem(cv, bezier((101, 66), (99, 84), (103, 98), (101, 110)), 2.2)
    leaf(cv, 60, 72, math.radians(200), 26, 11, bend=-0.2)
    leaf(cv, 59, 84, math.radians(-20), 24, 10, bend=0.22)
    leaf(cv, 20, 88, math.radians(-30), 16, 7, bend=0.2)
    leaf(cv, 101, 90, math.radians(210), 16, 7, bend=-0.2)
    bud(cv, 86, 26, 7, YELLOW, angle=math.radians(-60))
    stem(cv, bezier((86, 27), (84, 40), (80, 50), (78, 64)), 1.3)
    sunflower(cv, rng, 60, 33, 30, squash=0.93, tilt=0.2)
    daisy(cv, rng, 20, 60, 15, ORANGE, squash=0.86, tilt=0.5)
    daisy(cv, rng, 101, 64, 14, ORANGE_DEEP, centre=rgb("#6b3a12"), squash=0.86, tilt=-0.4)
    save_jpeg(cv.result(), "flower_tall.jpg")


# ----------------------------------------------------------------------------
# The application icon: one list of shapes, written as SVG, which is then
# rendered at each PNG size.
#
# Shapes (coordinates in a 256 x 256 view box):
#   ("rect", x, y, w, h, rx, fill, opacity)
#   ("ellipse", cx, cy, rx, ry, angle_deg, pivot_x, pivot_y, fill, opacity)
#   ("circle", cx, cy, r, fill, opacity)
#   ("poly", [(x, y), ...], fill, opacity)
# A fill is "#rrggbb" or ("vgrad", "#top", "#bottom") running down the shape.

ICON_ORANGE = "#f7891f"
ICON_ORANGE_EDGE = "#d8600f"
ICON_YELLOW = "#ffcf33"


def segment_digit(x, y, digit, w=15, h=28, t=4.5):
    """Seven-segment digit with its top-left corner at (x, y)."""
    segs = {
        "a": (x + t * 0.5, y, w - t, t),
        "b": (x + w - t, y + t * 0.5, t, h / 2 - t * 0.5),
        "c": (x + w - t, y + h / 2, t, h / 2 - t * 0.5),
        "d": (x + t * 0.5, y + h - t, w - t, t),
        "e": (x, y + h / 2, t, h / 2 - t * 0.5),
        "f": (x, y + t * 0.5, t, h / 2 - t * 0.5),
        "g": (x + t * 0.5, y + h / 2 - t / 2, w - t, t),
    }
    lit = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc",
           "5": "afgcd", "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg"}[digit]
    return [("rect", *segs[s], t / 2, "#2f4a33", 1.0) for s in lit]


def icon_shapes():
    shapes = []
    # body with a soft shadow beneath
    shapes.append(("rect", 26, 52, 160, 198, 24, "#000000", 0.22))
    shapes.append(("rect", 24, 44, 160, 200, 24, ("vgrad", "#5a7089", "#33435a"), 1.0))
    shapes.append(("rect", 30, 50, 148, 188, 19, ("vgrad", "#4d627a", "#3a4b62"), 1.0))
    # display
    shapes.append(("rect", 40, 62, 128, 44, 8, "#22303f", 1.0))
    shapes.append(("rect", 42, 64, 124, 40, 7, ("vgrad", "#c6e3c0", "#dcefd6"), 1.0))
    x = 62
    for ch in "123":
        shapes += segment_digit(x, 70, ch)
        x += 22
    # keys: three columns of light keys and an orange column of operators
    key_w, key_h, gap_x, gap_y = 26, 23, 8, 8
    top = 118
    for row in range(4):
        for col in range(4):
            kx = 40 + col * (key_w + gap_x)
            ky = top + row * (key_h + gap_y)
            if col < 3:
                shapes.append(("rect", kx, ky + 2, key_w, key_h, 5, "#1f2a38", 0.5))
                shapes.append(("rect", kx, ky, key_w, key_h, 5,
                               ("vgrad", "#f4f6f8", "#cfd6de"), 1.0))
            else:
                shapes.append(("rect", kx, ky + 2, key_w, key_h, 5, "#7a3306", 0.6))
                shapes.append(("rect", kx, ky, key_w, key_h, 5,
                               ("vgrad", "#ffa444", "#ec7412"), 1.0))
                cx, cy = kx + key_w / 2, ky + key_h / 2
                if row == 0:   # times
                    for a in (45, -45):
                        shapes.append(("ellipse", cx, cy, 7.5, 1.8, a, cx, cy, "#ffffff", 1.0))
                elif row == 1:  # minus
                    shapes.append(("rect", cx - 7, cy - 1.8, 14, 3.6, 1.8, "#ffffff", 1.0))
                elif row == 2:  # plus
                    shapes.append(("rect", cx - 7, cy - 1.8, 14, 3.6, 1.8, "#ffffff", 1.0))
                    shapes.append(("rect", cx - 1.8, cy - 7, 3.6, 14, 1.8, "#ffffff", 1.0))
                else:          # equals
                    shapes.append(("rect", cx - 7, cy - 4.8, 14, 3.6, 1.8, "#ffffff", 1.0))
                    shapes.append(("rect", cx - 7, cy + 1.2, 14, 3.6, 1.8, "#ffffff", 1.0))
    # the flower over the top-right corner
    fx, fy = 196, 54
    shapes.append(("circle", fx + 2, fy + 5, 46, "#000000", 0.16))
    for i in range(8):
        a = i * 45 + 22.5
        shapes.append(("ellipse", fx + 26, fy, 22, 13.5, a, fx, fy, ICON_ORANGE_EDGE, 1.0))
        shapes.append(("ellipse", fx + 25.5, fy, 19.5, 11, a, fx, fy, ICON_ORANGE, 1.0))
    for i in range(8):
        a = i * 45
        shapes.append(("ellipse", fx + 20, fy, 18, 10.5, a, fx, fy, "#e9a10f", 1.0))
        shapes.append(("ellipse", fx + 20, fy, 16, 8.5, a, fx, fy, ICON_YELLOW, 1.0))
        shapes.append(("ellipse", fx + 22, fy, 8, 3, a, fx, fy, "#fff1b0", 0.7))
    shapes.append(("circle", fx, fy, 15, "#6b3610", 1.0))
    shapes.append(("circle", fx - 1, fy - 1, 12, "#9a531a", 1.0))
    for k in range(10):
        r = 8 * math.sqrt((k + 0.5) / 10)
        a = k * math.pi * (3 - math.sqrt(5))
        shapes.append(("circle", round(fx - 1 + math.cos(a) * r, 2),
                       round(fy - 1 + math.sin(a) * r, 2), 1.6, "#f2b233", 1.0))
    shapes.append(("ellipse", fx - 5, fy - 6, 4.5, 2.6, -30, fx - 5, fy - 6, "#ffffff", 0.45))
    return shapes


def fmt(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def write_svg(shapes, path):
    defs, body = [], []
    grads = {}

    def paint(fill):
        if isinstance(fill, str):
            return fill
        key = fill[1:]
        if key not in grads:
            gid = "g%d" % len(grads)
            grads[key] = gid
            defs.append('    <linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">\n'
                        '      <stop offset="0" stop-color="%s"/>\n'
                        '      <stop offset="1" stop-color="%s"/>\n'
                        '    </linearGradient>' % (gid, key[0], key[1]))
        return "url(#%s)" % grads[key]

    def opacity(o):
        return "" if o >= 1.0 else ' fill-opacity="%s"' % fmt(o)

    for sh in shapes:
        kind = sh[0]
        if kind == "rect":
            _, x, y, w, h, rx, fill, op = sh
            body.append('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s/>'
                        % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), paint(fill), opacity(op)))
        elif kind == "circle":
            _, cx, cy, r, fill, op = sh
            body.append('  <circle cx="%s" cy="%s" r="%s" fill="%s"%s/>'
                        % (fmt(cx), fmt(cy), fmt(r), paint(fill), opacity(op)))
        elif kind == "ellipse":
            _, cx, cy, rx, ry, ang, px, py, fill, op = sh
            tr = ' transform="rotate(%s %s %s)"' % (fmt(ang), fmt(px), fmt(py)) if ang else ""
            body.append('  <ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s fill="%s"%s/>'
                        % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), tr, paint(fill), opacity(op)))
        elif kind == "poly":
            _, pts, fill, op = sh
            body.append('  <polygon points="%s" fill="%s"%s/>'
                        % (" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), paint(fill),
                           opacity(op)))
    text = ['<?xml version="1.0" encoding="UTF-8"?>',
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256"'
            ' viewBox="0 0 256 256">',
            '  <title>Vantorel calculator</title>']
    if defs:
        text += ["  <defs>"] + defs + ["  </defs>"]
    text += body + ["</svg>", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(text))


def render_png(svg_path, size, png_path):
    """The SVG rendered at size x size pixels."""
    subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size),
                    "--format", "png", "--output", png_path, svg_path], check=True)


def draw_icon():
    os.makedirs(ICON_DIR, exist_ok=True)
    svg = os.path.join(ICON_DIR, "vantorel-calculator.svg")
    write_svg(icon_shapes(), svg)
    for size in (48, 256):
        render_png(svg, size, os.path.join(ICON_DIR, "vantorel-calculator-%d.png" % size))


def main():
    flower_wide()
    flower_small()
    flower_bed()
    flower_tall()
    draw_icon()


if __name__ == "__main__":
    main()

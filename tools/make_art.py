#!/usr/bin/env python3
"""Draw every sprite and skeleton of the game as SVG / JSON text into assets/.

Standard library only; the output is the same on every run.
Usage: python3 tools/make_art.py [output assets folder]
Sizes: 100 SVG user units are one world unit; standing things have their feet on the bottom
edge of their picture. Interface pictures are in canvas units of the 1080x1920 screen.
"""
import json
import math
import os
import random
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
INK = "#2b2233"   # outline colour of everything
SW = 5            # outline width in user units


def ol(w=SW):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
            f'viewBox="0 0 {fmt(w)} {fmt(h)}">{d}{body}</svg>\n')


def lin(gid, x1, y1, x2, y2, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                for o, c, a in [(st + (None,))[:3] for st in stops])
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" y1="{fmt(y1)}" '
            f'x2="{fmt(x2)}" y2="{fmt(y2)}">{s}</linearGradient>')


def rad(gid, cx, cy, r, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                for o, c, a in [(st + (None,))[:3] for st in stops])
    return f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}">{s}</radialGradient>'


def rect(x, y, w, h, fill, r=0, extra=""):
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(r)}" fill="{fill}" {extra}/>'


def circ(cx, cy, r, fill, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}" {extra}/>'


def ell(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}" {extra}/>'


def path(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def poly(pts, fill, extra=""):
    p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    return f'<polygon points="{p}" fill="{fill}" {extra}/>'


def line(x1, y1, x2, y2, color, w, extra=""):
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" stroke="{color}" '
            f'stroke-width="{fmt(w)}" stroke-linecap="round" {extra}/>')


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle(cx, cy, r, fill="#fff"):
    k = r * 0.22
    d = (f"M{fmt(cx)} {fmt(cy - r)} Q{fmt(cx + k)} {fmt(cy - k)} {fmt(cx + r)} {fmt(cy)} "
         f"Q{fmt(cx + k)} {fmt(cy + k)} {fmt(cx)} {fmt(cy + r)} Q{fmt(cx - k)} {fmt(cy + k)} {fmt(cx - r)} {fmt(cy)} "
         f"Q{fmt(cx - k)} {fmt(cy - k)} {fmt(cx)} {fmt(cy - r)}Z")
    return path(d, fill)


def shade(hexc, f):
    """Lighter (f > 0) or darker (f < 0) version of a colour."""
    h = hexc.lstrip("#")
    r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    if f >= 0:
        r, g, b = [int(c + (255 - c) * f) for c in (r, g, b)]
    else:
        r, g, b = [int(c * (1 + f)) for c in (r, g, b)]
    return "#%02x%02x%02x" % (r, g, b)


FILES = {}


def put(rel, text):
    FILES[rel] = text


# ---------------------------------------------------------------- the cat
# Side view facing right. Each skin is a palette plus a pattern.
CAT_SKINS = [
    # name, fur, dark (stripes/patches/points), light (muzzle/chest), eyes, pattern
    ("cat_1", "#f59a3c", "#d8731f", "#fff3e0", "#6cc24a", "ginger"),
    ("cat_2", "#4a4560", "#36324a", "#6b6585", "#ffd23f", "plain"),
    ("cat_3", "#b8a07e", "#6e5a45", "#efe3cf", "#8bc34a", "stripes"),
    ("cat_4", "#fbf8f2", "#e4dccd", "#ffffff", "#4fa8ff", "plain"),
    ("cat_5", "#fbf6ec", "#f08a2e", "#ffffff", "#6cc24a", "calico"),
    ("cat_6", "#3d3848", "#2f2b3a", "#ffffff", "#9be15d", "tux"),
    ("cat_7", "#f1e3c8", "#5a4033", "#fbf3e4", "#3d8bff", "points"),
    ("cat_8", "#4b4656", "#2f2b3a", "#e03b3b", "#ffe14d", "ninja"),
    ("cat_9", "#f59a3c", "#9aa7b8", "#ffffff", "#6cc24a", "astro"),
    ("cat_10", "#f7c531", "#e09a12", "#fff4b8", "#ff7a2f", "gold"),
    ("cat_11", "#8a8f99", "#5d626c", "#c9ccd2", "#ffb347", "stripes"),
    ("cat_12", "#c8b4e8", "#8f74c2", "#f1e9ff", "#5ec4ff", "points"),
    ("cat_13", "#9fe3c4", "#62c29a", "#e8fff5", "#ff6fa3", "tux"),
    ("cat_14", "#8a5a3c", "#f0c27a", "#e9cfae", "#9be15d", "calico"),
    ("cat_15", "#ffc2a1", "#f29a72", "#fff1e8", "#4fa8ff", "ginger"),
    ("cat_16", "#ff9ed2", "#ff6fb5", "#ffe3f2", "#6a4cff", "plain"),
    ("cat_17", "#2a2733", "#17151d", "#3e3a4a", "#ff4d4d", "plain"),
    ("cat_18", "#8fc9ff", "#4f93d8", "#e6f4ff", "#ffd23f", "stripes"),
    ("cat_19", "#6b4a8a", "#3e2a52", "#2fd18b", "#ffe14d", "ninja"),
    ("cat_20", "#c9c9cf", "#6e7a8a", "#ffffff", "#4fa8ff", "astro"),
    ("cat_21", "#fff07a", "#d9c232", "#fffbe0", "#4fa8ff", "tux"),
]
PINK = "#ff9eb0"


def cat_fur(s, gid, x1, y1, x2, y2):
    """Fill for the skin's fur; the golden cat gets a shine gradient."""
    name, fur, dark, light, eye, pat = s
    if pat == "gold":
        return f"url(#{gid})", lin(gid, x1, y1, x2, y2, [(0, "#fff1a0"), (0.5, fur), (1, "#e9a91c")])
    return fur, ""


def cat_head(s):
    name, fur, dark, light, eye, pat = s
    cx, cy, r = 42, 46, 24
    fill, defs = cat_fur(s, "g", 0, 20, 0, 72)
    earc = dark if pat == "points" else fur
    if pat == "calico":
        earc = "#3d3848"
    b = ""
    # far ear, then near ear
    b += poly([(22, 36), (20, 10), (40, 25)], earc, ol())
    b += poly([(25, 31), (24, 17), (35, 26)], PINK)
    b += poly([(44, 24), (60, 8), (64, 34)], fur if pat not in ("points",) else dark, ol())
    b += poly([(49, 25), (59, 15), (60, 30)], PINK)
    b += circ(cx, cy, r, fill, ol())
    if pat == "stripes" or pat == "ginger":
        for dx in (-8, 0, 8):
            b += line(cx + dx - 4, 24, cx + dx - 2, 32, dark, 4)
    if pat == "calico":
        b += path("M22 40 C22 30 30 23 40 23 C42 30 36 38 26 44 Z", "#3d3848")
        b += path("M46 24 C56 24 64 32 65 40 C58 42 50 36 46 24 Z", dark)
    if pat == "points":
        b += ell(54, 50, 15, 13, dark)
    if pat == "tux" or pat == "ginger" or pat == "stripes" or pat == "calico":
        b += ell(56, 55, 12, 9, light)
    if pat == "ninja":
        b += path("M19 42 C19 30 28 22 42 22 C56 22 66 32 66 46 C66 58 56 70 42 70 C28 70 19 60 19 50 Z", dark)
        b += rect(30, 35, 38, 14, "#f3d2b0", 7)
        b += rect(18, 26, 48, 7, light, 3, ol(3))
        b += path("M20 29 C12 30 6 36 2 44 L8 44 C10 38 15 33 20 32 Z", light, ol(3))
    # eyes
    for ex in (47, 59):
        b += ell(ex, 42, 4.2, 5.6, eye, ol(2.5))
        b += ell(ex + 0.5, 42.5, 1.6, 4.2, INK)
        b += circ(ex - 1.2, 40, 1.3, "#ffffff")
    if pat != "ninja":
        b += poly([(62, 50), (68, 50), (65, 54)], PINK, ol(2))
        b += path("M65 54 Q63 59 59 57 M65 54 Q67 59 70 56", "none", ol(2))
        for dy in (-2, 3):
            b += line(67, 54, 81, 54 + dy * 1.5, INK, 1.6)
    if pat == "gold":
        b += sparkle(30, 34, 6)
    if pat == "astro":
        b += circ(cx, cy - 2, 38, "#bfe6ff", f'fill-opacity="0.35" {ol(4)}')
        b += path("M18 30 A30 30 0 0 1 36 14", "none", 'stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-opacity="0.9"')
        b += rect(24, 80, 38, 6, "#9aa7b8", 3, ol(3))
    return svg(84, 88, b, defs)


def cat_body(s):
    name, fur, dark, light, eye, pat = s
    fill, defs = cat_fur(s, "g", 0, 6, 0, 54)
    b = ""
    if pat == "astro":
        fill = "#f4f6fa"
    b += ell(50, 30, 44, 22, fill, ol())
    if pat in ("ginger", "tux", "calico", "stripes", "points", "plain", "gold"):
        if pat == "points":
            b += ell(48, 28, 30, 14, shade(fur, 0.3))
        elif pat != "plain":
            b += ell(80, 34, 12, 13, light)
    if pat in ("stripes", "ginger"):
        for x in (24, 38, 52, 66):
            b += path(f"M{x} 9 Q{x + 5} 17 {x} 25", "none", f'stroke="{dark}" stroke-width="5" stroke-linecap="round"')
    if pat == "calico":
        b += ell(32, 22, 14, 9, dark)
        b += ell(58, 16, 10, 6, "#3d3848")
        b += ell(44, 38, 8, 5, "#3d3848")
    if pat == "ninja":
        b += rect(20, 26, 60, 8, light, 2)
        b += path("M24 34 L18 46 L26 44 Z", light)
    if pat == "astro":
        b += rect(10, 30, 80, 8, "#9aa7b8", 2)
        b += circ(70, 20, 7, "#4fa8ff", ol(2.5))
        b += poly(star_pts(70, 20, 5, 2.2), "#ffffff")
        b += rect(22, 10, 22, 14, "#e03b3b", 4, ol(2.5))
    if pat == "gold":
        b += sparkle(30, 20, 7)
        b += sparkle(64, 36, 5)
    return svg(100, 60, b, defs)


def cat_tail(s):
    name, fur, dark, light, eye, pat = s
    col = "#f4f6fa" if pat == "astro" else fur
    if pat == "gold":
        col = "#f2b21f"
    d = "M44 50 C30 50 12 44 10 8"
    b = path(d, "none", f'stroke="{INK}" stroke-width="15" stroke-linecap="round"')
    b += path(d, "none", f'stroke="{col}" stroke-width="8" stroke-linecap="round"')
    tip = {"points": dark, "tux": INK, "calico": "#3d3848", "ginger": light, "stripes": INK,
           "astro": "#9aa7b8", "ninja": light, "gold": "#fff4b8"}.get(pat)
    if tip:
        b += path("M11 22 C10 16 10 12 10 8", "none", f'stroke="{tip}" stroke-width="8" stroke-linecap="round"')
    if pat == "stripes":
        b += path("M13 34 L19 32 M22 43 L26 39", "none", f'stroke="{dark}" stroke-width="4" stroke-linecap="round"')
    return svg(50, 56, b)


def cat_leg(s, far):
    name, fur, dark, light, eye, pat = s
    col = {"astro": "#f4f6fa", "points": dark, "calico": fur}.get(pat, fur)
    paw = {"tux": "#ffffff", "ginger": light, "points": dark, "astro": "#9aa7b8", "ninja": dark}.get(pat, col)
    if far:
        col, paw = shade(col, -0.22), shade(paw, -0.22)
    b = rect(4, 2, 14, 32, col, 7, ol(4))
    b += ell(11, 34, 8.5, 5, paw, ol(4))
    return svg(22, 40, b)


def draw_cat():
    for s in CAT_SKINS:
        n = s[0]
        put(f"Skeletons/cat/head_{n}.svg", cat_head(s))
        put(f"Skeletons/cat/body_{n}.svg", cat_body(s))
        put(f"Skeletons/cat/tail_{n}.svg", cat_tail(s))
        put(f"Skeletons/cat/leg_{n}.svg", cat_leg(s, False))
        put(f"Skeletons/cat/leg_far_{n}.svg", cat_leg(s, True))


# ---------------------------------------------------------------- the dog
# Standing on the street above the cat, seen from behind; it turns to face the viewer.
DOG_SKINS = [
    # name, fur, light (muzzle/chest), ear colour, eyes, breed
    ("boss_1", "#c0804a", "#f6dfbb", "#7a4a2a", "#2b2233", "rex"),
    ("boss_2", "#fbf8f2", "#ffffff", "#3b3440", "#2b2233", "spotty"),
    ("boss_3", "#8d97a8", "#f4f6fa", "#6b7486", "#4fb3ff", "husky"),
    ("boss_4", "#f7a8cc", "#ffd6e8", "#f18bbb", "#2b2233", "poodle"),
    ("boss_5", "#aebdcc", "#dfe8f1", "#7f8fa3", "#3ff0ff", "robo"),
    ("boss_6", "#f2c66d", "#fff0c9", "#d99a3b", "#2b2233", "royal"),
    ("boss_7", "#3b3440", "#6b6585", "#26232e", "#ffd23f", "rex"),
    ("boss_8", "#f3e6d6", "#ffffff", "#7a4f35", "#2b2233", "spotty"),
    ("boss_9", "#b9e5ff", "#e6f6ff", "#8fd0f5", "#2b2233", "poodle"),
    ("boss_10", "#e0773a", "#fff4e6", "#b85420", "#7ad35a", "husky"),
]
HEAD_W, HEAD_H = 150, 130   # head pictures; the head bone sits at their centre
EAR_W, EAR_H = 60, 110      # ear pictures; the ear bone sits at their centre


def fluffy(cx, cy, rx, ry, fill, n=12, bump=9):
    """A cloud-edged oval (poodle fur)."""
    b = ""
    for i in range(n):
        a = 2 * math.pi * i / n
        b += circ(cx + rx * math.cos(a), cy + ry * math.sin(a), bump, fill, ol(4))
    b += ell(cx, cy, rx, ry, fill)
    return b


def dog_head(s, view):
    name, fur, light, earc, eye, breed = s
    cx, cy = 75, 68
    b, defs = "", ""
    fill = fur
    if breed == "robo":
        defs = lin("m", 0, 10, 0, 120, [(0, "#dfe8f1"), (1, "#8d9db0")])
        fill = "url(#m)"
    if breed == "poodle":
        b += fluffy(cx, cy, 50, 44, fur, 14, 12)
        b += circ(cx, 20, 20, fur, ol(4)) + circ(cx - 14, 26, 14, fur) + circ(cx + 14, 26, 14, fur) + circ(cx, 20, 18, fur)
    elif breed == "robo":
        b += rect(cx - 56, cy - 48, 112, 98, fill, 30, ol())
    else:
        b += ell(cx, cy, 56, 50, fill, ol())
    if view == "back":
        if breed == "spotty":
            b += ell(cx - 22, cy - 16, 12, 9, earc) + ell(cx + 20, cy + 14, 9, 7, earc) + ell(cx + 4, cy - 32, 6, 5, earc)
        if breed == "husky":
            b += path(f"M{cx - 30} {cy - 42} Q{cx} {cy - 20} {cx + 30} {cy - 42} Q{cx} {cy - 56} {cx - 30} {cy - 42}Z", shade(fur, -0.2))
        if breed == "robo":
            for dx in (-40, 40):
                b += circ(cx + dx, cy + 34, 4, "#7f8fa3", ol(2))
            b += rect(cx - 26, cy - 20, 52, 30, "#7f8fa3", 6, ol(3))
            for i in range(3):
                b += line(cx - 16 + i * 16, cy - 12, cx - 16 + i * 16, cy + 2, "#cfd9e4", 4)
        if breed == "rex" or breed == "royal":
            b += path(f"M{cx - 16} {cy - 46} Q{cx} {cy - 36} {cx + 16} {cy - 46}", "none", f'stroke="{shade(fur, -0.25)}" stroke-width="5" stroke-linecap="round"')
        # the back of the neck
        b += path(f"M{cx - 24} {cy + 42} Q{cx} {cy + 52} {cx + 24} {cy + 42}", "none", f'stroke="{shade(fur, -0.3)}" stroke-width="4" stroke-linecap="round"')
        return svg(HEAD_W, HEAD_H, b, defs)
    # face: "front" looks at the viewer, "side" is half-turned (features to the left), "bark" barks
    sx = -24 if view == "side" else 0
    if breed == "husky":
        b += path(f"M{cx + sx - 44} {cy + 6} Q{cx + sx - 30} {cy - 30} {cx + sx} {cy - 8} Q{cx + sx + 30} {cy - 30} {cx + sx + 44} {cy + 6} "
                  f"Q{cx + sx + 30} {cy + 48} {cx + sx} {cy + 48} Q{cx + sx - 30} {cy + 48} {cx + sx - 44} {cy + 6}Z", light)
    if breed == "spotty":
        b += ell(cx + sx + 26, cy - 18, 12, 11, earc) + ell(cx + sx - 38, cy + 18, 7, 6, earc)
    if breed == "robo":
        b += rect(cx + sx - 42, cy - 34, 84, 46, "#26344a", 14, ol(4))
    # muzzle
    mz = cy + 20
    if breed != "robo":
        b += ell(cx + sx, mz, 30, 22, light, ol(4))
    # eyes
    for ex in (-20, 20):
        ex2 = cx + sx + ex * (0.8 if view == "side" else 1)
        if breed == "robo":
            b += ell(ex2, cy - 12, 10, 10 if view != "bark" else 4, eye)
            b += circ(ex2 - 3, cy - 15, 3, "#ffffff")
        elif view == "bark":
            b += path(f"M{ex2 - 9} {cy - 10} Q{ex2} {cy - 20} {ex2 + 9} {cy - 10}", "none", ol(5))
        else:
            if eye != INK:
                b += circ(ex2, cy - 10, 9, eye, ol(3))
                b += circ(ex2, cy - 10, 4.5, INK)
            else:
                b += ell(ex2, cy - 10, 7.5, 9, INK)
            b += circ(ex2 - 2.5, cy - 13, 2.6, "#ffffff")
        # brows
        b += line(ex2 - 8, cy - 26 - (3 if view == "bark" else 0), ex2 + 8, cy - 28 + (ex // 20) * 0, shade(fur, -0.45), 4)
    if breed == "robo":
        b += rect(cx + sx - 22, mz + 4, 44, 10, "#26344a", 5, ol(3))
        if view == "bark":
            b += rect(cx + sx - 22, mz + 2, 44, 20, "#ff5a7a", 8, ol(3))
        return svg(HEAD_W, HEAD_H, b, defs)
    # nose and mouth
    b += ell(cx + sx, mz - 8, 11, 8, INK)
    b += ell(cx + sx - 3, mz - 10, 4, 2.5, "#6d6479")
    if view == "bark":
        b += path(f"M{cx + sx - 18} {mz + 4} Q{cx + sx} {mz + 34} {cx + sx + 18} {mz + 4} Z", "#8c2f45", ol(4))
        b += ell(cx + sx, mz + 18, 8, 6, "#ff7a9a")
    else:
        b += path(f"M{cx + sx} {mz} L{cx + sx} {mz + 8} M{cx + sx - 12} {mz + 8} Q{cx + sx - 6} {mz + 14} {cx + sx} {mz + 8} "
                  f"Q{cx + sx + 6} {mz + 14} {cx + sx + 12} {mz + 8}", "none", ol(3.5))
    return svg(HEAD_W, HEAD_H, b, defs)


def dog_ear(s, side):
    """side -1 left, 1 right; the bone (picture centre) is where the ear meets the head."""
    name, fur, light, earc, eye, breed = s
    cx, cy = EAR_W / 2, EAR_H / 2
    m = side
    b = ""
    if breed in ("husky", "robo"):
        tip = (cx + 6 * m, cy - 46)
        b += poly([(cx - 18, cy + 8), tip, (cx + 18, cy + 8)], earc if breed == "robo" else fur, ol())
        inner = "#3ff0ff" if breed == "robo" else PINK
        b += poly([(cx - 9, cy + 2), (cx + 5 * m, cy - 30), (cx + 9, cy + 2)], inner)
        if breed == "robo":
            b += circ(tip[0], tip[1], 6, "#ff5a7a", ol(3))
    elif breed == "poodle":
        for yy in (10, 26, 42):
            b += circ(cx + 4 * m, cy + yy, 15, earc, ol(4))
        b += circ(cx + 4 * m, cy + 10, 13, earc) + circ(cx + 4 * m, cy + 26, 13, earc)
    else:
        long = 48 if breed == "royal" else 38
        d = (f"M{fmt(cx - 12)} {fmt(cy - 6)} C{fmt(cx - 16 + 6 * m)} {fmt(cy + long * 0.6)} {fmt(cx - 12 + 10 * m)} {fmt(cy + long)} "
             f"{fmt(cx + 2 * m)} {fmt(cy + long)} C{fmt(cx + 14 + 6 * m)} {fmt(cy + long)} {fmt(cx + 16)} {fmt(cy + long * 0.5)} {fmt(cx + 12)} {fmt(cy - 6)} Z")
        b += path(d, earc, ol())
        if breed == "royal":
            for yy in (14, 28, 40):
                b += path(f"M{fmt(cx - 6)} {fmt(cy + yy)} q6 5 12 0", "none", f'stroke="{shade(earc, -0.25)}" stroke-width="3" stroke-linecap="round"')
    return svg(EAR_W, EAR_H, b)


BODY_W, BODY_H = 180, 170  # body pictures; the body bone sits at their bottom centre


def dog_body(s, view):
    name, fur, light, earc, eye, breed = s
    cx = BODY_W / 2
    d = (f"M{cx} 14 C{cx + 40} 14 {cx + 56} 44 {cx + 64} 84 C{cx + 74} 126 {cx + 74} 160 {cx + 34} 162 "
         f"L{cx - 34} 162 C{cx - 74} 160 {cx - 74} 126 {cx - 64} 84 C{cx - 56} 44 {cx - 40} 14 {cx} 14Z")
    b, defs = "", ""
    fill = fur
    if breed == "robo":
        defs = lin("m", 0, 10, 0, 160, [(0, "#dfe8f1"), (1, "#8d9db0")])
        fill = "url(#m)"
    if breed == "poodle":
        b += fluffy(cx, 96, 62, 62, fur, 16, 13)
    if breed == "royal":
        # the cape hangs behind the body; from behind it covers the back
        cape = "M{0} 16 C{1} 30 {2} 120 {3} 166 L{4} 166 C{5} 120 {6} 30 {0} 16Z".format(
            cx, cx + 50, cx + 76, cx + 80, cx - 80, cx - 76, cx - 50)
        if view == "front":
            b += path(cape, "#8e3bd1", ol())
    b += path(d, fill, ol())
    if view == "back":
        if breed == "spotty":
            b += ell(cx - 30, 70, 16, 12, earc) + ell(cx + 28, 110, 13, 10, earc) + ell(cx - 10, 135, 8, 6, earc) + ell(cx + 20, 46, 7, 6, earc)
        if breed == "husky":
            b += path(f"M{cx - 40} 40 Q{cx} 30 {cx + 40} 40 Q{cx + 50} 110 {cx} 120 Q{cx - 50} 110 {cx - 40} 40Z", shade(fur, -0.18))
        if breed == "robo":
            b += rect(cx - 30, 50, 60, 70, "#7f8fa3", 10, ol(3))
            b += circ(cx, 70, 8, "#3ff0ff", ol(3))
            for dy in (92, 106):
                b += line(cx - 18, dy, cx + 18, dy, "#cfd9e4", 4)
        if breed == "royal":
            cape = "M{0} 16 C{1} 30 {2} 120 {3} 166 L{4} 166 C{5} 120 {6} 30 {0} 16Z".format(
                cx, cx + 50, cx + 70, cx + 72, cx - 72, cx - 70, cx - 50)
            b += path(cape, "#8e3bd1", ol())
            b += path(f"M{cx - 72} 166 L{cx + 72} 166 L{cx + 72} 156 L{cx - 72} 156Z", "#ffffff", ol(3))
            for i in range(5):
                b += circ(cx - 56 + i * 28, 160, 3, INK)
            b += rect(cx - 40, 10, 80, 16, "#ffffff", 8, ol(3))
        if breed in ("rex",):
            b += path(f"M{cx} 30 L{cx} 100", "none", f'stroke="{shade(fur, -0.2)}" stroke-width="5" stroke-linecap="round"')
    else:
        if breed != "robo":
            b += ell(cx, 78, 34, 46, light)
        else:
            b += rect(cx - 32, 44, 64, 64, "#26344a", 12, ol(3))
            b += circ(cx, 76, 14, "#3ff0ff")
        if breed == "spotty":
            b += ell(cx - 48, 110, 10, 8, earc) + ell(cx + 46, 64, 8, 7, earc)
        if breed == "royal":
            b += rect(cx - 40, 10, 80, 16, "#ffffff", 8, ol(3))
            b += circ(cx, 22, 8, "#ffcf2f", ol(3))
        # front legs seen from the front
        for dx in (-26, 26):
            b += rect(cx + dx - 13, 110, 26, 56, fill, 12, ol(4))
    return svg(BODY_W, BODY_H, b, defs)


def dog_foot(s):
    name, fur, light, earc, eye, breed = s
    col = {"spotty": fur, "husky": light, "robo": "#7f8fa3", "poodle": fur}.get(breed, fur)
    b = ell(25, 22, 22, 16, col, ol())
    b += ell(25, 26, 9, 7, PINK if breed != "robo" else "#3b3440")
    for dx in (-10, 0, 10):
        b += circ(25 + dx, 14, 3.5, PINK if breed != "robo" else "#3b3440")
    return svg(50, 40, b)


def dog_tail(s):
    """The bone is at the bottom centre of the picture (the tail's root)."""
    name, fur, light, earc, eye, breed = s
    b = ""
    if breed == "robo":
        b += path("M30 112 C16 96 44 88 30 72 C16 56 44 48 30 32", "none", ol(7))
        b += path("M30 112 C16 96 44 88 30 72 C16 56 44 48 30 32", "none", 'stroke="#cfd9e4" stroke-width="3"')
        b += circ(30, 24, 10, "#ff5a7a", ol(4))
        return svg(60, 120, b)
    d = "M30 114 C26 80 22 50 36 16"
    tipc = {"husky": light, "rex": light, "spotty": earc, "royal": light}.get(breed, fur)
    b += path(d, "none", f'stroke="{INK}" stroke-width="20" stroke-linecap="round"')
    b += path(d, "none", f'stroke="{fur}" stroke-width="12" stroke-linecap="round"')
    b += path("M32 30 C33 25 34 20 36 16", "none", f'stroke="{tipc}" stroke-width="12" stroke-linecap="round"')
    if breed == "poodle":
        b += circ(36, 16, 16, fur, ol(4))
    return svg(60, 120, b)


def dog_acc(kind, view):
    """Accessories: 'hat' pictures sit on the top of the head, bottom centre at their bone."""
    b = ""
    if kind == "acc_1":  # red cap
        b += path("M12 70 C12 30 88 30 88 70 Z", "#e23b3b", ol())
        b += circ(50, 32, 5, "#ffffff", ol(3))
        if view == "front":
            b += ell(50, 72, 44, 9, "#c42a2a", ol())
        else:
            b += rect(34, 60, 32, 10, "#ffffff", 5, ol(3))
        return svg(100, 84, b)
    if kind == "acc_4":  # party hat
        b += poly([(22, 78), (50, 8), (78, 78)], "#4fa8ff", ol())
        b += path("M31 56 L69 56 L73 66 L27 66 Z", "#ffd23f")
        b += path("M41 32 L59 32 L62 40 L38 40 Z", "#ff5aa0")
        b += circ(50, 10, 9, "#ffd23f", ol(4))
        return svg(100, 84, b)
    if kind == "acc_5":  # crown
        b += poly([(14, 76), (10, 26), (30, 46), (50, 16), (70, 46), (90, 26), (86, 76)], "#ffcf2f", ol())
        b += rect(14, 62, 72, 14, "#f2a818", 3, ol(4))
        for x, c in ((32, "#e23b3b"), (50, "#4fa8ff"), (68, "#3fcf6a")):
            b += circ(x, 69, 4.5, c, ol(2))
        for x, y in ((10, 26), (50, 16), (90, 26)):
            b += circ(x, y, 5, "#fff4b8", ol(3))
        return svg(100, 84, b)
    if kind == "acc_6":  # top hat
        b += ell(50, 74, 44, 8, "#2f2b3a", ol())
        b += rect(26, 20, 48, 54, "#2f2b3a", 6, ol())
        b += rect(26, 56, 48, 10, "#e23b3b", 0, ol(3))
        b += rect(32, 26, 8, 26, "#55506a", 4)
        return svg(100, 84, b)
    if kind == "acc_7":  # flower
        for i in range(6):
            a = 2 * math.pi * i / 6
            b += circ(50 + 20 * math.cos(a), 42 + 20 * math.sin(a), 14, "#ff8fc7", ol(4))
        b += circ(50, 42, 14, "#ffd23f", ol(4)) + circ(45, 37, 4, "#fff4b8")
        b += path("M50 62 L50 82", "none", 'stroke="#3fa34d" stroke-width="7" stroke-linecap="round"')
        return svg(100, 84, b)
    if kind == "acc_8":  # horned helmet
        b += path("M20 52 C6 44 4 20 12 8 C16 26 24 34 32 40 Z", "#fff4e0", ol())
        b += path("M80 52 C94 44 96 20 88 8 C84 26 76 34 68 40 Z", "#fff4e0", ol())
        b += path("M18 76 C18 32 82 32 82 76 Z", "#aeb8c6", ol())
        b += rect(16, 66, 68, 12, "#8a6a3a", 4, ol(4))
        for x in (30, 50, 70):
            b += circ(x, 72, 3.5, "#ffd23f", ol(2))
        b += path("M50 36 L50 66", "none", 'stroke="#8d97a8" stroke-width="6"')
        return svg(100, 84, b)
    if kind == "acc_9":  # striped scarf on the neck
        w = "none"
        if view == "back":
            b += path("M10 24 Q60 42 110 24", w, f'stroke="{INK}" stroke-width="18" stroke-linecap="round"')
            b += path("M10 24 Q60 42 110 24", w, 'stroke="#3fa8ff" stroke-width="11" stroke-linecap="round" stroke-dasharray="12 10"')
            return svg(120, 50, b)
        b += path("M12 14 Q60 34 108 14", w, f'stroke="{INK}" stroke-width="20" stroke-linecap="round"')
        b += path("M12 14 Q60 34 108 14", w, 'stroke="#3fa8ff" stroke-width="13" stroke-linecap="round"')
        b += path("M12 14 Q60 34 108 14", w, 'stroke="#ffffff" stroke-width="13" stroke-dasharray="10 12"')
        b += rect(70, 20, 16, 28, "#3fa8ff", 4, ol(4))
        b += line(72, 38, 84, 38, "#ffffff", 5)
        return svg(120, 50, b)
    if kind == "acc_3":  # sunglasses: a face picture the size of the head
        sx = -24 if view == "side" else 0
        cx, cy = 75 + sx, 58
        if view == "back":
            b += path("M22 60 Q75 70 128 60", "none", ol(6))
            return svg(HEAD_W, HEAD_H, b)
        for dx in (-22, 22):
            b += path(f"M{cx + dx - 19} {cy - 10} L{cx + dx + 19} {cy - 10} Q{cx + dx + 18} {cy + 14} {cx + dx} {cy + 14} Q{cx + dx - 18} {cy + 14} {cx + dx - 19} {cy - 10}Z", "#2f2b3a", ol(4))
            b += path(f"M{cx + dx - 10} {cy - 4} L{cx + dx - 2} {cy - 4}", "none", 'stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.7"')
        b += line(cx - 4, cy - 8, cx + 4, cy - 8, INK, 5)
        return svg(HEAD_W, HEAD_H, b)
    if kind == "acc_2":  # bow tie on the neck: 'neck' pictures, centre at the neck bone
        if view == "back":
            b += path("M10 24 Q60 40 110 24", "none", f'stroke="{INK}" stroke-width="14" stroke-linecap="round"')
            b += path("M10 24 Q60 40 110 24", "none", 'stroke="#e23b3b" stroke-width="7" stroke-linecap="round"')
            return svg(120, 50, b)
        b += poly([(60, 25), (24, 8), (24, 42)], "#e23b3b", ol())
        b += poly([(60, 25), (96, 8), (96, 42)], "#e23b3b", ol())
        b += rect(50, 14, 20, 22, "#c42a2a", 6, ol(4))
        b += circ(34, 18, 3, "#ffffff") + circ(86, 32, 3, "#ffffff") + circ(32, 32, 2.5, "#ffffff") + circ(88, 18, 2.5, "#ffffff")
        return svg(120, 50, b)
    return None


HAT_ACCS = ("acc_1", "acc_4", "acc_5", "acc_6", "acc_7", "acc_8")  # on the head; acc_1 has its own back
NECK_ACCS = ("acc_2", "acc_9")


def draw_dog():
    for s in DOG_SKINS:
        n = s[0]
        for v in ("back", "side", "front", "bark"):
            put(f"Skeletons/dog/head_{v}_{n}.svg", dog_head(s, v))
        for v in ("back", "front"):
            put(f"Skeletons/dog/body_{v}_{n}.svg", dog_body(s, v))
        put(f"Skeletons/dog/ear_l_{n}.svg", dog_ear(s, -1))
        put(f"Skeletons/dog/ear_r_{n}.svg", dog_ear(s, 1))
        put(f"Skeletons/dog/foot_{n}.svg", dog_foot(s))
        put(f"Skeletons/dog/tail_{n}.svg", dog_tail(s))
    for a in HAT_ACCS:
        put(f"Skeletons/dog/hat_{a}.svg", dog_acc(a, "front"))
    put("Skeletons/dog/hat_back_acc_1.svg", dog_acc("acc_1", "back"))
    for v in ("back", "side", "front"):
        put(f"Skeletons/dog/face_{v}_acc_3.svg", dog_acc("acc_3", v))
    for a in NECK_ACCS:
        for v in ("back", "front"):
            put(f"Skeletons/dog/neck_{v}_{a}.svg", dog_acc(a, v))


# ---------------------------------------------------------------- skeletons
# Bone and attachment numbers are SVG user units (100 to a world unit), y up, angles in degrees
# counter-clockwise; the root bone is at the feet.

def region(image, w, h, x=0, y=0):
    return {"image": image, "x": x, "y": y, "width": w, "height": h}


def keys(kind, *ks):
    """ks: (time, a[, b]) tuples -> key objects of a rotate / translate / scale timeline."""
    out = []
    for k in ks:
        if kind == "rotate":
            out.append({"time": k[0], "value": k[1]})
        else:
            out.append({"time": k[0], "x": k[1], "y": k[2]})
    return out


def att(*ks):
    return [{"time": t, "name": n} for t, n in ks]


def write_json(rel, data):
    put(rel, json.dumps(data, indent=1) + "\n")


def cat_skeleton():
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "x": 0, "y": 40},
        {"name": "head", "parent": "body", "x": 36, "y": 18},
        {"name": "tail", "parent": "body", "x": -40, "y": 12},
        {"name": "leg_front", "parent": "body", "x": 24, "y": -4},
        {"name": "leg_front_far", "parent": "body", "x": 14, "y": -4},
        {"name": "leg_back", "parent": "body", "x": -26, "y": -4},
        {"name": "leg_back_far", "parent": "body", "x": -36, "y": -4},
    ]
    slots = [
        {"name": "leg_back_far", "bone": "leg_back_far", "attachment": "leg_far"},
        {"name": "leg_front_far", "bone": "leg_front_far", "attachment": "leg_far"},
        {"name": "tail", "bone": "tail", "attachment": "tail"},
        {"name": "body", "bone": "body", "attachment": "body"},
        {"name": "leg_back", "bone": "leg_back", "attachment": "leg"},
        {"name": "leg_front", "bone": "leg_front", "attachment": "leg"},
        {"name": "head", "bone": "head", "attachment": "head"},
    ]
    skins = {}
    for s in CAT_SKINS:
        n = s[0]
        leg, far = region(f"leg_{n}", 22, 40, 0, -16), region(f"leg_far_{n}", 22, 40, 0, -16)
        skins[n] = {
            "leg_back_far": {"leg_far": far}, "leg_front_far": {"leg_far": far},
            "leg_back": {"leg": leg}, "leg_front": {"leg": leg},
            "tail": {"tail": region(f"tail_{n}", 50, 56, -19, 22)},
            "body": {"body": region(f"body_{n}", 100, 60, -5, 5)},
            "head": {"head": region(f"head_{n}", 84, 88, 10, 10)},
        }
    skins["default"] = skins["cat_1"]
    R, T, S = "rotate", "translate", "scale"
    anims = {}
    # run: diagonal pairs swing, the body bobs twice a cycle; a foot lands at each low point
    sw = 32
    anims["run"] = {
        "bones": {
            "leg_front": {R: keys(R, (0, sw), (0.2, -sw), (0.4, sw))},
            "leg_back_far": {R: keys(R, (0, sw), (0.2, -sw), (0.4, sw))},
            "leg_front_far": {R: keys(R, (0, -sw), (0.2, sw), (0.4, -sw))},
            "leg_back": {R: keys(R, (0, -sw), (0.2, sw), (0.4, -sw))},
            "body": {T: keys(T, (0, 0, 40), (0.1, 0, 47), (0.2, 0, 40), (0.3, 0, 47), (0.4, 0, 40)),
                     R: keys(R, (0, 0), (0.1, 3), (0.2, 0), (0.3, 3), (0.4, 0))},
            "head": {R: keys(R, (0, -3), (0.1, -6), (0.2, -3), (0.3, -6), (0.4, -3))},
            "tail": {R: keys(R, (0, -15), (0.2, 0), (0.4, -15))},
        },
        "events": [{"time": 0.02, "name": "on_ground"}, {"time": 0.22, "name": "on_ground"}],
    }
    crouch = {
        "body": {T: keys(T, (0, 0, 30), (0.2, 0, 30)), S: keys(S, (0, 1.06, 0.9), (0.2, 1.06, 0.9))},
        "head": {T: keys(T, (0, 36, 10), (0.2, 36, 10)), R: keys(R, (0, -6), (0.2, -6))},
        "tail": {R: keys(R, (0, 35), (0.2, 35))},
        "leg_front": {S: keys(S, (0, 1, 0.78), (0.2, 1, 0.78)), R: keys(R, (0, 10), (0.2, 10))},
        "leg_front_far": {S: keys(S, (0, 1, 0.78), (0.2, 1, 0.78)), R: keys(R, (0, 4), (0.2, 4))},
        "leg_back": {S: keys(S, (0, 1, 0.78), (0.2, 1, 0.78)), R: keys(R, (0, -10), (0.2, -10))},
        "leg_back_far": {S: keys(S, (0, 1, 0.78), (0.2, 1, 0.78)), R: keys(R, (0, -4), (0.2, -4))},
    }
    anims["stop"] = {"bones": crouch}
    anims["stand"] = {"bones": {
        "body": {S: keys(S, (0, 1, 1), (1, 1.0, 1.035), (2, 1, 1))},
        "head": {T: keys(T, (0, 36, 18), (1, 36, 20), (2, 36, 18)), R: keys(R, (0, 0), (1, 3), (2, 0))},
        "tail": {R: keys(R, (0, -4), (1, 10), (2, -4))},
    }}
    # lose: arched back, puffed tail straight up, head pulled back, trembling
    shiver = [(i * 0.05, (2 if i % 2 else -2), 48) for i in range(13)]
    anims["lose"] = {"bones": {
        "body": {T: keys(T, *shiver), S: keys(S, (0, 0.95, 1.12), (0.6, 0.95, 1.12))},
        "head": {R: keys(R, (0, 16), (0.3, 12), (0.6, 16)), T: keys(T, (0, 30, 16), (0.6, 30, 16))},
        "tail": {R: keys(R, (0, -48), (0.6, -48)), S: keys(S, (0, 1.35, 1.35), (0.3, 1.45, 1.3), (0.6, 1.35, 1.35))},
        "leg_front": {R: keys(R, (0, 14), (0.6, 14))},
        "leg_front_far": {R: keys(R, (0, 8), (0.6, 8))},
        "leg_back": {R: keys(R, (0, -14), (0.6, -14))},
        "leg_back_far": {R: keys(R, (0, -8), (0.6, -8))},
    }}
    anims["win"] = {"bones": {
        "root": {T: keys(T, (0, 0, 0), (0.15, 0, 34), (0.3, 0, 42), (0.45, 0, 20), (0.6, 0, 0))},
        "body": {R: keys(R, (0, 0), (0.15, 8), (0.45, -4), (0.6, 0))},
        "head": {R: keys(R, (0, 0), (0.3, 10), (0.6, 0))},
        "tail": {R: keys(R, (0, -30), (0.15, -45), (0.3, -25), (0.45, -45), (0.6, -30))},
        "leg_front": {R: keys(R, (0, 0), (0.3, 40), (0.6, 0))},
        "leg_front_far": {R: keys(R, (0, 0), (0.3, 30), (0.6, 0))},
        "leg_back": {R: keys(R, (0, 0), (0.3, -40), (0.6, 0))},
        "leg_back_far": {R: keys(R, (0, 0), (0.3, -30), (0.6, 0))},
    }}
    write_json("Skeletons/cat/cat.json", {"bones": bones, "slots": slots, "skins": skins,
                                         "animations": anims, "start": {"animation": "stand", "loop": True}})


def dog_skeleton():
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "x": 0, "y": 14},
        {"name": "foot_l", "parent": "root", "x": -42, "y": 0},
        {"name": "foot_r", "parent": "root", "x": 42, "y": 0},
        {"name": "tail", "parent": "body", "x": 0, "y": 40},
        {"name": "neck", "parent": "body", "x": 0, "y": 128},
        {"name": "head", "parent": "body", "x": 0, "y": 186},
        {"name": "ear_l", "parent": "head", "x": -46, "y": 26},
        {"name": "ear_r", "parent": "head", "x": 46, "y": 26},
        {"name": "eye", "parent": "head", "x": 0, "y": 8},
        {"name": "hat", "parent": "head", "x": 0, "y": 40},
    ]
    slots = [
        {"name": "body", "bone": "body", "attachment": "body_back"},
        {"name": "foot_l", "bone": "foot_l", "attachment": "foot"},
        {"name": "foot_r", "bone": "foot_r", "attachment": "foot"},
        {"name": "tail", "bone": "tail", "attachment": "tail"},
        {"name": "head", "bone": "head", "attachment": "head_back"},
        {"name": "neck", "bone": "neck", "attachment": "neck_back"},
        {"name": "ear_l", "bone": "ear_l", "attachment": "ear"},
        {"name": "ear_r", "bone": "ear_r", "attachment": "ear"},
        {"name": "face", "bone": "head", "attachment": "face_back"},
        {"name": "hat", "bone": "hat", "attachment": "hat_back"},
        {"name": "eye", "bone": "eye"},
    ]
    skins = {"default": {}}
    for s in DOG_SKINS:
        n = s[0]
        skins[n] = {
            "body": {f"body_{v}": region(f"body_{v}_{n}", BODY_W, BODY_H, 0, BODY_H / 2) for v in ("back", "front")},
            "foot_l": {"foot": region(f"foot_{n}", 50, 40, 0, 20)},
            "foot_r": {"foot": region(f"foot_{n}", 50, 40, 0, 20)},
            "tail": {"tail": region(f"tail_{n}", 60, 120, 0, 54)},
            "head": {f"head_{v}": region(f"head_{v}_{n}", HEAD_W, HEAD_H) for v in ("back", "side", "front", "bark")},
            "ear_l": {"ear": region(f"ear_l_{n}", EAR_W, EAR_H)},
            "ear_r": {"ear": region(f"ear_r_{n}", EAR_W, EAR_H)},
        }
    hat = lambda img: region(img, 100, 84, 0, 42)
    skins["acc_1"] = {"hat": {"hat": hat("hat_acc_1"), "hat_back": hat("hat_back_acc_1")}}
    for a in NECK_ACCS:
        skins[a] = {"neck": {f"neck_{v}": region(f"neck_{v}_{a}", 120, 50) for v in ("back", "front")}}
    skins["acc_3"] = {"face": {f"face_{v}": region(f"face_{v}_acc_3", HEAD_W, HEAD_H) for v in ("back", "side", "front")}}
    for a in HAT_ACCS[1:]:
        skins[a] = {"hat": {"hat": hat(f"hat_{a}"), "hat_back": hat(f"hat_{a}")}}
    R, T, S = "rotate", "translate", "scale"

    def view(v, t=0):
        """Attachment keys that show the dog from behind ('back'), half-turned or from the front."""
        face = {"back": "face_back", "side": "face_side", "front": "face_front", "bark": "face_front"}[v]
        return {
            "body": att((t, "body_back" if v in ("back", "side") else "body_front")),
            "head": att((t, "head_" + v)),
            "face": att((t, face)),
            "neck": att((t, "neck_back" if v in ("back", "side") else "neck_front")),
            "hat": att((t, "hat_back" if v == "back" else "hat")),
            "tail": att((t, "tail" if v in ("back", "side") else None)),
        }

    def views(*tv):
        out = {}
        for t, v in tv:
            for slot, ks in view(v, t).items():
                out.setdefault(slot, {"attachment": []})["attachment"].extend(ks)
        return out

    wag = lambda per, a: keys(R, (0, -a), (per / 2, a), (per, -a))
    anims = {}
    anims["idle"] = {"slots": views((0, "back")), "bones": {
        "tail": {R: keys(R, (0, -14), (0.4, 14), (0.8, -14), (1.2, 14), (1.6, -14))},
        "body": {S: keys(S, (0, 1, 1), (0.8, 1.01, 1.025), (1.6, 1, 1))},
        "head": {T: keys(T, (0, 0, 186), (0.8, 0, 190), (1.6, 0, 186))},
        "ear_l": {R: keys(R, (0, -4), (0.8, -9), (1.6, -4))},
        "ear_r": {R: keys(R, (0, 4), (0.8, 9), (1.6, 4))},
    }}
    anims["main"] = {"slots": views((0, "back")), "bones": {
        "tail": {R: wag(1.0, 20)},
        "head": {R: keys(R, (0, 0), (0.5, 7), (1.0, 0), (1.5, -7), (2.0, 0))},
        "body": {S: keys(S, (0, 1, 1), (1.0, 1.01, 1.03), (2.0, 1, 1))},
        "ear_l": {R: keys(R, (0, -4), (0.5, -12), (1.0, -4), (2.0, -4))},
        "ear_r": {R: keys(R, (0, 4), (1.5, 12), (2.0, 4))},
    }}
    anims["start_1"] = {"slots": views((0, "back")), "bones": {
        "ear_l": {R: keys(R, (0, -28), (0.25, -16), (0.5, -28))},
        "ear_r": {R: keys(R, (0, 28), (0.25, 16), (0.5, 28))},
        "head": {T: keys(T, (0, 0, 194), (0.25, 0, 198), (0.5, 0, 194))},
        "tail": {R: keys(R, (0, 0), (0.5, 0))},
    }}
    anims["start_2"] = {"slots": views((0, "side")), "bones": {
        "head": {R: keys(R, (0, 6), (0.3, 10), (0.6, 6)), T: keys(T, (0, 0, 192), (0.6, 0, 192))},
        "body": {S: keys(S, (0, 0.96, 1), (0.6, 0.96, 1))},
        "ear_l": {R: keys(R, (0, -20), (0.3, -10), (0.6, -20))},
        "ear_r": {R: keys(R, (0, 14), (0.3, 22), (0.6, 14))},
    }}
    anims["start_3"] = {"slots": views((0, "back"), (0.3, "side"), (0.6, "front")), "bones": {
        "body": {S: keys(S, (0, 1, 1), (0.45, 0.86, 1.04), (0.75, 1.03, 0.98), (1.0, 1, 1))},
        "head": {R: keys(R, (0, 0), (0.3, 8), (0.6, 0), (1.0, 0)),
                 T: keys(T, (0, 0, 186), (0.45, 0, 196), (1.0, 0, 186))},
        "root": {T: keys(T, (0, 0, 0), (0.4, 0, 10), (0.6, 0, 0), (1.0, 0, 0))},
    }}
    anims["scan"] = {"slots": views((0, "front")), "bones": {
        "head": {R: keys(R, (0, 0), (0.3, 7), (0.9, -7), (1.2, 0))},
        "ear_l": {R: keys(R, (0, -6), (0.6, -12), (1.2, -6))},
        "ear_r": {R: keys(R, (0, 6), (0.6, 12), (1.2, 6))},
    }}
    anims["found"] = {"slots": views((0, "bark"), (0.18, "front"), (0.3, "bark"), (0.5, "front"), (0.62, "bark"), (0.85, "front")),
                      "bones": {
        "head": {T: keys(T, (0, 0, 196), (0.18, 0, 186), (0.3, 0, 198), (0.5, 0, 186), (0.62, 0, 198), (0.85, 0, 186), (1.0, 0, 186))},
        "body": {S: keys(S, (0, 1.04, 0.97), (0.18, 1, 1), (0.3, 1.04, 0.97), (0.5, 1, 1), (0.62, 1.04, 0.97), (1.0, 1, 1))},
        "ear_l": {R: keys(R, (0, -35), (0.5, -20), (0.62, -35), (1.0, -5))},
        "ear_r": {R: keys(R, (0, 35), (0.5, 20), (0.62, 35), (1.0, 5))},
    }}
    anims["not_found"] = {"slots": views((0, "front")), "bones": {
        "head": {T: keys(T, (0, 0, 186), (0.25, 0, 174), (0.55, 0, 174), (0.8, 0, 186)),
                 R: keys(R, (0, 0), (0.25, 10), (0.55, -10), (0.8, 0))},
        "neck": {T: keys(T, (0, 0, 128), (0.25, 0, 122), (0.55, 0, 122), (0.8, 0, 128))},
        "ear_l": {R: keys(R, (0, 0), (0.25, -40), (0.55, -40), (0.8, 0))},
        "ear_r": {R: keys(R, (0, 0), (0.25, 40), (0.55, 40), (0.8, 0))},
        "body": {S: keys(S, (0, 1, 1), (0.25, 1.06, 0.96), (0.55, 1.06, 0.96), (0.8, 1, 1))},
    }}
    anims["hide"] = {"slots": views((0, "front"), (0.18, "side"), (0.35, "back")), "bones": {
        "body": {S: keys(S, (0, 1, 1), (0.25, 0.88, 1.03), (0.5, 1, 1))},
        "head": {T: keys(T, (0, 0, 186), (0.25, 0, 192), (0.5, 0, 186)), R: keys(R, (0, 0), (0.5, 0))},
        "tail": {R: keys(R, (0, 0), (0.35, -20), (0.5, 0))},
        "ear_l": {R: keys(R, (0, 0), (0.5, 0))},
        "ear_r": {R: keys(R, (0, 0), (0.5, 0))},
    }}
    anims["hide_2"] = {"slots": views((0, "front"), (0.2, "side"), (0.3, "back")), "bones": {
        "root": {T: keys(T, (0, 0, 0), (0.2, 0, 18), (0.4, 0, 0), (0.6, 0, 0))},
        "body": {S: keys(S, (0, 1, 1), (0.2, 0.8, 1.05), (0.4, 1.05, 0.95), (0.6, 1, 1))},
        "head": {T: keys(T, (0, 0, 186), (0.6, 0, 186)), R: keys(R, (0, 0), (0.2, -10), (0.6, 0))},
        "tail": {R: keys(R, (0, 20), (0.4, -20), (0.6, 0))},
        "ear_l": {R: keys(R, (0, -30), (0.4, 0), (0.6, 0))},
        "ear_r": {R: keys(R, (0, 30), (0.4, 0), (0.6, 0))},
    }}
    write_json("Skeletons/dog/dog.json", {"bones": bones, "slots": slots, "skins": skins,
                                         "animations": anims, "start": {"animation": "idle", "loop": True}})


def coin_skeleton():
    bones = [{"name": "root"}, {"name": "coin", "parent": "root", "x": 0, "y": 0},
             {"name": "shine", "parent": "root", "x": 0, "y": 0}]
    slots = [{"name": "shine", "bone": "shine", "attachment": "coin_shine", "color": "ffffff00"},
             {"name": "coin", "bone": "coin", "attachment": "coin"}]
    skins = {"default": {"coin": {"coin": region("coin", 50, 50)},
                         "shine": {"coin_shine": region("coin_shine", 90, 90)}}}
    R, T, S = "rotate", "translate", "scale"
    anims = {
        "idle": {"bones": {
            "coin": {S: keys(S, (0, 1, 1), (0.3, 0.12, 1), (0.6, 1, 1), (1.4, 1, 1)),
                     T: keys(T, (0, 0, 0), (0.7, 0, 6), (1.4, 0, 0))}},
            "slots": {"shine": {"color": [{"time": 0, "color": "ffffff00"}, {"time": 1.4, "color": "ffffff00"}]},
                      "coin": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1.4, "color": "ffffffff"}]}}},
        "take": {"bones": {
            "coin": {T: keys(T, (0, 0, 0), (0.25, 0, 70), (0.4, 0, 80)), S: keys(S, (0, 1, 1), (0.25, 1.3, 1.3), (0.4, 0.6, 0.6))},
            "shine": {T: keys(T, (0, 0, 0), (0.25, 0, 70), (0.4, 0, 80)), S: keys(S, (0, 0.4, 0.4), (0.25, 1.4, 1.4), (0.4, 1.8, 1.8)),
                      R: keys(R, (0, 0), (0.4, 60))}},
            "slots": {"coin": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.25, "color": "ffffffff"}, {"time": 0.4, "color": "ffffff00"}]},
                      "shine": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.25, "color": "ffffffff"}, {"time": 0.4, "color": "ffffff00"}]}}},
    }
    write_json("Skeletons/coin/coin.json", {"bones": bones, "slots": slots, "skins": skins,
                                           "animations": anims, "start": {"animation": "idle", "loop": True}})


def draw_skeletons():
    cat_skeleton()
    dog_skeleton()
    coin_skeleton()
    shop_keeper_skeleton()


# ---------------------------------------------------------------- the shop keeper
# A raccoon behind the store's counter, seen from the front; the counter hides its feet.
RAC_FUR, RAC_DARK, RAC_LIGHT, RAC_APRON = "#9aa0ad", "#4a4658", "#eeebf2", "#3fae6a"


def rac_tail():
    b = path("M60 236 C20 200 10 120 30 60 C40 24 80 10 96 30 C110 50 96 120 92 170 C90 200 84 226 60 236 Z", RAC_FUR, ol())
    for y0 in (60, 110, 160):
        b += path(f"M{24 + (y0 - 60) * 0.05} {y0} C50 {y0 - 14} 80 {y0 - 14} {100 - (y0 - 60) * 0.06} {y0 - 2} "
                  f"L{98 - (y0 - 60) * 0.06} {y0 + 22} C80 {y0 + 10} 50 {y0 + 10} {22 + (y0 - 60) * 0.04} {y0 + 26} Z", RAC_DARK)
    return svg(120, 240, b)


def rac_body():
    b = path("M30 236 C14 150 30 40 110 24 C190 40 206 150 190 236 Z", RAC_FUR, ol())
    b += ell(110, 150, 62, 70, RAC_LIGHT)
    b += path("M52 90 L168 90 L178 236 L42 236 Z", RAC_APRON, ol())
    b += path("M60 90 C60 60 80 44 96 40 M160 90 C160 60 140 44 124 40", "none", f'stroke="{RAC_APRON}" stroke-width="10" stroke-linecap="round"')
    b += rect(82, 150, 56, 40, shade(RAC_APRON, -0.2), 8, ol(4)) + circ(110, 116, 9, "#ffd23f", ol(3))
    return svg(220, 240, b)


def rac_arm():
    b = rect(14, 4, 42, 120, RAC_FUR, 21, ol()) + ell(35, 126, 26, 20, RAC_DARK, ol())
    return svg(70, 150, b)


def rac_head():
    b = ""
    for sx in (-1, 1):
        cx = 120 + sx * 76
        b += poly([(cx - 34, 70), (cx + sx * 14, 6), (cx + 34, 70)], RAC_FUR, ol())
        b += poly([(cx - 18, 62), (cx + sx * 10, 24), (cx + 18, 62)], RAC_DARK)
    b += ell(120, 112, 108, 84, RAC_FUR, ol())
    b += ell(120, 150, 64, 44, RAC_LIGHT)
    b += path("M22 100 C40 70 90 76 120 96 C150 76 200 70 218 100 C206 128 160 136 120 118 C80 136 34 128 22 100 Z", RAC_DARK)
    b += ell(120, 142, 16, 11, INK) + ell(115, 138, 5, 3, "#8a8496")
    b += path("M100 160 Q120 176 140 160", "none", ol(5))
    b += ell(66, 150, 13, 8, "#ffb0c0", 'fill-opacity="0.7"') + ell(174, 150, 13, 8, "#ffb0c0", 'fill-opacity="0.7"')
    return svg(240, 200, b)


def rac_eyes(open_):
    b = ""
    for cx in (36, 104):
        if open_:
            b += circ(cx, 25, 19, "#ffffff", ol(4)) + circ(cx + 3, 27, 10, INK) + circ(cx + 6, 22, 4, "#ffffff")
        else:
            b += path(f"M{cx - 17} 22 Q{cx} 38 {cx + 17} 22", "none", 'stroke="#ffffff" stroke-width="8" stroke-linecap="round"')
    return svg(140, 50, b)


def rac_cap():
    b = path("M22 64 C22 20 128 20 128 64 Z", "#ff5a5a", ol()) + rect(10, 58, 150 - 20, 16, "#c83a3a", 8, ol(5))
    b += circ(75, 22, 9, "#ffd23f", ol(4))
    return svg(150, 80, b)


def rac_zzz():
    z = lambda x, y, k: path(f"M{x} {y} L{x + 26 * k} {y} L{x} {y + 26 * k} L{x + 26 * k} {y + 26 * k}", "none",
                             f'stroke="#ffffff" stroke-width="{fmt(7 * k)}" stroke-linecap="round" stroke-linejoin="round"')
    return svg(90, 110, z(8, 70, 1.2) + z(44, 34, 0.9) + z(66, 8, 0.7))


def draw_shop_keeper():
    F = "Skeletons/shop_keeper/"
    put(F + "tail.svg", rac_tail())
    put(F + "body.svg", rac_body())
    put(F + "arm.svg", rac_arm())
    put(F + "head.svg", rac_head())
    put(F + "eyes_open.svg", rac_eyes(True))
    put(F + "eyes_closed.svg", rac_eyes(False))
    put(F + "cap.svg", rac_cap())
    put(F + "zzz.svg", rac_zzz())
    put(F + "gift.svg", gift_svg())


def gift_svg():
    b = rect(20, 70, 120, 80, "#ff5a7a", 10, ol(6)) + rect(10, 46, 140, 32, "#ff7a94", 8, ol(6)) + rect(66, 46, 28, 104, "#ffd23f", 0, ol(4))
    b += path("M80 46 C50 6 20 28 44 46 Z M80 46 C110 6 140 28 116 46 Z", "#ffd23f", ol(5))
    return svg(160, 160, b)


def shop_keeper_skeleton():
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "x": 0, "y": 0},
        {"name": "tail", "parent": "body", "x": -80, "y": 50},
        {"name": "head", "parent": "body", "x": 0, "y": 250},
        {"name": "eyes", "parent": "head", "x": 0, "y": 96},
        {"name": "cap", "parent": "head", "x": 0, "y": 168},
        {"name": "zzz", "parent": "head", "x": 120, "y": 150},
        {"name": "arm_l", "parent": "body", "x": -98, "y": 196},
        {"name": "arm_r", "parent": "body", "x": 98, "y": 196},
        {"name": "gift", "parent": "root", "x": 0, "y": 120},
    ]
    slots = [
        {"name": "tail", "bone": "tail", "attachment": "tail"},
        {"name": "body", "bone": "body", "attachment": "body"},
        {"name": "head", "bone": "head", "attachment": "head"},
        {"name": "eyes", "bone": "eyes", "attachment": "eyes_open"},
        {"name": "cap", "bone": "cap", "attachment": "cap"},
        {"name": "zzz", "bone": "zzz"},
        {"name": "gift", "bone": "gift"},
        {"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
        {"name": "arm_r", "bone": "arm_r", "attachment": "arm"},
    ]
    arm = region("arm", 70, 150, 0, -62)
    skins = {"default": {
        "tail": {"tail": region("tail", 120, 240, -10, 110)},
        "body": {"body": region("body", 220, 240, 0, 120)},
        "head": {"head": region("head", 240, 200, 0, 80)},
        "eyes": {"eyes_open": region("eyes_open", 140, 50), "eyes_closed": region("eyes_closed", 140, 50)},
        "cap": {"cap": region("cap", 150, 80, 0, 20)},
        "zzz": {"zzz": region("zzz", 90, 110, 0, 40)},
        "gift": {"gift": region("gift", 150, 150)},
        "arm_l": {"arm": arm}, "arm_r": {"arm": arm},
    }}
    R, T, S = "rotate", "translate", "scale"
    anims = {}
    # asleep behind the counter until a customer comes
    anims["no start"] = {
        "slots": {"eyes": {"attachment": att((0, "eyes_closed"))}, "zzz": {"attachment": att((0, "zzz"))},
                  "gift": {"attachment": att((0, None))}},
        "bones": {
            "head": {R: keys(R, (0, -6), (1, -9), (2, -6)), T: keys(T, (0, 0, 242), (1, 0, 238), (2, 0, 242))},
            "zzz": {T: keys(T, (0, 110, 130), (1, 130, 175), (1.01, 110, 130), (2, 130, 175)),
                    S: keys(S, (0, 0.5, 0.5), (1, 1.1, 1.1), (1.01, 0.5, 0.5), (2, 1.1, 1.1))},
            "body": {S: keys(S, (0, 1, 1), (1, 1.03, 1.02), (2, 1, 1))},
            "arm_l": {R: keys(R, (0, 0), (2, 0))}, "arm_r": {R: keys(R, (0, 0), (2, 0))},
            "tail": {R: keys(R, (0, 0), (2, 0))},
        }}
    # wakes up, hops and waves
    anims["start"] = {
        "slots": {"eyes": {"attachment": att((0, "eyes_closed"), (0.15, "eyes_open"))}, "zzz": {"attachment": att((0, None))}},
        "bones": {
            "root": {T: keys(T, (0, 0, 0), (0.25, 0, 26), (0.45, 0, 0), (1.2, 0, 0))},
            "head": {R: keys(R, (0, -6), (0.25, 4), (0.6, 0), (1.2, 0)), T: keys(T, (0, 0, 242), (0.25, 0, 258), (0.5, 0, 250), (1.2, 0, 250))},
            "arm_r": {R: keys(R, (0, 0), (0.35, 150), (0.55, 118), (0.75, 150), (0.95, 118), (1.2, 0))},
            "arm_l": {R: keys(R, (0, 0), (0.3, -30), (0.6, -12), (1.2, 0))},
            "tail": {R: keys(R, (0, 0), (0.3, -20), (0.6, 10), (1.2, 0))},
        }}
    # idle keeps every part upright: upright pictures are plain copies for the interface to draw
    anims["idle"] = {
        "slots": {"eyes": {"attachment": att((0, "eyes_open"), (1.5, "eyes_closed"), (1.62, "eyes_open"))},
                  "zzz": {"attachment": att((0, None))}, "gift": {"attachment": att((0, None))}},
        "bones": {
            "body": {S: keys(S, (0, 1, 1), (1, 1.02, 1.03), (2, 1, 1))},
            "head": {R: keys(R, (0, 0), (2, 0)), T: keys(T, (0, 0, 250), (0.5, 3, 253), (1, 0, 254), (1.5, -3, 253), (2, 0, 250))},
            "tail": {R: keys(R, (0, 0), (2, 0)), T: keys(T, (0, -80, 50), (1, -88, 54), (2, -80, 50))},
            "arm_l": {R: keys(R, (0, 0), (2, 0)), T: keys(T, (0, -98, 196), (1, -98, 192), (2, -98, 196))},
            "arm_r": {R: keys(R, (0, 0), (2, 0)), T: keys(T, (0, 98, 196), (1, 98, 192), (2, 98, 196))},
        }}
    # reaches under the counter, brings up a gift and hands it over
    anims["trade"] = {
        "slots": {"eyes": {"attachment": att((0, "eyes_open"))}, "zzz": {"attachment": att((0, None))},
                  "gift": {"attachment": att((0, None), (0.35, "gift"), (1.35, None))}},
        "bones": {
            "arm_l": {R: keys(R, (0, 0), (0.3, 8), (0.7, 100), (1.2, 100), (1.5, 0)),
                      T: keys(T, (0, -98, 196), (0.3, -98, 160), (0.7, -98, 196), (1.5, -98, 196))},
            "arm_r": {R: keys(R, (0, 0), (0.3, -8), (0.7, -100), (1.2, -100), (1.5, 0)),
                      T: keys(T, (0, 98, 196), (0.3, 98, 160), (0.7, 98, 196), (1.5, 98, 196))},
            "gift": {T: keys(T, (0, 0, -40), (0.35, 0, -40), (0.7, 0, 215), (1.1, 0, 240), (1.35, 0, 260)),
                     S: keys(S, (0, 0.9, 0.9), (0.7, 1, 1), (1.1, 1.35, 1.35), (1.35, 1.5, 1.5))},
            "body": {S: keys(S, (0, 1, 1), (0.3, 1.04, 0.94), (0.7, 1, 1.02), (1.5, 1, 1))},
            "head": {R: keys(R, (0, 0), (0.3, -8), (0.7, 4), (1.1, 0), (1.5, 0)),
                     T: keys(T, (0, 0, 250), (0.3, 0, 236), (0.7, 0, 252), (1.5, 0, 250))},
        }}
    write_json("Skeletons/shop_keeper/shop_keeper.json", {"bones": bones, "slots": slots, "skins": skins,
                                                         "animations": anims, "start": {"animation": "idle", "loop": True}})


# ---------------------------------------------------------------- course objects

def coin_svg():
    defs = lin("c", 0, 4, 0, 46, [(0, "#fff1a0"), (0.5, "#ffcf2f"), (1, "#f2a818")])
    b = circ(25, 25, 21, "url(#c)", ol(4))
    b += circ(25, 25, 14, "none", f'stroke="#e09a12" stroke-width="3"')
    b += rect(22, 16, 6, 18, "#e09a12", 3)
    b += path("M14 18 A13 13 0 0 1 22 11", "none", 'stroke="#ffffff" stroke-width="3" stroke-linecap="round"')
    return svg(50, 50, b, defs)


def coin_shine_svg():
    b = sparkle(45, 45, 42, "#fff4b8") + sparkle(45, 45, 22, "#ffffff")
    for a in range(0, 360, 45):
        r = math.radians(a + 22)
        b += circ(45 + 36 * math.cos(r), 45 + 36 * math.sin(r), 3.5, "#ffe36b")
    return svg(90, 90, b)


def box(w, h, x0, y0, col="#d9a066", tape="#f3d08f"):
    b = rect(x0, y0, w, h, col, 6, ol())
    b += rect(x0 + w / 2 - 10, y0, 20, h * 0.45, tape, 0)
    b += line(x0 + 4, y0 + h * 0.45, x0 + w - 4, y0 + h * 0.45, shade(col, -0.25), 3)
    b += rect(x0 + w * 0.62, y0 + h * 0.6, w * 0.26, h * 0.16, "#ffffff", 3, ol(2.5))
    b += rect(x0, y0, w, h, "none", 6, ol())
    return b


def draw_objects():
    O = "Objects/"
    # finish: two poles and a chequered banner
    b = rect(18, 20, 14, 300, "#eef1f5", 6, ol()) + rect(288, 20, 14, 300, "#eef1f5", 6, ol())
    b += circ(25, 18, 12, "#ffcf2f", ol(4)) + circ(295, 18, 12, "#ffcf2f", ol(4))
    b += rect(32, 40, 256, 80, "#ffffff", 0)
    for i in range(16):
        for j in range(4):
            if (i + j) % 2 == 0:
                b += rect(32 + i * 16, 40 + j * 20, 16, 20, INK)
    b += rect(32, 40, 256, 80, "none", 0, ol())
    b += path("M32 120 Q160 150 288 120", "none", 'stroke="#ff5a7a" stroke-width="8" stroke-linecap="round"')
    put(O + "finish.svg", svg(320, 320, b))
    put(O + "box_1.svg", svg(160, 150, box(150, 140, 5, 5)))
    put(O + "box_2.svg", svg(150, 185, box(140, 90, 5, 90, "#c98f57") + box(110, 82, 22, 8, "#e0b078")))
    # bin with a lid
    b = path("M18 46 L112 46 L102 165 L28 165 Z", "#4fb36b", ol())
    for x in (44, 65, 86):
        b += line(x, 60, x - (x - 65) * 0.12, 150, "#3a8f53", 5)
    b += rect(8, 28, 114, 20, "#63c77f", 8, ol()) + rect(50, 14, 30, 16, "#63c77f", 6, ol(4))
    b += path("M30 60 L30 90", "none", 'stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-opacity="0.6"')
    put(O + "bin_1.svg", svg(130, 170, b))
    # wooden crate
    b = rect(5, 5, 150, 150, "#c58a4a", 8, ol())
    b += rect(20, 20, 120, 120, "#d9a15f", 4, ol(4))
    b += path("M24 130 L130 24", "none", f'stroke="{INK}" stroke-width="20" stroke-linecap="round"')
    b += path("M24 130 L130 24", "none", 'stroke="#b37638" stroke-width="12" stroke-linecap="round"')
    for x, y in ((14, 14), (146, 14), (14, 146), (146, 146)):
        b += circ(x, y, 3.5, INK)
    put(O + "crate_1.svg", svg(160, 160, b))
    # bush
    b = ""
    for cx, cy, r in ((52, 100, 48), (100, 72, 58), (150, 100, 46), (100, 118, 44)):
        b += circ(cx, cy, r, "#49b35f", ol())
    for cx, cy, r in ((52, 100, 44), (100, 72, 54), (150, 100, 42), (100, 118, 40)):
        b += circ(cx, cy, r, "#49b35f")
    b += rect(10, 140, 180, 16, "#49b35f") + path("M8 156 L192 156", "none", ol())
    for cx, cy in ((80, 60), (126, 90), (60, 112), (150, 118)):
        b += circ(cx, cy, 8, "#ff7fa6", ol(3)) + circ(cx, cy, 3, "#ffe14d")
    b += path("M70 40 Q90 28 110 34", "none", 'stroke="#8fe09c" stroke-width="6" stroke-linecap="round"')
    put(O + "bush_1.svg", svg(200, 160, b))
    put(O + "coin.svg", coin_svg())
    put(O + "coin_shine.svg", coin_shine_svg())
    put("Skeletons/coin/coin.svg", coin_svg())
    put("Skeletons/coin/coin_shine.svg", coin_shine_svg())
    # gift
    b = rect(8, 28, 54, 38, "#ff5a7a", 5, ol(4)) + rect(4, 20, 62, 14, "#ff7a94", 4, ol(4))
    b += rect(30, 20, 10, 46, "#ffd23f", 0, ol(3))
    b += path("M35 20 C20 4 8 14 20 20 Z M35 20 C50 4 62 14 50 20 Z", "#ffd23f", ol(3))
    put(O + "gift.svg", svg(70, 70, b))
    # speed pad: glowing chevrons
    defs = lin("p", 0, 0, 200, 0, [(0, "#3ff0ff", 0.2), (1, "#3ff0ff", 0.9)])
    b = rect(4, 8, 192, 28, "#2f4a6e", 14, ol(4)) + rect(10, 12, 180, 20, "url(#p)", 10)
    for x in (40, 90, 140):
        b += path(f"M{x} 14 L{x + 16} 22 L{x} 30", "none", 'stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"')
    put(O + "speed_pad.svg", svg(200, 40, b, defs))
    # honey: sticky amber puddle with drips
    b = path("M10 30 C10 14 40 12 60 16 C90 6 130 10 150 14 C180 12 194 22 190 32 C170 38 30 38 10 30 Z", "#f5a623", ol(4))
    b += path("M40 22 C60 18 80 20 96 20", "none", 'stroke="#ffd27a" stroke-width="5" stroke-linecap="round"')
    b += circ(130, 24, 5, "#ffd27a") + circ(70, 28, 3, "#d9860f")
    put(O + "honey.svg", svg(200, 40, b))
    # slide: a moving walkway with arrows
    b = rect(4, 10, 292, 34, "#5b6472", 17, ol(4))
    b += rect(16, 16, 268, 20, "#8b95a5", 10)
    for x in range(30, 280, 40):
        b += path(f"M{x} 20 L{x + 10} 26 L{x} 32", "none", 'stroke="#ffd23f" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"')
    b += circ(22, 27, 9, "#3d4452", ol(3)) + circ(278, 27, 9, "#3d4452", ol(3))
    put(O + "slide.svg", svg(300, 50, b))
    # slippery: an ice patch with a shine
    b = path("M8 28 C14 14 60 10 100 12 C150 10 192 16 192 28 C190 38 14 38 8 28 Z", "#bfeaff", ol(4))
    b += path("M40 20 L80 18 M120 18 L136 18", "none", 'stroke="#ffffff" stroke-width="5" stroke-linecap="round"')
    b += sparkle(160, 22, 7) + sparkle(56, 28, 5)
    put(O + "slippery.svg", svg(200, 40, b))
    # floor switch
    base = rect(4, 28, 92, 12, "#6b7486", 6, ol(4))
    put(O + "switch_up.svg", svg(100, 40, rect(22, 8, 56, 26, "#ff5a5a", 10, ol(4)) + rect(30, 12, 20, 5, "#ffb0b0", 2) + base))
    put(O + "switch_down.svg", svg(100, 40, rect(22, 22, 56, 12, "#3fcf6a", 5, ol(4)) + base))
    # hanging crate that drops when the switch is worked: a sling to a ring, which hangs on the
    # hook of drop_rope (the ring's centre sits 10 units over that picture's bottom, its hook through it)
    b = line(24, 150, 80, 100, INK, 8) + line(136, 150, 80, 100, INK, 8)
    b += line(24, 150, 80, 100, "#c9a36b", 4) + line(136, 150, 80, 100, "#c9a36b", 4)
    b += circ(80, 100, 10, "none", f'stroke="{INK}" stroke-width="9"') + circ(80, 100, 10, "none", 'stroke="#8b95a5" stroke-width="4"')
    c = rect(5, 145, 150, 150, "#c58a4a", 8, ol()) + rect(20, 160, 120, 120, "#d9a15f", 4, ol(4))
    c += path("M24 270 L130 164", "none", f'stroke="{INK}" stroke-width="20" stroke-linecap="round"')
    c += path("M24 270 L130 164", "none", 'stroke="#b37638" stroke-width="12" stroke-linecap="round"')
    put(O + "drop_bin.svg", svg(160, 300, b + c))
    # the rope the crate hangs from, running up out of the view; its hook stays when the crate drops
    b = line(12, 0, 12, 762, INK, 10) + line(12, 0, 12, 762, "#c9a36b", 5)
    for y in range(12, 740, 22):
        b += line(9, y + 6, 15, y, "#9c7a47", 2)
    b += rect(4, 748, 16, 20, "#8b95a5", 4, ol(4))
    b += path("M12 768 L12 782 C12 800 28 800 28 782 L32 776", "none", f'stroke="{INK}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"')
    b += path("M12 768 L12 782 C12 800 28 800 28 782 L32 776", "none", 'stroke="#8b95a5" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"')
    put(O + "drop_rope.svg", svg(40, 810, b))
    # car, side view facing right
    b = path("M14 120 L14 84 C14 74 22 70 34 68 L80 64 L112 26 C118 20 124 18 134 18 L208 18 C220 18 228 22 236 30 L266 64 "
             "C284 66 292 74 292 88 L292 120 Z", "#4fa8ff", ol())
    b += path("M122 34 L162 34 L162 64 L96 64 Z", "#cdeeff", ol(4)) + path("M174 34 L208 34 C214 34 218 36 222 40 L246 64 L174 64 Z", "#cdeeff", ol(4))
    b += rect(150, 80, 24, 7, "#2f6fb8", 3) + rect(228, 80, 24, 7, "#2f6fb8", 3)
    b += rect(276, 84, 18, 12, "#ffe14d", 4, ol(3)) + rect(10, 86, 12, 12, "#ff5a5a", 4, ol(3))
    b += path("M130 40 L142 40", "none", 'stroke="#ffffff" stroke-width="4" stroke-linecap="round"')
    for x in (74, 236):
        b += circ(x, 120, 26, "#3d3848", ol()) + circ(x, 120, 11, "#c9d2dd", ol(3))
    put(O + "car.svg", svg(300, 150, b))
    # birds
    def bird(wing):
        b = path("M20 44 C10 40 4 36 2 32 L22 36 Z", "#3d8bff", ol(3))  # tail
        b += ell(40, 42, 22, 17, "#5fb0ff", ol(4))
        b += circ(58, 28, 13, "#5fb0ff", ol(4))
        b += poly([(70, 26), (80, 30), (70, 33)], "#ffb43f", ol(3))
        b += circ(62, 25, 3.5, INK) + circ(61, 24, 1.2, "#ffffff")
        b += ell(42, 48, 12, 8, "#d9efff")
        if wing == "down":
            b += path("M28 38 C34 54 50 56 56 44 C48 40 36 38 28 38 Z", "#3d8bff", ol(3))
            b += line(36, 58, 34, 68, INK, 3) + line(46, 58, 46, 68, INK, 3)
            return svg(84, 70, b)
        b += path("M30 38 C24 16 30 4 40 2 C48 16 50 30 46 40 Z", "#3d8bff", ol(3))
        return svg(84, 70, b)
    put(O + "bird.svg", bird("down"))
    put(O + "bird_fly.svg", bird("up"))
    # a cardboard cut-out of a tree on a stand, big enough to hide behind
    b = poly([(60, 300), (90, 220), (104, 224), (78, 304)], "#a66a3a", ol(4)) + poly([(200, 300), (170, 220), (156, 224), (182, 304)], "#a66a3a", ol(4))
    b += path("M40 250 C10 250 6 210 30 196 C4 176 16 130 50 128 C44 80 90 56 120 74 C140 30 204 38 210 84 C250 88 262 140 236 160 "
              "C262 182 250 236 214 240 C206 262 170 266 150 250 C130 268 80 270 70 250 Z", "#c8a06a", ol())
    b += path("M52 236 C26 232 26 204 46 196 C24 180 34 146 62 144 C60 104 96 86 122 100 C140 62 196 70 198 104 C232 108 240 146 220 160 "
              "C240 180 232 222 204 226 C196 244 168 248 152 234 C132 250 90 252 80 234 Z", "#5cc46e")
    b += rect(118, 190, 26, 56, "#a66a3a", 6, ol(4))
    for cx, cy in ((96, 150), (170, 130), (140, 190), (80, 200), (196, 196)):
        b += circ(cx, cy, 9, "#ff6b6b", ol(3))
    b += path("M90 120 Q110 106 134 112", "none", 'stroke="#9be8a6" stroke-width="6" stroke-linecap="round"')
    put(O + "hidden_picture.svg", svg(260, 310, b))
    # warning triangle
    b = path("M45 8 L84 72 L6 72 Z", "#ffd23f", ol(6)) + rect(40, 26, 10, 28, INK, 5) + circ(45, 62, 5.5, INK)
    put(O + "triangle.svg", svg(90, 80, b))
    # the run sign: a green pill with chevrons pointing the way the cat runs, never to be
    # taken for the stop warning's yellow triangle
    b = rect(5, 8, 100, 64, "#2fc25b", 32, ol(6))
    for x in (32, 60):
        b += path("M%d 24 L%d 40 L%d 56" % (x, x + 18, x), "none",
                  'stroke="#fff" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"')
    put(O + "run_sign.svg", svg(110, 80, b))
    # the first level's pointer at the boxes to stop behind
    b = path("M34 6 L66 6 L66 62 L88 62 L50 108 L12 62 L34 62 Z", "#ff8a1f", ol(7))
    put(O + "tut_arrow.svg", svg(100, 116, b))
    # the hidden mark over the cat: a green disc with a white tick
    b = circ(40, 40, 32, "#3fbf6a", ol(6)) + path("M24 41 L36 53 L57 29", "none",
                                                   'stroke="#fff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"')
    put(O + "hidden_check.svg", svg(80, 80, b))
    defs = lin("w", 0, 0, 0, 64, [(0, "#fff2a8", 0.7), (1, "#ffb347", 0.35)])
    put(O + "cone_tex.svg", svg(64, 64, rect(0, 0, 64, 64, "url(#w)"), defs))


# ---------------------------------------------------------------- scenery
# Backgrounds 900x1600 and road tiles 400x200 tile left to right: nothing crosses a side edge
# unless it is drawn again on the other side.

def wrap(draw, x, width=900):
    """Draws draw(x) and its copies one tile width to each side, so it joins seamlessly."""
    return draw(x - width) + draw(x) + draw(x + width)


def building(x, y, w, h, col, win, lit=None, rng=None):
    b = rect(x, y, w, h, col, 6, ol())
    b += rect(x - 6, y - 10, w + 12, 14, shade(col, -0.2), 4, ol(4))
    for r in range(int((h - 40) // 60)):
        for c in range(int((w - 20) // 46)):
            wc = win
            if lit and rng.random() < 0.6:
                wc = lit
            b += rect(x + 18 + c * 46, y + 24 + r * 60, 26, 34, wc, 4, ol(3))
    return b


def draw_scenery():
    rng = random.Random(7)
    # theme 0: town by day
    defs = lin("s", 0, 0, 0, 1100, [(0, "#7cc8ff"), (1, "#d8f1ff")])
    b = rect(0, 0, 900, 1600, "url(#s)")
    for cx, cy in ((150, 240), (560, 160), (800, 360)):
        b += wrap(lambda x, cy=cy: ell(x, cy, 70, 26, "#ffffff") + circ(x - 26, cy - 18, 30, "#ffffff") + circ(x + 22, cy - 24, 36, "#ffffff"), cx)
    cols = ["#ffb4a2", "#ffd88a", "#a8d8b9", "#b8c4ff", "#f7a8cc", "#9ad8e6"]
    x = 0
    i = 0
    while x < 900:
        w = [150, 130, 170, 140][i % 4]
        h = [420, 520, 360, 470][i % 4]
        w = min(w, 900 - x - 6)
        if w > 80:
            b += building(x + 8, 1080 - h, w - 12, h, cols[i % len(cols)], "#e9f7ff")
        x += max(w, 40) + 4
        i += 1
    b += rect(0, 1080, 900, 520, "#c9c2b8") + rect(0, 1080, 900, 24, "#a79f95")
    for x in range(0, 900, 90):
        b += line(x + 45, 1110, x + 45, 1600, "#b5ada2", 4)
    put("Bgs/bg_0.svg", svg(900, 1600, b, defs))
    # theme 1: park
    defs = lin("s", 0, 0, 0, 1100, [(0, "#8fd6ff"), (1, "#f0fbff")])
    b = rect(0, 0, 900, 1600, "url(#s)")
    for cx, cy in ((420, 220), (760, 300)):
        b += wrap(lambda x, cy=cy: ell(x, cy, 80, 28, "#ffffff") + circ(x - 24, cy - 20, 32, "#ffffff") + circ(x + 26, cy - 22, 38, "#ffffff"), cx)
    b += path("M0 900 C150 780 300 780 450 880 C600 780 750 780 900 900 L900 1100 L0 1100 Z", "#9ad977", ol())
    b += path("M0 1000 C220 900 380 920 450 980 C560 900 760 910 900 1000 L900 1100 L0 1100 Z", "#73c25e", ol())
    for tx in (90, 330, 600, 820):
        b += rect(tx - 10, 900, 20, 110, "#8a5a3a", 4, ol(4))
        b += circ(tx, 880, 56, "#4fae5a", ol()) + circ(tx - 26, 900, 34, "#4fae5a") + circ(tx + 22, 860, 30, "#5cc46e")
    b += rect(0, 1080, 900, 520, "#8fd16f") + rect(0, 1080, 900, 20, "#6fb454")
    for i in range(40):
        fx, fy = rng.uniform(20, 880), rng.uniform(1130, 1580)
        b += circ(fx, fy, 6, rng.choice(["#ffffff", "#ffe14d", "#ff8fb0"]))
    put("Bgs/bg_1.svg", svg(900, 1600, b, defs))
    # theme 2: evening with neon
    defs = lin("s", 0, 0, 0, 1100, [(0, "#1b1640"), (0.6, "#5a2a7a"), (1, "#ff8a6b")])
    b = rect(0, 0, 900, 1600, "url(#s)")
    for i in range(50):
        sx, sy = rng.uniform(10, 890), rng.uniform(20, 600)
        b += circ(sx, sy, rng.choice([2, 2.5, 3.5]), "#ffffff", f'fill-opacity="{rng.choice([0.5, 0.8, 1])}"')
    x, i = 0, 0
    neon = ["#ff4fd8", "#3ff0ff", "#ffe14d", "#7cff6b"]
    while x < 900:
        w = [160, 130, 150, 170][i % 4]
        h = [560, 440, 620, 480][i % 4]
        w = min(w, 900 - x - 6)
        if w > 80:
            b += building(x + 8, 1080 - h, w - 12, h, ["#3a2f5e", "#2f2850", "#45356e"][i % 3], "#2a2248", "#ffd66b", rng)
            nc = neon[i % 4]
            b += rect(x + 20, 1080 - h + 30, w - 36, 26, "none", 13, f'stroke="{nc}" stroke-width="6"')
        x += max(w, 40) + 4
        i += 1
    b += rect(0, 1080, 900, 520, "#3a3352") + rect(0, 1080, 900, 20, "#ff4fd8", 0, 'fill-opacity="0.7"')
    put("Bgs/bg_2.svg", svg(900, 1600, b, defs))
    # Each background's sun or moon is a picture of its own: the game keeps it at one place under
    # the screen's top, clear of the menu on any phone's shape.
    for i, (r, col) in enumerate(((56, "#ffe36b"), (60, "#fff07a"), (60, "#fff3c4"))):
        put(f"Bgs/Sky/{i}.svg", svg(2 * r + 4, 2 * r + 4, circ(r + 2, r + 2, r, col)))

    # roads: a kerb along the top, the surface below; objects stand on the kerb line
    def road(kerb, top, surf, mark, glow=None):
        b = rect(0, 0, 400, 200, surf)
        b += rect(0, 0, 400, 36, top) + rect(0, 36, 400, 10, kerb)
        for x in (0, 100, 200, 300):
            b += line(x + 2, 4, x + 2, 34, shade(top, -0.15), 3)
        b += rect(0, 0, 400, 3, shade(top, -0.25))
        for x in (20, 220):
            b += rect(x, 118, 120, 14, mark, 7)
        if glow:
            b += rect(0, 44, 400, 5, glow)
        b += rect(0, 196, 400, 4, shade(surf, -0.3))
        return svg(400, 200, b)
    put("Roads/road_0.svg", road("#8e8779", "#d8d2c8", "#5b5e6b", "#ffffff"))
    put("Roads/road_1.svg", road("#6fb454", "#e3cfa0", "#c9a877", "#e8d8b0"))
    put("Roads/road_2.svg", road("#2a2440", "#4a4262", "#2b2640", "#3ff0ff", "#ff4fd8"))

    D = "Decos/"
    # theme 0
    lamp = lambda col, head: (rect(24, 40, 12, 280, col, 5, ol(4)) + rect(14, 300, 32, 20, shade(col, -0.2), 5, ol(4))
                              + path("M6 44 L54 44 L44 16 L16 16 Z", col, ol(4)) + rect(18, 44, 24, 14, head, 4, ol(3)))
    put(D + "0/lamp.svg", svg(60, 320, lamp("#4a5a78", "#fff3a8")))
    b = rect(88, 180, 24, 120, "#8a5a3a", 6, ol()) + circ(100, 120, 80, "#5cc46e", ol()) + circ(60, 150, 44, "#5cc46e") + circ(140, 146, 44, "#5cc46e")
    b += path("M60 80 Q90 56 126 70", "none", 'stroke="#9be8a6" stroke-width="7" stroke-linecap="round"')
    put(D + "0/tree.svg", svg(200, 300, b))
    b = rect(14, 30, 42, 54, "#ff5a5a", 10, ol(4)) + rect(8, 24, 54, 12, "#e04444", 6, ol(4)) + rect(26, 10, 18, 16, "#e04444", 5, ol(4))
    b += rect(4, 46, 62, 12, "#e04444", 6, ol(4)) + rect(10, 82, 50, 8, "#c83a3a", 3, ol(3))
    put(D + "0/hydrant.svg", svg(70, 90, b))
    bench = lambda wood, metal: (rect(20, 60, 12, 50, metal, 4, ol(4)) + rect(188, 60, 12, 50, metal, 4, ol(4))
                                 + rect(6, 56, 208, 16, wood, 5, ol(4)) + rect(12, 14, 196, 14, wood, 5, ol(4)) + rect(12, 34, 196, 14, wood, 5, ol(4)))
    put(D + "0/bench.svg", svg(220, 110, bench("#d9a15f", "#4a5a78")))
    b = rect(30, 60, 14, 80, "#4a5a78", 4, ol(4)) + path("M6 66 L6 30 C6 8 68 8 68 30 L68 66 Z", "#4fa8ff", ol()) + rect(18, 36, 38, 6, INK, 3)
    b += rect(68, 18, 6, 34, "#ff5a5a", 2, ol(2)) + rect(68, 18, 18, 10, "#ff5a5a", 2, ol(2))
    put(D + "0/mailbox.svg", svg(90, 140, b))
    # theme 1
    b = rect(68, 200, 24, 140, "#8a5a3a", 6, ol())
    b += poly([(80, 10), (150, 130), (10, 130)], "#3f9e55", ol()) + poly([(80, 70), (160, 210), (0, 210)], "#4fae5a", ol())
    put(D + "1/pine.svg", svg(160, 340, b))
    b = rect(108, 210, 28, 130, "#8a5a3a", 6, ol()) + circ(122, 130, 100, "#73c25e", ol()) + circ(70, 170, 50, "#73c25e") + circ(176, 168, 50, "#73c25e")
    for cx, cy in ((80, 110), (150, 90), (120, 170), (180, 150)):
        b += circ(cx, cy, 10, "#ff6b6b", ol(3))
    put(D + "1/apple_tree.svg", svg(244, 340, b))
    b = path("M4 70 L4 40 C4 26 196 26 196 40 L196 70 Z", "#8a5a3a", ol(4))
    for i in range(9):
        fx = 16 + i * 21
        b += line(fx, 40, fx, 20, "#3f9e55", 4) + circ(fx, 16, 9, ["#ff8fb0", "#ffe14d", "#ffffff", "#b48cff"][i % 4], ol(3)) + circ(fx, 16, 3, "#ffb43f")
    put(D + "1/flowers.svg", svg(200, 70, b))
    put(D + "1/bench.svg", svg(220, 110, bench("#c58a4a", "#3f6e4a")))
    b = rect(10, 100, 12, 80, "#f4f0e6", 3, ol(4)) + rect(118, 100, 12, 80, "#f4f0e6", 3, ol(4))
    for x in range(0, 140, 26):
        b += path(f"M{x + 6} 180 L{x + 6} 66 L{x + 16} 54 L{x + 26} 66 L{x + 26} 180 Z", "#ffffff", ol(4))
    b += rect(0, 90, 140, 12, "#f4f0e6", 3, ol(3)) + rect(0, 140, 140, 12, "#f4f0e6", 3, ol(3))
    put(D + "1/fence.svg", svg(140, 180, b))
    # theme 2
    put(D + "2/lamp.svg", svg(60, 320, lamp("#2f2850", "#ff9ee8")))
    b = rect(30, 120, 12, 220, "#2f2850", 4, ol(4)) + rect(4, 6, 164, 120, "#2a2248", 14, ol())
    b += rect(16, 18, 140, 96, "none", 10, 'stroke="#3ff0ff" stroke-width="6"')
    b += path("M86 40 C70 24 44 44 86 90 C128 44 102 24 86 40 Z", "none", 'stroke="#ff4fd8" stroke-width="7" stroke-linejoin="round"')
    put(D + "2/neon_sign.svg", svg(172, 340, b))
    b = rect(6, 6, 128, 214, "#ff4f8b", 12, ol()) + rect(18, 20, 70, 130, "#2a2248", 6, ol(4))
    for r in range(4):
        for c in range(2):
            b += rect(26 + c * 32, 30 + r * 30, 22, 20, ["#3ff0ff", "#ffe14d", "#7cff6b", "#ff9ee8"][(r + c) % 4], 4)
    b += rect(98, 40, 24, 40, "#ffd6e8", 5, ol(3)) + rect(24, 170, 92, 26, "#2a2248", 6, ol(4))
    put(D + "2/vending.svg", svg(140, 226, b))
    b = poly([(40, 8), (66, 88), (14, 88)], "#ff8a2f", ol(4)) + path("M30 38 L50 38 L56 58 L24 58 Z", "#ffffff") + rect(4, 86, 72, 12, "#ff8a2f", 4, ol(4))
    put(D + "2/traffic_cone.svg", svg(80, 100, b))
    b = path("M16 30 L124 30 L114 150 L26 150 Z", "#5a5f7a", ol()) + rect(8, 18, 124, 16, "#6d7392", 6, ol(4))
    b += rect(0, 0, 140, 0.1, "none") + path("M40 60 L40 130 M70 60 L70 130 M100 60 L100 130", "none", 'stroke="#ff4fd8" stroke-width="4" stroke-linecap="round"')
    put(D + "2/bin.svg", svg(140, 150, b))


# ---------------------------------------------------------------- interface (canvas units)

def inner(text, tag):
    """The drawing of an SVG without its outer element, ids made unique with `tag`."""
    import re
    body = re.sub(r"^.*?<svg[^>]*>", "", text, flags=re.S).replace("</svg>", "").strip()
    body = re.sub(r'id="(\w+)"', lambda m: f'id="{m.group(1)}{tag}"', body)
    return re.sub(r"url\(#(\w+)\)", lambda m: f"url(#{m.group(1)}{tag})", body)


def place(text, tag, x, y, s):
    return f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">{inner(text, tag)}</g>'


def button(col):
    return svg(400, 140, rect(6, 14, 388, 120, shade(col, -0.3), 36, ol(6)) + rect(6, 6, 388, 116, col, 36, ol(6))
               + rect(30, 18, 340, 28, shade(col, 0.35), 14, 'fill-opacity="0.7"'))


def gear(cx, cy, r, col):
    b = ""
    for i in range(8):
        a = i * 45
        b += f'<g transform="translate({fmt(cx)} {fmt(cy)}) rotate({a})">' + rect(-r * 0.22, -r * 1.15, r * 0.44, r * 0.5, col, 4, ol(5)) + "</g>"
    b += circ(cx, cy, r * 0.85, col, ol(6)) + circ(cx, cy, r * 0.35, "#ffffff", ol(5))
    return b


def draw_ui():
    U = "UI/"
    put(U + "panel.svg", svg(900, 1100, rect(6, 14, 888, 1080, "#d9c7ff", 60, ol(6)) + rect(6, 6, 888, 1076, "#fff8ee", 60, ol(6))
                              + rect(40, 140, 820, 900, "#f4e9da", 40)))
    put(U + "panel_header.svg", svg(700, 160, path("M40 40 L660 40 L690 80 L660 120 L40 120 L10 80 Z", "#ff7a94", ol(6))
                                     + rect(60, 40, 580, 80, "#ff5a7a", 20, ol(6)) + rect(80, 50, 540, 20, "#ffb0c0", 10)))
    for name, col in (("green", "#3fcf6a"), ("yellow", "#ffc93f"), ("blue", "#4fa8ff"), ("red", "#ff5a5a")):
        put(U + f"btn_{name}.svg", button(col))
    put(U + "btn_round.svg", svg(140, 140, circ(70, 76, 62, "#2f8ad8", ol(6)) + circ(70, 68, 62, "#4fa8ff", ol(6)) + ell(70, 34, 36, 14, "#a8d4ff")))
    put(U + "close.svg", svg(110, 110, circ(55, 58, 48, "#c83a3a", ol(6)) + circ(55, 52, 48, "#ff5a5a", ol(6))
                             + path("M36 33 L74 71 M74 33 L36 71", "none", 'stroke="#ffffff" stroke-width="14" stroke-linecap="round"')))
    put(U + "gold_icon.svg", svg(96, 96, place(coin_svg(), "c", 0, 0, 96 / 50)))
    # "AD" badge: a little screen with a play sign and the letters as strokes
    b = rect(6, 10, 148, 84, "#ffc93f", 18, ol(6)) + poly([(24, 32), (24, 72), (54, 52)], "#ffffff", ol(4))
    b += path("M68 76 L84 28 L100 76 M73 60 L95 60", "none", 'stroke="#2b2233" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"')
    b += path("M112 28 L112 76 L122 76 C144 76 144 28 122 28 Z", "none", 'stroke="#2b2233" stroke-width="9" stroke-linejoin="round"')
    put(U + "ad_badge.svg", svg(160, 104, b))
    put(U + "level_badge.svg", svg(160, 160, path("M80 8 L148 34 L140 110 L80 152 L20 110 L12 34 Z", "#8e5bff", ol(6))
                                   + path("M80 24 L132 44 L126 104 L80 136 L34 104 L28 44 Z", "#b48cff") + poly(star_pts(80, 76, 30, 13), "#ffd23f", ol(4))))
    put(U + "bar_bg.svg", svg(600, 60, rect(4, 4, 592, 52, "#5b4e72", 26, ol(6))))
    put(U + "bar_fill.svg", svg(600, 60, rect(4, 4, 592, 52, "#3fcf6a", 26) + rect(20, 12, 560, 12, "#9bf0b0", 6)))
    put(U + "ring.svg", svg(160, 160, circ(80, 80, 66, "none", 'stroke="#ffd23f" stroke-width="20"')))
    b = rect(20, 70, 120, 80, "#ff5a7a", 10, ol(6)) + rect(10, 46, 140, 32, "#ff7a94", 8, ol(6)) + rect(66, 46, 28, 104, "#ffd23f", 0, ol(4))
    b += path("M80 46 C50 6 20 28 44 46 Z M80 46 C110 6 140 28 116 46 Z", "#ffd23f", ol(5))
    put(U + "gift_box.svg", svg(160, 160, b))
    b = rect(22, 66, 116, 80, "#fff8ee", 8, ol(6)) + rect(58, 96, 44, 50, "#4fa8ff", 6, ol(5))
    for i in range(4):
        b += path(f"M{14 + i * 33} 30 L{47 + i * 33} 30 L{47 + i * 33} 66 C{47 + i * 33} 80 {14 + i * 33} 80 {14 + i * 33} 66 Z", "#ff5a7a" if i % 2 == 0 else "#ffffff", ol(5))
    put(U + "store_icon.svg", svg(160, 160, b))
    b = circ(80, 100, 34, "#ff9e4f", ol(6))
    for cx, cy in ((40, 62), (64, 40), (96, 40), (120, 62)):
        b += circ(cx, cy, 16, "#ff9e4f", ol(6))
    put(U + "collection_icon.svg", svg(160, 160, b))
    put(U + "settings_icon.svg", svg(160, 160, gear(80, 80, 52, "#9aa7b8")))
    b = rect(16, 30, 128, 116, "#ffffff", 14, ol(6)) + path("M16 44 C16 34 24 30 30 30 L130 30 C136 30 144 34 144 44 L144 66 L16 66 Z", "#ff5a5a", ol(6))
    b += rect(40, 14, 14, 34, "#9aa7b8", 6, ol(4)) + rect(106, 14, 14, 34, "#9aa7b8", 6, ol(4))
    b += path("M52 104 L72 122 L110 84", "none", 'stroke="#3fcf6a" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"')
    put(U + "daily_icon.svg", svg(160, 160, b))
    # pointing hand: finger up
    b = rect(60, 10, 30, 80, "#ffd9b8", 15, ol(6))
    b += path("M40 80 C40 66 60 64 60 76 L60 70 C60 58 90 58 90 72 L90 74 C92 62 116 64 116 78 L116 82 C118 72 140 74 140 90 "
              "L140 130 C140 160 120 180 92 180 L80 180 C54 180 40 162 36 140 L26 104 C22 90 38 84 44 96 Z", "#ffd9b8", ol(6))
    b += rect(60, 10, 30, 80, "#ffd9b8", 15) + path("M60 80 L60 20", "none", ol(6)) + path("M90 80 L90 20", "none", ol(6))
    b += path("M60 22 C60 6 90 6 90 22", "none", ol(6)) + rect(66, 16, 18, 10, "#fff0e2", 5)
    put(U + "hand.svg", svg(160, 190, b))
    put(U + "notify_dot.svg", svg(48, 48, circ(24, 24, 19, "#ff3b4f", ol(5)) + circ(18, 17, 5, "#ffb0b8")))
    put(U + "star.svg", svg(128, 128, poly(star_pts(64, 68, 58, 26), "#ffd23f", ol(6)) + poly(star_pts(58, 56, 18, 8), "#fff4b8")))
    b = path("M40 70 L40 48 C40 14 104 14 104 48 L104 70", "none", f'stroke="{INK}" stroke-width="22" stroke-linecap="round"')
    b += path("M40 70 L40 48 C40 14 104 14 104 48 L104 70", "none", 'stroke="#b8c0cc" stroke-width="12" stroke-linecap="round"')
    b += rect(22, 66, 100, 78, "#ffc93f", 16, ol(6)) + circ(72, 98, 10, INK) + rect(67, 100, 10, 24, INK, 5)
    put(U + "lock.svg", svg(144, 150, b))
    put(U + "check.svg", svg(128, 128, circ(64, 64, 56, "#3fcf6a", ol(6))
                             + path("M36 66 L56 86 L94 46", "none", 'stroke="#ffffff" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"')))
    put(U + "tab.svg", svg(300, 120, path("M6 116 L6 34 C6 16 18 6 36 6 L264 6 C282 6 294 16 294 34 L294 116 Z", "#c9b8ea", ol(6))))
    put(U + "tab_active.svg", svg(300, 120, path("M6 116 L6 34 C6 16 18 6 36 6 L264 6 C282 6 294 16 294 34 L294 116 Z", "#fff8ee", ol(6))
                                  + rect(40, 16, 220, 14, "#ffd23f", 7)))
    put(U + "item_frame.svg", svg(220, 220, rect(6, 12, 208, 202, "#c9b8ea", 34, ol(6)) + rect(6, 6, 208, 200, "#ffffff", 34, ol(6))))
    put(U + "item_frame_selected.svg", svg(220, 220, rect(6, 12, 208, 202, "#e0a800", 34, ol(6)) + rect(6, 6, 208, 200, "#fff4b8", 34, ol(6))
                                           + rect(18, 18, 184, 176, "none", 26, 'stroke="#ffc93f" stroke-width="8"')))
    put(U + "row_bg.svg", svg(800, 180, rect(6, 12, 788, 162, "#d9c7ff", 36, ol(6)) + rect(6, 6, 788, 160, "#ffffff", 36, ol(6))))
    # a caption's plate over the street, so it reads on a day sky and a night one alike
    put(U + "plate.svg", svg(240, 64, rect(4, 4, 232, 56, "#fff8ee", 28, ol(4))))
    put(U + "plate_wide.svg", svg(880, 76, rect(4, 4, 872, 68, "#fff8ee", 34, ol(4))))
    ribbon = lambda col: svg(800, 200, path("M10 70 L110 70 L110 170 L60 150 L10 170 Z", shade(col, -0.25), ol(6))
                             + path("M790 70 L690 70 L690 170 L740 150 L790 170 Z", shade(col, -0.25), ol(6))
                             + path("M80 40 Q400 0 720 40 L720 150 Q400 110 80 150 Z", col, ol(6))
                             + path("M110 60 Q400 24 690 60", "none", f'stroke="{shade(col, 0.4)}" stroke-width="10" stroke-linecap="round"'))
    put(U + "title_win.svg", ribbon("#ffc93f"))
    put(U + "title_lose.svg", ribbon("#8e9ab0"))
    put(U + "particle.svg", svg(64, 64, sparkle(32, 32, 30, "#fff4b8") + sparkle(32, 32, 14, "#ffffff")))
    # the collection's pager: dots, arrows, and the random choice
    put(U + "page_dot.svg", svg(48, 48, circ(24, 24, 16, "#c9b8ea", ol(5))))
    put(U + "page_dot_active.svg", svg(48, 48, circ(24, 24, 19, "#ffd23f", ol(5)) + circ(19, 18, 5, "#fff4b8")))
    for name, pts in (("arrow_right", [(52, 36), (52, 104), (100, 70)]), ("arrow_left", [(88, 36), (88, 104), (40, 70)])):
        put(U + f"{name}.svg", svg(140, 140, circ(70, 76, 62, "#e0a800", ol(6)) + circ(70, 68, 62, "#ffc93f", ol(6))
                                  + poly(pts, "#ffffff", ol(5))))
    b = rect(20, 20, 120, 120, "#ffffff", 26, ol(6))
    for cx, cy in ((50, 50), (110, 50), (80, 80), (50, 110), (110, 110)):
        b += circ(cx, cy, 11, "#2b2233")
    put(U + "dice.svg", svg(160, 160, b))

    # the store: a little shop interior, 1080x1920, floor line at y 960 (the cat's feet)
    b = rect(0, 0, 1080, 1920, "#ffe3b8")
    for x in range(0, 1080, 90):
        b += rect(x, 0, 6, 960, "#f6d29e")
    b += rect(0, 250, 1080, 24, "#b9783f", 0, ol(5))  # awning rail
    for i in range(12):
        b += path(f"M{i * 90} 274 L{i * 90 + 90} 274 L{i * 90 + 90} 330 Q{i * 90 + 45} 360 {i * 90} 330 Z",
                  "#ff5a7a" if i % 2 == 0 else "#ffffff", ol(5))
    rng = random.Random(16)
    for sy in (640, 840):
        b += rect(40, sy, 1000, 22, "#c98a4b", 6, ol(5))
        x = 70
        while x < 1000:
            w = rng.choice((50, 60, 70))
            h = rng.choice((60, 80, 100))
            col = rng.choice(("#4fa8ff", "#ffc93f", "#8e5bff", "#3fcf6a", "#ff9e4f"))
            if rng.random() < 0.4:
                b += ell(x + w / 2, sy - h / 2, w / 2, h / 2, col, ol(4))
            else:
                b += rect(x, sy - h, w, h, col, 8, ol(4)) + rect(x + 8, sy - h + 10, w - 16, 10, shade(col, 0.4), 4)
            x += w + rng.choice((14, 22, 30))
    b += rect(0, 960, 1080, 960, "#c98a4b") + rect(0, 960, 1080, 14, "#9c6232")
    for y in range(1040, 1920, 110):
        b += line(0, y, 1080, y, "#b5773f", 5)
    put(U + "store_bg.svg", svg(1080, 1920, b))
    b = rect(6, 30, 468, 244, "#c98a4b", 18, ol(6)) + rect(0, 6, 480, 48, "#e8a862", 16, ol(6))
    for x in (60, 180, 300, 420):
        b += rect(x - 40, 80, 80, 160, "#b5773f", 12, ol(4))
    b += circ(240, 160, 44, "#ffcf2f", ol(6)) + circ(240, 160, 28, "#ffe36e") + rect(232, 138, 16, 44, "#e0a800", 6)
    put(U + "store_counter.svg", svg(480, 280, b))
    # shop icons, 160x160, one per catalogue name
    I = "IconShop/"
    frame = lambda col: rect(6, 6, 148, 148, col, 30, ol(5))
    for s in CAT_SKINS:
        put(I + f"{s[0]}.svg", svg(160, 160, frame("#ffe9c7") + place(cat_head(s), "h", 80 - 42 * 1.55, 84 - 46 * 1.55, 1.55)))
    for s in DOG_SKINS:
        n = s[0]
        k = 0.9
        b = frame("#d6ecff")
        ox, oy = 80 - 75 * k, 86 - 65 * k
        for side, ex in ((-1, 75 - 46), (1, 75 + 46)):
            b += place(dog_ear(s, side), f"e{side}", ox + (ex - EAR_W / 2) * k, oy + (65 - 26 - EAR_H / 2) * k, k)
        body = place(dog_head(s, "front"), "h", ox, oy, k)
        put(I + f"{n}.svg", svg(160, 160, b[:len(frame('#d6ecff'))] + body + b[len(frame('#d6ecff')):]))
    put(I + "default.svg", svg(160, 160, frame("#eeeeee") + circ(80, 80, 44, "none", 'stroke="#c83a3a" stroke-width="14"')
                                + line(50, 110, 110, 50, "#c83a3a", 14)))
    for a in HAT_ACCS:
        put(I + f"{a}.svg", svg(160, 160, frame("#f1e4ff") + place(dog_acc(a, "front"), "a", 80 - 50 * 1.3, 80 - 44 * 1.3, 1.3)))
    for a in NECK_ACCS:
        put(I + f"{a}.svg", svg(160, 160, frame("#f1e4ff") + place(dog_acc(a, "front"), "a", 80 - 60 * 1.1, 80 - 25 * 1.1, 1.1)))
    put(I + "acc_3.svg", svg(160, 160, frame("#f1e4ff") + place(dog_acc("acc_3", "front"), "a", 80 - 75 * 1.2, 80 - 50 * 1.2, 1.2)))


# ---------------------------------------------------------------- loading screen, settings, hint

def dog_face(s, k):
    """The dog's front head with its ears, as on its shop icon, scaled by k; 150k x 130k."""
    b = ""
    for side, ex in ((-1, 75 - 46), (1, 75 + 46)):
        b += place(dog_ear(s, side), f"e{side}{s[0]}", (ex - EAR_W / 2) * k, (65 - 26 - EAR_H / 2) * k, k)
    return b + place(dog_head(s, "front"), "h" + s[0], 0, 0, k)


def paw(cx, cy, r, col, rot=0):
    b = ell(0, r * 0.35, r * 0.62, r * 0.5, col)
    for dx, dy in ((-0.62, -0.38), (-0.22, -0.72), (0.22, -0.72), (0.62, -0.38)):
        b += ell(dx * r, dy * r, r * 0.2, r * 0.25, col)
    return f'<g transform="translate({fmt(cx)} {fmt(cy)}) rotate({fmt(rot)})">{b}</g>'


def draw_frame_art():
    U = "UI/"
    # A seamless tile, laid 2 across and 3 up the screen's 9:16: paw prints on offset rows, drawn
    # again across each edge they overlap (only there: every copy costs the start-up a raster of its
    # own). Small, so the full-window pattern needs no full-window texture.
    W, H = 270, 320
    REACH = 32  # a turned paw of 26 stays within this of its centre

    def paws(col):
        b = ""
        for row in range(2):
            for c in range(2):
                x = c * 135 + (67.5 if row % 2 else 0) + 30
                y = row * 160 + 60
                for ox in (-W, 0, W):
                    for oy in (-H, 0, H):
                        px, py = x + ox, y + oy
                        if -REACH < px < W + REACH and -REACH < py < H + REACH:
                            b += paw(px, py, 26, col, -20 if (row + c) % 2 else 15)
        return b

    # The sand runs past the edges: a raster of a fractional height keeps its last row solid.
    put(U + "pattern_paws.svg", svg(W, H, rect(-2, -2, W + 4, H + 4, "#ffe3b8") + paws("#f7cf9a")))
    # The same paws alone, in white, for drifting faintly over the popups' dimmed backdrops.
    put(U + "pattern_paws_light.svg", svg(W, H, paws("#ffffff")))

    # The title picture: the dog looks on while the cat tiptoes in front.
    b = ell(380, 560, 330, 46, "#000000", 'fill-opacity="0.12"')
    b += place(dog_face(DOG_SKINS[0], 1), "lg", 380 - 75 * 2.6, 30, 2.6)
    b += place(cat_head(CAT_SKINS[0]), "lc", 140, 300, 3.0)
    put(U + "loading_logo.svg", svg(760, 620, b))
    put(U + "loading_cat.svg", svg(96, 100, place(cat_head(CAT_SKINS[0]), "ic", 6, 6, 1.0)))

    # The switch: a pill with its knob to the right (on) or the left (off).
    def pill(col, knob_x):
        return svg(240, 120, rect(6, 12, 228, 102, shade(col, -0.3), 51, ol(6)) + rect(6, 6, 228, 102, col, 51, ol(6))
                   + circ(knob_x, 57, 40, "#ffffff", ol(6)) + ell(knob_x - 10, 42, 14, 8, "#ffffff"))
    put(U + "toggle_on.svg", pill("#3fcf6a", 180))
    put(U + "toggle_off.svg", pill("#9aa7b8", 60))

    # Setting icons, 130x130 round badges.
    def badge(col, body):
        return svg(130, 130, circ(65, 69, 58, shade(col, -0.3), ol(6)) + circ(65, 63, 58, col, ol(6)) + body)
    note = (path("M52 34 L96 24 L96 80", "none", f'stroke="{INK}" stroke-width="9" stroke-linejoin="round"')
            + path("M52 34 L52 90", "none", f'stroke="{INK}" stroke-width="9"')
            + ell(42, 90, 14, 11, "#ffffff", ol(5)) + ell(86, 80, 14, 11, "#ffffff", ol(5)))
    put(U + "music_icon.svg", badge("#ff7a94", note))
    spk = poly([(32, 52), (50, 52), (72, 32), (72, 96), (50, 76), (32, 76)], "#ffffff", ol(5))
    spk += path("M84 48 C94 58 94 70 84 80 M92 38 C108 54 108 74 92 90", "none", f'stroke="{INK}" stroke-width="7" stroke-linecap="round"')
    put(U + "sound_icon.svg", badge("#4fa8ff", spk))
    ph = rect(44, 26, 42, 76, "#ffffff", 10, ol(5)) + rect(52, 36, 26, 50, "#bfe3ff", 4)
    ph += path("M30 44 L22 54 L30 64 L22 74 L30 84 M100 44 L108 54 L100 64 L108 74 L100 84", "none",
               f'stroke="{INK}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"')
    put(U + "vibrate_icon.svg", badge("#ffc93f", ph))

    # The reminders' icons: a white silhouette for the status bar, the cat's face in colour beside the text.
    sil = circ(48, 54, 30, "#ffffff") + poly([(22, 40), (26, 8), (46, 28)], "#ffffff") + poly([(74, 40), (70, 8), (50, 28)], "#ffffff")
    put("Notifications/icon_small.svg", svg(96, 96, sil))
    put("Notifications/icon_large.svg", svg(192, 192, circ(96, 96, 90, "#ffe3b8", ol(6)) + place(cat_head(CAT_SKINS[0]), "nl", 96 - 42 * 1.7, 100 - 46 * 1.7, 1.7)))

    # The hold hint's skeleton pictures: a hand and the ripple its press makes.
    S = "Skeletons/tut_hand/"
    put(S + "hand.svg", FILES[U + "hand.svg"])
    put(S + "press_ring.svg", svg(160, 160, circ(80, 80, 66, "none", 'stroke="#ffffff" stroke-width="12"')
                                  + circ(80, 80, 66, "none", f'stroke="{INK}" stroke-width="4" stroke-opacity="0.4"')))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    for fn in [v for k, v in list(globals().items()) if k.startswith("draw_")]:
        fn()
    for rel, text in sorted(FILES.items()):
        p = os.path.join(out, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w", newline="\n") as f:
            f.write(text)
    print(f"{len(FILES)} files")


if __name__ == "__main__":
    main()

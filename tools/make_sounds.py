#!/usr/bin/env python3
"""Synthesise every audio clip of the game into assets/AudioClip.

Synthesised with the standard library at 16-bit mono 22050 Hz, then encoded to Ogg
Vorbis by oggenc (vorbis-tools) with a fixed stream serial, so the files are the same
on every run: all noise comes from random.Random with fixed seeds.
Usage: python3 tools/make_sounds.py [output folder]
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
TAU = 2.0 * math.pi
NYQUIST_GUARD = 0.45 * RATE  # partials above this would alias
SFX_PEAK_DB = -3.0
LOOP_PEAK_DB = -6.0   # the car hum runs continuously, so it sits lower than one-shots
MUSIC_PEAK_DB = -9.0  # music has to stay under the effects
# Vorbis quality: the effects are short and keep their attacks; music is most of the bytes.
SFX_QUALITY = 2
MUSIC_QUALITY = 0
MUSIC = {"BGM", "GameplayMS", "happyhappy", "catcring"}
DEFAULT_OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "AudioClip")

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


# ---------------------------------------------------------------- basics

def n_of(sec):
    return max(1, int(round(sec * RATE)))


def hz(name):
    """'A4' -> 440.0, accepts '#' and 'b'."""
    pc = NOTE_INDEX[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + pc
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def silence(sec):
    return [0.0] * n_of(sec)


def mix(dst, src, at_sec, gain=1.0):
    """Adds src into dst starting at at_sec, growing dst if needed."""
    start = int(round(at_sec * RATE))
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for j, v in enumerate(src):
        dst[start + j] += gain * v
    return dst


def apply(sig, fn):
    """Multiplies every sample by fn(t)."""
    return [v * fn(i / RATE) for i, v in enumerate(sig)]


def perc(attack, tau):
    """Linear attack then exponential decay."""
    def f(t):
        if t < attack:
            return t / attack
        return math.exp(-(t - attack) / tau)
    return f


def smooth(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3.0 - 2.0 * x)


def lerp_points(points):
    """Piecewise linear f(t) through (t, value) points, smoothed between them."""
    def f(t):
        if t <= points[0][0]:
            return points[0][1]
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                return v0 + (v1 - v0) * smooth((t - t0) / (t1 - t0))
        return points[-1][1]
    return f


def exp_glide(f0, f1, dur):
    def f(t):
        x = min(1.0, max(0.0, t / dur))
        return f0 * (f1 / f0) ** x
    return f


# ---------------------------------------------------------------- generators

def tone(dur, freq, parts=((1.0, 1.0, 0.0),), attack=0.005, release=0.02, amp=None, vib=(0.0, 0.0)):
    """Additive tone. freq is Hz or f(t); parts are (ratio, gain, decay per second);
    amp is an optional envelope f(t); vib is (rate Hz, depth in semitones).
    Ramps in and out so it never clicks."""
    n = n_of(dur)
    out = [0.0] * n
    fixed = not callable(freq)
    ratios = [p[0] for p in parts]
    levels = [p[1] for p in parts]
    decays = [math.exp(-p[2] / RATE) for p in parts]
    a_n = max(1, n_of(attack))
    r_n = max(1, min(n - 1, n_of(release)))
    vib_rate, vib_depth = vib
    sin = math.sin
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if fixed else freq(t)
        if vib_depth:
            f *= 2.0 ** (vib_depth * sin(TAU * vib_rate * t) / 12.0)
        s = 0.0
        for k in range(len(ratios)):
            if ratios[k] * f < NYQUIST_GUARD:
                s += levels[k] * sin(TAU * ratios[k] * ph)
            levels[k] *= decays[k]
        e = 1.0
        if i < a_n:
            e = i / a_n
        left = n - 1 - i
        if left < r_n:
            e *= 0.5 - 0.5 * math.cos(math.pi * left / r_n)
        if amp is not None:
            e *= amp(t)
        out[i] = s * e
        ph += f / RATE
    return out


def voice(dur, f0, formants, amp, tilt=1.0, block=32):
    """Harmonic source shaped by moving formants: formants(t) -> [(centre Hz, width Hz, gain)].
    Good enough for meows, barks and brass. Harmonic gains glide between blocks so a
    jump in the formants does not click."""
    n = n_of(dur)
    out = [0.0] * n
    sin = math.sin
    ph = 0.0
    cur = {}
    step = {}
    fade_n = n_of(0.008)
    for i in range(n):
        t = i / RATE
        f = f0(t)
        if i % block == 0:
            fm = formants(t)
            target = {}
            for k in range(1, int(NYQUIST_GUARD / f) + 1):
                h = k * f
                g = 0.0
                for centre, width, a in fm:
                    d = (h - centre) / width
                    g += a / (1.0 + d * d)
                g /= k ** tilt
                if g > 1e-4:
                    target[k] = g
            for k in set(cur) | set(target):
                step[k] = (target.get(k, 0.0) - cur.get(k, 0.0)) / block
                cur.setdefault(k, 0.0)
        s = 0.0
        for k in cur:
            g = cur[k] + step[k]
            cur[k] = g
            s += g * sin(TAU * k * ph)
        e = amp(t)
        left = n - 1 - i
        if left < fade_n:
            e *= left / fade_n
        out[i] = s * e
        ph += f / RATE
        ph -= math.floor(ph)
    return out


def noise(dur, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n_of(dur))]


def taper(sig, sec=0.004):
    """Cosine fade over the last sec, so a cut-off tail does not click."""
    n = len(sig)
    m = min(n, n_of(sec))
    out = list(sig)
    for i in range(m):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / m)
    return out


def burst(rng, dur, kind, freq, q, attack, tau):
    """Filtered noise with a percussive envelope."""
    return taper(apply(filt(noise(dur, rng), kind, freq, q), perc(attack, tau)), min(0.004, dur / 4))


def _coeffs(kind, f, q):
    f = min(NYQUIST_GUARD, max(20.0, f))
    w = TAU * f / RATE
    cw = math.cos(w)
    al = math.sin(w) / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    else:  # band-pass, 0 dB at the centre
        b0, b1, b2 = al, 0.0, -al
    a0 = 1 + al
    return b0 / a0, b1 / a0, b2 / a0, -2 * cw / a0, (1 - al) / a0


def filt(sig, kind, freq, q=0.707, block=16):
    """Biquad filter; freq may be f(t) for sweeps (coefficients refreshed per block)."""
    fixed = not callable(freq)
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(sig)
    c = _coeffs(kind, freq if fixed else freq(0.0), q)
    for i, x in enumerate(sig):
        if not fixed and i % block == 0:
            c = _coeffs(kind, freq(i / RATE), q)
        b0, b1, b2, a1, a2 = c
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def echo(sig, delay, feedback, tail):
    out = sig + [0.0] * n_of(tail)
    d = n_of(delay)
    for i in range(d, len(out)):
        out[i] += feedback * out[i - d]
    return out


# ---------------------------------------------------------------- finishing

def _peak(sig):
    return max(abs(v) for v in sig) or 1.0


def normalise(sig, peak_db):
    g = 10.0 ** (peak_db / 20.0) / _peak(sig)
    return [v * g for v in sig]


def finish_sfx(sig, fade_in=0.002, fade_out=0.012):
    """DC block, short fades at both ends, peak at -3 dBFS."""
    r = math.exp(-TAU * 25.0 / RATE)
    x1 = y1 = 0.0
    out = []
    for x in sig:
        y1 = x - x1 + r * y1
        x1 = x
        out.append(y1)
    n = len(out)
    fi, fo = n_of(fade_in), n_of(fade_out)
    for i in range(min(fi, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(min(fo, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    return normalise(out, SFX_PEAK_DB)


class Loop:
    """A buffer of whole bars; anything that rings past the end wraps to the start,
    so the loop joins without a seam."""

    def __init__(self, bpm, bars, beats_per_bar=4):
        assert (RATE * 60) % bpm == 0, "beat must be a whole number of samples"
        self.beat = RATE * 60 // bpm
        self.n = self.beat * beats_per_bar * bars
        self.buf = [0.0] * self.n

    def add(self, sig, beat, gain=1.0):
        start = int(round(beat * self.beat))
        n = self.n
        buf = self.buf
        for j, v in enumerate(sig):
            buf[(start + j) % n] += gain * v

    def beats_to_sec(self, beats):
        return beats * self.beat / RATE


def finish_loop(buf, peak_db):
    """Removes DC, normalises, then starts the loop on the first upward zero crossing
    so the last sample (just below zero) runs straight into the first (at or above)."""
    mean = sum(buf) / len(buf)
    out = normalise([v - mean for v in buf], peak_db)
    n = len(out)
    for i in range(n):
        if out[i - 1] < 0.0 <= out[i]:
            return out[i:] + out[:i]
    return out


def write_ogg(path, sig, quality, serial):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "clip.wav")
        write_wav(wav, sig)
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", str(serial), "-o", path, wav], check=True)


def write_wav(path, sig):
    frames = struct.pack("<%dh" % len(sig), *(max(-32767, min(32767, int(round(v * 32767.0)))) for v in sig))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# ---------------------------------------------------------------- instruments

BELL = ((1.0, 1.0, 3.0), (2.76, 0.4, 8.0), (5.4, 0.2, 14.0), (8.9, 0.08, 22.0))
CHIME = ((1.0, 1.0, 6.0), (2.0, 0.35, 10.0), (3.0, 0.22, 15.0), (4.0, 0.1, 20.0))
MARIMBA = ((1.0, 1.0, 6.0), (4.0, 0.25, 25.0), (9.2, 0.06, 45.0))


def epiano(f, dur):
    n = n_of(dur)
    out = [0.0] * n
    sin = math.sin
    rel = n_of(0.08)
    for i in range(n):
        t = i / RATE
        idx = 1.1 * math.exp(-t * 3.0) + 0.12
        e = min(1.0, t / 0.004) * math.exp(-t / 1.4)
        left = n - 1 - i
        if left < rel:
            e *= left / rel
        p = TAU * f * t
        out[i] = e * (sin(p + idx * sin(p)) + 0.08 * math.exp(-t * 6.0) * sin(7.0 * p))
    return out


def pluck(f, dur, damp=4.0):
    parts = tuple((float(k), 1.0 / k ** 1.2, damp + damp * 1.2 * k) for k in range(1, 9))
    return tone(dur, f, parts, attack=0.002, release=0.03)


def pbass(f, dur):
    return tone(dur, f, ((1.0, 1.0, 5.0), (2.0, 0.45, 9.0), (3.0, 0.2, 14.0), (4.0, 0.08, 20.0)),
                attack=0.004, release=0.04)


def flute(f, dur):
    return tone(dur, f, ((1.0, 1.0, 0.0), (2.0, 0.12, 0.0), (3.0, 0.04, 0.0)),
                attack=0.07, release=0.18, vib=(5.0, 0.07))


def pad(f, dur):
    return tone(dur, f, ((1.0, 1.0, 0.0), (1.004, 0.6, 0.0), (2.0, 0.25, 0.0), (3.0, 0.08, 0.0)),
                attack=0.45, release=0.7)


def square_lead(f, dur):
    return tone(dur, f, ((1.0, 1.0, 4.0), (3.0, 0.22, 7.0), (5.0, 0.09, 10.0), (7.0, 0.04, 13.0)),
                attack=0.004, release=0.04)


def kick():
    s = tone(0.25, exp_glide(130.0, 45.0, 0.09), attack=0.001, release=0.04, amp=perc(0.001, 0.09))
    return s


def hat(rng, tau=0.018):
    return burst(rng, 0.07, "hp", 6500.0, 0.707, 0.001, tau)


def clap(rng):
    body = burst(rng, 0.18, "bp", 1600.0, 0.9, 0.002, 0.05)
    return mix(body, tone(0.1, 210.0, attack=0.001, release=0.03, amp=perc(0.001, 0.03)), 0.0, 0.3)


def tock(f=850.0):
    return tone(0.08, f, ((1.0, 1.0, 45.0), (2.7, 0.3, 70.0)), attack=0.001, release=0.02)


# ---------------------------------------------------------------- effects

def gold_get(rng):
    s = tone(0.16, hz("B5"), CHIME, attack=0.002, release=0.03)
    mix(s, tone(0.42, hz("E6"), CHIME, attack=0.002, release=0.1), 0.075)
    return finish_sfx(s)


def celebrate(rng):
    brass = lambda t: [(1100.0, 700.0, 1.0), (2600.0, 900.0, 0.3)]
    s = []
    for i, name in enumerate(("G4", "C5", "E5")):
        env = lerp_points([(0.0, 0.0), (0.015, 1.0), (0.09, 0.8), (0.11, 0.0)])
        mix(s, voice(0.11, lambda t, f=hz(name): f, brass, env), 0.12 * i, 0.8)
    for name in ("C5", "E5", "G5", "C6"):
        f = hz(name)
        env = lerp_points([(0.0, 0.0), (0.02, 1.0), (0.15, 0.75), (0.7, 0.65), (0.94, 0.0)])
        mix(s, voice(0.95, lambda t, f=f: f * 2 ** (0.1 * math.sin(TAU * 5.5 * t) * min(1, t / 0.3) / 12),
                     brass, env), 0.36, 0.55)
    mix(s, burst(rng, 0.9, "hp", 5000.0, 0.707, 0.003, 0.25), 0.36, 0.35)
    return finish_sfx(s)


def button_tap(rng):
    s = tone(0.07, exp_glide(1100.0, 650.0, 0.05), ((1.0, 1.0, 0.0), (2.0, 0.15, 0.0)),
             attack=0.002, release=0.02, amp=perc(0.002, 0.018))
    mix(s, burst(rng, 0.01, "lp", 3000.0, 0.707, 0.0005, 0.002), 0.0, 0.25)
    return finish_sfx(s, fade_in=0.001, fade_out=0.01)


def game_start(rng):
    s = []
    square = ((1.0, 1.0, 3.0), (3.0, 0.25, 6.0), (5.0, 0.1, 9.0), (7.0, 0.05, 12.0))
    for i, name in enumerate(("C5", "E5", "G5", "C6", "E6")):
        last = i == 4
        mix(s, tone(0.45 if last else 0.22, hz(name), square, attack=0.003, release=0.12 if last else 0.06),
            0.075 * i, 0.7)
    mix(s, tone(0.45, hz("G6"), BELL, attack=0.002, release=0.12), 0.3, 0.25)
    return finish_sfx(s)


def bird_fly_away(rng):
    s = silence(1.15)
    t, gap, amp = 0.02, 0.065, 1.0
    while t < 1.0:
        beat = burst(rng, 0.06, "bp", 1100.0 + rng.uniform(-150, 150), 0.9, 0.004, 0.018)
        thump = burst(rng, 0.06, "bp", 380.0, 1.2, 0.004, 0.02)
        mix(s, beat, t, amp)
        mix(s, thump, t, 0.8 * amp)
        t += gap
        gap *= 1.05
        amp *= 0.86
    chirp = ((1.0, 1.0, 0.0), (2.0, 0.12, 0.0))
    mix(s, tone(0.07, exp_glide(2800.0, 4300.0, 0.07), chirp, attack=0.006, release=0.025), 0.04, 0.45)
    mix(s, tone(0.09, lerp_points([(0.0, 3200.0), (0.04, 4600.0), (0.09, 3500.0)]), chirp,
                attack=0.006, release=0.03), 0.15, 0.4)
    return finish_sfx(s, fade_out=0.05)


def car(rng):
    # Every component repeats a whole number of times in 2 s, so the hum loops.
    loop = Loop(120, 1)  # one 4-beat bar = 2 s
    n = loop.n
    f = 41.0
    sin = math.sin
    hum = [0.0] * n
    for i in range(n):
        t = i / RATE
        s = 0.0
        for k, a in ((1, 1.0), (2, 0.7), (3, 0.45), (4, 0.3), (6, 0.15), (8, 0.08)):
            s += a * sin(TAU * k * f * t + 0.7 * k)
        s += 0.35 * sin(TAU * 83.5 * t)  # slightly off the second harmonic: slow beat
        hum[i] = s * (0.85 + 0.15 * sin(TAU * 12.0 * t))
    # Rumble: filter the noise twice round so the filter state at the end matches the start.
    raw = noise(2.0, rng)
    rumble = filt(raw + raw, "lp", 260.0, 0.8)[n:]
    for i in range(n):
        t = i / RATE
        gate = abs(sin(math.pi * f * t)) ** 4
        hum[i] += 0.9 * rumble[i] * (0.4 + gate)
    lp = filt(hum + hum, "lp", 900.0)[n:]
    return finish_loop(lp, LOOP_PEAK_DB)


def question(rng):
    uh = lambda t: [(650.0, 160.0, 1.0), (1200.0, 220.0, 0.55), (2450.0, 350.0, 0.2)]
    f0 = lerp_points([(0.0, 190.0), (0.12, 185.0), (0.38, 320.0)])
    env = lerp_points([(0.0, 0.0), (0.04, 0.8), (0.2, 1.0), (0.36, 0.8), (0.42, 0.0)])
    s = voice(0.42, f0, uh, env)
    mix(s, apply(filt(noise(0.06, rng), "bp", 1500.0, 0.7), lerp_points([(0, 0), (0.02, 0.25), (0.06, 0)])), 0.0)
    return finish_sfx(s)


def scan(rng):
    sweep = lerp_points([(0.0, 500.0), (0.5, 1500.0), (0.55, 600.0), (1.05, 1600.0)])
    trem = lambda t: 0.6 + 0.4 * math.sin(TAU * 14.0 * t)
    s = tone(1.1, sweep, ((1.0, 1.0, 0.0), (2.0, 0.2, 0.0)), attack=0.03, release=0.15, amp=trem)
    s = echo(s, 0.09, 0.35, 0.25)
    return finish_sfx(s, fade_out=0.08)


def go_call(rng):
    # The run warning: a trilled whistle, short-long ("go-oo!"), over quick paws. It must never
    # be taken for the scan's wobbling sweep or the start's arpeggio.
    s = []
    for at, dur, f in ((0.0, 0.13, 2350.0), (0.19, 0.36, 2650.0)):
        blast = tone(dur, f, ((1.0, 1.0, 0.0), (2.0, 0.12, 0.0)), attack=0.008, release=0.05, vib=(28.0, 0.9))
        breath = filt(noise(dur, rng), "bp", f, 2.5)
        mix(blast, apply(breath, lerp_points([(0, 0.0), (0.01, 0.35), (dur, 0.2)])), 0.0)
        mix(s, blast, at)
    for i in range(4):
        mix(s, burst(rng, 0.05, "lp", 1100.0, 0.707, 0.001, 0.01), 0.05 + 0.11 * i, 0.35)
    return finish_sfx(s)


def lose(rng):
    notes = [("Bb3", 0.0), ("A3", 0.3), ("Ab3", 0.6), ("G3", 0.9)]
    dur = 1.45

    def f0(t):
        # A short slide into each note, like a trombone.
        f = hz(notes[0][0])
        for (prev, _), (nm, at) in zip(notes, notes[1:]):
            if t >= at:
                f = hz(prev) * (hz(nm) / hz(prev)) ** smooth((t - at) / 0.04)
        if t >= 0.9:
            x = t - 0.9
            f *= 2 ** ((0.35 * math.sin(TAU * 5.0 * x) * min(1.0, x / 0.2) - 0.4 * max(0.0, x - 0.35)) / 12)
        return f

    def wah(t):
        x = min(t - max(at for _, at in notes if at <= t), 0.3)
        centre = 380.0 + 800.0 * smooth(x / 0.12)
        return [(centre, 250.0, 1.0), (centre * 2.3, 500.0, 0.25)]

    def env(t):
        e = 1.0
        for _, at in notes[1:]:
            e *= 1.0 - 0.55 * math.exp(-((t - at) / 0.02) ** 2)  # breath between notes
        return e * smooth(t / 0.02) * smooth((dur - t) / 0.25)

    return finish_sfx(voice(dur, f0, wah, env, tilt=0.8))


def honey(rng):
    s = tone(0.2, exp_glide(330.0, 80.0, 0.12), ((1.0, 1.0, 0.0), (2.0, 0.2, 0.0)),
             attack=0.003, release=0.04, amp=perc(0.003, 0.05))
    mix(s, burst(rng, 0.04, "bp", 700.0, 1.5, 0.002, 0.012), 0.0, 0.5)
    mix(s, tone(0.08, exp_glide(140.0, 320.0, 0.06), attack=0.005, release=0.03, amp=perc(0.005, 0.02)), 0.11, 0.45)
    return finish_sfx(s, fade_out=0.02)


def slip(rng):
    s = filt(noise(0.22, rng), "bp", exp_glide(5500.0, 1400.0, 0.22), 1.6)
    s = apply(s, lerp_points([(0.0, 0.0), (0.05, 1.0), (0.22, 0.0)]))
    return finish_sfx(s)


def register(rng):
    s = burst(rng, 0.03, "bp", 1800.0, 1.2, 0.001, 0.006)
    mix(s, tone(0.05, 420.0, ((1.0, 1.0, 60.0), (2.3, 0.5, 90.0)), attack=0.001, release=0.01), 0.0, 0.6)
    ching = ((1.0, 1.0, 4.5), (1.48, 0.7, 6.0), (2.03, 0.5, 7.0), (2.74, 0.35, 9.0), (3.31, 0.2, 12.0))
    mix(s, tone(0.8, 1850.0, ching, attack=0.001, release=0.2), 0.07, 0.7)
    mix(s, tone(0.7, 2470.0, ching, attack=0.001, release=0.2), 0.075, 0.4)
    for _ in range(7):
        at = rng.uniform(0.08, 0.35)
        mix(s, burst(rng, 0.02, "hp", 4500.0, 0.707, 0.0005, 0.004), at, rng.uniform(0.15, 0.35))
    return finish_sfx(s, fade_in=0.001, fade_out=0.05)


def dash(rng):
    s = filt(noise(0.4, rng), "bp", exp_glide(400.0, 4200.0, 0.38), 1.8)
    mix(s, tone(0.4, exp_glide(300.0, 1200.0, 0.38), attack=0.02, release=0.06), 0.0, 0.12)
    s = apply(s, lerp_points([(0.0, 0.0), (0.26, 1.0), (0.4, 0.0)]))
    return finish_sfx(s)


def run_step(rng):
    s = burst(rng, 0.07, "lp", 900.0, 0.707, 0.001, 0.012)
    mix(s, tone(0.07, exp_glide(170.0, 100.0, 0.04), attack=0.002, release=0.02, amp=perc(0.002, 0.02)), 0.0, 0.6)
    return finish_sfx(s, fade_in=0.001, fade_out=0.012)


def sparkle(rng, pings, span, scale, top_gain=0.25):
    s = []
    shine = ((1.0, 1.0, 7.0), (2.0, 0.25, 12.0), (3.0, 0.06, 18.0))
    for i in range(pings):
        at = span * i / pings + rng.uniform(0.0, 0.02)
        note = scale[min(len(scale) - 1, i * len(scale) // pings + rng.randrange(2))]
        mix(s, tone(0.25, hz(note), shine, attack=0.002, release=0.08), at, 0.5 + 0.5 * rng.random())
    mix(s, apply(filt(noise(span + 0.25, rng), "hp", 6000.0), lerp_points([(0, 0), (0.05, 1), (span + 0.25, 0)])),
        0.0, top_gain)
    return s


def claim_case(rng):
    s = sparkle(rng, 10, 0.45, ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"])
    return finish_sfx(s, fade_out=0.03)


def unlock_case(rng):
    s = sparkle(rng, 8, 0.3, ["C6", "D6", "E6", "G6", "A6", "C7"], 0.2)
    for name in ("C6", "E6", "G6", "C7"):
        mix(s, tone(0.8, hz(name), BELL, attack=0.002, release=0.3), 0.32, 0.4)
    mix(s, sparkle(rng, 6, 0.5, ["E7", "G7", "A7"], 0.1), 0.45, 0.35)
    return finish_sfx(s, fade_out=0.05)


def filled_bar(rng):
    s = tone(0.48, exp_glide(300.0, 1250.0, 0.45), ((1.0, 1.0, 0.0), (3.0, 0.1, 0.0)),
             attack=0.02, release=0.03, amp=lambda t: 0.3 + 0.7 * t / 0.48)
    mix(s, tone(0.55, hz("A6"), BELL, attack=0.001, release=0.2), 0.45, 1.1)
    mix(s, tone(0.55, hz("E7"), BELL, attack=0.001, release=0.2), 0.45, 0.35)
    return finish_sfx(s, fade_out=0.04)


def get_item(rng):
    s = []
    for i, name in enumerate(("E6", "D6", "E6", "G6")):
        mix(s, tone(0.25, hz(name), MARIMBA, attack=0.002, release=0.06), 0.09 * i, 0.8)
    for name, g in (("C6", 0.45), ("E6", 0.45), ("G6", 0.45), ("C7", 0.8)):
        mix(s, tone(0.75, hz(name), MARIMBA, attack=0.002, release=0.3), 0.4, g)
    mix(s, sparkle(rng, 5, 0.35, ["G7", "A7", "C8"], 0.1), 0.42, 0.25)
    return finish_sfx(s, fade_out=0.05)


def knock(rng, gain):
    wood = ((1.0, 1.0, 35.0), (2.33, 0.6, 50.0), (3.93, 0.35, 70.0))
    s = tone(0.12, 420.0 * rng.uniform(0.95, 1.05), wood, attack=0.001, release=0.03)
    mix(s, burst(rng, 0.02, "bp", 2500.0, 1.0, 0.0005, 0.003), 0.0, 0.5)
    return [v * gain for v in s]


def wooden_box(rng):
    s = tone(0.3, exp_glide(95.0, 48.0, 0.15), attack=0.002, release=0.06, amp=perc(0.002, 0.09))
    mix(s, burst(rng, 0.15, "lp", 320.0, 0.707, 0.002, 0.05), 0.0, 1.6)
    mix(s, knock(rng, 0.9), 0.0)
    mix(s, knock(rng, 0.4), 0.19)
    mix(s, tone(0.15, 70.0, attack=0.002, release=0.04, amp=perc(0.002, 0.04)), 0.19, 0.35)
    mix(s, knock(rng, 0.15), 0.3)
    mix(s, silence(0.05), 0.45)
    return finish_sfx(s, fade_in=0.001, fade_out=0.03)


def switch(rng):
    def click(f):
        c = burst(rng, 0.004, "hp", 2500.0, 0.707, 0.0002, 0.001)
        mix(c, tone(0.03, f, ((1.0, 1.0, 180.0), (0.37, 0.6, 120.0)), attack=0.0005, release=0.008), 0.0, 0.7)
        return c
    s = click(3200.0)
    mix(s, click(2700.0), 0.06, 0.7)
    mix(s, silence(0.02), 0.1)
    return finish_sfx(s, fade_in=0.0005, fade_out=0.008)


def meow(rng):
    dur = 0.75
    f0 = lerp_points([(0.0, 470.0), (0.25, 720.0), (0.5, 600.0), (0.75, 420.0)])
    vowels = [(0.0, (350.0, 2300.0, 3200.0)), (0.12, (420.0, 2100.0, 3100.0)),
              (0.32, (900.0, 1500.0, 2800.0)), (0.75, (450.0, 850.0, 2600.0))]

    def formants(t):
        for (t0, a), (t1, b) in zip(vowels, vowels[1:]):
            if t <= t1:
                x = smooth((t - t0) / (t1 - t0))
                fs = [p + (q - p) * x for p, q in zip(a, b)]
                break
        return [(fs[0], 180.0, 1.0), (fs[1], 260.0, 0.6), (fs[2], 380.0, 0.25)]

    env = lerp_points([(0.0, 0.0), (0.06, 0.8), (0.3, 1.0), (0.55, 0.7), (0.75, 0.0)])
    s = voice(dur, lambda t: f0(t) * 2 ** (0.15 * math.sin(TAU * 6.0 * t) / 12), formants, env, tilt=0.6)
    mix(s, apply(filt(noise(dur, rng), "bp", 3000.0, 1.0), lambda t: 0.04 * env(t)), 0.0)
    return finish_sfx(s, fade_out=0.02)


def doggo_catch(rng):
    def bark(top, low):
        dur = 0.2
        f0 = lerp_points([(0.0, top * 0.8), (0.02, top), (0.16, low)])
        fm = lambda t: [(700.0, 250.0, 1.0), (1300.0, 350.0, 0.6), (2600.0, 600.0, 0.2)]
        env = lambda t: min(1.0, t / 0.006) * math.exp(-t / 0.07) * (0.8 + 0.2 * math.sin(TAU * 55.0 * t))
        b = voice(dur, f0, fm, env, tilt=0.7)
        rough = apply(filt(noise(dur, rng), "bp", 1100.0, 0.8), lambda t: 0.6 * env(t))
        return mix(b, rough, 0.0)
    s = bark(430.0, 260.0)
    mix(s, bark(400.0, 230.0), 0.24)
    mix(s, silence(0.05), 0.44)
    return finish_sfx(s, fade_in=0.001, fade_out=0.03)


# ---------------------------------------------------------------- music

def octave_up(name):
    return name[:-1] + str(int(name[-1]) + 1)


def bgm(rng):
    # Three passes of the four chords (32 s): the tune, the tune an octave up over busier
    # hats, then the chords alone with the tune's answer low on the piano.
    loop = Loop(90, 12)
    chords = [["C3", "E3", "G3", "B3"], ["A2", "C3", "E3", "G3"],
              ["F2", "A2", "C3", "E3"], ["G2", "B2", "D3", "A3"]]
    arp = [0, 2, 1, 3, 2, 3, 1, 2]
    melody = [(0, 2, "E5"), (2, 1, "G5"), (3, 1, "A5"),
              (4, 3, "C6"), (7, 1, "A5"),
              (8, 2, "A5"), (10, 1, "G5"), (11, 1, "E5"),
              (12, 3, "D5"), (15, 1, "G4")]
    answer = [(0, 1, "G4"), (1, 1, "E4"), (2, 2, "C4"), (4, 1, "A3"), (5, 1, "C4"), (6, 2, "E4"),
              (8, 1, "F4"), (9, 1, "A4"), (10, 2, "C5"), (12, 1, "B4"), (13, 1, "A4"), (14, 2, "G4")]
    for p in range(3):
        at0 = 16 * p
        for bar, ch in enumerate(chords):
            up = [hz(octave_up(n)) for n in ch]  # play the broken chord an octave up
            for step, idx in enumerate(arp):
                loop.add(epiano(up[idx], 1.2), at0 + bar * 4 + step * 0.5, 0.28 if p < 2 else 0.22)
            loop.add(pbass(hz(ch[0]), loop.beats_to_sec(3.8)), at0 + bar * 4, 0.55)
            loop.add(pbass(hz(ch[2]), loop.beats_to_sec(1.0)), at0 + bar * 4 + 3, 0.25)
        if p < 2:
            for beat, length, name in melody:
                f = hz(octave_up(name) if p == 1 else name)
                loop.add(flute(f, loop.beats_to_sec(length) + 0.15), at0 + beat, 0.32 if p == 0 else 0.22)
        else:
            for beat, length, name in answer:
                loop.add(epiano(hz(name), loop.beats_to_sec(length) + 0.6), at0 + beat, 0.3)
        for b in range(16):
            loop.add(hat(rng, 0.012), at0 + b + 0.5, 0.05)
            if p == 1:
                loop.add(hat(rng, 0.008), at0 + b, 0.03)
    return finish_loop(loop.buf, MUSIC_PEAK_DB)


def gameplay(rng):
    # Four passes of the four bars (38.4 s): the tune, the tune an octave up, the bass and
    # drums alone, then the tune again over doubled hats.
    loop = Loop(100, 16)
    eighth = loop.beats_to_sec(0.5)
    bass = [["A2", None, "E2", None, "A2", None, "C3", "B2"],
            ["A2", None, "E2", None, "A2", None, "B2", "C#3"],
            ["D3", None, "A2", None, "D3", None, "F3", "E3"],
            ["E2", None, "B2", None, "E2", None, "G#2", "B2"]]
    tune = [[None, "E5", None, "C5", None, "D5", "E5", None],
            [None, "A4", None, "C5", "B4", None, "A4", None],
            [None, "F5", None, "D5", None, "E5", "F5", "A5"],
            ["G#5", None, "E5", None, "D5", None, "B4", None]]
    for p in range(4):
        for bar in range(4):
            at0 = 16 * p + bar * 4
            for step in range(8):
                at = at0 + step * 0.5
                if bass[bar][step]:
                    loop.add(pluck(hz(bass[bar][step]), eighth * 1.6, damp=5.0), at, 0.6)
                note = tune[bar][step]
                if note and p != 2:
                    f = hz(octave_up(note)) if p == 1 else hz(note)
                    loop.add(pluck(f, eighth * 1.4, damp=7.0), at, 0.35 if p != 1 else 0.25)
            for beat in range(4):
                loop.add(tock(900.0 if beat % 2 else 620.0), at0 + beat, 0.12 if beat % 2 else 0.08)
                loop.add(hat(rng, 0.01), at0 + beat + 0.5, 0.05)
                if p == 3:
                    loop.add(hat(rng, 0.006), at0 + beat + 0.25, 0.03)
    return finish_loop(loop.buf, MUSIC_PEAK_DB)


def happy(rng):
    # Five passes of the four bars (34.3 s); the third drops the tune for the stabs and drums,
    # the fourth lifts it an octave.
    loop = Loop(140, 20)
    eighth = loop.beats_to_sec(0.5)
    chords = [("C3", ["E4", "G4", "C5"]), ("A2", ["E4", "A4", "C5"]),
              ("F2", ["F4", "A4", "C5"]), ("G2", ["D4", "G4", "B4"])]
    melody = [[(0, 0.5, "E5"), (0.5, 0.5, "G5"), (1, 1, "C6"), (2, 0.5, "B5"), (2.5, 0.5, "A5"), (3, 1, "G5")],
              [(0, 0.5, "A5"), (0.5, 0.5, "C6"), (1, 1, "E6"), (2, 0.5, "D6"), (2.5, 0.5, "C6"), (3, 1, "A5")],
              [(0, 0.5, "F5"), (0.5, 0.5, "A5"), (1, 1, "C6"), (2, 0.5, "D6"), (2.5, 0.5, "C6"), (3, 1, "A5")],
              [(0, 0.5, "G5"), (0.5, 0.5, "B5"), (1, 0.5, "D6"), (1.5, 0.5, "B5"), (2, 1, "G5"),
               (3, 0.5, "A5"), (3.5, 0.5, "B5")]]
    for p in range(5):
        for bar, (root, stab) in enumerate(chords):
            r = hz(root)
            fifth = r * 1.5
            at0 = 16 * p + bar * 4
            for beat in range(4):
                at = at0 + beat
                loop.add(pbass(r if beat % 2 == 0 else fifth, eighth * 1.5), at, 0.5)
                for name in stab:
                    loop.add(square_lead(hz(name), eighth * 0.7), at + 0.5, 0.12 if p != 2 else 0.16)
                if beat % 2 == 0:
                    loop.add(kick(), at, 0.5)
                else:
                    loop.add(clap(rng), at, 0.22)
                loop.add(hat(rng), at + 0.5, 0.1)
            if p == 2:
                continue
            for beat, length, name in melody[bar]:
                f = hz(octave_up(name)) if p == 3 else hz(name)
                loop.add(tone(loop.beats_to_sec(length) * 0.9, f, MARIMBA, attack=0.002, release=0.05),
                         at0 + beat, 0.4 if p != 3 else 0.3)
    return finish_loop(loop.buf, MUSIC_PEAK_DB)


def cat_crying(rng):
    # Five passes of the eight-beat phrase (34.3 s); every other pass the tune rests and the
    # pads carry it, so the sadness breathes.
    loop = Loop(70, 10)
    beat = loop.beats_to_sec(1.0)
    pads = [(0, 4, ["A3", "C4", "E4"]), (4, 2, ["F3", "A3", "C4"]), (6, 2, ["E3", "G#3", "B3"])]
    melody = [(0, 1.5, "E5", 0.0), (1.5, 0.5, "D5", 0.0), (2, 2, "C5", -0.5),
              (4, 1, "D5", 0.0), (5, 1, "C5", 0.0), (6, 2, "B4", -0.7)]
    for p in range(5):
        at0 = 8 * p
        for at, length, notes in pads:
            for name in notes:
                loop.add(pad(hz(name), beat * length + 0.4), at0 + at, 0.18 if p % 2 == 0 else 0.24)
        for at, root in ((0, "A2"), (2, "A2"), (4, "F2"), (6, "E2")):
            loop.add(pbass(hz(root), beat * 1.9), at0 + at, 0.35)
        if p % 2:
            continue
        for at, length, name, droop in melody:
            f = hz(name)
            d = beat * length
            glide = lambda t, f=f, d=d, droop=droop: f * 2 ** (droop * max(0.0, t - d * 0.5) / (d * 0.5) / 12)
            loop.add(tone(d + 0.1, glide, ((1.0, 1.0, 0.0), (2.0, 0.2, 0.0), (3.0, 0.06, 0.0)),
                          attack=0.08, release=0.25, vib=(5.5, 0.18)), at0 + at, 0.3)
    return finish_loop(loop.buf, MUSIC_PEAK_DB)


# ---------------------------------------------------------------- clip table

CLIPS = [
    ("8_GoldGet", gold_get),
    ("9_Celebrate", celebrate),
    ("10_ButtonTap", button_tap),
    ("11_GameStart", game_start),
    ("Bird_flying_away_SFX", bird_fly_away),
    ("Car", car),
    ("se_n_question", question),
    ("Scan_SFX", scan),
    ("se_n_go", go_call),
    ("happyhappy", happy),
    ("Lose_SFX", lose),
    ("se_honey_a", honey),
    ("se_Slip_a", slip),
    ("se_reji", register),
    ("se_dash", dash),
    ("se_n_run_a", run_step),
    ("BGM", bgm),
    ("GameplayMS", gameplay),
    ("Doggo catch", doggo_catch),
    ("valiclaim", claim_case),
    ("UnlockVali", unlock_case),
    ("Filled_Bar", filled_bar),
    ("Get_item", get_item),
    ("catcring", cat_crying),
    ("FallWoodenBox", wooden_box),
    ("se_switch", switch),
    ("Meow Sound", meow),
]


def main(argv):
    out_dir = argv[1] if len(argv) > 1 else DEFAULT_OUT
    os.makedirs(out_dir, exist_ok=True)
    for name, make in CLIPS:
        # Seeded by name, so adding or reordering clips leaves the others unchanged.
        seed = sum((i + 1) * ord(c) for i, c in enumerate(name))
        sig = make(random.Random(seed))
        path = os.path.join(out_dir, name + ".ogg")
        write_ogg(path, sig, MUSIC_QUALITY if name in MUSIC else SFX_QUALITY, seed)
        print("%-22s %6.3f s" % (name, len(sig) / RATE))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Synthesises the game's sound effects and its music: generate.py OUTPUT_FOLDER

A clip is a list of samples. Instruments make short clips, and `mix` lays them out in time. The result is the same on
every run.
"""

import array
import functools
import math
import operator
import pathlib
import random
import sys
import wave

RATE = 22050
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "A4" or "F#5"."""
    semitone = SEMITONES[note[0]] + note.count("#") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def count(seconds):
    return round(seconds * RATE)


def mix(*layers):
    """Adds up layers of (start in seconds, gain, clip)."""
    result = [0.0] * max(count(start) + len(clip) for start, _, clip in layers)
    for start, gain, clip in layers:
        span = slice(count(start), count(start) + len(clip))
        result[span] = [old + gain * new for old, new in zip(result[span], clip)]
    return result


def fade(clip, attack, release):
    """Ramps both ends in place, so that neither clicks."""
    for i in range(min(count(attack), len(clip))):
        clip[i] *= i / count(attack)
    for i in range(min(count(release), len(clip))):
        clip[-1 - i] *= i / count(release)
    return clip


def normalise(clip, peak):
    gain = peak / max(map(abs, clip))
    return [sample * gain for sample in clip]


def room(clip):
    """A few faint reflections."""
    return mix((0, 1, clip), (0.083, 0.18, clip), (0.149, 0.11, clip), (0.241, 0.06, clip))


# Instruments


def struck(frequency, seconds, partials, attack=0.002):
    """A struck body. A partial is (frequency ratio, gain, how much faster than the note it dies)."""
    length = count(seconds)
    clip = [0.0] * length
    for ratio, gain, damping in partials:
        if frequency * ratio > 0.45 * RATE:
            continue
        step, decay = TAU * frequency * ratio / RATE, -5 * damping / length
        for i in range(int(length / damping)):
            clip[i] += gain * math.exp(decay * i) * math.sin(step * i)
    return fade(clip, attack, seconds / 5)


@functools.cache
def marimba(note, seconds=0.35):
    return struck(pitch(note), seconds, [(1, 1, 1), (4, 0.2, 4), (9.2, 0.03, 8)])


@functools.cache
def bell(note, seconds=0.7):
    return struck(pitch(note), seconds, [(1, 1, 1), (2, 0.25, 1.6), (3, 0.08, 2.5), (4.2, 0.04, 4)])


@functools.cache
def coin(note, seconds=0.22):
    return struck(pitch(note), seconds, [(1, 1, 1), (1.51, 0.35, 1.5), (2.76, 0.18, 2.5)], attack=0.001)


@functools.cache
def keys(note, seconds=2.4):
    return struck(pitch(note), seconds, [(1, 1, 1), (2, 0.35, 1.5), (3, 0.12, 2.5), (4, 0.05, 4)], attack=0.008)


@functools.cache
def pad(note, seconds):
    """Two slightly detuned voices that swell and recede."""
    step = TAU * pitch(note) / RATE
    clip = [math.sin(step * i) + 0.4 * math.sin(1.003 * step * i) for i in range(count(seconds))]
    return fade(clip, seconds / 3, seconds / 3)


def glide(start, end, seconds):
    """A dying tone that slides between two frequencies: upwards a bubble, downwards a thud."""
    length, phase, clip = count(seconds), 0.0, []
    for i in range(length):
        phase += TAU * start * (end / start) ** (i / length) / RATE
        clip.append(math.exp(-4 * i / length) * math.sin(phase))
    return fade(clip, 0.003, seconds / 4)


def noise(start, end, seconds):
    """Noise through a low-pass filter whose cut-off slides between two frequencies."""
    source, length, first, second, clip = random.Random(1), count(seconds), 0.0, 0.0, []
    for i in range(length):
        opening = 1 - math.exp(-TAU * start * (end / start) ** (i / length) / RATE)
        first += opening * (source.uniform(-1, 1) - first)
        second += opening * (first - second)
        clip.append(second)
    return normalise(clip, 1)


def burst(cutoff, seconds):
    clip = noise(cutoff, cutoff / 4, seconds)
    decay = [math.exp(-6 * i / len(clip)) for i in range(len(clip))]
    return fade(list(map(operator.mul, clip, decay)), 0.001, seconds / 5)


def whoosh(start, end, seconds):
    return fade(noise(start, end, seconds), 0.55 * seconds, 0.45 * seconds)


def knock(frequency, seconds=0.09):
    """Wood on wood."""
    body = struck(frequency, seconds, [(1, 1, 1), (1.83, 0.6, 1.5), (3.1, 0.4, 2.2), (5.4, 0.2, 3.5)], attack=0.0005)
    return mix((0, 1, body), (0, 0.7, burst(4000, 0.015)))


def run(instrument, notes, gap, falloff=1.0):
    """The notes one after another, each `falloff` times as loud as the one before."""
    return mix(*((i * gap, falloff**i, instrument(note)) for i, note in enumerate(notes.split())))


def scatter(instrument, notes, hits, seconds):
    """A handful of small things falling."""
    source = random.Random(hits)
    starts = [seconds * (i + 0.7 * source.random()) / hits for i in range(hits)]
    return mix(*((start, 1 - 0.6 * start / seconds, instrument(source.choice(notes.split()))) for start in starts))


def slam():
    return mix((0, 1, glide(190, 55, 0.35)), (0, 0.5, burst(1400, 0.2)), (0, 0.4, knock(210)))


def effects():
    """Each effect's peak level and clip. The tuned ones share the music's key, C major."""
    coins, gems = "E6 G6 A6 C7", "C6 D6 E6 G6 A6"
    piece = mix((0, 1, knock(330)), (0, 0.5, glide(190, 120, 0.08)))
    capture = mix((0, 0.7, knock(560, 0.06)), (0.055, 1, knock(290, 0.12)), (0.055, 0.7, glide(170, 90, 0.12)))
    fanfare = mix((0, 1, run(marimba, "G4 C5 E5 G5", 0.11)), (0.5, 0.7, run(bell, "C5 E5 G5 C6", 0.015)),
                  (0.5, 0.8, keys("C4", 1.4)), (0.72, 0.3, run(bell, "E6 G6 C7", 0.08, 0.7)))
    lament = mix((0, 1, run(lambda note: keys(note, 0.9), "E5 C5 B4", 0.22)), (0.7, 1, keys("A4", 1.3)),
                 (0.7, 0.6, keys("A3", 1.3)))
    firework = mix((0, 1, burst(1100, 0.7)), (0, 0.8, glide(130, 45, 0.4)), (0.15, 0.1, scatter(coin, coins, 11, 0.6)))
    return {
        "SFX_CLICK": (0.30, mix((0, 1, glide(900, 620, 0.05)), (0, 0.25, burst(3500, 0.01)))),
        "SFX_STEP_CLICK": (0.24, knock(760, 0.04)),
        "SFX_BUTTON_TAP": (0.32, marimba("G5", 0.12)),
        "SFX_TOOL_TIP": (0.26, run(lambda note: marimba(note, 0.16), "E5 A5", 0.06)),
        "SFX_PLACE_PIECE": (0.55, piece),
        "SFX_CAPTURE": (0.62, capture),
        "SFX_CHECK": (0.45, run(marimba, "B5 F5", 0.09)),
        "SFX_WRONG_MOVE": (0.42, run(lambda note: marimba(note, 0.25), "E4 A#3", 0.12)),
        "SFX_HINT": (0.34, room(run(bell, "A5 D6 E6", 0.07, 0.85))),
        "SFX_PROMO": (0.44, room(run(bell, "C5 E5 G5 C6 E6", 0.06))),
        "SFX_CLOCK_WARNING": (0.42, run(lambda note: marimba(note, 0.15), "A5 A5 A5", 0.17)),
        "SFX_VICTORY": (0.58, room(fanfare)),
        "SFX_DEFEAT": (0.42, room(lament)),
        "SFX_MOVE_DIAL_SELECTED": (0.28, mix((0, 0.6, knock(900, 0.03)), (0.01, 1, marimba("C6", 0.14)))),
        "SFX_SEND_LIKE": (0.36, mix((0, 1, glide(380, 900, 0.1)), (0.08, 0.6, run(bell, "E6 G6", 0.07)))),
        "SFX_SHOP_PURCHASE_ITEM": (0.42, mix((0, 1, scatter(coin, coins, 4, 0.16)), (0.2, 1, run(bell, "G5 C6", 0.08)))),
        "SFX_REWARD_UNLOCKED": (0.46, room(run(bell, "G5 C6 D6 G6", 0.085, 0.9))),
        "SFX_FIREWORK_EXPLOSION": (0.50, room(firework)),
        "SFX_GIFT_BOUNCE": (0.38, mix((0, 1, glide(170, 420, 0.2)), (0.17, 0.5, glide(220, 480, 0.14)))),
        "SFX_INS_BUBBLE_POP": (0.32, glide(420, 1500, 0.08)),
        "SFX_SPIN_WHEEL_TICK": (0.22, knock(1150, 0.028)),
        "SFX_SPIN_BUTTON": (0.40, mix((0, 1, knock(420)), (0.02, 0.6, whoosh(300, 2600, 0.5)))),
        "SFX_SLOT_PRIZE": (0.48, room(run(bell, "C6 G5 C6 E6 C6 E6 G6", 0.075))),
        "SFX_EFFECT_SLAM": (0.62, slam()),
        "SFX_EFFECT_RING_SLAM": (0.60, room(mix((0, 1, slam()), (0.01, 0.4, run(bell, "C5 G5 C6", 0.01))))),
        "SFX_EFFECT_CHEST_ACTIVATE": (0.46, mix((0, 1, run(lambda note: knock(pitch(note)), "C4 E4 D4 G4", 0.08)),
                                                (0.2, 0.5, whoosh(250, 2000, 0.45)))),
        "SFX_EFFECT_CHEST_SPEW": (0.50, room(mix((0, 1.2, glide(200, 640, 0.15)), (0.05, 0.6, scatter(bell, gems, 9, 0.55))))),
        "SFX_EFFECT_COIN_SPREAD": (0.36, scatter(coin, coins, 10, 0.45)),
        "SFX_EFFECT_COIN_TRAVEL": (0.22, whoosh(500, 2600, 0.35)),
        "SFX_EFFECT_COIN_FILL": (0.30, run(coin, "G6 C7", 0.055)),
        "SFX_EFFECT_GEM_SPREAD": (0.34, room(scatter(lambda note: bell(note, 0.35), gems, 8, 0.42))),
        "SFX_EFFECT_GEM_TRAVEL": (0.22, mix((0, 1, whoosh(900, 3600, 0.35)), (0.1, 0.2, run(coin, "E6 A6", 0.08)))),
        "SFX_EFFECT_GEM_FILL": (0.28, run(lambda note: bell(note, 0.35), "E6 A6", 0.05)),
    }


BEAT = 0.8
# One bar a row: the bass, the chord, and the melody on the four beats ("-" rests).
SCORE = [
    ("C3", "G3 B3 E4", "E5 - G5 -"),
    ("A2", "G3 C4 E4", "C5 - - D5"),
    ("F2", "A3 C4 E4", "E5 - A4 -"),
    ("G2", "G3 B3 D4", "D5 - - -"),
    ("C3", "G3 B3 E4", "E5 - G5 A5"),
    ("E3", "G3 B3 D4", "G5 - - E5"),
    ("F2", "A3 C4 E4", "C5 - D5 E5"),
    ("G2", "G3 C4 D4", "D5 - - -"),
    ("A2", "A3 C4 E4", "- C5 E5 -"),
    ("F2", "A3 C4 F4", "A5 - G5 -"),
    ("D3", "A3 C4 F4", "E5 - D5 C5"),
    ("G2", "G3 B3 D4", "D5 - B4 -"),
]


def music():
    """A slow piano piece over a pad. What rings past the last bar is folded onto the first, so it loops unheard."""
    bar_length = 4 * BEAT
    layers = []
    for bar, (bass, chord, melody) in enumerate(SCORE):
        start = bar * bar_length
        low, middle, high = chord.split()
        layers.append((start, 0.7, keys(bass, 4)))
        layers += [(start, 0.06, pad(note, 1.3 * bar_length)) for note in (low, high)]
        for eighth, note in zip((1, 2, 3, 5, 6), (low, middle, high, middle, low)):
            layers.append((start + eighth * BEAT / 2, 0.3, keys(note, 1.8)))
        layers += [(start + i * BEAT, 0.55, keys(note)) for i, note in enumerate(melody.split()) if note != "-"]
    clip = room(mix(*layers))
    length = count(len(SCORE) * bar_length)
    return mix((0, 1, clip[:length]), (0, 1, clip[length:]))


def save(path, peak, clip):
    samples = array.array("h", map(round, normalise(clip, peak * 32767)))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(samples.tobytes())


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, (peak, clip) in {**effects(), "MUSIC_BG": (0.85, music())}.items():
        save(folder / f"{name}.wav", peak, clip)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Makes the placeholder sounds under data/resources: short generated tones and noises for every effect
the client names, and a few seconds of generated music for the home, battle and story themes.

Every sound is 8-bit mono WAV at 11025 Hz, so the set stays small. The output depends on nothing but
this file (the noise has a fixed seed), so running it again changes no file.
Usage: make_sounds.py OUT
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 11025

# Effects: resource path (without ".wav") -> (kind, seconds, start Hz, end Hz).
#   tone: a sine sweep; chime: a sweep over its octave; noise: a filtered noise burst;
#   hit: noise under a falling tone; click: a very short blip.
EFFECTS = {
    "_Sfx/battle_lose": ("tone", 0.9, 440, 220),
    "_Sfx/battle_win": ("chime", 0.9, 523, 1047),
    "_Sfx/click": ("click", 0.05, 1200, 900),
    "_Sfx/collect_coin_2": ("chime", 0.25, 1319, 1760),
    "_Sfx/cup_cheer": ("noise", 0.8, 3000, 1500),
    "_Sfx/flag_settle": ("tone", 0.3, 330, 262),
    "_Sfx/gui_collect": ("chime", 0.3, 784, 1175),
    "_Sfx/hero_altar": ("tone", 0.7, 196, 392),
    "_Sfx/hero_emerge": ("chime", 0.7, 262, 784),
    "_Sfx/hero_emerge_2": ("chime", 0.6, 330, 988),
    "_Sfx/hero_evolve": ("chime", 0.8, 392, 1568),
    "_Sfx/hero_level_up": ("chime", 0.6, 523, 1568),
    "_Sfx/hero_regress": ("tone", 0.6, 523, 196),
    "_Sfx/hp_buff": ("tone", 0.4, 440, 880),
    "_Sfx/item_equip": ("hit", 0.2, 600, 300),
    "_Sfx/lucky_spin": ("chime", 0.5, 660, 1320),
    "_Sfx/metal_slide": ("noise", 0.35, 5000, 2500),
    "_Sfx/open_box": ("hit", 0.3, 400, 800),
    "_Sfx/player_level_up": ("chime", 0.9, 523, 2093),
    "_Sfx/popup_1": ("tone", 0.12, 700, 1000),
    "_Sfx/quick_equip": ("hit", 0.15, 700, 350),
    "_Sfx/refresh": ("tone", 0.2, 500, 900),
    "_Sfx/select": ("click", 0.07, 900, 1100),
    "_Sfx/skill_switched": ("tone", 0.18, 880, 660),
    "_Sfx/sword_clang_2": ("hit", 0.35, 2200, 1800),
    "_Sfx/upgrade_big": ("chime", 0.7, 440, 1760),
    "_Sfx/window_bang": ("hit", 0.4, 150, 60),
    "_Sfx/window_open": ("noise", 0.3, 800, 2400),
    "_Sfx/cross_true": ("chime", 0.4, 784, 1568),
    "_Sfx/cross_false": ("tone", 0.4, 300, 150),
    "bladehit01": ("hit", 0.25, 1500, 700),
}
# Effects that screens play by their own path as well as under "Sounds/".
BY_PATH = ["_Sfx/hero_evolve", "_Sfx/hero_level_up", "_Sfx/item_equip", "_Sfx/quick_equip", "_Sfx/select"]
# Battle sounds of the pets' skills, by the content's full paths.
BATTLE = {
    "_Pack/Sounds/1quat": ("noise", 0.5, 600, 2000),
    "_Pack/Sounds/1chemm": ("hit", 0.3, 1800, 900),
    "_Pack/Sounds/1bomb": ("hit", 0.6, 120, 40),
    "_Pack/Sounds/1set": ("tone", 0.5, 1400, 500),
}

# Effects of the events' panels (the fight-boss panel's hit and its boss's revival), made after the
# themes from the same noise so the sounds above keep their samples.
EVENT_EFFECTS = {
    "hammer": ("hit", 0.3, 900, 220),
    "skill_buff": ("chime", 0.5, 523, 1047),
}

# Themes: path -> (beats per minute, notes as semitones above A3 (None = rest), bass semitones per bar,
# drums). Each note is one beat; the bass changes every four beats.
THEMES = {
    "Sounds/sdk_song": (100, [3, 7, 10, 7, 5, 8, 12, 8, 3, 7, 10, 15, 14, 10, 7, None], [3, 8, 3, 10], False),
    "Sounds/theme_fight1": (140, [0, 0, 3, 5, 7, 5, 3, 0, 8, 7, 5, 3, 2, 3, 5, None], [0, 8, 5, 7], True),
    "Sounds/theme_story": (70, [0, 3, 7, 3, 8, 7, 3, None], [0, 8], False),
}


def samples_of(kind, seconds, f0, f1, rng):
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    low = 0.0
    for i in range(n):
        t = i / n
        freq = f0 + (f1 - f0) * t
        if kind == "chime":
            freq = f0 * (2 ** (math.floor(t * 4) / 4 * math.log2(f1 / f0)))  # four steps up
        phase += 2 * math.pi * freq / RATE
        envelope = min(1.0, i / (0.005 * RATE)) * (1 - t) ** 1.5
        tone = math.sin(phase)
        if kind == "noise":
            alpha = min(1.0, 2 * math.pi * freq / RATE)
            low += alpha * (rng.uniform(-1, 1) - low)
            value = low * 1.6
        elif kind == "hit":
            low += 0.5 * (rng.uniform(-1, 1) - low)
            value = 0.55 * tone + 0.6 * low * (1 - t) ** 3
        elif kind == "click":
            value = 1.0 if tone > 0 else -1.0
        else:
            value = tone
        out.append(value * envelope * 0.8)
    return out


def theme(bpm, notes, bass, drums, rng):
    beat = int(RATE * 60 / bpm)
    out = []
    for index, note in enumerate(notes):
        root = bass[(index // 4) % len(bass)]
        for i in range(beat):
            t = i / beat
            value = 0.0
            if note is not None:
                f = 220 * 2 ** (note / 12)
                value += 0.35 * (2 * abs(2 * ((f * i / RATE) % 1) - 1) - 1) * (1 - t) ** 0.7  # triangle lead
            fb = 110 * 2 ** (root / 12) / 2
            value += 0.3 * math.sin(2 * math.pi * fb * i / RATE)  # sine bass
            if drums and (i < beat // 6):
                value += 0.35 * rng.uniform(-1, 1) * (1 - i / (beat // 6)) * (1 if index % 2 == 0 else 0.5)
            out.append(value)
    # A short fade at both ends, so the loop joins without a click.
    fade = int(0.01 * RATE)
    for i in range(fade):
        out[i] *= i / fade
        out[-1 - i] *= i / fade
    return out


def write_wav(path, values):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = bytes(max(0, min(255, int(round(128 + 127 * max(-1.0, min(1.0, v)))))) for v in values)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    out = sys.argv[1]
    rng = random.Random(82)
    for name, recipe in EFFECTS.items():
        values = samples_of(*recipe, rng)
        write_wav(os.path.join(out, "Sounds", name + ".wav"), values)
        if name in BY_PATH:
            write_wav(os.path.join(out, name + ".wav"), values)
    for path, recipe in BATTLE.items():
        write_wav(os.path.join(out, path + ".wav"), samples_of(*recipe, rng))
    for path, (bpm, notes, bass, drums) in THEMES.items():
        write_wav(os.path.join(out, path + ".wav"), theme(bpm, notes, bass, drums, rng))
    for name, recipe in EVENT_EFFECTS.items():
        write_wav(os.path.join(out, "Sounds", name + ".wav"), samples_of(*recipe, rng))


if __name__ == "__main__":
    main()

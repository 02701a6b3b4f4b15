"""Sounds synthesized from noise, tones, sweeps and envelopes: mono 22 kHz WAVs with their clip
assets (assets/resources/audio/<Name>.wav beside <Name>.json)."""
import math
import random

from .files import RATE, resource_path, wav_bytes, write_bytes, write_json


def _n(seconds):
    return int(seconds * RATE)


def noise(seconds, seed, lowpass=1.0):
    """White noise, smoothed by a one-pole filter (`lowpass` 1 = none, smaller = duller)."""
    rnd = random.Random(seed)
    out, y = [], 0.0
    for _ in range(_n(seconds)):
        y += lowpass * (rnd.uniform(-1, 1) - y)
        out.append(y)
    peak = max(1e-6, max(abs(v) for v in out))
    return [v / peak for v in out]


def tone(seconds, f0, f1=None, wave="sine"):
    """A tone sweeping from f0 to f1 Hz."""
    f1 = f0 if f1 is None else f1
    out, phase = [], 0.0
    n = _n(seconds)
    for i in range(n):
        f = f0 + (f1 - f0) * i / max(1, n - 1)
        phase += f / RATE
        p = phase % 1.0
        if wave == "square":
            out.append(1.0 if p < 0.5 else -1.0)
        elif wave == "saw":
            out.append(2 * p - 1)
        elif wave == "triangle":
            out.append(4 * abs(p - 0.5) - 1)
        else:
            out.append(math.sin(2 * math.pi * p))
    return out


def env(samples, attack=0.002, decay=None, hold=0.0):
    """Attack, hold, then exponential decay with time constant `decay` (None: a linear fade)."""
    n = len(samples)
    out = []
    for i, v in enumerate(samples):
        t = i / RATE
        if t < attack:
            g = t / attack
        elif t < attack + hold:
            g = 1.0
        elif decay:
            g = math.exp(-(t - attack - hold) / decay)
        else:
            g = max(0.0, 1 - (i / n))
        out.append(v * g)
    return out


def mix(*parts):
    """Sums (samples, gain, start seconds) parts."""
    length = max(_n(start) + len(s) for s, _, start in parts)
    out = [0.0] * length
    for s, gain, start in parts:
        o = _n(start)
        for i, v in enumerate(s):
            out[o + i] += v * gain
    return out


def normalise(samples, peak=0.9):
    top = max(1e-6, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


def fade_ends(samples, seconds=0.01):
    """Short fades at both ends so loops do not click."""
    n = min(_n(seconds), len(samples) // 2)
    out = list(samples)
    for i in range(n):
        out[i] *= i / n
        out[-1 - i] *= i / n
    return out


# The sound kinds.

def shot(seed, body=0.12, boom=110, crack=0.6, tail=0.25):
    return mix((env(noise(tail + body, seed, 0.6), 0.001, body), crack, 0),
               (env(tone(tail, boom, boom * 0.4), 0.001, body * 0.8), 1.0, 0),
               (env(noise(tail, seed + 1, 0.08), 0.002, tail * 0.6), 0.6, 0))


def explosion(seed, seconds=1.4, deep=60):
    return mix((env(noise(seconds, seed, 0.05), 0.005, seconds * 0.3), 1.0, 0),
               (env(noise(seconds, seed + 3, 0.4), 0.001, 0.08), 0.5, 0),
               (env(tone(seconds * 0.7, deep, deep * 0.4), 0.003, seconds * 0.25), 0.9, 0))


def click(seed, pitch=2200, seconds=0.05):
    return mix((env(noise(seconds, seed, 0.7), 0.0005, 0.008), 0.7, 0),
               (env(tone(seconds, pitch, pitch * 0.8, "square"), 0.0005, 0.01), 0.3, 0))


def step(seed, dull=0.15, seconds=0.16, ring=None):
    parts = [(env(noise(seconds, seed, dull), 0.003, 0.03), 1.0, 0)]
    if ring:
        parts.append((env(tone(seconds, ring, ring * 0.97, "triangle"), 0.001, 0.04), 0.35, 0))
    return mix(*parts)


def splash(seed, seconds=0.45):
    bubbles = [(env(tone(0.08, 400 + 90 * k, 900 + 120 * k), 0.002, 0.03), 0.3, 0.05 + 0.06 * k) for k in range(5)]
    return mix((env(noise(seconds, seed, 0.3), 0.01, 0.12), 0.8, 0), *bubbles)


def chime(notes, each=0.09, wave="square", decay=0.12):
    return mix(*[(env(tone(each * 2.5, f, f, wave), 0.002, decay), 0.5, i * each) for i, f in enumerate(notes)])


def engine_loop(base, seconds=1.0, rough=0.3, seed=1):
    """A loop: whole cycles of a throbbing low tone with rumble."""
    cycles = round(base * seconds)
    f = cycles / seconds
    hum = tone(seconds, f, f, "saw")
    rumble = noise(seconds, seed, 0.05)
    throb = [0.7 + 0.3 * math.sin(2 * math.pi * 8 * i / len(hum)) for i in range(len(hum))]
    return fade_ends([(h * 0.6 + r * rough) * t for h, r, t in zip(hum, rumble, throb)], 0.005)


def rotor_loop(blades_per_second=14, seconds=1.0, seed=2):
    n = _n(seconds)
    wash = noise(seconds, seed, 0.12)
    out = []
    for i in range(n):
        phase = (i / RATE * blades_per_second) % 1.0
        out.append(wash[i] * math.exp(-phase * 6) + 0.25 * math.sin(2 * math.pi * 55 * i / RATE))
    return fade_ends(out, 0.005)


def melody(seconds=8.0):
    """A short square-wave march: bass on the beat, a tune above."""
    tune = [392, 440, 494, 523, 494, 440, 392, 330, 349, 392, 440, 392, 349, 330, 294, 330]
    bass = [98, 98, 131, 131, 110, 110, 147, 147]
    beat = seconds / len(tune)
    parts = []
    for i, f in enumerate(tune):
        parts.append((env(tone(beat * 0.9, f, f, "square"), 0.005, beat * 0.5), 0.25, i * beat))
    for i, f in enumerate(bass):
        parts.append((env(tone(beat * 1.8, f, f, "triangle"), 0.005, beat), 0.5, i * beat * 2))
        parts.append((env(noise(0.05, 100 + i, 0.9), 0.001, 0.015), 0.2, i * beat * 2 + beat))
    return fade_ends(mix(*parts)[:_n(seconds)], 0.02)


CLIPS = {
    # Weapons: shots, the empty click, reloading, drawing.
    "ShotPistol": lambda: shot(10, 0.08, 160, 0.7, 0.2),
    "ShotRifle": lambda: shot(11, 0.1, 120, 0.8, 0.25),
    "ShotSmg": lambda: shot(12, 0.06, 180, 0.7, 0.16),
    "ShotShotgun": lambda: shot(13, 0.2, 80, 1.0, 0.45),
    "MacheteSwing": lambda: env(mix((noise(0.25, 14, 0.5), 1.0, 0)), 0.08, 0.06),
    "WandFire": lambda: mix((env(tone(0.45, 300, 1400, "saw"), 0.01, 0.15), 0.5, 0),
                            (env(noise(0.45, 15, 0.2), 0.02, 0.2), 0.5, 0)),
    "DryClick": lambda: click(16, 1800),
    "Reload": lambda: mix((click(17, 900, 0.08), 1.0, 0), (click(18, 1300, 0.08), 1.0, 0.35),
                          (click(19, 700, 0.1), 1.2, 0.7)),
    "WeaponReady": lambda: mix((click(20, 1100, 0.08), 1.0, 0), (click(21, 1500, 0.06), 0.8, 0.12)),
    "BulletImpact": lambda: mix((env(noise(0.15, 22, 0.5), 0.001, 0.02), 1.0, 0),
                                (env(tone(0.15, 2500, 1200), 0.001, 0.02), 0.2, 0)),
    # Blasts.
    "BarrelExplosion": lambda: explosion(30, 1.5, 55),
    "GrenadeExplosion": lambda: explosion(31, 1.3, 65),
    "MineExplosion": lambda: explosion(32, 1.2, 70),
    "SpiderBlast": lambda: explosion(33, 1.0, 80),
    "HelicopterBombBlast": lambda: explosion(34, 1.6, 50),
    "TankShellHit": lambda: explosion(35, 1.0, 75),
    "HelicopterBulletHit": lambda: explosion(36, 0.4, 120),
    "CrateBreak": lambda: mix(*[(env(noise(0.12, 37 + k, 0.25), 0.001, 0.03), 0.7, k * 0.05) for k in range(5)]),
    "Squish": lambda: mix((env(noise(0.35, 61, 0.12), 0.004, 0.12), 0.9, 0),
                          (env(tone(0.3, 120, 40), 0.002, 0.1), 0.8, 0)),
    "MineBeep": lambda: env(tone(0.12, 1760, 1760, "square"), 0.002, 0.06),
    # Enemies.
    "EnemyShot": lambda: shot(40, 0.08, 140, 0.6, 0.2),
    "EnemyDeath": lambda: mix((env(tone(0.5, 320, 90, "saw"), 0.01, 0.2), 0.5, 0),
                              (env(noise(0.4, 41, 0.1), 0.005, 0.1), 0.6, 0)),
    "TankShot": lambda: shot(42, 0.3, 60, 1.0, 0.8),
    "TankEngine": lambda: engine_loop(38, 1.0, 0.35, 43),
    "TankDrive": lambda: engine_loop(52, 1.0, 0.5, 44),
    "TankTurret": lambda: fade_ends(mix((tone(0.8, 140, 160, "saw"), 0.3, 0), (noise(0.8, 45, 0.3), 0.2, 0))),
    "HelicopterRotor": lambda: rotor_loop(14, 1.0, 46),
    "HelicopterShot": lambda: shot(47, 0.05, 200, 0.7, 0.15),
    "HelicopterBombDrop": lambda: env(tone(1.0, 1400, 500), 0.02, None),
    # The player: steps per surface, landing, water, pain.
    "StepDirt1": lambda: step(50, 0.12),
    "StepStone1": lambda: step(52, 0.35, 0.12),
    "StepWood": lambda: step(54, 0.2, 0.18, 180),
    "StepMetal": lambda: step(55, 0.4, 0.2, 620),
    "StepWater1": lambda: splash(56, 0.3),
    "Climb": lambda: step(58, 0.25, 0.15, 420),
    "Land": lambda: mix((step(59, 0.08, 0.3), 1.0, 0), (env(tone(0.2, 90, 50), 0.002, 0.06), 0.8, 0)),
    "LandWater": lambda: splash(60, 0.6),
    "PlayerPain": lambda: env(tone(0.25, 420, 260, "saw"), 0.01, 0.08),
    "PlayerDie": lambda: env(tone(0.9, 360, 80, "saw"), 0.01, 0.35),
    "Jump": lambda: env(noise(0.12, 61, 0.3), 0.01, 0.03),
    # Pickups and the interface.
    "CubePickup": lambda: chime([880, 1320]),
    "CubeBurst": lambda: mix((chime([1320, 1100, 880, 660], 0.05), 1.0, 0),
                             (env(noise(0.3, 62, 0.4), 0.001, 0.05), 0.5, 0)),
    "GoldPickup": lambda: chime([1046, 1568, 2093], 0.07, "triangle", 0.15),
    "AmmoPickup": lambda: mix((click(63, 900, 0.08), 1.0, 0), (chime([660, 990], 0.06), 0.8, 0.05)),
    "HealthPickup": lambda: chime([523, 659, 784, 1046], 0.07, "triangle", 0.12),
    "WeaponPickup": lambda: mix((click(64, 800, 0.1), 1.0, 0), (click(65, 1200, 0.08), 1.0, 0.12)),
    "GrenadeBox": lambda: mix((click(66, 600, 0.1), 1.0, 0), (chime([440, 660], 0.06), 0.6, 0.08)),
    "GrenadeThrow": lambda: env(noise(0.3, 67, 0.35), 0.06, 0.06),
    "UiClick": lambda: click(68, 2600, 0.04),
    # A spent casing landing: two bright ticks of brass.
    "ShellDrop": lambda: mix((env(tone(0.08, 3200, 3000, "triangle"), 0.0005, 0.02), 0.6, 0),
                             (env(tone(0.06, 3900, 3700, "triangle"), 0.0005, 0.015), 0.4, 0.07)),
    "SightsUp": lambda: mix((click(69, 1400, 0.05), 1.0, 0), (env(noise(0.1, 70, 0.2), 0.01, 0.03), 0.4, 0)),
    "SightsDown": lambda: mix((click(71, 1000, 0.05), 1.0, 0), (env(noise(0.1, 72, 0.2), 0.01, 0.03), 0.4, 0)),
    "ComicMusic": melody,
}


def write_all():
    for name, build in sorted(CLIPS.items()):
        samples = normalise(build())
        write_bytes(resource_path("audio", name, ".wav"), wav_bytes(samples))
        write_json("audio", name, {"length": round(len(samples) / RATE, 4), "channels": 1, "frequency": RATE})
    return sorted(CLIPS)

"""Particle bursts the scenes and templates share: impact sparks, smoke, debris, splashes, blood
and the bursts of explosions. Each is a one-shot system drawn with the blended "Particle"
material; it waits until something plays it unless `play` is set."""


def burst(count, colour, speed, life, size, gravity=0.0, play=False, duration=0.1):
    """The components of one burst: `colour` one RGBA or a [min, max] pair; `speed`, `life`,
    `size` a number or a [min, max] pair."""
    def curve(v):
        return {"min": v[0], "max": v[1]} if isinstance(v, list) else v
    colours = {"min": colour[0], "max": colour[1]} if isinstance(colour[0], list) else colour
    return [
        {"type": "ParticleSystem", "fields": {
            "main": {"duration": duration, "loop": False, "startLifetime": curve(life), "startSpeed": curve(speed),
                     "startSize": curve(size), "startColor": colours, "gravityModifier": gravity,
                     "playOnAwake": play, "simulationSpace": "World", "maxParticles": max(count, 1) * 2},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": count}]}}},
        {"type": "ParticleSystemRenderer", "fields": {"sharedMaterials": [{"resource": "Particle"}]}},
    ]


# What a shot throws up from each surface: child name -> (count, colour range, speed, life, size,
# gravity). The names are the ones the shot's effects place (sparks off the surface, a splash
# below it, blood towards the camera).
SPARK = (8, [[1.0, 0.75, 0.3, 1], [1.0, 0.95, 0.6, 1]], [1.5, 3.5], [0.08, 0.2], [0.03, 0.06], 0.5)
SMOKE = (5, [[0.5, 0.48, 0.45, 0.5], [0.7, 0.68, 0.65, 0.7]], [0.2, 0.6], [0.4, 0.8], [0.12, 0.25], -0.02)
DUST = (6, [[0.45, 0.36, 0.24, 0.8], [0.6, 0.5, 0.35, 0.9]], [0.5, 1.5], [0.25, 0.5], [0.06, 0.12], 0.4)
CHIPS = (6, [[0.45, 0.3, 0.15, 1], [0.6, 0.42, 0.22, 1]], [1.0, 2.5], [0.3, 0.6], [0.03, 0.06], 1.0)
GRIT = (6, [[0.45, 0.45, 0.47, 1], [0.6, 0.6, 0.62, 1]], [1.0, 2.5], [0.3, 0.6], [0.03, 0.06], 1.0)
SHARDS = (8, [[0.75, 0.9, 0.95, 0.8], [0.9, 1.0, 1.0, 0.9]], [1.0, 3.0], [0.3, 0.6], [0.02, 0.05], 1.0)
SPLASH = (10, [[0.6, 0.75, 0.9, 0.7], [0.85, 0.95, 1.0, 0.9]], [1.5, 3.0], [0.3, 0.6], [0.05, 0.1], 1.0)
BLOOD = (8, [[0.5, 0.02, 0.02, 1], [0.8, 0.08, 0.05, 1]], [0.5, 2.0], [0.2, 0.45], [0.05, 0.1], 0.8)

IMPACTS = {
    "dirt": [("Debris", DUST), ("SlowSmoke", SMOKE)],
    "metal": [("HitSpark", SPARK), ("HitSpark2", SPARK), ("FastSmoke", SMOKE)],
    "wood": [("Debris", CHIPS), ("SlowSmoke", SMOKE)],
    "stone": [("HitSpark", SPARK), ("Debris", GRIT), ("SlowSmoke", SMOKE)],
    "glass": [("Debris", SHARDS), ("HitSpark", SPARK)],
    "water": [("FastSplash", SPLASH)],
    "flesh": [("BloodSplatter", BLOOD)],
}


def impact_children(s, surface, parent):
    """The named particle systems under one surface's impact object."""
    for name, (count, colour, speed, life, size, gravity) in IMPACTS[surface]:
        s.add(name, burst(count, colour, speed, life, size, gravity), None, parent)



def blast(vanish):
    """A blast's fire, played when its object wakes; with `vanish` the object removes itself once
    its particles are gone (a pooled grenade keeps its own)."""
    fire = burst(40, [[1.0, 0.4, 0.05, 1], [1.0, 0.85, 0.3, 1]], [3, 8], [0.3, 0.7], [0.3, 0.7], 0.2, True)
    return fire + ([{"type": "ImpactVFX"}] if vanish else [])

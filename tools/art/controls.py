"""The pictures of the on-screen touch controls: a light glyph on a dark round plate, so each
button says what it does at a glance (a crosshair fires, an up arrow jumps, two bars pause),
and the aiming cross in the middle of the HUD with its hit marker and head-shot marker.

Written as sprites Control<Name> beside the other HUD icons."""
import math

from .images import Canvas, hand, sprite

PLATE = (20, 24, 32, 200)
RIM = (255, 255, 255, 90)
GLYPH = (245, 245, 245)
ACCENT = (255, 150, 40)


def _plate(size):
    c = Canvas(size, size)
    c.disc(0.5, 0.5, 0.49, PLATE)
    c.disc(0.5, 0.5, 0.49, RIM, inner=0.45)
    return c


def _arrow(c, direction, colour=GLYPH):
    """A bold arrow through the middle pointing "up", "down", "left" or "right"."""
    up = [(0.5, 0.2), (0.78, 0.5), (0.6, 0.5), (0.6, 0.8), (0.4, 0.8), (0.4, 0.5), (0.22, 0.5)]
    turn = {"up": lambda x, y: (x, y), "down": lambda x, y: (x, 1 - y),
            "left": lambda x, y: (y, x), "right": lambda x, y: (1 - y, x)}[direction]
    c.polygon([turn(x, y) for x, y in up], colour)


def _chevron(c, x, colour=GLYPH):
    c.polygon([(x, 0.3), (x + 0.14, 0.3), (x + 0.32, 0.5), (x + 0.14, 0.7), (x, 0.7), (x + 0.18, 0.5)], colour)


def _arc(c, cx, cy, r, width, start, end, colour):
    """Part of a ring from angle `start` to `end` (degrees, clockwise from the right on screen)."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return r - width / 2 <= d <= r + width / 2 and start <= a <= end
    c.shape(inside, colour)


def glyph(kind, size=64):
    c = _plate(size)
    if kind == "Fire":
        c.disc(0.5, 0.5, 0.27, ACCENT, inner=0.21)
        for x0, y0, x1, y1 in [(0.5, 0.14, 0.5, 0.36), (0.5, 0.64, 0.5, 0.86),
                               (0.14, 0.5, 0.36, 0.5), (0.64, 0.5, 0.86, 0.5)]:
            c.line(x0, y0, x1, y1, 0.06, GLYPH)
        c.disc(0.5, 0.5, 0.05, ACCENT)
    elif kind == "Jump":
        _arrow(c, "up")
        c.rect(0.28, 0.84, 0.72, 0.88, GLYPH)
    elif kind == "Crouch":
        _arrow(c, "down")
        c.rect(0.28, 0.12, 0.72, 0.16, GLYPH)
    elif kind == "Run":
        _chevron(c, 0.2)
        _chevron(c, 0.44)
    elif kind == "Reload":
        _arc(c, 0.5, 0.5, 0.26, 0.08, 40, 330, GLYPH)
        c.polygon([(0.68, 0.22), (0.84, 0.38), (0.64, 0.42)], GLYPH)
    elif kind == "Zoom":
        c.disc(0.44, 0.44, 0.22, GLYPH, inner=0.16)
        c.line(0.6, 0.6, 0.8, 0.8, 0.09, GLYPH)
        c.line(0.44, 0.34, 0.44, 0.54, 0.05, ACCENT)
        c.line(0.34, 0.44, 0.54, 0.44, 0.05, ACCENT)
    elif kind == "PickUp":
        hand(c, 0.5, 0.58, 1.0, GLYPH)
        c.polygon([(0.5, 0.12), (0.64, 0.28), (0.36, 0.28)], ACCENT)
    elif kind == "Pause":
        c.rect(0.32, 0.27, 0.44, 0.73, GLYPH)
        c.rect(0.56, 0.27, 0.68, 0.73, GLYPH)
    elif kind in ("Previous", "Next"):
        _arrow(c, "left" if kind == "Previous" else "right")
    elif kind == "Grenade":
        c.disc(0.47, 0.58, 0.22, (110, 140, 70))
        c.disc(0.42, 0.52, 0.06, (170, 200, 120))
        c.rect(0.4, 0.28, 0.56, 0.38, GLYPH)
        c.line(0.56, 0.3, 0.74, 0.46, 0.06, GLYPH)
        c.disc(0.66, 0.24, 0.07, ACCENT, inner=0.035)
    elif kind == "StickBase":
        c = Canvas(size, size)
        c.disc(0.5, 0.5, 0.49, (20, 24, 32, 120))
        c.disc(0.5, 0.5, 0.49, RIM, inner=0.44)
        for direction in ("up", "down", "left", "right"):
            x, y = {"up": (0.5, 0.1), "down": (0.5, 0.9), "left": (0.1, 0.5), "right": (0.9, 0.5)}[direction]
            dx, dy = 0.5 - x, 0.5 - y
            c.polygon([(x, y), (x + dx * 0.2 + dy * 0.12, y + dy * 0.2 + dx * 0.12),
                       (x + dx * 0.2 - dy * 0.12, y + dy * 0.2 - dx * 0.12)], GLYPH + (200,))
    elif kind == "StickKnob":
        c = Canvas(size, size)
        c.disc(0.5, 0.5, 0.48, (235, 235, 240, 230))
        c.disc(0.5, 0.5, 0.48, (120, 125, 140), inner=0.4)
    return c


def crosshair(hit, size=64):
    """The aiming cross in the middle of the HUD: four white ticks round a dot, or the red cross
    a hit flashes."""
    c = Canvas(size, size)
    if hit:
        for x0, y0, x1, y1 in [(0.2, 0.2, 0.4, 0.4), (0.8, 0.2, 0.6, 0.4), (0.2, 0.8, 0.4, 0.6), (0.8, 0.8, 0.6, 0.6)]:
            c.line(x0, y0, x1, y1, 0.07, (240, 50, 40))
        return c
    for x0, y0, x1, y1 in [(0.5, 0.12, 0.5, 0.38), (0.5, 0.62, 0.5, 0.88), (0.12, 0.5, 0.38, 0.5), (0.62, 0.5, 0.88, 0.5)]:
        c.line(x0, y0, x1, y1, 0.075, (20, 20, 20, 160))
        c.line(x0, y0, x1, y1, 0.04, GLYPH)
    c.disc(0.5, 0.5, 0.035, GLYPH)
    return c


def headshot(size=64):
    """The head-shot marker: a helmeted blocky head inside a red sight ring."""
    red = (235, 40, 30)
    c = Canvas(size, size)
    c.rect(0.33, 0.32, 0.67, 0.74, (230, 190, 150))
    c.rect(0.29, 0.22, 0.71, 0.36, (60, 75, 45))
    c.rect(0.37, 0.46, 0.63, 0.52, (20, 20, 20))
    c.disc(0.5, 0.5, 0.46, red, inner=0.39)
    for x0, y0, x1, y1 in [(0.5, 0.0, 0.5, 0.2), (0.5, 0.8, 0.5, 1.0), (0.0, 0.5, 0.2, 0.5), (0.8, 0.5, 1.0, 0.5)]:
        c.line(x0, y0, x1, y1, 0.06, red)
    c.disc(0.5, 0.5, 0.05, red)
    return c


KINDS = ["Fire", "Jump", "Crouch", "Run", "Reload", "Zoom", "PickUp", "Pause", "Previous", "Next", "Grenade",
         "StickBase", "StickKnob"]


def write_all():
    for kind in KINDS:
        sprite("Control" + kind, glyph(kind))
    sprite("HudCrosshair", crosshair(False))
    sprite("HudCrosshairHit", crosshair(True))
    sprite("HudHeadshot", headshot())

"""Textures and sprites painted pixel by pixel: tiled surfaces for the level and flat, bold icons.

Each image is written as assets/resources/textures/<Name>.png with its texture asset beside it
("image" names the PNG; "fill" is its average colour, what an engine without the PNG shows)."""
import math

from .files import png_bytes, resource_path, write_bytes, write_json

CLEAR = (0, 0, 0, 0)


class Canvas:
    def __init__(self, w, h, bg=CLEAR):
        self.w, self.h = w, h
        self.px = [[tuple(bg) for _ in range(w)] for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            c = tuple(int(v) for v in c) + ((255,) if len(c) == 3 else ())
            if c[3] == 255 or self.px[y][x][3] == 0:
                self.px[y][x] = c
            else:
                a = c[3] / 255
                old = self.px[y][x]
                self.px[y][x] = tuple(int(old[i] * (1 - a) + c[i] * a) for i in range(3)) + (max(old[3], c[3]),)

    def shape(self, inside, c):
        """Paints every pixel whose centre `inside(x, y)` accepts (coordinates 0..1, y down)."""
        for y in range(self.h):
            for x in range(self.w):
                if inside((x + 0.5) / self.w, (y + 0.5) / self.h):
                    self.put(x, y, c)

    def rect(self, x0, y0, x1, y1, c):
        self.shape(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, c)

    def disc(self, cx, cy, r, c, inner=0.0):
        self.shape(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r, c)

    def polygon(self, points, c):
        def inside(x, y):
            hit = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    hit = not hit
            return hit
        self.shape(inside, c)

    def line(self, x0, y0, x1, y1, width, c):
        def inside(x, y):
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy or 1)))
            return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (width / 2) ** 2
        self.shape(inside, c)

    def average(self):
        seen = [p for row in self.px for p in row if p[3] > 0] or [(255, 255, 255, 255)]
        return [round(sum(p[i] for p in seen) / len(seen) / 255, 3) for i in range(3)] + [1]


def star_points(cx, cy, outer, inner, n=5):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def save(name, canvas, point=True, wrap="Clamp"):
    write_bytes(resource_path("textures", name, ".png"), png_bytes(canvas.w, canvas.h, canvas.px))
    write_json("textures", name, {"width": canvas.w, "height": canvas.h, "image": name + ".png",
                                  "fill": canvas.average(), "filterMode": "Point" if point else "Bilinear",
                                  "wrapMode": wrap})


def sprite(name, canvas):
    save(name, canvas)
    write_json("sprites", name, {"texture": name, "rect": [0, 0, canvas.w, canvas.h]})


# Tiled surfaces (repeat every tile of the level's boxes).

def tiles(light, dark, grout, n=2, size=32):
    c = Canvas(size, size)
    cell = size // n
    for y in range(size):
        for x in range(size):
            i, j = x // cell, y // cell
            edge = x % cell == 0 or y % cell == 0
            base = light if (i + j) % 2 == 0 else dark
            # A little fixed speckle so large floors do not look flat.
            k = 1 + 0.06 * (((x * 7 + y * 13) % 5) - 2) / 2
            c.put(x, y, grout if edge else tuple(min(255, v * k) for v in base))
    return c


def bricks(stone, mortar, size=32):
    c = Canvas(size, size)
    rows = 4
    h = size // rows
    for y in range(size):
        for x in range(size):
            row = y // h
            off = (size // 4) if row % 2 else 0
            edge = y % h == 0 or (x + off) % (size // 2) == 0
            k = 1 + 0.08 * ((((x + off) // (size // 2)) * 3 + row * 5) % 3 - 1)
            c.put(x, y, mortar if edge else tuple(min(255, v * k) for v in stone))
    return c


def planks(wood, size=32):
    c = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            border = x < 2 or y < 2 or x >= size - 2 or y >= size - 2
            seam = y % 8 == 0
            diag = abs(x - y) < 2 or abs(x - (size - 1 - y)) < 2
            k = 0.65 if border or diag else 0.8 if seam else 1 + 0.05 * ((x * 3 + y) % 3 - 1)
            c.put(x, y, tuple(min(255, v * k) for v in wood))
    return c


def target_rings(size=32):
    c = Canvas(size, size, (245, 245, 245, 255))
    for k, colour in enumerate(((220, 40, 40), (245, 245, 245), (220, 40, 40), (245, 245, 245), (220, 40, 40))):
        m = 0.06 + k * 0.09
        c.rect(m, m, 1 - m, 1 - m, colour)
    return c


def surfaces():
    save("FloorTiles", tiles((150, 150, 128), (128, 130, 110), (90, 90, 80)), wrap="Repeat")
    save("WallBlocks", bricks((160, 150, 140), (95, 90, 85)), wrap="Repeat")
    save("CratePlanks", planks((160, 110, 60)), wrap="Repeat")
    save("TargetRings", target_rings())
    save("PlatformTop", tiles((90, 150, 200), (70, 125, 180), (40, 70, 110), n=4), wrap="Repeat")


# Icons.

GOLD = (255, 200, 40)
GOLD_DARK = (180, 120, 10)
GREY = (150, 150, 155)
GREY_DARK = (90, 90, 95)
WHITE = (245, 245, 245)
INK = (30, 30, 35)


def star(fill, edge, size=32):
    c = Canvas(size, size)
    c.polygon(star_points(0.5, 0.53, 0.5, 0.22), edge)
    c.polygon(star_points(0.5, 0.53, 0.38, 0.17), fill)
    return c


def cube_icon(size=32, top=(255, 225, 90), left=(230, 170, 30), right=(170, 110, 10)):
    c = Canvas(size, size)
    cx, cy = 0.5, 0.5
    t, s = 0.42, 0.24
    c.polygon([(cx, cy - t), (cx + t, cy - s / 1.2), (cx, cy), (cx - t, cy - s / 1.2)], top)
    c.polygon([(cx - t, cy - s / 1.2), (cx, cy), (cx, cy + t + 0.05), (cx - t, cy + s)], left)
    c.polygon([(cx + t, cy - s / 1.2), (cx, cy), (cx, cy + t + 0.05), (cx + t, cy + s)], right)
    return c


def lock(size=32):
    c = Canvas(size, size)
    c.disc(0.5, 0.4, 0.26, GREY, inner=0.16)
    c.rect(0.2, 0.42, 0.8, 0.9, GOLD_DARK)
    c.rect(0.24, 0.46, 0.76, 0.86, GOLD)
    c.disc(0.5, 0.6, 0.07, INK)
    c.rect(0.47, 0.6, 0.53, 0.76, INK)
    return c


def slot(on, size=32):
    c = Canvas(size, size)
    c.rect(0.05, 0.05, 0.95, 0.95, (40, 150, 70) if on else (70, 70, 80))
    c.rect(0.14, 0.14, 0.86, 0.86, (90, 210, 110) if on else (120, 120, 130))
    if on:
        c.line(0.28, 0.52, 0.45, 0.7, 0.1, WHITE)
        c.line(0.45, 0.7, 0.74, 0.32, 0.1, WHITE)
    return c


def daily(kind, size=32):
    colours = {"Previous": ((60, 150, 70), (110, 200, 120)), "Current": ((200, 140, 20), (255, 205, 60)),
               "Next": ((40, 90, 170), (90, 150, 230)), "Upcoming": ((80, 80, 90), (130, 130, 140))}
    edge, fill = colours[kind]
    c = Canvas(size, size)
    c.rect(0.03, 0.03, 0.97, 0.97, edge)
    c.rect(0.1, 0.1, 0.9, 0.9, fill)
    if kind == "Previous":
        c.line(0.26, 0.52, 0.44, 0.72, 0.12, WHITE)
        c.line(0.44, 0.72, 0.76, 0.3, 0.12, WHITE)
    else:
        icon = cube_icon(size)
        for y in range(size):
            for x in range(size):
                if icon.px[y][x][3]:
                    # The cube, smaller, in the tile's middle.
                    c.put(int(size * 0.2 + x * 0.6), int(size * 0.2 + y * 0.6), icon.px[y][x])
    return c


def hand(c, cx, cy, s, colour=(250, 215, 180)):
    c.rect(cx - 0.18 * s, cy - 0.05 * s, cx + 0.18 * s, cy + 0.3 * s, colour)
    for i, h in enumerate((0.22, 0.3, 0.28, 0.2)):
        x = cx - 0.16 * s + i * 0.095 * s
        c.rect(x, cy - h * s, x + 0.07 * s, cy, colour)
    c.rect(cx - 0.3 * s, cy + 0.0 * s, cx - 0.17 * s, cy + 0.12 * s, colour)


def hud_icon(kind, size=32):
    c = Canvas(size, size)
    c.disc(0.5, 0.5, 0.48, (20, 20, 25, 170))
    if kind == "Tap":
        c.disc(0.5, 0.34, 0.16, (255, 255, 255, 120), inner=0.1)
        hand(c, 0.52, 0.55, 1.0)
    elif kind == "Swap":
        c.polygon([(0.2, 0.38), (0.6, 0.38), (0.6, 0.26), (0.82, 0.42), (0.6, 0.58), (0.6, 0.46), (0.2, 0.46)],
                  WHITE)
        c.polygon([(0.8, 0.58), (0.4, 0.58), (0.4, 0.46), (0.18, 0.62), (0.4, 0.78), (0.4, 0.66), (0.8, 0.66)],
                  GOLD)
    else:
        hand(c, 0.5, 0.55, 1.0)
        c.line(0.22, 0.22, 0.78, 0.78, 0.1, (230, 40, 40))
        c.line(0.78, 0.22, 0.22, 0.78, 0.1, (230, 40, 40))
    return c


def radar(kind, size=64):
    c = Canvas(size, size)
    green = (60, 220, 90)
    if kind == "Disc":
        c.disc(0.5, 0.5, 0.49, (10, 40, 20, 190))
        for r in (0.47, 0.32, 0.17):
            c.disc(0.5, 0.5, r, green + (200,), inner=r - 0.025)
        c.rect(0.49, 0.04, 0.51, 0.96, green + (120,))
        c.rect(0.04, 0.49, 0.96, 0.51, green + (120,))
    elif kind == "Blip":
        c.disc(0.5, 0.5, 0.3, (255, 60, 50))
        c.disc(0.45, 0.42, 0.1, (255, 170, 160))
    elif kind == "Compass":
        c.polygon([(0.5, 0.05), (0.66, 0.4), (0.34, 0.4)], (240, 60, 50))
        c.rect(0.36, 0.48, 0.42, 0.8, WHITE)
        c.rect(0.58, 0.48, 0.64, 0.8, WHITE)
        c.line(0.39, 0.5, 0.61, 0.78, 0.07, WHITE)
    elif kind == "Up":
        c.polygon([(0.5, 0.12), (0.86, 0.78), (0.14, 0.78)], (255, 210, 60))
    else:
        c.polygon([(0.5, 0.88), (0.86, 0.22), (0.14, 0.22)], (255, 210, 60))
    return c


def lesson(kind, size=128):
    c = Canvas(size, size)
    c.rect(0, 0, 1, 1, (25, 30, 40, 200))
    c.rect(0.03, 0.03, 0.97, 0.97, (45, 55, 75, 220))
    if kind == "Move":
        for x, y, hi in ((0.38, 0.18, True), (0.12, 0.5, False), (0.38, 0.5, True), (0.64, 0.5, False)):
            c.rect(x, y, x + 0.24, y + 0.26, (200, 200, 210))
            c.rect(x + 0.02, y + 0.02, x + 0.22, y + 0.22, (255, 210, 60) if hi else WHITE)
        c.polygon([(0.5, 0.24), (0.57, 0.34), (0.43, 0.34)], INK)
        c.polygon([(0.5, 0.69), (0.57, 0.59), (0.43, 0.59)], INK)
    elif kind == "Look":
        c.rect(0.36, 0.3, 0.64, 0.78, (220, 220, 230))
        c.rect(0.36, 0.3, 0.64, 0.32, INK)
        c.rect(0.49, 0.3, 0.51, 0.48, INK)
        c.rect(0.36, 0.48, 0.64, 0.5, INK)
        for pts in ([(0.08, 0.54), (0.26, 0.42), (0.26, 0.66)], [(0.92, 0.54), (0.74, 0.42), (0.74, 0.66)],
                    [(0.5, 0.06), (0.38, 0.22), (0.62, 0.22)], [(0.5, 0.96), (0.38, 0.84), (0.62, 0.84)]):
            c.polygon(pts, (255, 210, 60))
    elif kind == "Grab":
        c.rect(0.12, 0.62, 0.72, 0.7, INK)
        c.rect(0.68, 0.64, 0.9, 0.67, (70, 70, 75))
        c.rect(0.06, 0.6, 0.24, 0.74, (130, 85, 45))
        c.rect(0.38, 0.7, 0.44, 0.82, (70, 70, 75))
        hand(c, 0.45, 0.4, 0.9)
        c.polygon([(0.45, 0.56), (0.38, 0.5), (0.52, 0.5)], (255, 210, 60))
    elif kind == "Shoot":
        red = (240, 60, 50)
        c.disc(0.5, 0.5, 0.34, red, inner=0.29)
        c.disc(0.5, 0.5, 0.16, red, inner=0.12)
        c.disc(0.5, 0.5, 0.04, red)
        for x0, y0, x1, y1 in ((0.5, 0.08, 0.5, 0.3), (0.5, 0.7, 0.5, 0.92), (0.08, 0.5, 0.3, 0.5),
                               (0.7, 0.5, 0.92, 0.5)):
            c.line(x0, y0, x1, y1, 0.04, WHITE)
    return c


def trophy(size=256):
    c = Canvas(size, size)
    c.disc(0.5, 0.5, 0.48, (255, 170, 30, 230))
    c.disc(0.5, 0.5, 0.42, (255, 220, 90))
    c.polygon(star_points(0.5, 0.52, 0.34, 0.15), (255, 255, 255))
    c.polygon(star_points(0.5, 0.52, 0.27, 0.12), GOLD)
    return c


def comic(size=256):
    """A comic page: a soldier on the sky line between two blocks, inside a thick black frame."""
    c = Canvas(size, size)
    c.rect(0, 0, 1, 1, INK)
    c.rect(0.05, 0.05, 0.95, 0.62, (120, 180, 235))
    c.rect(0.05, 0.62, 0.95, 0.95, (120, 130, 90))
    c.disc(0.78, 0.18, 0.08, (255, 230, 120))
    c.rect(0.1, 0.38, 0.3, 0.62, (150, 140, 130))
    c.rect(0.7, 0.44, 0.9, 0.62, (150, 140, 130))
    olive, skin = (90, 115, 55), (235, 190, 150)
    c.rect(0.44, 0.52, 0.49, 0.76, (60, 80, 40))
    c.rect(0.51, 0.52, 0.56, 0.76, (60, 80, 40))
    c.rect(0.42, 0.3, 0.58, 0.53, olive)
    c.rect(0.45, 0.17, 0.55, 0.29, skin)
    c.rect(0.44, 0.15, 0.56, 0.19, (50, 65, 35))
    c.rect(0.56, 0.34, 0.76, 0.38, INK)
    c.polygon([(0.6, 0.72), (0.95, 0.68), (0.95, 0.95), (0.55, 0.95)], (255, 255, 255))
    c.rect(0.64, 0.78, 0.9, 0.8, INK)
    c.rect(0.64, 0.84, 0.84, 0.86, INK)
    return c


# One colour per reward slot, so the twelve level rewards read apart; the grey copy marks one not won yet.
REWARD_COLOURS = [(200, 60, 50), (230, 140, 40), (220, 200, 50), (120, 190, 60), (50, 160, 90), (40, 170, 170),
                  (50, 120, 210), (90, 80, 200), (150, 70, 190), (200, 70, 150), (140, 100, 60), (90, 110, 120)]


def reward_weapon(fill, edge, size=128):
    """A blocky gun seen side-on: barrel, body, grip and magazine."""
    c = Canvas(size, size)
    c.rect(0.10, 0.36, 0.90, 0.50, edge)
    c.rect(0.12, 0.38, 0.88, 0.48, fill)
    c.rect(0.62, 0.40, 0.96, 0.45, edge)
    c.polygon([(0.20, 0.48), (0.34, 0.48), (0.30, 0.80), (0.16, 0.80)], edge)
    c.polygon([(0.22, 0.50), (0.32, 0.50), (0.29, 0.77), (0.19, 0.77)], fill)
    c.rect(0.44, 0.48, 0.54, 0.70, edge)
    c.rect(0.12, 0.30, 0.22, 0.36, edge)
    return c


def blood_overlay(size=64):
    """The screen's edge running red after a hit: clear in the middle, deep red at the rim, with
    a few blocky splashes."""
    c = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            dx, dy = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
            edge = max(0.0, min(1.0, (max(abs(dx), abs(dy)) ** 2 + (dx * dx + dy * dy) * 0.3 - 0.45) / 0.75))
            splash = ((x // 4) * 7 + (y // 4) * 11) % 13 == 0 and edge > 0.2
            a = min(1.0, edge + (0.35 if splash else 0.0))
            if a > 0:
                c.px[y][x] = (150, 8, 8, int(220 * a))
    return c


def power_up(kind, grey, size=64):
    """A round badge with the power-up's sign: a bullet, two bullets, a shield or a running arrow."""
    fill, edge = ((150, 150, 155), (90, 90, 95)) if grey else {
        "Bullet": ((240, 180, 40), (150, 100, 10)), "DoubleDamage": ((230, 70, 50), (130, 30, 20)),
        "Armor": ((70, 140, 230), (30, 70, 140)), "Sprint": ((80, 200, 100), (30, 110, 50))}[kind]
    c = Canvas(size, size)
    c.disc(0.5, 0.5, 0.48, edge)
    c.disc(0.5, 0.5, 0.42, fill)
    if kind in ("Bullet", "DoubleDamage"):
        for x in ((0.5,) if kind == "Bullet" else (0.38, 0.62)):
            c.rect(x - 0.07, 0.4, x + 0.07, 0.78, WHITE)
            c.polygon([(x - 0.07, 0.4), (x + 0.07, 0.4), (x, 0.22)], WHITE)
    elif kind == "Armor":
        c.polygon([(0.3, 0.25), (0.7, 0.25), (0.7, 0.5), (0.5, 0.8), (0.3, 0.5)], WHITE)
    else:
        c.polygon([(0.22, 0.42), (0.55, 0.42), (0.55, 0.28), (0.8, 0.5), (0.55, 0.72), (0.55, 0.58),
                   (0.22, 0.58)], WHITE)
    return c


def sprites():
    sprite("BloodOverlay", blood_overlay())
    for kind in ("Bullet", "DoubleDamage", "Armor", "Sprint"):
        sprite("PowerUp" + kind, power_up(kind, False))
        sprite("PowerUpGrey" + kind, power_up(kind, True))
    for i, colour in enumerate(REWARD_COLOURS):
        dark = tuple(v // 2 for v in colour)
        sprite("RewardWeapon%d" % i, reward_weapon(colour + (255,), dark + (255,)))
        sprite("RewardWeaponGrey%d" % i, reward_weapon(GREY + (255,), GREY_DARK + (255,)))
    sprite("StarGold", star(GOLD, GOLD_DARK))
    sprite("StarGrey", star(GREY, GREY_DARK))
    sprite("ShopCube", cube_icon())
    sprite("ShopLock", lock())
    sprite("ShopSlotOn", slot(True))
    sprite("ShopSlotOff", slot(False))
    for kind in ("Previous", "Current", "Next", "Upcoming"):
        sprite("Daily" + kind, daily(kind))
    for kind in ("Tap", "Swap", "NoPickup"):
        sprite("Hud" + kind, hud_icon(kind))
    for kind in ("Disc", "Blip", "Compass", "Up", "Down"):
        sprite("Radar" + kind, radar(kind))
    for kind in ("Look", "Move", "Grab", "Shoot"):
        sprite("Tutorial" + kind, lesson(kind))
    sprite("TutorialEnd", trophy())
    sprite("ComicPanel", comic())


def write_all():
    surfaces()
    sprites()

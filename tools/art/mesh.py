"""Blocky meshes: boxes and prisms with a normal per face, vertex colours and sub-meshes, written
in the engine's mesh format (vertices, normals, uv, colors, submeshes)."""
import math

from .files import write_json

# The six faces of a box: outward normal and the two axes spanning it (u, v), counter-clockwise.
_FACES = [
    ((1, 0, 0), (0, 0, -1), (0, 1, 0)), ((-1, 0, 0), (0, 0, 1), (0, 1, 0)),
    ((0, 1, 0), (1, 0, 0), (0, 0, -1)), ((0, -1, 0), (1, 0, 0), (0, 0, 1)),
    ((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (-1, 0, 0), (0, 1, 0)),
]


def shade(color, k):
    """A colour made lighter (k > 1) or darker (k < 1)."""
    return tuple(min(1.0, c * k) for c in color[:3]) + (color[3] if len(color) > 3 else 1.0,)


def _round(v):
    r = round(v, 4)
    return int(r) if r == int(r) else r


class Mesh:
    def __init__(self):
        self.vertices, self.normals, self.uv, self.colors = [], [], [], []
        self.submeshes = [[]]

    def _quad(self, corners, normal, uvs, color, sub):
        base = len(self.vertices)
        col = tuple(color) + ((1.0,) if len(color) == 3 else ())
        for p, t in zip(corners, uvs):
            self.vertices.append([_round(x) for x in p])
            self.normals.append(list(normal))
            self.uv.append([_round(x) for x in t])
            self.colors.append([_round(c) for c in col])
        while len(self.submeshes) <= sub:
            self.submeshes.append([])
        # The engine culls no faces, so one winding serves both sides.
        self.submeshes[sub].extend([base, base + 2, base + 1, base, base + 3, base + 2])

    def box(self, center, size, color, sub=0, tile=None, faces=None):
        """An axis-aligned box. `tile`: texture repeats every `tile` metres (world-scale UVs);
        otherwise each face maps the whole texture once. `faces`: per-face colours by normal
        ("top", "bottom", "side") overriding `color`."""
        cx, cy, cz = center
        hx, hy, hz = (s / 2 for s in size)
        half = (hx, hy, hz)
        for n, u, v in _FACES:
            c = [cx + n[0] * hx, cy + n[1] * hy, cz + n[2] * hz]
            du = [u[i] * half[i] for i in range(3)]
            dv = [v[i] * half[i] for i in range(3)]
            corners = [[c[i] - du[i] - dv[i] for i in range(3)], [c[i] + du[i] - dv[i] for i in range(3)],
                       [c[i] + du[i] + dv[i] for i in range(3)], [c[i] - du[i] + dv[i] for i in range(3)]]
            if tile:
                lu = 2 * sum(abs(x) for x in du) / tile
                lv = 2 * sum(abs(x) for x in dv) / tile
                uvs = [(0, 0), (lu, 0), (lu, lv), (0, lv)]
            else:
                uvs = [(0, 0), (1, 0), (1, 1), (0, 1)]
            col = color
            if faces:
                key = "top" if n[1] > 0 else "bottom" if n[1] < 0 else "side"
                col = faces.get(key, color)
            self._quad(corners, n, uvs, col, sub)
        return self

    def prism(self, center, radius, height, color, sides=8, axis="y", sub=0, cap=None):
        """A many-sided column (barrels, wheels, coins, rotor hubs) along `axis`."""
        def place(a, r, h):
            x, z = math.cos(a) * r, math.sin(a) * r
            if axis == "y":
                return (center[0] + x, center[1] + h, center[2] + z), (math.cos(a), 0, math.sin(a))
            if axis == "x":
                return (center[0] + h, center[1] + x, center[2] + z), (0, math.cos(a), math.sin(a))
            return (center[0] + x, center[1] + z, center[2] + h), (math.cos(a), math.sin(a), 0)
        step = 2 * math.pi / sides
        hh = height / 2
        for i in range(sides):
            a0, a1 = i * step, (i + 1) * step
            mid = (a0 + a1) / 2
            _, n = place(mid, 1, 0)
            p = [place(a0, radius, -hh)[0], place(a1, radius, -hh)[0], place(a1, radius, hh)[0],
                 place(a0, radius, hh)[0]]
            self._quad(p, tuple(_round(x) for x in n), [(i / sides, 0), ((i + 1) / sides, 0),
                                                       ((i + 1) / sides, 1), (i / sides, 1)], color, sub)
        for sign in (1, -1):
            ring = [place(i * step, radius, sign * hh)[0] for i in range(sides)]
            centre_pt = place(0, 0, sign * hh)[0]
            n = {"y": (0, sign, 0), "x": (sign, 0, 0), "z": (0, 0, sign)}[axis]
            for i in range(sides):
                self._quad([centre_pt, ring[i], ring[(i + 1) % sides], centre_pt], n,
                           [(0.5, 0.5), (0, 0), (1, 0), (0.5, 0.5)], cap or color, sub)
        return self

    def triangle_count(self):
        return sum(len(s) for s in self.submeshes) // 3

    def asset(self):
        subs = [s for s in self.submeshes]
        data = {"vertices": self.vertices, "normals": self.normals, "uv": self.uv, "colors": self.colors}
        if len(subs) == 1:
            data["triangles"] = subs[0]
        else:
            data["submeshes"] = subs
        return data

    def write(self, name):
        write_json("meshes", name, self.asset())
        return name

"""Level boxes (floors, walls, cover, platforms) as meshes of their exact size, their texture
repeating every tile, so the box needs no scale and its collider stays as written."""
from .mesh import Mesh

# Kind -> (material, metres per texture repeat, colour by face).
BLOCKS = {
    "floor": ("Floor", 2.0, {"side": (0.75, 0.75, 0.7)}),
    "wall": ("Wall", 2.0, {"top": (0.8, 0.8, 0.8)}),
    "cover": ("Cover", 1.2, {}),
    "platform": ("Platform", 2.0, {"side": (0.7, 0.7, 0.75)}),
    "target": ("Target", None, {"top": (0.6, 0.6, 0.6)}),
}


def _size_text(v):
    return ("%g" % round(v, 3)).replace(".", "_").replace("-", "m")


def block(kind, size, center=(0, 0, 0)):
    """Writes (once) the mesh of a box of `size` around `center` and returns (mesh, material)."""
    material, tile, faces = BLOCKS[kind]
    name = "%sBlock_%s" % (material, "x".join(_size_text(s) for s in size))
    if any(center):
        name += "_at_" + "x".join(_size_text(c) for c in center)
    Mesh().box(center, size, (1, 1, 1), tile=tile, faces=faces).write(name)
    return name, material

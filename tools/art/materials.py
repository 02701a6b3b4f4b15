"""The materials the models and blocks use."""
from .files import write_json
from .models import MATERIALS


def write_all():
    for name, (colour, texture, queue) in sorted(MATERIALS.items()):
        value = {"shader": "Standard", "colors": {"_Color": list(colour)}}
        if texture:
            value["textures"] = {"_MainTex": texture}
        if queue:
            value["renderQueue"] = queue
        write_json("materials", name, value)

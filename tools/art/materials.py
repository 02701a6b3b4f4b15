"""The materials the models and blocks use."""
from .files import write_json
from .models import EFFECT_MATERIALS, MATERIALS


def write_all():
    for name, (colour, texture, queue) in sorted(MATERIALS.items()):
        value = {"shader": "Standard", "colors": {"_Color": list(colour)}}
        if texture:
            value["textures"] = {"_MainTex": texture}
        if queue:
            value["renderQueue"] = queue
        write_json("materials", name, value)
    for name, (shader, colour, tint) in sorted(EFFECT_MATERIALS.items()):
        value = {"shader": shader, "colors": {"_Color": list(colour)}, "renderQueue": 3000}
        if tint:
            value["colors"]["_TintColor"] = list(tint)
        write_json("materials", name, value)

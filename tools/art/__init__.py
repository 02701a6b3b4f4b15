"""Art made here: blocky meshes, pixel images, synthesized sounds and animation clips, written as
engine assets under assets/resources. tools/make_art.py writes them all; the level dressing
(tools/levelgen/dress.py) names them."""

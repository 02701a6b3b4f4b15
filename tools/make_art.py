#!/usr/bin/env python3
"""Writes the game's art under assets/resources: blocky meshes, materials, textures and sprites
(PNG), sounds (WAV) and animation clips, all made by the modules in tools/art. Run from the
repository root: tools/make_art.py (the output is committed)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import clips, controls, images, materials, models, sounds  # noqa: E402

if __name__ == "__main__":
    models.write_all()
    materials.write_all()
    images.write_all()
    controls.write_all()
    sounds.write_all()
    clips.write_all()

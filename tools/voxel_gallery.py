#!/usr/bin/env python3
"""Writes assets/scenes/VoxelGallery.json: a generated sphere, a figure of three frames that an animator
flips through, a crate that breaks apart a second after the scene starts, a tower laid out of two
part volumes and a block that gains random voxels, all on a floor under a camera and a sun; and the
chunk template every frame meshes its chunks with (assets/prefabs/VoxelChunk.json).

Frames are stored as the engine stores them: a gzip stream of 6-byte records (state, value, r, g, b, a),
x outermost, then y, then z innermost, in Base64."""
import base64
import gzip
import json
import math
import os

ACTIVE, INACTIVE = 1, 0


def frame_bytes(sx, sy, sz, voxel):
    out = bytearray()
    for x in range(sx):
        for y in range(sy):
            for z in range(sz):
                colour = voxel(x, y, z)
                out += bytes([ACTIVE, 128, *colour]) if colour else bytes([INACTIVE, 128, 0, 0, 0, 0])
    return base64.b64encode(gzip.compress(bytes(out), mtime=0)).decode()


def sphere(n):
    c, r = (n - 1) / 2, n * 0.45
    def voxel(x, y, z):
        if (x - c) ** 2 + (y - c) ** 2 + (z - c) ** 2 > r * r:
            return None
        band = 60 if (y // 3) % 2 else 0
        return (40 + band, 120 + band, 200, 255)
    return voxel


def figure(pose):
    # 8 x 16 x 4: legs, body, head; the arms swing with the pose.
    def voxel(x, y, z):
        if not 1 <= z <= 2:
            return None
        if y < 6 and (x in (2, 3) and pose != 2 or x in (4, 5) and pose != 1 or x in (2, 3, 4, 5) and pose == 0):
            return (60, 60, 140, 255)
        if 6 <= y < 11 and 2 <= x <= 5:
            return (200, 40, 40, 255)
        if 11 <= y < 14 and 2 <= x <= 5:
            return (240, 200, 160, 255)
        arm_top = {0: 10, 1: 12, 2: 8}[pose]
        if x in (1, 6) and arm_top - 4 <= y < arm_top:
            return (240, 200, 160, 255)
        return None
    return voxel


def crate(x, y, z):
    n = 12
    edge = sum(v in (0, n - 1) for v in (x, y, z)) >= 2
    return (90, 60, 30, 255) if edge else (170, 120, 60, 255)


objects = []
next_id = [100]


def new_id():
    next_id[0] += 1
    return next_id[0]


def tower_block(storey):
    # 10 x 10 x 10: stone walls with a window row; the upper storey is lighter.
    def voxel(x, y, z):
        shell = x in (0, 9) or z in (0, 9)
        if not shell and y not in (0, 9):
            return None
        if shell and 4 <= y <= 6 and (3 <= x <= 6 or 3 <= z <= 6):
            return None
        tone = 150 + 40 * storey - (20 if (x + y + z) % 2 else 0)
        return (tone, tone - 10, tone - 30, 255)
    return voxel


def deformed_block(x, y, z):
    return (90, 160, 90, 255) if y < 4 else None


def volume(name, position, size, frames, extra_components=(), children=(), parent=None):
    vid, sx, sy, sz = new_id(), *size
    frame_ids = [new_id() for _ in frames]
    frame_components = [new_id() for _ in frames]
    objects.append({
        "id": vid, "name": name, "tag": "TessarakVolume", "position": position,
        "components": [{"type": "Volume", "id": new_id(), "fields": {
            "XSize": sx, "YSize": sy, "ZSize": sz, "VoxelSize": 0.1, "Material": {"resource": "Blocky"},
            "Frames": [{"id": c} for c in frame_components]}}, *extra_components]})
    if parent is not None:
        objects[-1]["parent"] = parent
    objects.append({"id": new_id(), "name": "Hitbox", "parent": vid, "components": [{"type": "BoxCollider"}]})
    for n, (fid, cid, voxel) in enumerate(zip(frame_ids, frame_components, frames)):
        objects.append({"id": fid, "name": "Frame %d" % (n + 1), "parent": vid, "active": n == 0,
                        "components": [{"type": "Frame", "id": cid, "fields": {
                            "XSize": sx, "YSize": sy, "ZSize": sz, "ChunkPrefab": {"prefab": "VoxelChunk"},
                            "bserializedVoxels": frame_bytes(sx, sy, sz, voxel)}}]})
    for child in children:
        child["parent"] = vid
        objects.append(child)
    return vid


objects.append({"id": 1, "name": "Voxel Particles", "components": [
    {"type": "ParticleSystem", "fields": {"main": {"maxParticles": 2000, "playOnAwake": False, "loop": False,
                                                   "gravityModifier": 1.0}}},
    {"type": "VoxelParticleSystem", "fields": {"ParticleLifetime": 2.0, "MaxBatchParticles": 200,
                                               "CollideNegativeY": True}}]})
# Seen from the camera: the sphere, the figure, the crate and the tower in a row, the growing block
# in front of the figure.
objects.append({"id": 2, "name": "Main Camera", "tag": "MainCamera", "position": [0.4, 1.8, -1.0],
                "rotation": [12, 0, 0], "components": [{"type": "Camera"}]})
objects.append({"id": 3, "name": "Sun", "rotation": [50, -30, 0],
                "components": [{"type": "Light", "fields": {"type": "Directional"}}]})
objects.append({"id": 4, "name": "Floor", "position": [0, -0.5, 6], "components": [
    {"type": "BoxCollider", "fields": {"size": [20, 1, 20]}},
    {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "FloorBlock_20x1x20"}}},
    {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "Floor"}]}}]})
volume("Sphere", [-4, 0, 6], (24, 24, 24), [sphere(24)],
       extra_components=[{"type": "ModelImport", "fields": {"ImportedFile": "tools/voxel_gallery.py", "ImportedVoxelSize": 0.1}}])
volume("Figure", [0, 0, 6], (8, 16, 4), [figure(0), figure(1), figure(2)],
       extra_components=[{"type": "BasicAnimator", "fields": {"Interval": 0.25, "PingPong": True}}])
crate_id = new_id()
volume("Crate", [3, 0, 6], (12, 12, 12), [crate],
       extra_components=[{"type": "DestructorDelay", "fields": {"Delay": 1.0}}],
       children=[{"id": crate_id, "name": "Destructor", "position": [0.6, 0.6, 0.6],
                  "components": [{"type": "Destructor", "fields": {
                      "StepDelay": 0.05, "StartRadius": 0, "StopRadius": 1.2, "CreateParticles": True}}]}])
# A tower of two storeys, each its own part volume, laid out as one model.
tower = new_id()
objects.append({"id": tower, "name": "Tower", "position": [4.8, 0, 6.5], "components": [
    {"type": "MultiPartVolume", "fields": {"XSize": 1, "YSize": 2, "ZSize": 1, "VoxelSize": 0.1}}]})
for storey in range(2):
    volume("Tower (0,%d,0)" % storey, [0, storey, 0], (10, 10, 10), [tower_block(storey)], parent=tower)
# A bed of grass that sprouts a few random voxels a second, inside its upper half.
volume("Garden", [-1.2, 0, 4], (12, 8, 12), [deformed_block],
       extra_components=[{"type": "RandomDeformer", "fields": {
           "ConstrainToBox": True, "AddVoxels": True, "Interval": 0.2, "NumVoxels": 3,
           "ConstrainBox": {"BottomLeftFront": {"X": 0, "Y": 4, "Z": 0}, "TopRightBack": {"X": 12, "Y": 8, "Z": 12}}}}])
# The destructor's target is its parent volume.
for o in objects:
    if o.get("id") == crate_id:
        parent = next(p for p in objects if p["id"] == o["parent"])
        o["components"][0]["fields"]["TessarakVolume"] = {"id": parent["components"][0]["id"]}

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
with open(os.path.join(root, "assets", "prefabs", "VoxelChunk.json"), "w") as f:
    f.write("// The object a frame copies for each of its chunks. Written by tools/voxel_gallery.py.\n")
    json.dump({"objects": [{"id": 1, "name": "Chunk", "components": [
        {"type": "MeshFilter"}, {"type": "MeshRenderer"}, {"type": "Chunk"}]}]}, f, separators=(",", ":"))
    f.write("\n")
with open(os.path.join(root, "assets", "scenes", "VoxelGallery.json"), "w") as f:
    f.write("// Written by tools/voxel_gallery.py; edit the generator, not this file.\n")
    json.dump({"objects": objects}, f, separators=(",", ":"))
    f.write("\n")

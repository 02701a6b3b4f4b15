"""The scene writer the level generators share."""
import json

from .dress import dress


class Scene:
    def __init__(self):
        self.objects = []
        self.next_id = 1
        self.tool = "tools/make_level1.py"

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def add(self, name, components=(), position=None, parent=None, **keys):
        obj = {"id": self.new_id(), "name": name}
        obj.update(keys)
        if parent is not None:
            obj["parent"] = parent
        if position is not None:
            obj["position"] = list(position)
        if components:
            obj["components"] = list(components)
        self.objects.append(obj)
        return obj["id"]

    def comp(self, type_name, fields=None, with_id=False):
        c = {"type": type_name}
        if with_id:
            c["id"] = self.new_id()
        if fields:
            c["fields"] = fields
        return c

    def write(self, path, comment):
        dress(self.objects, scene="prefabs" not in path)
        with open(path, "w") as f:
            f.write("// " + comment + "\n// Written by " + self.tool + "; edit the tool, not this file.\n")
            f.write('{\n  "objects": [\n')
            f.write(",\n".join("    " + json.dumps(o) for o in self.objects))
            f.write("\n  ]\n}\n")

    def find(self, object_id):
        return next(o for o in self.objects if o["id"] == object_id)

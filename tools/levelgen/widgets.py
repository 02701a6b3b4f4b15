"""The one way the generators write UI. Every widget gets a rectangle placed in its parent's own
frame: an anchor in the parent (a name from ANCHORS, or fractions, 0,0 bottom-left), a pivot
(the anchor's by default) and an anchored position, the pivot's offset from the anchor in canvas
units, y up. Root canvases scale with the screen from REFERENCE, keeping its height: a layout that
fits 1920x1080 around the centre fits every landscape screen from 16:9 to 21:9, and what belongs
at an edge anchors to it. Anything a pointer presses carries a raycast-target graphic; pictures
and labels let touches through unless asked."""

REFERENCE = (1920, 1080)
BUTTON = (240, 90)
# A dark, see-through screen over what lies below, and the slate-blue card of a panel.
BACKDROP = [0.02, 0.03, 0.06, 0.78]
PANEL = [0.12, 0.17, 0.26, 0.94]
BUTTON_COLOUR = [0.86, 0.45, 0.12, 1]
FIELD = [0.04, 0.06, 0.1, 0.9]

ANCHORS = {
    "centre": (0.5, 0.5), "top": (0.5, 1), "bottom": (0.5, 0), "left": (0, 0.5), "right": (1, 0.5),
    "top_left": (0, 1), "top_right": (1, 1), "bottom_left": (0, 0), "bottom_right": (1, 0),
}


def ref(object_id, type_name):
    return {"id": object_id, "type": type_name}


def bind(target, method, argument=None):
    """One event binding: `target` is a reference ({"id", "type"}) or an object id (the object)."""
    binding = {"target": target, "method": method}
    if argument is not None:
        binding["argument"] = argument
    return binding


def rect(s, at=(0, 0), size=(100, 100), anchor="centre", pivot=None, stretch=False):
    """A RectTransform. With `stretch` the widget spans its parent and `size` is what it adds to
    that span (negative: margins)."""
    if stretch:
        fields = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": list(pivot or (0.5, 0.5))}
    else:
        a = ANCHORS[anchor] if isinstance(anchor, str) else anchor
        fields = {"anchorMin": list(a), "anchorMax": list(a), "pivot": list(pivot or a)}
    fields["sizeDelta"] = list(size)
    fields["anchoredPosition"] = list(at)
    return s.comp("RectTransform", fields)


def _place(s, name, parent, components, place, active):
    keys = {} if active else {"active": False}
    return s.add(name, [rect(s, **place)] + list(components), None, parent, **keys)


def _placement(at, size, anchor, pivot, stretch):
    return {"at": at, "size": size, "anchor": anchor, "pivot": pivot, "stretch": stretch}


def canvas(s, name, components=(), sorting=None, parent=None, **keys):
    """A root canvas scaled from the reference resolution, with its raycaster."""
    fields = {"sortingOrder": sorting, "overrideSorting": True} if sorting is not None else None
    return s.add(name, [s.comp("Canvas", fields),
                        s.comp("CanvasScaler", {"uiScaleMode": "ScaleWithScreenSize",
                                                "referenceResolution": list(REFERENCE), "matchWidthOrHeight": 1}),
                        s.comp("GraphicRaycaster")] + list(components), None, parent, **keys)


def group(s, name, parent, components=(), at=(0, 0), size=(0, 0), anchor="centre", pivot=None, stretch=True,
          active=True):
    """A container without a graphic; by default it spans its parent."""
    return _place(s, name, parent, components, _placement(at, size, anchor, pivot, stretch), active)


def panel(s, name, parent, size=(1400, 800), at=(0, 0), anchor="centre", pivot=None, stretch=False, active=False,
          sprite=None, components=(), raycast=True, colour=None):
    """A backdrop that takes the touches that land on it (so none reach what lies below). One that
    spans its parent dims what lies below; a sized one is a card of the panel colour, so the labels
    on it read and the screen around it still shows."""
    if colour is None:
        colour = BACKDROP if stretch else PANEL
    return image(s, name, parent, at, size, anchor, pivot, stretch, active, sprite, components, raycast,
                 {"color": colour})


def image(s, name, parent, at=(0, 0), size=(100, 100), anchor="centre", pivot=None, stretch=False, active=True,
          sprite=None, components=(), raycast=False, fields=None):
    f = dict(fields or {})
    if sprite:
        f["sprite"] = {"resource": sprite}
    f["raycastTarget"] = raycast
    return _place(s, name, parent, [s.comp("Image", f)] + list(components),
                  _placement(at, size, anchor, pivot, stretch), active)


def text(s, name, parent, value="", at=(0, 0), size=(400, 60), anchor="centre", pivot=None, font_size=None,
         active=True, components=()):
    fields = {"text": value, "raycastTarget": False}
    if font_size:
        fields["fontSize"] = font_size
    return _place(s, name, parent, [s.comp("Text", fields)] + list(components),
                  _placement(at, size, anchor, pivot, False), active)


def button(s, name, parent, at=(0, 0), size=BUTTON, anchor="centre", pivot=None, on_click=None, component=None,
           active=True, sprite=None, components=(), label=None):
    """A pressable widget: a raycast-target picture and `component` (a Button with the `on_click`
    bindings unless given), with `label` written across it when given."""
    if component is None:
        component = s.comp("Button", {"onClick": list(on_click)} if on_click else None)
    # Without a picture a button is an orange block, so its white label reads on it.
    f = {"sprite": {"resource": sprite}} if sprite else {"color": BUTTON_COLOUR}
    pressed = _place(s, name, parent, [s.comp("Image", f), component] + list(components),
                     _placement(at, size, anchor, pivot, False), active)
    if label:
        w_text = text(s, "Label", pressed, label, size=size)
        s.find(w_text)["components"][-1]["fields"]["alignment"] = "MiddleCenter"
    return pressed


def slider(s, name, parent, low=0, high=1, whole=False, at=(0, 0), size=(400, 60), anchor="centre", pivot=None,
           value=None, active=True, interactable=True):
    """A slider; a bar that only shows a value is not `interactable` (a touch on it changes nothing)."""
    fields = {"minValue": low, "maxValue": high, "wholeNumbers": whole}
    if not interactable:
        fields["interactable"] = False
    if value is not None:
        fields["value"] = value
    # A bar that only shows a value lets a click through to what lies under it.
    image = s.comp("Image") if interactable else s.comp("Image", {"raycastTarget": False})
    return _place(s, name, parent, [image, s.comp("Slider", fields)], _placement(at, size, anchor, pivot, False), active)


def input_field(s, name, parent, at=(0, 0), size=(600, 90), anchor="centre", active=True):
    return _place(s, name, parent, [s.comp("Image", {"color": FIELD}), s.comp("InputField")],
                  _placement(at, size, anchor, None, False), active)


def add_component(s, object_id, component):
    """Adds a component to a placed widget, keeping its rectangle and graphic."""
    s.find(object_id).setdefault("components", []).append(component)
    return component


def component(obj, type_name):
    """The first component of `type_name` on a scene object (a widget's first is its rectangle)."""
    return next((c for c in obj.get("components", []) if c["type"] == type_name), None)

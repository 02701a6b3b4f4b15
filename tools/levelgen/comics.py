"""The comic slide show: pages of panels shown one after another with music and captions, then
"Level1" behind the loading overlay. Its skip button ends the show at once, as its last page would."""
from . import widgets as w

PAGES = [3, 2]  # panels per page
TEXTS = ["The border fell silent the night the machines came.",
         "One soldier was left to take it back."]


def add_comics(s, active=True):
    """The show's root canvas, drawn over the scene's own; it starts when it is shown. Returns its id."""
    root = w.canvas(s, "Comics", sorting=20, **({} if active else {"active": False}))
    # The backdrop keeps touches from what lies below while the show runs.
    w.panel(s, "Backdrop", root, (0, 0), stretch=True, active=True)
    pages = []
    for p, panels in enumerate(PAGES):
        page = w.group(s, "Page%d" % (p + 1), root)
        for k in range(panels):
            w.image(s, "Panel%d" % (k + 1), page, (-400 + 400 * k, 0), (380, 600), sprite="ComicPanel", active=False)
        pages.append(page)
    captions = []
    for i in range(len(TEXTS)):
        caption = w.group(s, "Caption%d" % (i + 1), root, [
            s.comp("Animator", {"runtimeAnimatorController": {"resource": "animators/Comic"}})],
            at=(0, -420), size=(1600, 100), stretch=False)
        w.text(s, "Text", caption, "", size=(1600, 100), font_size=32)
        captions.append(caption)
    s.find(root)["components"] += [
        s.comp("Animator", {"runtimeAnimatorController": {"resource": "animators/Comic"}}),
        s.comp("AudioSource", {"playOnAwake": False, "clip": {"resource": "ComicMusic"}}),
        s.comp("ComicController", {"m_TimeBetweenSlides": 1.5, "m_Music": w.ref(root, "AudioSource"),
                                   "texts": TEXTS, "m_Comics": captions, "m_ComicImages": pages}),
    ]
    w.button(s, "Skip", root, (-40, 40), (200, 90), "bottom_right", label="Skip",
             on_click=[w.bind(w.ref(root, "ComicController"), "changeLevel")])
    return root

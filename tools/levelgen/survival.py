"""The way into the survival mode from the level-select maps."""
from . import widgets as w


def survival_button(s, parent, scene="Sniper1"):
    """A button that loads the survival scene behind the loading overlay; returns its id."""
    loader = s.comp("LoadScene", {"LevelToLoad": scene}, True)
    return w.button(s, "SurvivalButton", parent, (-40, -150), anchor="top_right", label="Survival",
                    on_click=[w.bind(loader["id"], "LoadSniperLevel")], components=[loader])

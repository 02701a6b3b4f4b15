"""The way into the survival mode from the level-select maps."""


def survival_button(s, parent, scene="Sniper1"):
    """A button that loads the survival scene behind the loading overlay; returns its id."""
    loader = s.comp("LoadScene", {"LevelToLoad": scene}, True)
    return s.add("SurvivalButton", [s.comp("Image"), loader,
                                    s.comp("Button", {"onClick": [{"target": loader["id"],
                                                                   "method": "LoadSniperLevel"}]})],
                 None, parent)

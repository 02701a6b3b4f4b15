"""The level road's scene pieces: the persistent launch object with the difficulty and the level
targets, the UI root with its loading overlay, and the per-level end and score pieces."""
from .streak_radar import add_kill_streak

# Per mission slot (level number - 1): minutes and seconds to beat, enemies to defeat.
TARGETS = [
    (3, 0, 4), (3, 30, 5), (3, 30, 6), (4, 0, 7), (4, 30, 8), (5, 0, 9),
    (5, 30, 10), (6, 0, 11), (6, 30, 12), (7, 0, 13), (7, 30, 14), (8, 0, 16),
]

# The difficulty step between neighbouring enemy-strength factors, and the deaths at one
# difficulty after which its range falls.
DIFFICULTY = {"m_Increment": 0.1, "m_TimesToDieToLower": 3}


def launch_components(s):
    """The persistent launch object's components: the launch controller, the difficulty and the
    level targets."""
    return [
        s.comp("LaunchController", {"_levels": len(TARGETS), "desktop": True}),
        s.comp("DynamicDifficultyManager", DIFFICULTY),
        s.comp("TimeManager", {"m_MinutesToBeat": [t[0] for t in TARGETS],
                               "m_SecondsToBeat": [t[1] for t in TARGETS],
                               "m_EnemiesInLevel": [t[2] for t in TARGETS]}),
    ]


def launch_object(s):
    """The service locator, the persistent launch object and the interface root with its loading
    overlay; later copies remove themselves."""
    from . import hud  # the interface root places the launch object
    s.add("Locator", [s.comp("Locator")])
    return hud.add_interface_root(s)


def level_flow(s):
    """A mission level's end and score pieces: the enemy counter and the score keeper, which lays
    the result screen's scene over the level."""
    s.add("EnemyCounter", [s.comp("EnemyCounter")])
    s.add("PointSystem", [s.comp("PointSystemManager", {"loadScoreCanvas": True})])
    add_kill_streak(s)

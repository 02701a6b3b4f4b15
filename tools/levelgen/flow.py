"""The level road's scene pieces: the persistent launch object with the difficulty and the level
targets, the UI root with its loading overlay, and the per-level end and score pieces."""
from . import missions
from .streak_radar import add_kill_streak

# Per mission slot (level number - 1): minutes and seconds to beat, and the enemies to defeat as
# the level itself fields them.
CLOCKS = [(3, 0), (3, 30), (3, 30), (4, 0), (4, 30), (5, 0), (5, 30), (6, 0), (6, 30), (7, 0), (7, 30), (8, 0)]
TARGETS = [(m, sec, missions.counted(name)) for (m, sec), name in zip(CLOCKS, missions.NAMES)]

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


def level_number(name):
    """The level number of a mission scene: "Level3" is 3, "LevelExt-2" is 8."""
    if name.startswith("LevelExt-"):
        return 6 + int(name[len("LevelExt-"):])
    return int(name[len("Level"):])


def level_flow(s, name=None):
    """A mission level's end and score pieces: the enemy counter, the level's analytics recorder
    (named after the scene `name`) and the score keeper, beside the loader that lays the result
    screen's scene over the level."""
    counter = s.comp("EnemyCounter", None, True)
    s.add("EnemyCounter", [counter])
    if name == "Level6":
        cinematic(s, counter)
    # Finds the level's pickups, enemies and walker by their parents' names.
    s.add("LevelBalance", [s.comp("LevelBalanceManager")])
    if name:
        s.add("LevelAnalytics", [s.comp("LevelAnalytics", {"levelName": name, "levelNumber": level_number(name)})])
    s.add("PointSystem", [s.comp("PointSystemManager"), s.comp("LoadLevelAdditive")])
    add_kill_streak(s)


# Any small public page serves; only whether it answers counts.
PROBE_URL = "http://example.com/"


def services(s):
    """The online services kept for the whole run, on one object: the ads manager first, so that a
    later copy (a level's, reached through the flow) removes the object while it wakes, before the
    probe and the recorders beside it wake; then the connectivity probe, the analytics recorders
    and the hand-over save. Every scene with the interface root places it, so a level also runs
    alone."""
    return s.add("Services", [
        s.comp("HomeScreen"),
        s.comp("InternetPing", {"probeUrl": PROBE_URL}),
        s.comp("BrannicAnalyticsIntegration"),
        s.comp("AnalyticsManager"),
        s.comp("ABTest_HordeModeEventRecorder"),
        s.comp("TransitionSaveSystem"),
    ])


def cinematic(s, counter):
    """Level 6's transition video, hidden until the level ends; it plays over a hidden HUD and the
    result follows its end. `counter` is the level end's component."""
    video = s.comp("VideoPlayer", {"playOnAwake": False}, True)
    audio = s.comp("AudioSource", {"playOnAwake": False}, True)
    holder = s.add("Cinematic", [video, audio, s.comp("CinematicManager", {
        "videoPlayer": video["id"], "clipResource": "LevelSixTransition", "audioSource": audio["id"],
        "enemyCounter": counter["id"]})], active=False)
    counter["fields"] = {"cinematicCamera": holder}
    return holder

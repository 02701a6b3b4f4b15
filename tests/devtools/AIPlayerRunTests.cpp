// The outcome line a developer run of the bot prints, which scripts/bot-table reads.
#include <gtest/gtest.h>

#include "game/devtools/AIPlayerRun.h"

namespace {

// Formats fixed outcomes and compares each whole line, so a change to key order, spacing or
// wording fails. Time is rounded to one decimal: 83.44 gives 83.4, 0.06 gives 0.1.
TEST(AIPlayerRunTest, TheOutcomeLineNamesTheSceneResultTimeDeathsKillsAndShots) {
    // The rows fill the outcome by position: scene, cleared flag, time, deaths, kills, shots.
    struct Case {
        game::AIPlayerOutcome outcome;
        const char* line;
    } cases[] = {
        {{"Level1", true, 83.44f, 0, 4, 57}, "bot scene=Level1 result=cleared time=83.4 deaths=0 kills=4 shots=57"},
        {{"LevelExt-6", false, 180.0f, 3, 11, 640},
         "bot scene=LevelExt-6 result=lost time=180.0 deaths=3 kills=11 shots=640"},
        {{"Level2", false, 0.06f, 0, 0, 0}, "bot scene=Level2 result=lost time=0.1 deaths=0 kills=0 shots=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(game::FormatOutcome(c.outcome), c.line);
    }
}

}  // namespace

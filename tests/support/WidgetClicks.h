#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace testing_support {

/// Whether a pointer can reach `widget` where it is drawn: it is active, has a rectangle and a
/// raycast-target graphic, its rectangle lies inside the screen, and the event system's pick at
/// the rectangle's centre is the widget (the graphic hit, or the nearest pointer handler above
/// it, is the widget's). On success `at` is that centre.
::testing::AssertionResult Reachable(engine::GameObject* widget, engine::Vector2* at = nullptr);

/// Presses the mouse over a Reachable widget for one frame of `dt` and releases it the next.
::testing::AssertionResult ClickWidget(engine::Engine& engine, engine::GameObject* widget, float dt = 1.0f / 60.0f);
/// The same for the active object named `name`.
::testing::AssertionResult ClickWidget(engine::Engine& engine, const std::string& name, float dt = 1.0f / 60.0f);
/// Clicks the "Close" button of the active panel named `panel`, as a player dismisses a notice
/// that opened by itself; nothing when no such panel is shown.
::testing::AssertionResult CloseIfShown(engine::Engine& engine, const std::string& panel, float dt = 1.0f / 60.0f);
/// Frames of `dt`, with a pause for the threads that answer, until no active object named `name`
/// is left (an overlay that waits for a reply from the network), at most 5 s of wall-clock time.
::testing::AssertionResult WaitUntilGone(engine::Engine& engine, const std::string& name, float dt = 1.0f / 60.0f);
/// A finger down on a Reachable widget for one frame and lifted the next.
::testing::AssertionResult TapWidget(engine::Engine& engine, engine::GameObject* widget, float dt = 1.0f / 60.0f);

}  // namespace testing_support

#pragma once

namespace game {

/// Marks a field that the inspector shows but does not let anyone edit (the test bot's references
/// and working state). It carries nothing; how an inspector draws it is the editor's business.
struct ReadOnlyAttribute {};

}  // namespace game

#pragma once
#include <string_view>

namespace engine {

/// The deepest nesting of arrays and objects in JSON text, counted before parsing so that a hostile
/// file cannot exhaust the parser's stack. Brackets inside strings do not count; inside comments they
/// may, which only errs on the safe side.
int JsonNesting(std::string_view text);

}  // namespace engine

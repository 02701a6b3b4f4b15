/*
 * Defines text placement and style values, with the names reflection knows them by.
 */
#pragma once
#include "engine/reflect/EnumNames.h"

namespace engine {

/// Where text sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };

/// Text weight and slant.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

}  // namespace engine

// Each number must equal its enumerator's position, so reordering either list mislabels values.
// Rows run in threes: LowerCenter is 7, row 2, column 1.
VANTREL_ENUM_NAMES(engine::TextAnchor, {0, "UpperLeft"}, {1, "UpperCenter"}, {2, "UpperRight"}, {3, "MiddleLeft"},
                   {4, "MiddleCenter"}, {5, "MiddleRight"}, {6, "LowerLeft"}, {7, "LowerCenter"},
                   {8, "LowerRight"})
VANTREL_ENUM_NAMES(engine::FontStyle, {0, "Normal"}, {1, "Bold"}, {2, "Italic"}, {3, "BoldAndItalic"})

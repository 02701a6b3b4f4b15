#pragma once
#include <string>

namespace game {

/// The build version code, read from the text resource "BVCText".
class ReadLoadBVC {
public:
    /// "0" until loaded.
    static inline std::string BVC = "0";

    /// Without the resource the code stays as it was (logged).
    static void LoadBVC();
};

}  // namespace game

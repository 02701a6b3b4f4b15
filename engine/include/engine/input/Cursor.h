#pragma once

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

/// The pointer cursor's requested state. Headless this is only recorded; a window backend applies it.
class Cursor {
public:
    static inline CursorLockMode lockState = CursorLockMode::None;
    static inline bool visible = true;
};

}  // namespace engine

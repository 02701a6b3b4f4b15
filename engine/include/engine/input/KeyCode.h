#pragma once
#include <optional>
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

// One list drives the enumeration, the name table and the scene-data names, so they cannot drift.
// clang-format off
#define VANTREL_KEYCODES(ENTRY)                                                                             \
    ENTRY(None) ENTRY(Backspace) ENTRY(Tab) ENTRY(Return) ENTRY(Escape) ENTRY(Space) ENTRY(Delete)          \
    ENTRY(Insert) ENTRY(Home) ENTRY(End) ENTRY(PageUp) ENTRY(PageDown) ENTRY(Alpha0) ENTRY(Alpha1)          \
    ENTRY(Alpha2) ENTRY(Alpha3) ENTRY(Alpha4) ENTRY(Alpha5) ENTRY(Alpha6) ENTRY(Alpha7) ENTRY(Alpha8)       \
    ENTRY(Alpha9) ENTRY(A) ENTRY(B) ENTRY(C) ENTRY(D) ENTRY(E) ENTRY(F) ENTRY(G) ENTRY(H) ENTRY(I)          \
    ENTRY(J) ENTRY(K) ENTRY(L) ENTRY(M) ENTRY(N) ENTRY(O) ENTRY(P) ENTRY(Q) ENTRY(R) ENTRY(S) ENTRY(T)      \
    ENTRY(U) ENTRY(V) ENTRY(W) ENTRY(X) ENTRY(Y) ENTRY(Z) ENTRY(Comma) ENTRY(Period) ENTRY(Minus)           \
    ENTRY(Equals) ENTRY(Slash) ENTRY(Backslash) ENTRY(Semicolon) ENTRY(Quote) ENTRY(LeftBracket)            \
    ENTRY(RightBracket) ENTRY(BackQuote) ENTRY(UpArrow) ENTRY(DownArrow) ENTRY(RightArrow)                  \
    ENTRY(LeftArrow) ENTRY(F1) ENTRY(F2) ENTRY(F3) ENTRY(F4) ENTRY(F5) ENTRY(F6) ENTRY(F7) ENTRY(F8)        \
    ENTRY(F9) ENTRY(F10) ENTRY(F11) ENTRY(F12) ENTRY(LeftShift) ENTRY(RightShift) ENTRY(LeftControl)        \
    ENTRY(RightControl) ENTRY(LeftAlt) ENTRY(RightAlt) ENTRY(CapsLock) ENTRY(Mouse0) ENTRY(Mouse1)          \
    ENTRY(Mouse2) ENTRY(Mouse3) ENTRY(Mouse4) ENTRY(Mouse5) ENTRY(Mouse6) ENTRY(JoystickButton0)            \
    ENTRY(JoystickButton1) ENTRY(JoystickButton2) ENTRY(JoystickButton3) ENTRY(JoystickButton4)             \
    ENTRY(JoystickButton5) ENTRY(JoystickButton6) ENTRY(JoystickButton7) ENTRY(JoystickButton8)             \
    ENTRY(JoystickButton9) ENTRY(JoystickButton10) ENTRY(JoystickButton11) ENTRY(JoystickButton12)          \
    ENTRY(JoystickButton13) ENTRY(JoystickButton14) ENTRY(JoystickButton15) ENTRY(JoystickButton16)         \
    ENTRY(JoystickButton17) ENTRY(JoystickButton18) ENTRY(JoystickButton19)
// clang-format on

namespace engine {

/// Keys, mouse buttons and gamepad buttons (of any gamepad). The Android back key arrives as Escape.
enum class KeyCode {
#define VANTREL_KEYCODE_ENUM(name) name,
    VANTREL_KEYCODES(VANTREL_KEYCODE_ENUM)
#undef VANTREL_KEYCODE_ENUM
};

/// Number of KeyCode values; they run densely from None (0).
inline constexpr int kKeyCodeCount = 0
#define VANTREL_KEYCODE_COUNT(name) +1
    VANTREL_KEYCODES(VANTREL_KEYCODE_COUNT)
#undef VANTREL_KEYCODE_COUNT
    ;

inline constexpr int kMouseButtonCount = 7;
inline constexpr int kJoystickButtonCount = 20;

/// The key for a name as the enumeration spells it ("Escape", "LeftShift", "Mouse0"); letter case is
/// ignored. Nothing for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
/// "Escape" for KeyCode::Escape; "None" for values outside the enumeration.
std::string_view KeyCodeName(KeyCode key);

constexpr bool IsValidKeyCode(KeyCode key) {
    return static_cast<int>(key) >= 0 && static_cast<int>(key) < kKeyCodeCount;
}
/// Mouse0 + i; None when i is outside 0..6.
constexpr KeyCode MouseButtonKey(int i) {
    return i >= 0 && i < kMouseButtonCount ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + i)
                                           : KeyCode::None;
}

constexpr bool IsMouseKey(KeyCode key) {
    return static_cast<int>(key) >= static_cast<int>(KeyCode::Mouse0) &&
           static_cast<int>(key) < static_cast<int>(KeyCode::Mouse0) + kMouseButtonCount;
}

}  // namespace engine

// Scene data stores keys by name.
template <>
struct engine::EnumNames<engine::KeyCode> {
    static constexpr bool defined = true;
    static constexpr std::pair<long long, std::string_view> table[] = {
#define VANTREL_KEYCODE_NAME(name) {static_cast<long long>(engine::KeyCode::name), #name},
        VANTREL_KEYCODES(VANTREL_KEYCODE_NAME)
#undef VANTREL_KEYCODE_NAME
    };
};

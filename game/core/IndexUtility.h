#pragma once
#include <algorithm>

namespace game {

/// Cyclic and bounded index arithmetic over anything with size(). With an empty list Last is -1
/// and the results are not indexes; callers check for that.
class IndexUtility {
public:
    template <typename L>
    static int Last(const L& list) {
        return static_cast<int>(list.size()) - 1;
    }
    /// The next index, wrapping past the last to 0.
    template <typename L>
    static int Add(int index, const L& list) {
        return index + 1 > Last(list) ? 0 : index + 1;
    }
    /// The previous index, wrapping below 0 to the last.
    template <typename L>
    static int Remove(int index, const L& list) {
        return index - 1 < 0 ? Last(list) : index - 1;
    }
    static bool Left(int index) { return index - 1 >= 0; }
    template <typename L>
    static bool Right(int index, const L& list) {
        return Last(list) >= index + 1;
    }
    template <typename L>
    static bool Left(const L&, int index, int spaces) {
        return index - spaces >= 0;
    }
    template <typename L>
    static bool Right(const L& list, int index, int spaces) {
        return Last(list) >= index + spaces;
    }
    template <typename L>
    static bool OutOfBounds(const L& list, int index) {
        return index < 0 || index > Last(list);
    }
    /// Limited to 0 .. Last, the lower bound tested first.
    template <typename L>
    static int Clamp(const L& list, int value) {
        if (value < 0) return 0;
        return std::min(value, Last(list));
    }
};

}  // namespace game

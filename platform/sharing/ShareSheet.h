#pragma once
#include <map>
#include <string>
#include <vector>

namespace platform {

/// The Android share sheet: a "send" intent of plain text wrapped in a chooser. Off Android the sheet
/// only records what it was asked to share (tests read it back).
class ShareSheet {
public:
    struct Intent {
        std::string action = "android.intent.action.SEND";
        std::string type = "text/plain";
        std::map<std::string, std::string> extras;  ///< "android.intent.extra.TEXT", ".SUBJECT", ".TITLE"
        std::string chooserTitle;
    };
    static constexpr const char* Text = "android.intent.extra.TEXT";
    static constexpr const char* Subject = "android.intent.extra.SUBJECT";
    static constexpr const char* Title = "android.intent.extra.TITLE";

    static void Share(Intent intent);
    static const std::vector<Intent>& Shared();
    static void Reset();
};

}  // namespace platform

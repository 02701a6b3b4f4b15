/*
 * Appends each shared intent to one static list, oldest first; the reference from Shared sees
 * later shares and Reset.
 */
#include "platform/sharing/ShareSheet.h"

namespace platform {

namespace {
std::vector<ShareSheet::Intent>& Log() {
    static std::vector<ShareSheet::Intent> shared;
    return shared;
}
}  // namespace

void ShareSheet::Share(Intent intent) { Log().push_back(std::move(intent)); }
const std::vector<ShareSheet::Intent>& ShareSheet::Shared() { return Log(); }
void ShareSheet::Reset() { Log().clear(); }

}  // namespace platform

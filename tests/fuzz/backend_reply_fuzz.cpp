// Feeds arbitrary bytes, as a cloud script's function result, to the game's reply readers. Whatever
// arrives they must refuse it or read it into a record; no throw, no crash, no non-finite balance.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "game/online/ResponseData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto result = nlohmann::json::parse(data, data + size, nullptr, false);
    if (result.is_discarded()) return 0;
    if (auto reply = game::ResponseData::Read(result)) {
        if (auto n = reply->DataAsInt(); n && std::to_string(*n).empty()) std::abort();
    }
    if (auto tavro = game::ResponseGetTavro::Read(result); tavro && !std::isfinite(tavro->data)) std::abort();
    (void)game::ResponseDataWithdraw::Read(result);
    return 0;
}

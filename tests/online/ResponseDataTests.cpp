/*
 * Checks how server replies are parsed: DataAsInt turns the text field into a number or nothing,
 * and Read accepts a JSON record whole or not at all.
 */
#include <gtest/gtest.h>

#include "game/online/ResponseData.h"

namespace {

TEST(ResponseDataTest, CountsAreReadOnlyFromPlainDecimalText) {
    struct Case {
        const char* data;
        std::optional<int> value;
    };
    // A leading sign is fine, but an inner space, trailing letters, a fraction or a value past the
    // int range gives no value, never a partial 12 or 1.
    const Case cases[] = {{"42", 42}, {"+7", 7}, {"-3", -3}, {"", std::nullopt}, {"4 2", std::nullopt},
                          {"12abc", std::nullopt}, {"1.5", std::nullopt}, {"99999999999", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        game::ResponseData reply;
        reply.data = c.data;
        EXPECT_EQ(reply.DataAsInt(), c.value);
    }
}

TEST(ResponseDataTest, ARecordWithAKeyOfTheWrongKindIsRefusedWhole) {
    using nlohmann::json;
    EXPECT_TRUE(game::ResponseData::Read(json{{"type", "getPoints"}}).has_value()) << "missing keys keep defaults";
    // The kind of "data" depends on the record: text here, a number in ResponseGetTavro, so 10
    // fails here and "5" fails there.
    EXPECT_FALSE(game::ResponseData::Read(json{{"type", "getPoints"}, {"data", 10}}).has_value());
    EXPECT_FALSE(game::ResponseData::Read(json{{"success", "true"}}).has_value());
    EXPECT_FALSE(game::ResponseData::Read(json::array()).has_value());
    EXPECT_FALSE(game::ResponseGetTavro::Read(json{{"data", "5"}}).has_value());
    const auto tavro = game::ResponseGetTavro::Read(json{{"type", "getTavro"}, {"success", true}, {"data", 2.5}});
    ASSERT_TRUE(tavro.has_value());
    EXPECT_FLOAT_EQ(tavro->data, 2.5f);
}

}  // namespace

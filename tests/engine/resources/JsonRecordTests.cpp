/*
 * Checks how structs registered with VANTREL_JSON_RECORD are written by Json::ToJson and read back
 * by Json::FromJson. Item is a flat record, and Player holds one directly and more in a vector, so
 * nested paths can be tested as well. FromJson's return value says only whether the document was
 * usable; problems with single fields go to the log. For that reason the reading tests look at the
 * result, the field values and the errors captured by the fixture together.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/JsonRecord.h"

using engine::Json;
using engine::JsonArray;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// None of these defaults is zero or empty, so a field that kept its default after a bad value can
// be told from one that was cleared.
struct Item {
    std::string name = "none";
    int count = 1;
    float weight = 0.5f;
};
// The order of the names here is the order of the keys in the output, which the first test
// compares as exact text.
VANTREL_JSON_RECORD(Item, name, count, weight)

enum class Rank { Rookie, Veteran, Elite };

struct Player {
    std::string id;
    int level = 1;
    bool premium = false;
    double score = 0;
    Rank rank = Rank::Rookie;
    // Handled as a number from 0 to 255, not as a character: 255 survives a round trip, while -1
    // is refused and leaves the 3.
    unsigned char lives = 3;
    Item hand;
    std::vector<Item> bag;
    std::vector<int> unlocked;
};
VANTREL_JSON_RECORD(Player, id, level, premium, score, rank, lives, hand, bag, unlocked)

bool operator==(const Item& a, const Item& b) {
    // The weight is compared exactly, so a round trip has to give back the same float and not
    // merely a near one.
    return a.name == b.name && a.count == b.count && a.weight == b.weight;
}

class JsonRecordTest : public ::testing::Test {
protected:
    // These tests provoke errors on purpose, so echoing is off while they run. The setting is
    // shared by the whole Log, and the destructor must turn it on again for the tests that follow.
    JsonRecordTest() { engine::Log::SetEcho(false); }
    ~JsonRecordTest() override { engine::Log::SetEcho(true); }
    LogCapture log;
};

TEST_F(JsonRecordTest, WritesFieldsInDeclaredOrder) {
    // 0.1f has to come out as 0.1, not as the longer digits it shows when widened to a double
    // (0.10000000149...).
    EXPECT_EQ(Json::ToJson(Item{"gun", 2, 0.1f}), R"({"name":"gun","count":2,"weight":0.1})");

    Player p;
    p.id = "p1";
    p.rank = Rank::Elite;
    p.hand = {"knife", 1, 1.5f};
    p.bag = {{"ammo", 30, 0.2f}};
    // The indented form uses four spaces per level. A whole double keeps its point (0.0), an enum
    // is written as its number (Elite is 2), and an empty vector stays on one line as [].
    EXPECT_EQ(Json::ToJson(p, true), R"({
    "id": "p1",
    "level": 1,
    "premium": false,
    "score": 0.0,
    "rank": 2,
    "lives": 3,
    "hand": {
        "name": "knife",
        "count": 1,
        "weight": 1.5
    },
    "bag": [
        {
            "name": "ammo",
            "count": 30,
            "weight": 0.2
        }
    ],
    "unlocked": []
})");
}

TEST_F(JsonRecordTest, RoundTripKeepsEveryField) {
    Player p;
    p.id = "ünï \"quoted\"";
    p.level = -7;
    p.premium = true;
    // Far below the smallest float, so the score would come back as 0 if it passed through a float
    // on the way.
    p.score = 1e-300;
    p.rank = Rank::Veteran;
    p.lives = 255;
    p.hand = Item{"a", 2, -0.25f};
    p.bag = {Item{"b", 3, 1e30f}, Item{}};
    p.unlocked = {1, -2};
    Player back;
    ASSERT_TRUE(Json::FromJson(Json::ToJson(p), back));
    EXPECT_EQ(back.id, p.id);
    EXPECT_EQ(back.level, p.level);
    EXPECT_EQ(back.premium, p.premium);
    EXPECT_EQ(back.score, p.score);
    EXPECT_EQ(back.rank, p.rank);
    EXPECT_EQ(back.lives, p.lives);
    EXPECT_EQ(back.hand, p.hand);
    EXPECT_EQ(back.bag, p.bag);
    EXPECT_EQ(back.unlocked, p.unlocked);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(JsonRecordTest, BadFieldsKeepTheirDefaultsAndAreNamed) {
    struct Case {
        const char* text;
        const char* name;
        int count;
        float weight;
        std::vector<const char*> errors;  // one logged error each
    };
    // Values are refused rather than bent to fit: 2.5 is not rounded to an int, 3000000000 is
    // above the int limit of 2147483647, and -1e39 is beyond the float range of about 3.4e38. 1e3
    // is accepted because it is the whole number 1000. A missing field counts as an error, but an
    // unknown key such as "extra" does not.
    const std::vector<Case> cases = {
        {R"({"name":"a","count":"3","weight":2})", "a", 1, 2.0f, {"'Item.count' is a string"}},
        {R"({"name":"a","count":2.5})",
         "a",
         1,
         0.5f,
         {"'Item.count' is a number, expected a whole", "'Item.weight' is missing"}},
        {R"({"name":null,"count":3000000000,"weight":1})",
         "none",
         1,
         1.0f,
         {"'Item.name' is null", "'Item.count'"}},
        {R"({"name":"b","count":1e3,"weight":-1e39})", "b", 1000, 0.5f, {"'Item.weight'"}},
        {R"({"weight":3,"count":-5,"name":"any order","extra":[1]})", "any order", -5, 3.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        Item item;
        // Bad fields do not make the read fail; true means only that the document itself was a
        // usable object.
        EXPECT_TRUE(Json::FromJson(c.text, item));
        // The parentheses around the Item keep the macro from splitting its arguments at the
        // commas inside the braces.
        EXPECT_EQ(item, (Item{c.name, c.count, c.weight}));
        EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(c.errors.size()));
        for (auto* e : c.errors) EXPECT_TRUE(log.Contains(e)) << e;
    }
}

TEST_F(JsonRecordTest, NestedProblemsNameTheirPathAndSpareTheRest) {
    const char* text = R"({"id":"x","level":4,"premium":1,"rank":1,"lives":-1,
        "hand":{"name":"h","count":"many","weight":1},
        "bag":[{"name":"first","count":2,"weight":1},5,{"name":"third","count":3,"weight":1}],
        "unlocked":[1,"two",3]})";
    Player p;
    ASSERT_TRUE(Json::FromJson(text, p));
    EXPECT_EQ(p.id, "x");
    EXPECT_EQ(p.level, 4);
    EXPECT_FALSE(p.premium);
    EXPECT_EQ(p.rank, Rank::Veteran);
    EXPECT_EQ(p.lives, 3);
    EXPECT_EQ(p.hand, (Item{"h", 1, 1.0f}));
    ASSERT_EQ(p.bag.size(), 3u);
    EXPECT_EQ(p.bag[0].name, "first");
    // An element that can't be read still takes its place with default values, so "third" stays at
    // index 2. In the same way "two" in the list of ints becomes 0 between 1 and 3.
    EXPECT_EQ(p.bag[1], Item{});
    EXPECT_EQ(p.bag[2].name, "third");
    EXPECT_EQ(p.unlocked, (std::vector<int>{1, 0, 3}));
    for (auto* e : {"'Player.premium' is a whole number", "'Player.lives'", "'Player.hand.count' is a string",
                    "'Player.bag[1]' is a whole number, expected an object", "'Player.unlocked[1]'",
                    "'Player.score' is missing"})
        EXPECT_TRUE(log.Contains(e)) << e;
    // One error for each path in the list above, so the good fields around the bad ones must not
    // log anything.
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
}

TEST_F(JsonRecordTest, MalformedDocumentsLogOnceAndChangeNothing) {
    // The flag is the expected return value. An array or a bare number is valid JSON but not an
    // object, so it fails like broken text. The last row returns true, yet logs a single error
    // instead of one for each of the three missing fields.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"", false},
        {"not json", false},
        {R"({"name": "cut off)", false},
        {"[1, 2]", false},
        {"42", false},
        {R"({"unrelated": 1, "other": true})", true},  // parses, but shares no field
    };
    for (auto& [text, parses] : cases) {
        SCOPED_TRACE(text);
        log.Clear();
        // The values differ from Item's defaults, so a read that reset the item before failing
        // would be noticed.
        Item item{"kept", 9, 9.0f};
        EXPECT_EQ(Json::FromJson(text, item), parses);
        EXPECT_EQ(item, (Item{"kept", 9, 9.0f}));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("Item"));
    }
}

TEST_F(JsonRecordTest, ItemsWrapperHoldsTheList) {
    JsonArray<Item> list{{{"a", 1, 1.0f}, {"b", 2, 2.0f}}};
    std::string text = Json::ToJson(list);
    EXPECT_EQ(text, R"({"Items":[{"name":"a","count":1,"weight":1.0},{"name":"b","count":2,"weight":2.0}]})");
    JsonArray<Item> back;
    ASSERT_TRUE(Json::FromJson(text, back));
    EXPECT_EQ(back.items, list.items);

    // Keys are matched with their case, so "items" does not count as "Items". The list still holds
    // the two entries from the read before, which shows that a missing key leaves it alone instead
    // of emptying it.
    ASSERT_TRUE(Json::FromJson(R"({"items":[]})", back));
    EXPECT_EQ(back.items, list.items) << "the key is \"Items\"";
    EXPECT_TRUE(log.Contains("'JsonArray.Items' is missing"));
}

TEST_F(JsonRecordTest, InvalidUtf8IsWrittenWithReplacementMarks) {
    // The bytes FF and FE never occur in valid UTF-8. Each is replaced by its own U+FFFD mark (EF
    // BF BD), so two bad bytes give two marks and the text can be parsed again.
    std::string text = Json::ToJson(Item{"bad \xFF\xFE end", 1, 1.0f});
    EXPECT_NE(text.find("bad \xEF\xBF\xBD\xEF\xBF\xBD end"), std::string::npos) << text;
    Item back;
    EXPECT_TRUE(Json::FromJson(text, back));
}

}  // namespace

/*
 * Checks how granted items are stacked, ordered and written to the "InventoryData" text, and how
 * that text is read back. Tests with a scene fill the store first, then build and run a frame so
 * that start-up loads it, and then call RewardItem, which saves before it returns. The
 * InventoryData tests call the reader and the writer directly, without a world. Saved texts are
 * compared byte for byte, so the order of keys, the lack of spaces and the escapes all belong to
 * the form that must be kept.
 */
#include "game/inventory/inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory_fixture.h"
#include "support/test_world.h"

using game::GameItem;
using game::Inventory;
using game::InventoryData;
using testing_support::InventoryScene;
using testing_support::TestWorld;

namespace {

// The adjacent literals join into one text with no break or space between the records. It is the
// expected save both after the first run and after a restart.
constexpr const char* kStarterJson =
    R"({"items":[{"itemID":"item_1","itemName":"Item1","itemType":"Type1","quantity":1},)"
    R"({"itemID":"item_2","itemName":"Item2","itemType":"Type2","quantity":1},)"
    R"({"itemID":"item_3","itemName":"Item3","itemType":"Type3","quantity":1}]})";

// Keeps the order in which the inventory iterates, so comparing the result checks the order of the
// items as well as which are held.
std::vector<std::string> ids(const Inventory& inventory) {
    std::vector<std::string> out;
    for (const auto& [id, item] : inventory.GetInventory()) out.push_back(id);
    return out;
}

// A saved game that already had its starter pack, so grants start from an empty inventory.
void skip_starter_pack(TestWorld& t) { t.store.set_int("StarterPackGiven", 1); }

}  // namespace

TEST(Inventory, FirstStartGrantsTheStarterPackAndSavesItExactly) {
    TestWorld t;
    InventoryScene scene(t);
    scene.build();
    t.frames(1);

    EXPECT_EQ(ids(*scene.inventory), (std::vector<std::string>{"item_1", "item_2", "item_3"}));
    EXPECT_EQ(t.store.get_int("StarterPackGiven"), 1);
    EXPECT_EQ(scene.saved_json(), kStarterJson);
    // The starter pack does not go through the rewards: no badge.
    EXPECT_FALSE(t.store.has_key("NewItemCount"));
    EXPECT_FALSE(scene.badgeObject->active_self());
    // The screen was refreshed by the grants.
    EXPECT_TRUE(scene.slotObjects[2]->active_self());
    EXPECT_EQ(scene.slotTexts[2]->text(), "x1");
    // Index 3 belongs to item_4, which the pack does not contain.
    EXPECT_FALSE(scene.slotObjects[3]->active_self());
}

TEST(Inventory, LaterStartsGiveNoSecondStarterPackEvenWithoutSavedItems) {
    TestWorld t;
    {
        // The inner block destroys this scene before `t` is reopened further down, so only the
        // store carries the first run over.
        InventoryScene scene(t);
        scene.build();
        t.frames(1);
    }
    // Reopened with the flag but without "InventoryData" (as if it had been deleted).
    TestWorld fresh;
    // The flag alone must stop the pack. If an empty inventory were the sign of a new game, a
    // player whose items are gone would be given it again.
    skip_starter_pack(fresh);
    InventoryScene scene(fresh);
    scene.build();
    fresh.frames(2);
    EXPECT_TRUE(scene.inventory->GetInventory().empty());
    // Starting with nothing to load and nothing to grant must not write an empty list either.
    EXPECT_FALSE(fresh.store.has_key("InventoryData"));

    // And the first run's save, restarted, keeps its three items once each.
    t.reopen();
    InventoryScene again(t);
    again.build();
    t.frames(1);
    // The same bytes as after the first run: loading neither reorders the three records nor raises
    // their quantities.
    EXPECT_EQ(t.store.get_string("InventoryData"), kStarterJson);
}

TEST(Inventory, SameItemTwiceStacksIntoOneRecord) {
    TestWorld t;
    skip_starter_pack(t);
    InventoryScene scene(t);
    scene.build();
    t.frames(1);
    EXPECT_EQ(scene.saved_json(), "") << "nothing granted, nothing written";
    scene.inventory->RewardItem(5);
    scene.inventory->RewardItem(5);

    const auto& items = scene.inventory->GetInventory();
    ASSERT_EQ(items.size(), 1u);
    // The arguments are the id, the number that makes the name "Item5", the number that makes the
    // type "Type1", and the quantity 2.
    EXPECT_EQ(items.at("item_5"), GameItem("item_5", 5, 1, 2));
    EXPECT_EQ(scene.saved_json(), R"({"items":[{"itemID":"item_5","itemName":"Item5","itemType":"Type1","quantity":2}]})");
}

TEST(Inventory, AQuantityAtTheTopOfItsRangeStaysThereInsteadOfWrapping) {
    TestWorld t;
    skip_starter_pack(t);
    // One below the largest int. The first reward reaches 2147483647 and the second must leave it
    // there, since adding 1 would overflow, which is undefined for a signed int.
    t.store.set_string("InventoryData",
                       R"({"items":[{"itemID":"item_5","itemName":"Item5","itemType":"Type1","quantity":2147483646}]})");
    InventoryScene scene(t);
    scene.build();
    t.frames(1);
    scene.inventory->RewardItem(5);
    EXPECT_EQ(scene.inventory->GetInventory().at("item_5").quantity, 2147483647);
    scene.inventory->RewardItem(5);
    EXPECT_EQ(scene.inventory->GetInventory().at("item_5").quantity, 2147483647);
    EXPECT_EQ(scene.saved_json(),
              R"({"items":[{"itemID":"item_5","itemName":"Item5","itemType":"Type1","quantity":2147483647}]})");
}

TEST(Inventory, FirstGrantOrderSurvivesAReload) {
    TestWorld t;
    skip_starter_pack(t);
    {
        InventoryScene scene(t);
        scene.build();
        t.frames(1);
        // The second 12 raises the record made by the first and does not move it, so the order
        // stays 12, 4 and the quantities are 2 and 1. Ordering by item number would put 4 first.
        scene.inventory->RewardItem(12);
        scene.inventory->RewardItem(4);
        scene.inventory->RewardItem(12);
    }
    t.reopen();
    InventoryScene scene(t);
    scene.build();
    t.frames(1);
    EXPECT_EQ(ids(*scene.inventory), (std::vector<std::string>{"item_12", "item_4"}));
    EXPECT_EQ(scene.inventory->GetInventory().at("item_12").quantity, 2);
    // The load and the frame after it must leave the saved text in the same order too.
    EXPECT_EQ(scene.saved_json(),
              R"({"items":[{"itemID":"item_12","itemName":"Item12","itemType":"Type4","quantity":2},)"
              R"({"itemID":"item_4","itemName":"Item4","itemType":"Type4","quantity":1}]})");
}

TEST(Inventory, DuplicateIdsInASavedListCollapseIntoTheFirstPlaceWithTheLaterValues) {
    TestWorld t;
    skip_starter_pack(t);
    t.store.set_string("InventoryData",
                       R"({"items":[{"itemID":"item_2","itemName":"Item2","itemType":"Type2","quantity":1},)"
                       R"({"itemID":"item_7","itemName":"Item7","itemType":"Type3","quantity":1},)"
                       R"({"itemID":"item_2","itemName":"Item2","itemType":"Type2","quantity":5}]})");
    InventoryScene scene(t);
    scene.build();
    t.frames(1);
    EXPECT_EQ(ids(*scene.inventory), (std::vector<std::string>{"item_2", "item_7"}));
    // The later record replaces the value and does not add to it: 5, not 1 + 5 = 6. Its place
    // stays that of the first item_2, ahead of item_7.
    EXPECT_EQ(scene.inventory->GetInventory().at("item_2").quantity, 5);
}

TEST(Inventory, AStoredTextThatIsNotTheSavedFormLeavesItEmptyRegisteredAndLogged) {
    // One kind of fault for each text, from broken JSON down to a single field of the wrong type
    // or range. One bad record is enough to reject the whole list.
    const std::vector<std::string> broken = {
        "not json",
        "",
        R"({"items":[{"itemID":"item_1")",                                          // cut short
        R"([1,2])",                                                                  // not an object
        R"({"things":[]})",                                                          // no list
        R"({"items":[{"itemID":"item_1","itemName":"Item1","itemType":"Type1"}]})",  // no count
        R"({"items":[{"itemID":"item_1","itemName":"Item1","itemType":"Type1","quantity":"2"}]})",
        R"({"items":[{"itemID":"item_1","itemName":"Item1","itemType":"Type1","quantity":1.5}]})",
        R"({"items":[{"itemID":"item_1","itemName":"Item1","itemType":"Type1","quantity":99999999999}]})",
        R"({"items":[{"itemID":1,"itemName":"Item1","itemType":"Type1","quantity":1}]})",
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        // A new world for each text, so that the log and the registered inventory of one case
        // cannot pass for those of the next.
        TestWorld t;
        skip_starter_pack(t);
        t.store.set_string("InventoryData", text);
        InventoryScene scene(t);
        scene.build();
        t.frames(1);
        EXPECT_TRUE(scene.inventory->GetInventory().empty());
        // A failed load must not keep the inventory from registering, or the rest of the game
        // could not find it.
        EXPECT_EQ(Inventory::Instance(t.w()), scene.inventory);
        ASSERT_FALSE(t.log.entries().empty());
        EXPECT_EQ(t.log.entries().front().level, engine::LogLevel::error);
        // rfind() with position 0 can match only at the very start, so 0 means that the entry
        // begins with this prefix; the reason after it is left open.
        EXPECT_EQ(t.log.entries().front().text.rfind("Failed to load inventory: ", 0), 0u);
        EXPECT_EQ(scene.saved_json(), text) << "kept until the next grant";

        // The first grant writes over the unreadable text. Until then it stays in the store, and
        // from here on only the new record is left.
        scene.inventory->RewardItem(9);
        EXPECT_EQ(scene.saved_json(),
                  R"({"items":[{"itemID":"item_9","itemName":"Item9","itemType":"Type1","quantity":1}]})");
    }
}

TEST(Inventory, ItemTypesCycleThroughFourAndItemZeroIsTypeZero) {
    // The types fit (n - 1) % 4 + 1: for 11 that is 10 % 4 + 1 = 3, and for 8 it is 7 % 4 + 1 = 4.
    // For 0 the C++ remainder keeps the sign, so -1 % 4 + 1 = 0 gives "Type0".
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "Type1"}, {2, "Type2"}, {3, "Type3"},  {4, "Type4"},  {5, "Type1"},
        {8, "Type4"}, {11, "Type3"}, {13, "Type1"}, {14, "Type2"}, {0, "Type0"},
    };
    TestWorld t;
    skip_starter_pack(t);
    InventoryScene scene(t);
    scene.build();
    t.frames(1);
    // Everything is granted before anything is checked, so each record must also survive the
    // grants that follow it.
    for (const auto& [n, type] : cases) scene.inventory->RewardItem(n);
    for (const auto& [n, type] : cases) {
        const GameItem& item = scene.inventory->GetInventory().at("item_" + std::to_string(n));
        EXPECT_EQ(item.itemType, type) << n;
        EXPECT_EQ(item.itemName, "Item" + std::to_string(n));
    }
}

TEST(InventoryData, EmptyInventoryIsAnEmptyList) {
    // The list must be written even when it has no records, because the reader rejects an object
    // without "items".
    EXPECT_EQ(InventoryData(game::ItemMap{}).to_json_text(), R"({"items":[]})");
    std::string error;
    auto back = InventoryData::from_json_text(R"({"items":[]})", error);
    // Stops the test here if the read failed; the next line would dereference an empty optional.
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->items.empty());
}

// The reader walks the text without a document of it; these are the answers the whole document
// gave: a key given twice takes its last value, other keys and nested values are passed over,
// and a text that is not JSON to its end says so before any fault of its records.
TEST(InventoryData, ReadsTheSavedListAsAWholeDocumentWould) {
    struct Case {
        std::string text;
        std::string error;  // empty: read, giving `items` (id:quantity, space-separated)
        std::string items;
    };
    // A valid record to set beside the odd ones; wherever it is read it adds "a:1" to `items`.
    const std::string a = R"({"itemID":"a","itemName":"A","itemType":"T","quantity":1})";
    // Faults are judged on the last value of a key. In the record with ids "b" and "c", the
    // quantity 2.5 is replaced by 7 and the result is "c:7", while 7 followed by -2147483649, one
    // below the smallest int, fails. A record without a name that is followed by a stray x reports
    // invalid JSON, because the text is judged to its end first. The byte 0x01 stands in an
    // ordinary literal between two raw ones, as raw literals do not process escapes; JSON forbids
    // it unescaped inside a string.
    const std::vector<Case> cases = {
        {R"({"x":{"items":[5]},"items":[)" + a + R"(],"y":[[{"itemID":3}]]})", "", "a:1"},
        {R"({"items":[5],"items":[)" + a + "]}", "", "a:1"},
        {R"({"items":[)" + a + R"(],"items":{}})", "the object has no list \"items\"", ""},
        {R"({"items":[{"itemID":"b","itemID":"c","itemName":"B","itemType":"T","quantity":2.5,"quantity":7,)"
         R"("more":[{"itemID":1}]}]})",
         "", "c:7"},
        {R"({"items":[{"itemID":"b","itemName":"B","itemType":"T","quantity":7,"quantity":-2147483649}]})",
         "a record's \"quantity\" is out of range", ""},
        {R"({"items":[{"itemID":"b","itemName":"B","itemType":"T","quantity":-2147483648},)" + a + "]}", "",
         "b:-2147483648 a:1"},
        {R"({"items":[{"itemID":{"itemID":"b"},"itemName":"B","itemType":"T","quantity":1}]})",
         "a record has no text \"itemID\"", ""},
        {R"({"items":[{"itemID":"b","itemType":"T","quantity":1}]})", "a record has no text \"itemName\"", ""},
        {R"({"items":[{"itemID":"b","itemName":"B","itemType":null,"quantity":1}]})",
         "a record has no text \"itemType\"", ""},
        {R"({"items":[{"itemID":"b","itemName":"B","itemType":"T","quantity":18446744073709551615}]})",
         "a record's \"quantity\" is out of range", ""},
        {R"({"items":[)" + a + R"(,[)" + a + "]]}", "a record is not a JSON object", ""},
        {R"({"items":[{"itemID":"b"},)" + a + "]} x", "the text is not valid JSON", ""},
        {R"({"items":[)" + a + "]}" + R"({"items":[]})", "the text is not valid JSON", ""},
        {R"([{"items":[]}])", "the text is not a JSON object", ""},
        {R"({"items":null})", "the object has no list \"items\"", ""},
        // Beside the form the game writes: each byte that departs from it.
        {R"({"items":[{"itemID":"b","itemName":"B","itemType":"T","quantity":01}]})", "the text is not valid JSON", ""},
        {R"({"items":[{"itemID":"b","itemName":"B","itemType":"T","quantity":2147483648}]})",
         "a record's \"quantity\" is out of range", ""},
        {R"({"items":[{"itemID":"b","itemName":"B","itemType":"T","quantity":-0},)" + a + "]} ", "", "b:0 a:1"},
        {R"({"items":[{"itemID":"b\"\u00e9","itemName":"B","itemType":"T","quantity":1}]})", "", "b\"\xc3\xa9:1"},
        {R"({"items":[{"itemID":"b)" "\x01" R"(","itemName":"B","itemType":"T","quantity":1}]})",
         "the text is not valid JSON", ""},
        {R"({"items":[)" + a + ",]}", "the text is not valid JSON", ""},
        {R"({"items":[)" + a + "]", "the text is not valid JSON", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto data = InventoryData::from_json_text(c.text, error);
        if (!c.error.empty()) {
            EXPECT_FALSE(data.has_value());
            EXPECT_EQ(error, c.error);
            // A rejected text gives no data, so the checks below, which dereference it, are
            // skipped.
            continue;
        }
        ASSERT_TRUE(data.has_value()) << error;
        std::string items;
        for (const GameItem& item : data->items) {
            // Puts a space before each record but the first, which gives "b:-2147483648 a:1" for
            // two records.
            items += (items.empty() ? "" : " ") + item.itemID + ":" + std::to_string(item.quantity);
        }
        EXPECT_EQ(items, c.items);
    }
}

TEST(Inventory, OnlyTheFirstInventoryRegistersAndAGoneOneIsUnregistered) {
    TestWorld t;
    skip_starter_pack(t);
    auto& first = t.w().create("A").add<Inventory>();
    auto& second = t.w().create("B").add<Inventory>();
    t.frames(1);
    EXPECT_EQ(Inventory::Instance(t.w()), &first);
    (void)second;
    // `second` is still alive when `first` goes, yet the look-up must then give null: the
    // registration is dropped and not handed on. The frame in between lets the destruction take
    // effect.
    t.w().destroy(first.game_object());
    t.frames(1);
    EXPECT_EQ(Inventory::Instance(t.w()), nullptr);
}

// A reward rewrites its item's record in the kept text and moves what follows; the text must be
// the one a whole rebuild writes, in the form older builds read: texts escaped as JSON, a byte
// that is no UTF-8 replaced, counts that gain a digit, items added after a reload.
TEST(Inventory, ARewardSavesTheTextAWholeRebuildWrites) {
    TestWorld t;
    skip_starter_pack(t);
    t.store.set_string("InventoryData",
                       "{\"items\":[{\"itemID\":\"item_2\",\"itemName\":\"Q\\\"u\\\\o\\nte \xc3\xa9 \\u0001\",\"itemType\":"
                       "\"Type2\",\"quantity\":9},"
                       "{\"itemID\":\"item_7\",\"itemName\":\"Item7\",\"itemType\":\"Type3\",\"quantity\":99},"
                       "{\"itemID\":\"item_3\",\"itemName\":\"Item3\",\"itemType\":\"Type3\",\"quantity\":-4}]}");
    InventoryScene scene(t);
    scene.build();
    t.frames(1);
    // 9 + 99 - 4 = 104: the count adds up quantities, not records, and a negative one lowers it.
    EXPECT_EQ(scene.inventory->HeldCount(), 104);
    // The middle record gains a digit, the first one too, then one is added and the last changes.
    for (int item : {7, 2, 11, 3, 3, 11, 7}) {
        scene.inventory->RewardItem(item);
        // Compared after each reward, so a record rewritten at a wrong offset shows at the step
        // that did it. Item 7 goes from 99 to 100, item 2 from 9 to 10, item 11 is appended, and
        // item 3 climbs from -4 through -3 to -2, so what follows a record has to move in some
        // steps and not in others.
        EXPECT_EQ(scene.saved_json(), InventoryData(scene.inventory->GetInventory()).to_json_text()) << item;
    }
    EXPECT_EQ(scene.saved_json(),
              "{\"items\":[{\"itemID\":\"item_2\",\"itemName\":\"Q\\\"u\\\\o\\nte \xc3\xa9 \\u0001\",\"itemType\":"
              "\"Type2\",\"quantity\":10},"
              "{\"itemID\":\"item_7\",\"itemName\":\"Item7\",\"itemType\":\"Type3\",\"quantity\":101},"
              "{\"itemID\":\"item_3\",\"itemName\":\"Item3\",\"itemType\":\"Type3\",\"quantity\":-2},"
              "{\"itemID\":\"item_11\",\"itemName\":\"Item11\",\"itemType\":\"Type3\",\"quantity\":2}]}");
    // Seven rewards on top of 104; the records agree: 10 + 101 - 2 + 2 = 111.
    EXPECT_EQ(scene.inventory->HeldCount(), 111);

    // A name that is no UTF-8 is written with U+FFFD in its place, as the JSON library writes it.
    game::ItemMap odd;
    odd.emplace("item_1", GameItem{"item_1", 1, 1, 1});
    // Set afterwards because the constructor makes the name from a number. The byte 0xFF never
    // occurs in valid UTF-8.
    odd["item_1"].itemName = "a\xff";
    EXPECT_EQ(InventoryData(odd).to_json_text(),
              "{\"items\":[{\"itemID\":\"item_1\",\"itemName\":\"a\xef\xbf\xbd\",\"itemType\":\"Type1\",\"quantity\":1}]}");
}

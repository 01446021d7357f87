#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/web/save_blob.h"
#include "platform/web/web_store.h"

namespace {

using platform::web::decode_save;
using platform::web::encode_save;
using platform::web::WebStore;

// The page's side, as web/host/store.js keeps it: one record per key, each transaction applied
// whole when the test says it completed.
struct FakePage {
    struct Write {
        std::uint32_t id;
        std::map<std::string, std::string> records;
        bool replace;
        bool durable;
    };
    std::vector<Write> writes;
    std::map<std::string, std::string> kept;
    std::string notice;
    int notices = 0;
    std::string backup;

    WebStore::Page page() {
        return {[this](std::uint32_t id, const std::string& batch, bool replace, bool durable) {
                    writes.push_back({id, split(batch), replace, durable});
                },
                [this](const std::string& name, const std::string& blob) { backup = name + ":" + blob; },
                [this](const std::string& text) {
                    notice = text;
                    ++notices;
                }};
    }
    static std::uint32_t length(const std::string& b, std::size_t at) {
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
        return n;
    }
    static std::map<std::string, std::string> split(const std::string& b) {
        std::map<std::string, std::string> out;
        for (std::size_t at = 0; at < b.size();) {
            const std::uint32_t kn = length(b, at);
            std::string key = b.substr(at + 4, kn);
            at += 4 + kn;
            const std::uint32_t rn = length(b, at);
            out[key] = b.substr(at + 4, rn);
            at += 4 + rn;
        }
        return out;
    }
    // The oldest write not answered yet completes (or fails).
    void answer(WebStore& store, bool ok) {
        Write w = writes.front();
        writes.erase(writes.begin());
        if (ok) {
            if (w.replace) kept.clear();
            for (auto& [k, r] : w.records) kept[k] = r;
        }
        store.written(w.id, ok);
    }
    std::string blob() const {
        std::string s = platform::web::save_header();
        for (const auto& [k, r] : kept) s += r;
        return s;
    }
};

TEST(WebStore, EveryValueComesBackExactlyThroughThePagesRecords) {
    FakePage page;
    WebStore store(page.page());
    store.set_int("RemoveCreateUsername", 1);
    store.set_int("Low", std::numeric_limits<std::int32_t>::min());
    store.set_float("TotalWeat", 2400.0f);
    store.set_float("Nan", std::bit_cast<float>(0x7fc01234u));
    store.set_float("NegZero", -0.0f);
    store.set_string("Username", "Kaido");
    store.set_string(std::string("odd\n key 3 \0", 12), std::string("\xff\n\0 5 t", 7));
    store.set_string("\xff\xfe", "");
    store.end_frame();
    ASSERT_EQ(page.writes.size(), 1u);
    page.answer(store, true);

    WebStore back({});
    std::string why;
    ASSERT_TRUE(back.load(page.blob(), &why)) << why;
    const auto a = store.entries();
    const auto b = back.entries();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].key);
        EXPECT_EQ(a[i].key, b[i].key);
        ASSERT_EQ(a[i].value.index(), b[i].value.index());
        if (const auto* f = std::get_if<float>(&a[i].value)) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*f), std::bit_cast<std::uint32_t>(std::get<float>(b[i].value)));
        } else {
            EXPECT_EQ(a[i].value, b[i].value);
        }
    }
    EXPECT_EQ(back.pending(), 0u);  // what was read is what the page holds
}

TEST(WebStore, OneTransactionPerFrameThatChangedSomethingHoldingOnlyItsKeys) {
    FakePage page;
    WebStore store(page.page());
    ASSERT_TRUE(store.load(encode_save({{"A", std::int32_t{1}}, {"B", std::int32_t{1}}, {"C", 1.0f}}), nullptr));
    store.end_frame();
    EXPECT_TRUE(page.writes.empty());  // nothing changed, nothing written
    store.set_int("A", 2);
    store.set_int("B", 2);
    store.set_int("A", 3);
    store.end_frame();
    ASSERT_EQ(page.writes.size(), 1u);
    EXPECT_EQ(page.writes[0].records.size(), 2u);
    EXPECT_EQ(page.writes[0].records.at("A"), "i 1 A 3\n");
    EXPECT_FALSE(page.writes[0].durable);
    EXPECT_FALSE(page.writes[0].replace);
    store.set_float("C", 2.0f);
    store.end_frame();
    ASSERT_EQ(page.writes.size(), 2u);
    EXPECT_EQ(page.writes[1].records.size(), 1u);
    EXPECT_EQ(page.writes[1].records.count("C"), 1u);

    // A flush is a durable transaction, even with nothing left to write.
    store.save();
    ASSERT_EQ(page.writes.size(), 3u);
    EXPECT_TRUE(page.writes[2].durable);
    EXPECT_TRUE(page.writes[2].records.empty());
    EXPECT_EQ(store.last_flush(), page.writes[2].id);

    // rewrite_all (a restored backup, records put aside): every key, the page's store emptied first.
    store.rewrite_all();
    store.end_frame();
    ASSERT_EQ(page.writes.size(), 4u);
    EXPECT_TRUE(page.writes[3].replace);
    EXPECT_EQ(page.writes[3].records.size(), 3u);
    for (int i = 0; i < 3; ++i) page.answer(store, true);
    page.kept["Stray"] = "x 1 ?\n";  // a damaged record the rewrite must take away
    page.answer(store, true);
    EXPECT_EQ(page.blob(), encode_save(store.entries()));
}

// A rewrite that failed (quota) goes again whole: the page's store is still emptied first, so a
// record put aside does not come back with the retry.
TEST(WebStore, ARewriteThatFailedIsTriedAgainStillEmptyingTheStore) {
    FakePage page;
    WebStore store(page.page());
    ASSERT_TRUE(store.load(encode_save({{"A", std::int32_t{1}}, {"B", std::int32_t{2}}}), nullptr));
    page.kept = {{"A", "i 1 A 1\n"}, {"B", "i 1 B 2\n"}, {"Stray", "x 1 ?\n"}};
    store.rewrite_all();
    store.end_frame();
    ASSERT_EQ(page.writes.size(), 1u);
    EXPECT_TRUE(page.writes[0].replace);
    page.answer(store, false);
    for (int i = 0; i < WebStore::kRetryFrames; ++i) store.end_frame();
    ASSERT_EQ(page.writes.size(), 1u);
    EXPECT_TRUE(page.writes[0].replace);
    page.answer(store, true);
    EXPECT_EQ(page.blob(), encode_save(store.entries()));
}

// An import is one transaction of strict durability that empties the page's store first. Until
// the page answers, the game reads the old save and its writes wait; done, the imported entries
// are the save and what the old game wrote meanwhile is dropped; failed, nothing changed and the
// waiting writes (and the flush they owe) go on.
TEST(WebStore, AnImportReplacesTheSaveOnlyOnceItsFlushCompleted) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "completed" : "failed");
        FakePage page;
        WebStore store(page.page());
        store.set_int("Old", 1);
        store.end_frame();
        page.answer(store, true);

        store.import_save({{"New", std::int32_t{2}}, {"Wheat", 2400.0f}});
        ASSERT_EQ(page.writes.size(), 1u);
        const FakePage::Write w = page.writes[0];
        EXPECT_TRUE(w.replace);
        EXPECT_TRUE(w.durable);
        EXPECT_EQ(w.records.size(), 2u);
        EXPECT_EQ(store.last_flush(), w.id);
        EXPECT_EQ(store.import_state(), WebStore::Import::running);
        EXPECT_EQ(store.get_int("Old"), 1);  // the old save plays on meanwhile
        EXPECT_FALSE(store.has_key("New"));
        store.set_int("Old", 5);
        for (int i = 0; i < 3; ++i) store.end_frame();
        store.save();
        EXPECT_EQ(page.writes.size(), 1u);  // nothing goes out while the import is written
        store.progress(w.id, 0.4);
        EXPECT_DOUBLE_EQ(store.import_progress(), 0.4);

        page.answer(store, ok);
        if (ok) {
            EXPECT_EQ(store.import_state(), WebStore::Import::done);
            EXPECT_FALSE(store.has_key("Old"));
            EXPECT_EQ(store.get_int("New"), 2);
            EXPECT_EQ(store.get_float("Wheat"), 2400.0f);
            store.end_frame();
            EXPECT_TRUE(page.writes.empty());  // the old game's writes are not sent over it
            EXPECT_EQ(page.blob(), encode_save({{"New", std::int32_t{2}}, {"Wheat", 2400.0f}}));
        } else {
            EXPECT_EQ(store.import_state(), WebStore::Import::failed);
            EXPECT_FALSE(store.has_key("New"));
            store.end_frame();
            ASSERT_EQ(page.writes.size(), 1u);
            EXPECT_TRUE(page.writes[0].durable);  // the flush owed
            EXPECT_FALSE(page.writes[0].replace);
            page.answer(store, true);
            EXPECT_EQ(page.blob(), encode_save({{"Old", std::int32_t{5}}}));
        }
        store.import_seen();
        EXPECT_EQ(store.import_state(), WebStore::Import::none);
    }
}

// The records the page put aside come back from the backup copy where it holds them.
TEST(WebStore, KeysPutAsideComeBackFromTheBackupWhereItHoldsThem) {
    const std::string backup = encode_save({{"A", std::int32_t{1}}, {"B", 2.5f}, {"C", std::string("old")}});
    FakePage page;
    WebStore store(page.page());
    ASSERT_TRUE(store.load(encode_save({{"C", std::string("new")}}), nullptr));
    EXPECT_EQ(store.restore_from(backup, {"A", "B", "Z"}), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(store.get_int("A"), 1);
    EXPECT_EQ(store.get_float("B"), 2.5f);
    EXPECT_FALSE(store.has_key("Z"));
    EXPECT_EQ(store.get_string("C"), "new");  // a record that read whole keeps its newer value
    EXPECT_EQ(store.pending(), 2u);
    EXPECT_TRUE(store.restore_from(backup.substr(0, backup.size() - 3), {"A"}).empty());  // a cut backup
}

TEST(SaveBlob, ARecordReadsOnlyAsOneWholeEntryOfItsKey) {
    const std::string good = platform::web::encode_entry({"TotalWeat", 2400.0f});
    EXPECT_TRUE(platform::web::decode_record("TotalWeat", good));
    struct Case {
        const char* what;
        std::string key, record;
    };
    const Case cases[] = {
        {"another key's entry", "TotalWood", good},
        {"cut", "TotalWeat", good.substr(0, good.size() - 3)},
        {"two entries", "TotalWeat", good + good},
        {"empty", "TotalWeat", ""},
        {"the header", "TotalWeat", platform::web::save_header()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(platform::web::decode_record(c.key, c.record));
    }
}

TEST(WebStore, AFailedWriteKeepsItsKeysTriesAgainAndTellsThePlayerOnce) {
    FakePage page;
    WebStore store(page.page());
    store.set_int("A", 1);
    store.set_int("B", 1);
    store.save();
    page.answer(store, false);  // the flush failed: quota
    EXPECT_TRUE(store.failing());
    EXPECT_EQ(page.notices, 1);
    EXPECT_EQ(page.notice, WebStore::kCannotSave);
    EXPECT_EQ(store.pending(), 2u);

    store.set_int("A", 2);  // written meanwhile: the try sends the newest value
    for (int i = 0; i < WebStore::kRetryFrames - 1; ++i) store.end_frame();
    EXPECT_TRUE(page.writes.empty());  // not at every frame
    store.end_frame();
    ASSERT_EQ(page.writes.size(), 1u);
    EXPECT_TRUE(page.writes[0].durable);  // the flush is still owed
    EXPECT_EQ(page.writes[0].records.at("A"), "i 1 A 2\n");
    page.answer(store, false);
    EXPECT_EQ(page.notices, 1);  // told once

    for (int i = 0; i < WebStore::kRetryFrames; ++i) store.end_frame();
    ASSERT_EQ(page.writes.size(), 1u);
    page.answer(store, true);
    EXPECT_FALSE(store.failing());
    EXPECT_EQ(page.notice, "");  // taken away once writes succeed again
    EXPECT_EQ(page.blob(), encode_save({{"A", std::int32_t{2}}, {"B", std::int32_t{1}}}));
    EXPECT_EQ(store.pending(), 0u);

    store.backup();
    EXPECT_EQ(page.backup, "save:" + encode_save(store.entries()));
}

TEST(WebStore, ADamagedMirrorIsRefusedWholeAndNamed) {
    const std::string good = encode_save({{"A", std::int32_t{5}}, {"B", 1.5f}, {"C", std::string("xyz")}});
    ASSERT_TRUE(decode_save(good, nullptr));
    struct Case {
        const char* what;
        std::string blob;
    };
    const Case cases[] = {
        {"empty", ""},
        {"another format", "{\"format\": \"empire-save\"}"},
        {"cut in the middle", good.substr(0, good.size() - 4)},
        {"last line without its end", good.substr(0, good.size() - 1)},
        {"unknown kind", good + "x 1 D 1\n"},
        {"key longer than the rest", good + "i 99 D 1\n"},
        {"integer out of range", good + "i 1 D 4294967296\n"},
        {"float with too many digits", good + "f 1 D 123456789\n"},
        {"text longer than the rest", good + "t 1 D 50 abc\n"},
        {"no value", good + "i 1 D \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        WebStore store({});
        store.set_int("Kept", 7);
        EXPECT_FALSE(store.load(c.blob, &why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(store.entries().size(), 1u);  // nothing taken from a damaged blob
    }
}

}  // namespace

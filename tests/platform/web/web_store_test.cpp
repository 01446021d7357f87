#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "platform/web/save_blob.h"
#include "platform/web/web_store.h"

namespace {

using platform::web::decode_save;
using platform::web::encode_save;
using platform::web::WebStore;

TEST(WebStore, EveryValueComesBackExactlyThroughTheMirror) {
    std::string mirrored;
    WebStore store([&](const std::string& blob) { mirrored = blob; });
    store.set_int("RemoveCreateUsername", 1);
    store.set_int("Low", std::numeric_limits<std::int32_t>::min());
    store.set_float("TotalWeat", 2400.0f);
    store.set_float("Nan", std::bit_cast<float>(0x7fc01234u));
    store.set_float("NegZero", -0.0f);
    store.set_string("Username", "Kaido");
    store.set_string(std::string("odd\n key 3 \0", 12), std::string("\xff\n\0 5 t", 7));
    store.set_string("Empty", "");
    EXPECT_TRUE(mirrored.empty());  // only a flush writes the mirror
    store.save();
    ASSERT_FALSE(mirrored.empty());

    WebStore back(nullptr);
    std::string why;
    ASSERT_TRUE(back.load(mirrored, &why)) << why;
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
}

TEST(WebStore, FramesWritesReachTheMirrorWithinASecondAndAFlushAtOnce) {
    int mirrored = 0;
    WebStore store([&](const std::string&) { ++mirrored; });
    ASSERT_TRUE(store.load(encode_save({{"A", std::int32_t{1}}}), nullptr));
    for (int i = 0; i < 3 * WebStore::kCommitFrames; ++i) store.end_frame();
    EXPECT_EQ(mirrored, 0);  // nothing written: nothing to mirror
    store.set_int("A", 2);
    store.end_frame();
    EXPECT_EQ(mirrored, 1);  // the first write after a quiet second goes at once
    store.set_int("A", 3);
    for (int i = 0; i < WebStore::kCommitFrames - 1; ++i) store.end_frame();
    EXPECT_EQ(mirrored, 1);  // the next within the second waits for its end
    store.end_frame();
    EXPECT_EQ(mirrored, 2);
    store.set_int("A", 4);
    store.save();  // a flush does not wait
    EXPECT_EQ(mirrored, 3);
    for (int i = 0; i < 2 * WebStore::kCommitFrames; ++i) store.end_frame();
    EXPECT_EQ(mirrored, 3);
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
        WebStore store(nullptr);
        store.set_int("Kept", 7);
        EXPECT_FALSE(store.load(c.blob, &why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(store.entries().size(), 1u);  // nothing taken from a damaged blob
    }
}

}  // namespace

/*
 * Checks that a list of save entries survives the trip to JSON text and back, and that faulty text
 * is refused with a message naming the problem. The tests come at it from three sides: entries
 * written and read back, text put together by hand with doc() and read through read(), and
 * refusals asked of save_from_json directly so their messages can be compared. Size limits are
 * tested on both the writing and the reading side. The last test is separate and turns fixed UTC
 * times into export file names. No state is shared between the tests beyond the constant kHead.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>

#include "save/export_name.h"
#include "save/save_json.h"

using save::save_to_json;
using engine::StoreEntry;
using engine::StoredValue;
using namespace std::string_literals;

namespace {

// Floats are compared as bit patterns because == cannot tell what matters here: a NaN is unequal
// to itself, and -0.0f equals 0.0f.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Stops just after the bracket that opens the array, so entries can be appended; doc() adds the
// closing "]}". On its own it is cut-off JSON.
const char* kHead = R"({"format": "empire-save", "version": 1, "entries": [)";

std::string doc(const std::string& entries) { return std::string(kHead) + entries + "]}"; }

// For text that should be accepted. A refusal fails the test with the reader's reason but does not
// stop it, and the caller then gets an empty vector.
std::vector<StoreEntry> read(const std::string& text) {
    std::string why;
    auto entries = save::save_from_json(text, &why);
    EXPECT_TRUE(entries) << why;
    return entries.value_or(std::vector<StoreEntry>{});
}

}  // namespace

TEST(SaveJson, EveryKindAndAwkwardValueComesBackExactly) {
    // The s suffix matters: without it a literal would end at its first \0 and the bytes after it
    // would go untested. The lowest integer is spelled as a subtraction because 2147483648 does
    // not fit a 32-bit int. The NaN has its quiet bit clear and a payload of its own, which a
    // reader going by the word "NaN" alone would lose.
    const std::vector<StoreEntry> entries = {
        {"Float/NaN payload", std::bit_cast<float>(0x7fa00001u)},
        {"Float/negative zero", -0.0f},
        {"Float/smallest subnormal", std::bit_cast<float>(1u)},
        {"Float/tenth", 0.1f},
        {"Float/biggest", 3.4028235e38f},
        {"Float/-inf", -INFINITY},
        {"Int/min", std::int32_t{-2147483647 - 1}},
        {"Int/max", std::int32_t{2147483647}},
        {"Text/bytes", "\xff\xfe\0a\xc0\x80"s},
        {"Text/empty", std::string()},
        {"Text/surrogate", "\xed\xa0\x80"s},  // UTF-8's form of U+D800, which no JSON string holds
        {"Text/json", "{\"a\":[1,2]}\n\t\\ \xc3\xa9 \xf0\x9f\x8f\xb0 \0"s},
        {"Key/\xff\x00"s, "x"s},
    };
    const std::string text = save_to_json(entries);
    const std::vector<StoreEntry> back = read(text);
    // Fatal, since the loop below indexes back with the positions of entries.
    ASSERT_EQ(back.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(back[i].key, entries[i].key);
        // Also fatal: std::get<float> below throws if the value came back as another kind.
        ASSERT_EQ(back[i].value.index(), entries[i].value.index()) << entries[i].key;
        if (const auto* f = std::get_if<float>(&entries[i].value)) {
            EXPECT_EQ(bits(std::get<float>(back[i].value)), bits(*f)) << entries[i].key;
        } else {
            EXPECT_EQ(back[i].value, entries[i].value) << entries[i].key;
        }
    }
    // Readable where it can be: plain numbers and strings, base64 only for bytes that are not UTF-8.
    EXPECT_NE(text.find(R"("key": "Float/tenth",
      "kind": "float",
      "value": 0.10000000149011612,
      "bits": "0x3dcccccd")"),
              std::string::npos)
        << text;
    // JSON has no number for NaN, so the value is a string and the bits carry which NaN it was.
    EXPECT_NE(text.find(R"("value": "NaN",
      "bits": "0x7fa00001")"),
              std::string::npos);
    // The six bytes ff fe 00 61 c0 80 of "Text/bytes": "//4A" is ff fe 00 and "YcCA" is 61 c0 80.
    // The zero byte in the middle is kept.
    EXPECT_NE(text.find(R"("base64": "//4AYcCA")"), std::string::npos);
    EXPECT_NE(text.find(R"("base64": "7aCA")"), std::string::npos);
    // A key that is not UTF-8 gets a member name of its own: "S2V5" is "Key" and "L/8A" is 2f ff
    // 00, the slash and the two odd bytes.
    EXPECT_NE(text.find(R"("key_base64": "S2V5L/8A")"), std::string::npos);
}

TEST(SaveJson, HandWrittenFloatsNeedOnlyAValue) {
    // The three entries cover a whole number, a decimal that must round to the nearest float, and
    // bits alone with upper-case hex digits. 0x3F800000 has a biased exponent of 127 and an empty
    // fraction, so it is 1.0.
    const auto back = read(doc(R"({"key": "A", "kind": "float", "value": 60},
                                           {"key": "B", "kind": "float", "value": 0.1},
                                           {"key": "C", "kind": "float", "bits": "0x3F800000"})"));
    EXPECT_EQ(std::get<float>(back[0].value), 60.0f);
    EXPECT_EQ(std::get<float>(back[1].value), 0.1f);
    EXPECT_EQ(std::get<float>(back[2].value), 1.0f);
}

TEST(SaveJson, EntriesNeedNoOrderAndKeepTheFilesOrder) {
    const auto back = read(doc(R"({"key": "C", "kind": "integer", "value": 1},
                                   {"key": "A", "kind": "integer", "value": 2},
                                   {"key": "B", "kind": "integer", "value": 3})"));
    ASSERT_EQ(back.size(), 3u);
    // Joining the one-letter keys checks all three positions at once; a reader that sorted would
    // give "ABC".
    EXPECT_EQ(back[0].key + back[1].key + back[2].key, "CAB");
}

TEST(SaveJson, AnythingWrongIsRefusedWithWhereItIs) {
    // The message is a part of the expected reason, not the whole of it, so wording around it may
    // change.
    struct Case {
        std::string text;
        const char* message;
    };
    // Some neighbouring rows differ in which check must catch them. 1e39 fits a double but not a
    // float, whose largest value is about 3.4e38, while 1e400 overflows the double and fails in
    // parsing. Zero with bits 0x80000000 is refused because those bits are -0.0. "YR==" decodes to
    // the same "a" as "YQ==", but R is 010001 and leaves a stray 1 in the four unused bits.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"[1]", "not a JSON object"},
        {R"({"format": "empire-save", "version": 1, "entries": [)", "not valid JSON"},
        {R"({"format": "other", "version": 1, "entries": []})", "not an Empire save"},
        {R"({"format": "empire-save", "version": 2, "entries": []})", "version 2"},
        {R"({"format": "empire-save", "version": 1})", "\"entries\" is missing"},
        {R"({"format": "empire-save", "version": 1, "entries": [], "extra": 1})", "unknown member \"extra\""},
        {R"({"format": "empire-save", "format": "empire-save", "version": 1, "entries": []})", "given twice"},
        {doc("1"), "entry 1: must be an object"},
        {doc(R"({"kind": "integer", "value": 1})"), "entry 1: needs exactly one of \"key\" and \"key_base64\""},
        {doc(R"({"key": "A", "kind": "integer", "value": 1}, {"key": "A", "kind": "integer", "value": 2})"),
         "entry 2 (key \"A\"): the key is given twice"},
        {doc(R"({"key": "B", "kind": "integer", "value": 1}, {"key": "A", "kind": "integer", "value": 2},
                {"key": "B", "kind": "integer", "value": 3})"),
         "entry 3 (key \"B\"): the key is given twice"},
        {doc(R"({"key": "A", "key": "B", "kind": "integer", "value": 1})"), "the member \"key\" is given twice"},
        {doc(R"({"key": "A", "x": 1, "x": 2, "kind": "integer", "value": 1})"), "the member \"x\" is given twice"},
        // The JSON's own problems and the head's come before an entry's, wherever they are.
        {R"({"format": "empire-save", "version": 1, "entries": [{"key": "A", "kind": "bool"}, )", "not valid JSON"},
        {R"({"entries": [{"key": "A", "kind": "bool"}], "format": "other", "version": 1})", "not an Empire save"},
        {doc(R"({"key": "A", "kind": "bool", "value": 1})"), "unknown kind \"bool\""},
        {doc(R"({"key": "A", "kind": "integer", "value": 2147483648})"), "outside the 32-bit range"},
        {doc(R"({"key": "A", "kind": "integer", "value": -2147483649})"), "outside the 32-bit range"},
        {doc(R"({"key": "A", "kind": "integer", "value": 1.0})"), "must be a whole JSON number"},
        {doc(R"({"key": "A", "kind": "integer", "value": "1"})"), "must be a whole JSON number"},
        {doc(R"({"key": "A", "kind": "integer", "value": 1, "bits": "0x00000001"})"), "unknown member \"bits\""},
        {doc(R"({"key": "A", "kind": "float"})"), "needs \"bits\" or \"value\""},
        {doc(R"({"key": "A", "kind": "float", "value": 1e39})"), "outside the float range"},
        {doc(R"({"key": "A", "kind": "float", "value": 1e400})"), "number overflow"},
        {doc(R"({"key": "A", "kind": "float", "value": 1, "bits": "0x3f800001"})"), "are different floats"},
        {doc(R"({"key": "A", "kind": "float", "value": 0, "bits": "0x80000000"})"), "are different floats"},
        {doc(R"({"key": "A", "kind": "float", "bits": "0x3f80000"})"), "eight hex digits"},
        {doc(R"({"key": "A", "kind": "float", "value": "nan"})"), "must be a number, \"NaN\""},
        {doc(R"({"key": "A", "kind": "text", "value": "a", "base64": "YQ=="})"), "exactly one of"},
        {doc(R"({"key": "A", "kind": "text", "base64": "YQ="})"), "not valid base64"},
        {doc(R"({"key": "A", "kind": "text", "base64": "YR=="})"), "not valid base64"},
        {doc(R"({"key": "A", "kind": "text", "value": 5})"), "must be a string"},
        {doc(R"({"key": "A", "kind": "text", "value": "\ud800"})"), "not valid JSON"},
        {doc("{\"key\": \"A\", \"kind\": \"text\", \"value\": \"\xff\"}"), "not valid JSON"},
        {doc(R"({"key": "A", "kind": "text", "value": [["deep"]]})"), "nests deeper"},
        {doc(R"({"key": "A", "kind": "text", "value": {"a": 1}})"), "nests deeper"},
        // Refused by its size alone, before anything is read.
        {std::string(save::kMaxFileBytes + 1, ' '), "the file: it is 67108865 bytes, more than the 64 MiB a save file may be"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by an earlier refusal cannot satisfy a later one.
        std::string why;
        EXPECT_FALSE(save::save_from_json(c.text, &why)) << "accepted: " << c.text;
        EXPECT_NE(why.find(c.message), std::string::npos) << c.text << "\n -> " << why;
    }
}

// Whatever an export writes, an import takes back: a save whose file is exactly as large as the
// limit goes and comes back, one a byte larger is not written. At a small limit, to stay quick;
// the reader's own limit is checked in the table above.
TEST(SaveJson, AFileAtTheLimitComesBackAndOneLargerIsNotWritten) {
    constexpr std::uint64_t kLimit = 64 << 10;
    // The JSON's size with an empty text, measured rather than written down, so a change of layout
    // does not break the test.
    const std::size_t bare = save_to_json({{"Big", std::string()}, {"Key", std::int32_t{1}}}).size();
    // Gives a save whose JSON is exactly json_bytes long: each 'w' takes one byte, with no
    // escaping. json_bytes must be at least bare, or the unsigned subtraction wraps round to a
    // huge length.
    const auto save_of = [&](std::uint64_t json_bytes) {
        return std::vector<StoreEntry>{{"Big", std::string(json_bytes - bare, 'w')}, {"Key", std::int32_t{1}}};
    };
    std::string why;
    const std::optional<std::string> edge = save::save_file_json(save_of(kLimit), &why, kLimit);
    ASSERT_TRUE(edge) << why;
    EXPECT_EQ(edge->size(), kLimit);
    const auto back = save::save_from_json(*edge, &why, kLimit);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(std::get<std::string>((*back)[0].value), std::get<std::string>(save_of(kLimit)[0].value));

    EXPECT_FALSE(save::save_file_json(save_of(kLimit + 1), &why, kLimit));
    EXPECT_EQ(why, "the save cannot go to a file that an import takes back: as JSON it is 65537 bytes, more than the "
                   "65536 bytes a save file may be");
    // save_to_json takes no limit here, so it can produce the 65537-byte text that the reader has
    // to refuse by itself.
    EXPECT_FALSE(save::save_from_json(save_to_json(save_of(kLimit + 1)), &why, kLimit));
}

TEST(ExportName, TheUtcTimeInTheName) {
    // 951782399 is the last second of 28 February 2000; one second more starts the 29th, and 43200
    // after that is the noon of the next row. -1 lies before 1970, where division that rounds
    // towards zero would pick the wrong day.
    const struct {
        std::int64_t unix_seconds;
        const char* name;
    } cases[] = {
        {1800000000, "empire-save-20270115T080000Z.json"},
        {0, "empire-save-19700101T000000Z.json"},
        {951782399, "empire-save-20000228T235959Z.json"},
        {951825600, "empire-save-20000229T120000Z.json"},  // a leap day
        {-1, "empire-save-19691231T235959Z.json"},
    };
    for (const auto& c : cases) {
        // Unix seconds become engine ticks by scaling and then adding the epoch's own tick count,
        // so -1 lands one second below kUnixEpochTicks.
        EXPECT_EQ(save::export_file_name(engine::kUnixEpochTicks + c.unix_seconds * engine::kTicksPerSecond), c.name);
    }
}

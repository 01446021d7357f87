/*
 * Checks the ranking list from the saved power through to the labels on screen. The tests that use
 * Board call build, which writes the save, wires the power component and the leaderboard to each
 * other and runs one frame; rows then reads back what the entries show. Options such as hex and
 * entries_have_component have to be set before build, since that first frame already uses them. A
 * changed score goes in through UpdateScore or UpdatePlayerScore, and another frame has to pass
 * before the rows are read, because replaced entries stay among the children until the frame ends.
 */
#include "game/power/leaderboard.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/format.h"
#include "game/power/rivals.h"
#include "game/power/player_power.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using game::LeaderboardEntry;
using game::LeaderboardManager;
using game::PlayerPower;

struct Row {
    std::string rank, name, score, badge;
    engine::Color background;
};

// The dereference needs a string that parses. Board's default hex is the same text, so the
// player's row is expected in exactly this colour.
const engine::Color kTint = *engine::parse_html_color("#FFE9D0");
const engine::Color kPlain{1, 1, 1, 1};

// A game screen with the power, the board and an entry template whose copies carry their own
// labels and images, as the scene builds them.
struct Board {
    testing_support::TestWorld t;
    PlayerPower* power = nullptr;
    LeaderboardManager* board = nullptr;
    GameObject* content = nullptr;
    bool entries_have_component = true;
    std::string hex = "#FFE9D0";
    bool board_before_power = false;

    // The save is written before any component exists, and the references are filled in before the
    // single frame at the end, because the components start in that frame and need both. A
    // non-empty preset takes the place of the rivals.
    void build(float saved_power, std::vector<game::PlayerData> preset = {}) {
        t.store.set_float("TotalPower", saved_power);
        auto& w = t.w();
        if (board_before_power) w.create("Leaderboard");
        auto& powerObject = w.create("Power");
        power = &powerObject.add<PlayerPower>();
        power->PowerText = &w.create("PowerText", &powerObject).add<engine::Label>();
        auto& templ = w.create("EntryTemplate");
        templ.hide();
        // Runs for each copy of the template. It captures this, so hex and entries_have_component
        // are read when a copy is built, and the Board must stay where it is while the world can
        // still make copies.
        w.set_template(templ, [this, &w](GameObject& copy) {
            auto& bg = copy.add<engine::Image>();
            auto& rank = w.create("Rank", &copy).add<engine::Label>();
            auto& name = w.create("Name", &copy).add<engine::Label>();
            auto& score = w.create("Score", &copy).add<engine::Label>();
            auto& badge = w.create("Badge", &copy).add<engine::Image>();
            // Starting values that reveal what an entry filled in: a rank still reading "-" was
            // never set, and "no_badge" is what rows below third place keep.
            rank.set_text("-");
            badge.picture = "no_badge";
            if (!entries_have_component) return;
            auto& e = copy.add<LeaderboardEntry>();
            e.rankText = &rank;
            e.nameText = &name;
            e.scoreText = &score;
            e.imageComponent = &bg;
            e.imageRank = &badge;
            e.rank1Sprite = "rank1";
            e.rank2Sprite = "rank2";
            e.rank3Sprite = "rank3";
            e.hexColor = hex;
        });
        // The flag moves only the creation of the object; the LeaderboardManager component is
        // added after PlayerPower either way.
        auto& boardObject = board_before_power ? *w.find_path("Leaderboard") : w.create("Leaderboard");
        content = &w.create("Content", &boardObject);
        board = &boardObject.add<LeaderboardManager>();
        board->players = std::move(preset);
        board->leaderboardContent = content;
        board->leaderboardEntryTemplate = &templ;
        board->playerScore = power;
        power->leaderboardManager = board;
        t.frames(1);
    }

    // Finds the labels by child name and not through LeaderboardEntry, so it also works for copies
    // without that component. Every child of the content counts, including replaced entries that
    // are not yet removed.
    std::vector<Row> rows() const {
        std::vector<Row> out;
        for (GameObject* e : content->children()) {
            out.push_back({e->child("Rank")->get<engine::Label>()->text(),
                           e->child("Name")->get<engine::Label>()->text(),
                           e->child("Score")->get<engine::Label>()->text(),
                           e->child("Badge")->get<engine::Image>()->picture, e->get<engine::Image>()->color});
        }
        return out;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Row& r : rows()) out.push_back(r.name);
        return out;
    }
    // Gives the position in the list, not the text of the rank label. It counts from 1 and returns
    // 0 for an absent name, so callers index rows with rank - 1 and need a rank above 0.
    int rank_of(const std::string& name) const {
        auto r = rows();
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i].name == name) return static_cast<int>(i) + 1;
        return 0;
    }
};

// The table itself is unsorted, so ordering is the board's work. No rival may be called "You",
// because UpdatePlayerScore picks its player by name.
TEST(Leaderboard, RivalTableHoldsTheListedScoresInOrder) {
    const std::vector<int> listed{38532, 660, 7743, 1200, 2358, 18405, 1860, 14005, 35705, 3700, 940};
    std::vector<int> scores;
    for (const auto& r : game::kRivals) {
        scores.push_back(r.score);
        EXPECT_FALSE(r.name.empty());
        EXPECT_NE(r.name, "You");
    }
    EXPECT_EQ(scores, listed);
}

// Eleven rivals and the player make twelve rows. With 0 points the player falls below the lowest
// rival, 660, and lands at index 11, the one tinted row.
TEST(Leaderboard, NoPowerGivesTwelveEntriesWithThePlayerLastAndTinted) {
    Board b;
    b.build(0);
    auto rows = b.rows();
    ASSERT_EQ(rows.size(), 12u);
    const std::vector<std::string> scores{"38,532", "35,705", "18,405", "14,005", "7,743", "3,700",
                                          "2,358",  "1,860",  "1,200",  "940",    "660",   "0"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].rank, std::to_string(i + 1));
        EXPECT_EQ(rows[i].score, scores[i]);
        EXPECT_EQ(rows[i].badge, i == 0 ? "rank1" : i == 1 ? "rank2" : i == 2 ? "rank3" : "no_badge");
        EXPECT_EQ(rows[i].background, i == 11 ? kTint : kPlain);
    }
    EXPECT_EQ(rows[0].name, "Oda Nobunaga");
    EXPECT_EQ(rows[11].name, "You");
    EXPECT_EQ(b.board->entries().size(), 12u);
    EXPECT_EQ(b.board->players.back().playerName, "You");
}

TEST(Leaderboard, PlayerDrawingLevelWithARivalStaysBelowIt) {
    Board b;
    // 3700 equals the sixth-highest rival score, so the tie puts the player seventh.
    b.build(3700);
    EXPECT_EQ(b.rank_of("Sanada Yukimura"), 6);
    EXPECT_EQ(b.rank_of("You"), 7);
    b.power->UpdateScore();  // the same score again: the previous order stands
    b.t.frames(1);
    EXPECT_EQ(b.rank_of("You"), 7);
    // From below up to the tie: still behind.
    b.board->UpdatePlayerScore("You", 100);
    b.board->UpdatePlayerScore("You", 3700);
    b.t.frames(1);
    EXPECT_EQ(b.rank_of("You"), 7);
    EXPECT_EQ(b.rows()[6].score, "3,700");
}

TEST(Leaderboard, HalfGoesToEvenAndOneMorePointTakesTheFirstBadge) {
    Board b;
    // 38532.5 lies halfway between two whole numbers and goes to the even one, 38532. That only
    // ties with Oda Nobunaga, so the player stays second.
    b.build(38532.5f);
    auto rows = b.rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[1].name, "You");
    EXPECT_EQ(rows[1].score, "38,532");
    EXPECT_EQ(rows[1].badge, "rank2");

    // 38533 is one point above the best rival. UpdateScore hands the new total to the board, and
    // both badges and the tint have to move with the players.
    b.power->TotalPower = 38533;
    b.power->UpdateScore();
    b.t.frames(1);  // old entries go at the end of the frame
    rows = b.rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(b.content->children().size(), 12u);
    EXPECT_EQ(rows[0].name, "You");
    EXPECT_EQ(rows[0].score, "38,533");
    EXPECT_EQ(rows[0].badge, "rank1");
    EXPECT_EQ(rows[0].background, kTint);
    EXPECT_EQ(rows[1].name, "Oda Nobunaga");
    EXPECT_EQ(rows[1].badge, "rank2");
    EXPECT_EQ(rows[1].background, kPlain);
}

TEST(Leaderboard, AnUpdatedScoreIsRoundedHalfToEven) {
    struct Case {
        float power;
        const char* score;
    };
    // The halves come in pairs that tell half-to-even from rounding up: 2.5 goes down to 2 but 3.5
    // up to 4, and 38533.5 and 38534.5 meet at 38534.
    const Case cases[] = {
        {2.5f, "2"}, {3.5f, "4"}, {7.7f, "8"}, {7.2f, "7"}, {38533.5f, "38,534"}, {38534.5f, "38,534"},
    };
    Board b;
    b.build(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        b.board->UpdatePlayerScore("You", c.power);
        b.t.frames(1);
        const int rank = b.rank_of("You");
        // Stops here if the player is missing, since a rank of 0 would index the rows at -1.
        ASSERT_GT(rank, 0);
        EXPECT_EQ(b.rows()[rank - 1].score, c.score);
    }
}

TEST(Leaderboard, ScoresFromAThousandAreGroupedWithTheStyleSeparator) {
    Board b;
    // Has to precede build, whose frame already formats the scores.
    b.t.w().number_style().group_separator = ".";
    b.build(999.5f);  // half to even: 1000
    auto rows = b.rows();
    EXPECT_EQ(rows[b.rank_of("Takeda Shingen") - 1].score, "18.405");
    EXPECT_EQ(rows[b.rank_of("Honda Tadakatsu") - 1].score, "940");
    EXPECT_EQ(rows[b.rank_of("You") - 1].score, "1.000");
    EXPECT_EQ(b.rank_of("You"), 10);  // below 1200, above 940
}

TEST(Leaderboard, BoardStartingBeforeThePowerObjectStillSeesTheSavedPower) {
    Board b;
    b.board_before_power = true;
    b.build(20000);
    // 20000 falls between the rivals at 35705 and 18405, which makes third place; a board that
    // missed the saved value would put the player last.
    EXPECT_EQ(b.rank_of("You"), 3);
    EXPECT_EQ(b.rows()[2].score, "20,000");
}

// Infinities and NaN must not reach the sort or the labels: positive infinity would otherwise rank
// first, and NaN has no order against other numbers.
TEST(Leaderboard, ADamagedSavedPowerRanksAndShowsAsZero) {
    for (float damaged : {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(damaged);
        Board b;
        b.build(damaged);
        EXPECT_EQ(b.rank_of("You"), 12);
        EXPECT_EQ(b.rows().back().score, "0");
        EXPECT_EQ(b.power->PowerText->text(), "0");
    }
}

TEST(Leaderboard, PresetListGetsNoRivalsButStillThePlayer) {
    Board b;
    b.build(50, {{"Hojo Ujiyasu", 10}, {"Shimazu Yoshihisa", 5000}});
    // The player is added to the two given names and sorted among them: 50 lies between 5000 and
    // 10.
    EXPECT_EQ(b.names(), (std::vector<std::string>{"Shimazu Yoshihisa", "You", "Hojo Ujiyasu"}));
    EXPECT_EQ(b.rows()[1].score, "50");
}

TEST(Leaderboard, UnknownNameChangesNothing) {
    Board b;
    b.build(0);
    // A copy, so a rebuilt list would show up as a difference afterwards.
    auto before = b.board->entries();
    b.board->UpdatePlayerScore("you", 99999);  // names match exactly
    b.t.frames(1);
    EXPECT_EQ(b.board->entries(), before);
    EXPECT_EQ(b.content->children().size(), 12u);
    EXPECT_EQ(b.rank_of("You"), 12);
}

TEST(Leaderboard, EntriesWithoutTheComponentAreStillListed) {
    Board b;
    b.entries_have_component = false;
    b.build(0);
    auto rows = b.rows();
    ASSERT_EQ(rows.size(), 12u);
    // The label still has the template's "-", as there was no component to write a rank, yet the
    // entry is kept and counted.
    EXPECT_EQ(rows[0].rank, "-");
    EXPECT_EQ(b.board->entries().size(), 12u);
}

TEST(Leaderboard, UnparsableTintLeavesTheBackground) {
    Board b;
    b.hex = "FFE9D0";  // no '#'
    b.build(0);
    EXPECT_EQ(b.rows()[11].name, "You");
    EXPECT_EQ(b.rows()[11].background, kPlain);
}

// Wires the objects by hand because Board::build always sets playerScore. The empty entries show
// that no partial list is built, not even the rivals.
TEST(Leaderboard, MissingPowerReferenceIsReportedNotFollowed) {
    testing_support::TestWorld t;
    auto& content = t.w().create("Content");
    auto& board = t.w().create("Leaderboard").add<LeaderboardManager>();
    board.leaderboardContent = &content;
    t.frames(1);
    EXPECT_TRUE(t.log.contains("LeaderboardManager on \"Leaderboard\": playerScore is not set"));
    EXPECT_TRUE(board.entries().empty());
}

}  // namespace

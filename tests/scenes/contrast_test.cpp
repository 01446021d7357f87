// Every text the scenes draw, against what it is drawn on: 4.5:1 at least, 3:1 for large text
// (24 px bold and over) and for the caption of a control that cannot be pressed now. The pairs
// come from the scenes as drawn, not from a list: each panel of the screen is opened in turn and
// drawn through the real renderer, and each text meets the shapes drawn under it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "contrast_painter.h"
#include "drawing/renderer.h"
#include "game/rules/keys.h"
#include "scene_fixture.h"

namespace scenes_test {
namespace {

namespace keys = game::keys;

std::string hex(engine::Color c) {
    char b[8];
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(b, sizeof b, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return b;
}

struct Row {
    std::string text, ink, ground, where;
    double ratio = 0;
    double least = 4.5;
};

struct Contrast : SceneWorld {
    drawing::Renderer renderer;
    ContrastPainter painter{1280, 720};
    std::map<std::string, Row> rows;  // by text, ink and ground

    // Texts on a control that cannot be pressed now: readable at 3:1.
    std::set<std::string> disabled_texts() {
        std::set<std::string> out;
        for (engine::GameObject* o : w().objects()) {
            const auto* l = o->get<engine::Label>();
            if (l == nullptr || !o->active_in_hierarchy()) continue;
            for (const engine::GameObject* a = o; a != nullptr; a = a->parent()) {
                if (const auto* b = a->get<engine::Button>(); b != nullptr && !b->clickable()) out.insert(l->text());
            }
        }
        return out;
    }

    // Draws the frame and keeps each text's pair; of the frames of an animation, the one where the
    // text stands out most (a gain that fades is read before it fades).
    void look(const std::string& where) {
        const std::set<std::string> disabled = disabled_texts();
        renderer.draw(w(), painter);
        for (const ContrastPainter::Text& t : painter.texts) {
            const std::string ink = hex(t.ink), ground = hex(t.ground);
            // A text fading in over a card fading in (or rising a little) is one pair, at its
            // clearest; the same words elsewhere are another.
            const std::string place = std::to_string(std::lround(t.at.x / 64)) + "," + std::to_string(std::lround(t.at.y / 64));
            Row& r = rows[t.line + "|" + hex(t.colour) + "|" + place + "|" + where];
            const double ratio = t.ratio();
            if (ratio <= r.ratio) continue;
            const bool large = t.bold && t.px >= 24;
            r = {t.line, ink, ground, where, ratio, large || disabled.count(t.line) ? 3.0 : 4.5};
        }
    }
    void look_for(const std::string& where, int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            look(where);
        }
    }

    // Each of the screen's panels shown and opened in turn, drawn, and put back as it was. What a
    // panel covers while something runs (an overlay) is reached by playing, below.
    void every_panel(const std::string& where) {
        engine::GameObject& canvas = at("Canvas");
        for (engine::GameObject* c : canvas.children()) {
            if (c->name() == "SwitchCover") continue;  // the cover of a view switch hides all
            const bool was_active = c->active_self();
            auto* g = c->get<engine::PanelGroup>();
            const bool was_open = g != nullptr && g->is_open();
            if (was_active && (g == nullptr || was_open)) continue;
            c->set_active(true);
            if (g != nullptr) g->open();
            look(where + " " + c->name());
            if (g != nullptr && !was_open) g->close();
            c->set_active(was_active);
        }
    }

    std::string table(bool failing_only) const {
        std::vector<const Row*> sorted;
        for (const auto& [k, r] : rows) sorted.push_back(&r);
        std::sort(sorted.begin(), sorted.end(), [](const Row* a, const Row* b) { return a->ratio < b->ratio; });
        std::ostringstream out;
        std::set<std::string> said;
        for (const Row* r : sorted) {
            if (failing_only && r->ratio >= r->least) continue;
            if (!said.insert(r->text + r->ink + r->ground).second) continue;
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%5.2f:1 (needs %.1f)", r->ratio, r->least);
            out << "  " << ratio << "  " << r->ink << " on " << r->ground << "  \"" << r->text.substr(0, 40) << "\"  ("
                << r->where << ")\n";
        }
        return out.str();
    }
};

TEST(Contrast, EveryTextStandsOutFromWhatItIsDrawnOn) {
    Contrast g;
    // The first start: the name panel, empty and with a name in it.
    g.open(scenes::kMainMenuScene);
    g.look("the name panel");
    g.type("Hana");
    g.look("the name panel, named");
    g.tap("Canvas/NamePanel/ConfirmButton");
    g.frames(3);
    // The first game: the rules, read down to their end, and the welcome gift.
    auto& rules = g.get<engine::ScrollView>("Canvas/WelcomeMessage/Rules");
    for (float at : {1.0f, 0.66f, 0.33f, 0.0f}) {
        rules.vertical_position = at;
        g.look("the rules");
    }
    g.frames(1);
    g.tap("Canvas/WelcomeMessage/OkButton");
    ASSERT_TRUE(g.shown("Canvas/WelcomeGift"));
    g.look_for("the gift", 2);
    g.run_for(2.1);
    g.tap("Canvas/WelcomeGift/CloseButton");
    g.frames(2);
    ASSERT_FALSE(g.shown("Canvas/WelcomeGift"));

    // The game: the bars, the world's labels, then every panel in turn, in both views.
    g.look("the empire");
    g.every_panel("the empire:");
    g.run_for(15);
    g.look("a ready field");
    g.tap("Empire/WheatField/Crop");
    g.look_for("a harvest", 40);
    ASSERT_EQ(g.store.get_float(keys::kTotalWeat, 0), 2400);
    g.tap("Empire/WheatBuilding");
    g.frames(30);
    g.tap("Canvas/WheatUpgradeMenu/UpgradeButton");
    g.look_for("an upgrade running", 2);
    g.tap("Canvas/WheatUpgradeMenu/CloseButton");
    g.frames(30);
    g.run_for(10);
    g.look_for("an upgrade done", 60);
    ASSERT_EQ(g.store.get_int(keys::kLevelWeat, 0), 1);
    g.tap("Empire/Misaki");
    g.run_for(1.2);
    g.look("a barracks selected");
    g.tap("Empire/Misaki/Buttons/TroopsButton");
    g.frames(30);
    g.tap("Canvas/MisakiTrainingMenu/TrainButton");
    g.look_for("troops training", 2);
    ASSERT_EQ(g.store.get_float(keys::kTrainingMisakiNow, 0), 5);
    g.tap("Canvas/MisakiTrainingMenu/CloseButton");
    g.frames(30);
    g.tap("Canvas/BottomBar/MapButton");
    g.run_for(1.5);
    g.look("the map");
    g.tap("Map/Rivals/Rival6");
    g.look_for("an attack refused", 60);
    g.every_panel("the map:");

    const char* show = std::getenv("EMPIRE_CONTRAST_TABLE");
    if (show != nullptr && *show != '\0') std::printf("Every text's contrast, lowest first:\n%s", g.table(false).c_str());
    EXPECT_GT(g.rows.size(), 100u) << "the scenes drew hardly any text:\n" << g.table(false);
    const std::string failing = g.table(true);
    EXPECT_TRUE(failing.empty()) << "texts below their least contrast:\n" << failing;
    EXPECT_EQ(g.errors(), 0) << g.error_lines();
}

}  // namespace
}  // namespace scenes_test

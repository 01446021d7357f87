#include "app/web/web_app.h"

#include <algorithm>
#include <cmath>

#include "app/web/automation_queries.h"
#include "engine/world.h"
#include "frontend/game_start.h"
#include "drawing/mute_button.h"
#include "frontend/tone_synth.h"
#include "game/feedback/finish_notices.h"
#include "game/shell/finish_setting.h"
#include "game/report/import_question.h"
#include "game/shell/settings_panel.h"
#include "platform/web/imports.h"
#include "save/export_name.h"
#include "save/import_words.h"
#include "save/save_json.h"
#include "scenes/register_scenes.h"
#include "game/shell/name_characters.h"

namespace platform::web {

namespace {

constexpr int kSoundRate = 48000;

WebStore::Page page_store() {
    return {[](std::uint32_t id, const std::string& batch, bool replace, bool durable) {
                js_store_write(id, batch.data(), static_cast<std::uint32_t>(batch.size()), replace ? 1 : 0,
                               durable ? 1 : 0);
            },
            [](const std::string& name, const std::string& blob) {
                js_store_backup(name.data(), static_cast<std::uint32_t>(name.size()), blob.data(),
                                static_cast<std::uint32_t>(blob.size()));
            },
            [](const std::string& text) { js_notice(text.data(), static_cast<std::uint32_t>(text.size())); }};
}

}  // namespace

WebApp::WebApp() : store_(page_store()), host_(store_, clock_) {
    log_.set_sink([](const engine::LogEntry& e) {
        js_log(static_cast<int>(e.level), e.text.data(), static_cast<std::uint32_t>(e.text.size()));
    });
    store_.set_log(&log_);
}

WebApp::~WebApp() = default;

bool WebApp::start(const Saved& saved) {
    bool intact = true;
    if (!saved.blob.empty()) {
        std::string why;
        if (!store_.load(saved.blob, &why)) {
            intact = false;
            log_.tell_player(engine::LogLevel::error, "The game saved in this browser cannot be read (" + why +
                                                          "); a new game starts and the old one is kept aside");
        }
    }
    if (intact && saved.source == Source::backup) {
        log_.tell_player(engine::LogLevel::warning,
                         "The save in this browser was missing or could not be read; its backup copy was restored");
    }
    if (intact && saved.source == Source::old_mirror) log_.info("The save kept by an earlier version of this page was carried over");
    if (intact && !saved.damaged.empty()) restore_damaged(saved);
    // Written back whole, the page's store emptied first: the records put aside go with it.
    if (saved.source != Source::store || !intact || !saved.damaged.empty()) store_.rewrite_all();
    start_world();
    return intact;
}

void WebApp::restore_damaged(const Saved& saved) {
    std::vector<std::string> keys;
    for (const auto& k : saved.damaged) {
        if (k) keys.push_back(*k);
    }
    const std::size_t n = saved.damaged.size();
    const std::size_t restored = store_.restore_from(saved.backup, keys).size();
    const std::string count = std::to_string(n) + (n == 1 ? " entry" : " entries");
    std::string text = "Part of the save in this browser could not be read (" + count + "). It is kept aside; ";
    if (restored >= n) {
        text += "the backup copy restored all of it.";
    } else if (restored == 0) {
        text += "the backup copy did not hold it, so that part starts anew.";
    } else {
        text += "the backup copy restored " + std::to_string(restored) + " of the " + count + ", the rest starts anew.";
    }
    log_.tell_player(engine::LogLevel::warning, text);
}

void WebApp::start_world() {
    world_ = frontend::start_world(store_, clock_, log_, engine::NumberStyle{}, scenes::register_scenes, "MainMenu");
    world_->set_instance<game::SaveHost>(&host_);
    world_->set_instance<engine::MotionDefault>(&motion_default_);
    input_ = std::make_unique<frontend::PointerInput>(*world_);
    life_ = std::make_unique<frontend::AppLifecycle>(*world_);
    input_->set_window_size(css_w_, css_h_);
    notifier_ = std::make_unique<game::FinishNotifier>(notices_);
    notices_wanted_ = game::tell_when_finished(store_);
}

void WebApp::notice_turn() {
    if (world_ && notifier_ && life_) notifier_->step(*world_, life_->in_front());
}

void WebApp::notices_answer(bool granted) {
    if (!world_) return;
    game::set_tell_when_finished(store_, granted);
    notices_wanted_ = granted;
    if (auto* panel = game::SettingsPanel::Instance(*world_)) panel->Refresh();
}

// The browser's leave is asked for once the player has started something that takes more than a
// minute (never at start), or when they turn the setting on.
void WebApp::ask_for_notices() {
    const bool wanted = game::tell_when_finished(store_);
    const auto* notices = game::FinishNotices::Instance(*world_);
    const bool first_long = notices != nullptr && notices->long_starts() > 0 && !game::tell_when_finished_chosen(store_);
    if ((first_long && !notices_asked_) || (wanted && !notices_wanted_)) {
        notices_asked_ = true;
        notices_.ask();
    }
    notices_wanted_ = wanted;
}

void WebApp::refuse_import(std::string_view name, const std::string& why, std::string_view text) {
    // The reason for the log; plain words for the player.
    log_.warning("Cannot import " + std::string(name) + ": " + why);
    if (!world_) return;
    if (auto* panel = game::SettingsPanel::Instance(*world_)) {
        panel->Tell(save::refused_import_text(name, save::plain_import_problem(text, why)));
    }
}

void WebApp::import_file(std::string_view name, std::string_view text) {
    if (!world_) return;
    auto tell = [this](const std::string& what) {
        if (auto* panel = game::SettingsPanel::Instance(*world_)) panel->Tell(what);
    };
    if (store_.import_state() == WebStore::Import::running) {
        tell("Cannot import " + std::string(name) + " yet: the last import is still being saved. Nothing was changed.");
        return;
    }
    std::string why;
    auto entries = save::save_from_json(text, &why);
    if (!entries) {
        refuse_import(name, why, text);
        return;
    }
    game::clean_imported_name(*entries);
    // In the game, the player is asked first; Replace starts the import after that frame.
    if (auto* question = game::ImportQuestion::Instance(*world_)) {
        const std::string asked = game::import_question_text(game::figures_of(store_.entries()), game::figures_of(*entries),
                                                             world_->number_style().group_separator);
        question->Ask(asked, [this, n = std::string(name), e = std::move(*entries)]() mutable {
            pending_import_ = PendingImport{std::move(n), std::move(e)};
        });
        return;
    }
    begin_import(name, std::move(*entries));
}

void WebApp::begin_import(std::string_view name, std::vector<engine::StoreEntry> entries) {
    if (store_.import_state() == WebStore::Import::running) return;
    // The save as it stands is flushed and kept in the backup store under its own name; the
    // imported entries then go as one transaction of strict durability, the game playing on the
    // old save until the page says it completed.
    store_.save();
    store_.backup("before-import-" + save::utc_stamp(clock_.utc_now()));
    import_name_ = std::string(name);
    import_keys_ = entries.size();
    import_shown_ = -1;
    store_.import_save(std::move(entries));
    log_.info("Importing " + import_name_ + " (" + std::to_string(import_keys_) + " keys)");
    show_import_progress();
}

void WebApp::written(std::uint32_t id, bool ok) {
    store_.written(id, ok);
    settle_import();
}

void WebApp::settle_import() {
    const WebStore::Import state = store_.import_state();
    if (state == WebStore::Import::done) {
        store_.import_seen();
        notifier_.reset();
        life_.reset();
        input_.reset();
        world_.reset();
        start_world();
        pending_tell_ = "Imported the save from " + import_name_ + ". The previous save is kept in this browser's backup.";
        log_.info("Imported " + std::to_string(import_keys_) + " keys from " + import_name_);
    } else if (state == WebStore::Import::failed) {
        store_.import_seen();
        pending_tell_ = "Cannot import " + import_name_ +
                        ": this browser could not store it (its storage may be full). Nothing was changed.";
        log_.warning(pending_tell_);
    }
}

void WebApp::show_import_progress() {
    if (!world_ || store_.import_state() != WebStore::Import::running) return;
    // The records written count for nine tenths; the commit, which makes them durable, the rest.
    const int percent = static_cast<int>(std::floor(90 * store_.import_progress()));
    if (percent == import_shown_) return;
    if (auto* panel = game::SettingsPanel::Instance(*world_)) {
        panel->ShowStatus("Importing… " + std::to_string(percent) + "%");
        import_shown_ = percent;
    }
}

void WebApp::hidden() {
    if (!life_) return;
    life_->hidden();
    store_.backup();
}

bool WebApp::shown() {
    // A hidden page's canvas may have been let go by the browser; one whole frame costs little.
    renderer_.forget_picture();
    return life_ && life_->shown();
}

std::uint32_t WebApp::flush() {
    store_.save();
    return store_.last_flush();
}

void WebApp::resize(float css_w, float css_h, int px_w, int px_h) {
    css_w_ = std::max(1.0f, css_w);
    css_h_ = std::max(1.0f, css_h);
    const int w = std::max(1, px_w), h = std::max(1, px_h);
    // A canvas given a new size is cleared by the browser.
    if (w != painter_.output_width() || h != painter_.output_height()) renderer_.forget_picture();
    painter_.set_output(w, h);
    if (input_) input_->set_window_size(css_w_, css_h_);
}

std::string WebApp::layout_audit() {
    const float device_scale = static_cast<float>(painter_.output_width()) / css_w_;
    return platform::web::query_layout(*world_, painter_, css_w_, device_scale);
}

int WebApp::target_frame_rate() const {
    const int rate = world_ ? world_->settings().target_frame_rate : -1;
    return rate > 0 ? std::clamp(rate, 1, 1000) : 60;
}

void WebApp::frame(double dt) {
    if (!world_) return;
    if (input_) input_->cover_below(visible_bottom_ < 0 ? css_h_ : visible_bottom_);
    notice_turn();
    world_->frame(dt);
    ask_for_notices();
    if (pending_import_) {
        PendingImport p = std::move(*pending_import_);
        pending_import_.reset();
        begin_import(p.name, std::move(p.entries));
    }
    show_import_progress();
    if (!pending_tell_.empty()) {
        if (auto* panel = game::SettingsPanel::Instance(*world_)) {
            panel->Tell(pending_tell_);
            pending_tell_.clear();
        }
    }
    cues_.update(*world_, drawing::is_muted(store_), [this](const std::string& clip) { play(clip); });
    // The canvas keeps its pixels between frames: an unchanged frame is not drawn, a changed one
    // only where it differs, and a bar's end is seen to move once it moved a CSS pixel.
    elapsed_ += dt;
    const float step = static_cast<float>(painter_.output_width()) / css_w_;
    const drawing::PictureChange change = renderer_.look(*world_, painter_, step);
    renderer_.show(*world_, painter_, &damaged_, pace_.draw(elapsed_, woken_, change));
    // The screen reader's mirror follows what is drawn: an unchanged picture (or one whose bars
    // crept on, which it does not tell) has nothing new for it.
    using Kind = drawing::PictureChange::Kind;
    if (change.kind == Kind::step || change.kind == Kind::motion) mirror_.look(*world_, input_->viewport());
    woken_ = false;
}

frontend::FramePace::Wake WebApp::wake() const {
    const double period = 1.0 / target_frame_rate();
    if (!world_) return {elapsed_ + period, true};
    // A store whose writes fail sends them again some frames later (a second at the game's
    // rate): its frames keep that rate until it writes again.
    if (store_.failing()) return {elapsed_ + period, false};
    return pace_.next(elapsed_, period, world_->next_change_in());
}

void WebApp::draw_whole() {
    if (!world_) return;
    renderer_.forget_picture();
    renderer_.draw_changes(*world_, painter_, &damaged_);
}

void WebApp::fast_forward(double seconds) {
    if (!world_) return;
    constexpr double step = 1.0 / 60;
    // At most a day, so that a wild call cannot hang the page.
    const int frames = static_cast<int>(std::ceil(std::clamp(seconds, 0.0, 86400.0) / step - 1e-9));
    for (int i = 0; i < frames; ++i) {
        clock_.shift(step);
        world_->frame(step);
        mirror_.listen(*world_);
    }
}

void WebApp::play(const std::string& clip) {
    if (!clips_sent_.contains(clip)) {
        const std::vector<float> samples = frontend::synthesize_clip(clip, kSoundRate);
        js_sound(clip.data(), static_cast<std::uint32_t>(clip.size()), samples.data(),
                 static_cast<std::uint32_t>(samples.size()), kSoundRate);
        clips_sent_.insert(clip);
    }
    js_play(clip.data(), static_cast<std::uint32_t>(clip.size()));
}

void WebApp::quit() {
    if (!world_) return;
    world_->quit();
    store_.save();
    store_.backup();
    notifier_.reset();
    life_.reset();
    input_.reset();
    world_.reset();
}

}  // namespace platform::web

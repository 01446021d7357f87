#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/clock.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/preference_store.h"
#include "engine/sequence.h"

namespace engine {

class InputRouter;

// What the game asks of the application; the front end reads it.
struct AppSettings {
    bool run_in_background = false;
    int target_frame_rate = -1;  // -1: the platform's default
};

// An animation or sound started by name. The front end turns these into tweens and tones;
// tests and scripts look at them.
struct MediaEvent {
    enum class Kind { animation, sound };
    Kind kind;
    GameObject* object;  // valid until the object is destroyed
    std::string object_path;
    std::string name;
    double time;  // game time when it started
};

// One running game: the objects of the loaded scene (and those kept across loads), the frame
// loop, and the services every component reaches through its object.
class World {
public:
    World(PreferenceStore& store, const Clock& clock, Log& log);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    PreferenceStore& store() { return *store_; }
    const PreferenceStore& store() const { return *store_; }
    const Clock& clock() const { return clock_; }
    Log& log() const { return *log_; }
    AppSettings& settings() { return settings_; }
    NumberStyle& number_style() { return number_style_; }
    const NumberStyle& number_style() const { return number_style_; }
    InputRouter& input() { return *input_; }
    const InputRouter& input() const { return *input_; }

    // The frame's elapsed seconds, game time since the world began, frames run.
    double delta_time() const { return delta_; }
    double time() const { return time_; }
    long frame_count() const { return frame_; }

    // Logical screen size in UI units (y grows upwards in layout, from the bottom left).
    Vec2 screen_size() const { return screen_size_; }
    void set_screen_size(Vec2 s) { screen_size_ = s; }
    // How far up from the bottom edge the platform covers the screen (a phone's keyboard), in UI
    // units; 0 when nothing does. Layouts keep what must be seen above it.
    float obscured_bottom() const { return obscured_bottom_; }
    void set_obscured_bottom(float units) { obscured_bottom_ = units > 0 ? units : 0; }
    // The smallest side of a control's hit area in UI units (a fingertip, as the front end's
    // screen scale makes it); a control drawn smaller answers taps around it (see hit_rect).
    float min_hit_size() const { return min_hit_size_; }
    void set_min_hit_size(float units) { min_hit_size_ = units; }
    // The screen in CSS pixels the logical one was made from, and the player's text size (1 is
    // 100%); see engine/screen_shape.h.
    Vec2 css_size() const { return css_size_; }
    void set_css_size(Vec2 s) { css_size_ = s; }
    float text_size() const { return text_size_; }
    void set_text_size(float k) { text_size_ = k; }

    // --- objects
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // Destroyed at the end of the frame, with its children.
    void destroy(GameObject& object);
    // Drawn after its siblings (and so above them), and the first of them a touch reaches.
    void raise_to_top(GameObject& object);
    // Shown objects only.
    GameObject* find(std::string_view name) const;
    int count_with_tag(std::string_view tag) const;
    // Any object (shown or not) by its path from the root, e.g. "Canvas/TopBar/Wheat".
    GameObject* find_path(std::string_view path) const;
    void keep_across_loads(GameObject& object);
    // A template object is one whose copies are made by a builder (the copy of a tree of objects
    // with references inside it is simplest to express as "build another one").
    void set_template(GameObject& object, std::function<void(GameObject& copy)> build);
    // A copy of the template as the last child of `parent`; its creation hooks have run.
    GameObject& instantiate(const GameObject& templ, GameObject& parent);
    const std::vector<GameObject*>& roots() const { return roots_; }
    // Every live object in creation order.
    const std::vector<GameObject*>& objects() const { return order_; }
    // Changes whenever an object is made or erased or gains a component, and differs between
    // worlds: while it holds, the tree has the same objects, parents and components (shown or
    // hidden aside), so what was found by walking it can be kept.
    std::uint64_t structure() const { return structure_; }

    // --- scenes
    void register_scene(std::string name, std::function<void(World&)> build);
    // Takes effect at the start of the next frame.
    void load_scene(std::string name);
    const std::string& scene_name() const { return scene_name_; }
    bool scene_load_pending() const { return !pending_scene_.empty(); }

    // --- the frame loop and the application's notifications
    // Each frame also compares how far the UTC clock moved with `dt`: when they differ by more
    // than kClockJumpSeconds (the machine was suspended, the clock was set forward or back), the
    // frame first replays a pause at the last frame and a resume, so that every countdown takes
    // its remaining time again from its stored end time.
    static constexpr double kClockJumpSeconds = 2;
    void frame(double dt);
    void pause(bool paused);
    void focus(bool focused);
    void quit();

    // --- when the next frame can show something new, for a loop that sleeps while nothing moves
    // A step that knows when what it shows changes next (a countdown's next whole second) says so
    // in its frame step, in seconds from this frame.
    void change_due_in(double seconds);
    // Seconds from the last frame to the earliest of those, of the scheduled calls and of the
    // sequences waiting on time (0 for one waiting a frame); infinity when nothing is due.
    double next_change_in() const;

    // --- animations and sounds started by name
    void play_animation(GameObject& object, std::string_view name);
    void play_sound(GameObject& object, std::string_view clip);
    // The most recent events; older ones are dropped in batches so a long session stays small.
    // media_dropped() + i is the absolute number of media()[i], for readers that keep a cursor.
    const std::vector<MediaEvent>& media() const { return media_; }
    std::uint64_t media_dropped() const { return media_dropped_; }

    // --- registered single instances (the last writer wins; cleared by their owner)
    template <class T>
    T* instance() const {
        auto it = instances_.find(typeid(T));
        return it == instances_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    void set_instance(T* p) {
        instances_[typeid(T)] = p;
    }
    template <class T>
    void clear_instance(const T* p) {
        auto it = instances_.find(typeid(T));
        if (it != instances_.end() && it->second == p) instances_.erase(it);
    }

    // --- used by components and objects
    void start_sequence(Component& owner, Sequence s);
    void invoke_repeating(Component& owner, std::function<void()> fn, double first, double every);
    void object_shown(GameObject& object);
    void component_added(GameObject& object);
    bool building() const { return building_ > 0; }

private:
    struct RunningSequence {
        Component* owner;
        Sequence seq;
        double wake_at;
        long frame_suspended;
        bool wait_frame;
    };
    struct RepeatingCall {
        Component* owner;
        std::function<void()> fn;
        double next_at;
        double every;
    };

    void load_pending_scene();
    void run_creation(GameObject& root);
    void run_creation_all();
    void run_starts();
    void run_frame_steps();
    void collect_steppers();
    void catch_up_clock_jump(double dt);
    void broadcast_pause(bool paused);
    void run_scheduled();
    void end_of_frame();
    void trim_media();
    void erase_object(GameObject& object);
    void collect_subtree(GameObject& root, std::vector<GameObject*>& out);
    template <class F>
    void broadcast(F&& f);

    PreferenceStore* store_;
    HeldClock clock_;
    Log* log_;
    AppSettings settings_;
    NumberStyle number_style_;
    std::unique_ptr<InputRouter> input_;
    Vec2 screen_size_{1280, 720};
    float obscured_bottom_ = 0;
    float min_hit_size_ = 0;
    Vec2 css_size_{1280, 720};
    float text_size_ = 1;

    // The clocks at the last frame, for catch_up_clock_jump; no frame ran yet while unset.
    bool clock_seen_ = false;
    bool paused_ = false;
    Ticks last_utc_ = 0;
    Ticks last_local_ = 0;

    double delta_ = 0;
    double time_ = 0;
    double change_due_ = 0;  // change_due_in() of this frame, in game time
    long frame_ = 0;
    int building_ = 0;
    // Components created and not started yet; the start pass runs only while there are some.
    std::size_t awaiting_start_ = 0;
    bool running_ = false;

    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> order_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> pending_destroy_;
    std::uint64_t next_serial_ = 1;
    bool creation_dirty_ = true;
    std::uint64_t structure_ = 0;
    void structure_changed();
    // The components the frame step calls, in order; remade after a start or an erase.
    std::vector<Component*> steppers_;
    bool steppers_dirty_ = true;

    std::map<std::string, std::function<void(World&)>, std::less<>> scenes_;
    std::string scene_name_;
    std::string pending_scene_;

    std::unordered_map<const GameObject*, std::function<void(GameObject&)>> templates_;
    std::vector<RunningSequence> sequences_;
    std::vector<RepeatingCall> repeating_;
    std::vector<MediaEvent> media_;
    std::uint64_t media_dropped_ = 0;
    // Reused object lists, so a frame allocates nothing once the scene is built.
    std::vector<GameObject*> scratch_;
    std::vector<GameObject*> broadcast_scratch_;
    std::unordered_map<std::type_index, void*> instances_;
};

}  // namespace engine

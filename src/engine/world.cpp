#include "engine/world.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/input.h"
#include "engine/saturate.h"

namespace engine {

namespace {
// One sequence for every world, so that two worlds never share a structure number.
std::atomic<std::uint64_t> next_structure{1};
// Waits are compared against summed frame times; this keeps 0.1 + 0.3 from missing 0.4.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

World::World(PreferenceStore& store, const Clock& clock, Log& log)
    : store_(&store), clock_(clock), log_(&log), input_(std::make_unique<InputRouter>(*this)) {
    structure_changed();
}

void World::structure_changed() { structure_ = next_structure.fetch_add(1, std::memory_order_relaxed); }

World::~World() {
    // Sequences may refer to components; drop them before the objects go.
    sequences_.clear();
    repeating_.clear();
    // Objects go while the world is still whole: a component's destructor may unregister its
    // instance (clear_instance), and the instance table is destroyed before owned_ otherwise.
    owned_.clear();
}

GameObject& World::create(std::string name, GameObject* parent) {
    owned_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *owned_.back();
    o.serial_ = next_serial_++;
    order_.push_back(&o);
    if (parent != nullptr) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    } else {
        roots_.push_back(&o);
    }
    creation_dirty_ = true;
    structure_changed();
    return o;
}

void World::raise_to_top(GameObject& object) {
    std::vector<GameObject*>& siblings = object.parent_ != nullptr ? object.parent_->children_ : roots_;
    const auto it = std::find(siblings.begin(), siblings.end(), &object);
    if (it == siblings.end() || it + 1 == siblings.end()) return;
    std::rotate(it, it + 1, siblings.end());
    structure_changed();
}

void World::destroy(GameObject& object) {
    if (std::find(pending_destroy_.begin(), pending_destroy_.end(), &object) == pending_destroy_.end()) {
        pending_destroy_.push_back(&object);
    }
}

GameObject* World::find(std::string_view name) const {
    for (GameObject* o : order_) {
        if (o->name() == name && o->active_in_hierarchy()) return o;
    }
    return nullptr;
}

int World::count_with_tag(std::string_view tag) const {
    int n = 0;
    for (GameObject* o : order_) {
        if (o->tag() == tag && o->active_in_hierarchy()) ++n;
    }
    return n;
}

GameObject* World::find_path(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* r : roots_) {
        if (r->name() != head || r->destroyed()) continue;
        if (slash == std::string_view::npos) return r;
        if (GameObject* c = r->child(path.substr(slash + 1))) return c;
    }
    return nullptr;
}

void World::keep_across_loads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_ != nullptr) root = root->parent_;
    root->keep_ = true;
}

void World::set_template(GameObject& object, std::function<void(GameObject& copy)> build) {
    templates_[&object] = std::move(build);
}

GameObject& World::instantiate(const GameObject& templ, GameObject& parent) {
    GameObject& copy = create(templ.name(), &parent);
    copy.set_tag(templ.tag());
    copy.set_local_position(templ.local_position());
    ++building_;
    if (auto it = templates_.find(&templ); it != templates_.end()) it->second(copy);
    --building_;
    // A copy of a hidden template is shown: the template is usually kept hidden as a pattern.
    copy.active_ = true;
    if (running_ && copy.active_in_hierarchy()) run_creation(copy);
    return copy;
}

void World::register_scene(std::string name, std::function<void(World&)> build) {
    scenes_[std::move(name)] = std::move(build);
}

void World::load_scene(std::string name) { pending_scene_ = std::move(name); }

void World::object_shown(GameObject& object) {
    creation_dirty_ = true;
    if (running_ && building_ == 0 && object.active_in_hierarchy()) run_creation(object);
}

void World::component_added(GameObject& /*object*/) {
    creation_dirty_ = true;
    structure_changed();
}

void World::run_creation(GameObject& root) {
    if (!root.active_in_hierarchy()) return;
    // Components added during a creation hook get theirs in the same pass.
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        if (!c.created_) {
            c.created_ = true;
            ++awaiting_start_;
            c.on_create();
        }
    }
    std::vector<GameObject*> kids = root.children_;
    for (GameObject* k : kids) {
        if (!k->destroyed_ && k->active_) run_creation(*k);
    }
}

void World::run_creation_all() {
    if (!creation_dirty_) return;
    creation_dirty_ = false;
    std::vector<GameObject*> roots = roots_;
    for (GameObject* r : roots) {
        if (!r->destroyed_) run_creation(*r);
    }
}

void World::run_starts() {
    // Most frames start nothing: skip the walk over every object then.
    if (awaiting_start_ == 0) return;
    scratch_.assign(order_.begin(), order_.end());
    for (GameObject* o : scratch_) {
        if (o->destroyed_ || !o->active_in_hierarchy()) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.created_ && !c.started_ && c.enabled_ && o->active_in_hierarchy()) {
                c.started_ = true;
                --awaiting_start_;
                steppers_dirty_ = true;
                c.on_start();
            }
        }
    }
}

void World::collect_steppers() {
    steppers_dirty_ = false;
    steppers_.clear();
    for (GameObject* o : order_) {
        for (const auto& c : o->components_) {
            if (c->started_ && c->steps_) steppers_.push_back(c.get());
        }
    }
}

void World::run_frame_steps() {
    // Only started components with a step of their own are visited: an idle frame then touches
    // a few hundred components instead of every object. Nothing starts or is freed during the
    // pass, so the list made before it holds, in the order of the objects and their components.
    if (steppers_dirty_) collect_steppers();
    for (Component* c : steppers_) {
        GameObject& o = *c->object_;
        // Asked again before each one: a step may hide or destroy an object.
        if (o.destroyed_ || !c->enabled_ || !o.active_in_hierarchy()) continue;
        c->on_frame();
        if (!c->steps_) steppers_dirty_ = true;
    }
}

void World::start_sequence(Component& owner, Sequence s) {
    if (!s.valid() || !owner.game_object().active_in_hierarchy()) return;
    s.resume();
    if (s.done()) return;
    const auto& p = s.promise();
    sequences_.push_back({&owner, std::move(s), time_ + p.wait_seconds, frame_, p.wait_frame});
}

void World::invoke_repeating(Component& owner, std::function<void()> fn, double first, double every) {
    repeating_.push_back({&owner, std::move(fn), time_ + first, every});
}

void World::run_scheduled() {
    // Sequences started during this pass wait for the next frame.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count && i < sequences_.size(); ++i) {
        RunningSequence& r = sequences_[i];
        if (r.seq.done()) continue;
        if (!r.owner->game_object().active_in_hierarchy()) {
            r.seq = Sequence{};  // stopped for good
            continue;
        }
        const bool due = r.wait_frame ? frame_ > r.frame_suspended : time_ + kTimeEpsilon >= r.wake_at;
        if (!due) continue;
        r.seq.resume();
        // resume() may have started new sequences and reallocated the vector.
        RunningSequence& again = sequences_[i];
        if (!again.seq.done()) {
            const auto& p = again.seq.promise();
            again.wait_frame = p.wait_frame;
            again.wake_at = time_ + p.wait_seconds;
            again.frame_suspended = frame_;
        }
    }
    std::erase_if(sequences_, [](const RunningSequence& r) { return r.seq.done(); });

    const std::size_t calls = repeating_.size();
    for (std::size_t i = 0; i < calls && i < repeating_.size(); ++i) {
        RepeatingCall& r = repeating_[i];
        if (!r.owner->active_and_enabled()) continue;
        if (time_ + kTimeEpsilon < r.next_at) continue;
        r.next_at += r.every > 0 ? r.every : 1e300;
        while (r.every > 0 && r.next_at <= time_) r.next_at += r.every;
        // The call may add repeating calls (and so move this one): run a copy of the handle.
        std::function<void()> fn = r.fn;
        fn();
    }
}

void World::collect_subtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (GameObject* c : root.children_) collect_subtree(*c, out);
}

void World::erase_object(GameObject& object) {
    std::vector<GameObject*> doomed;
    collect_subtree(object, doomed);
    steppers_dirty_ = true;
    structure_changed();
    for (GameObject* o : doomed) {
        o->destroyed_ = true;
        for (const auto& c : o->components_) {
            if (c->created_ && !c->started_) --awaiting_start_;
        }
    }
    if (object.parent_ != nullptr) {
        auto& sib = object.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &object), sib.end());
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
    }
    auto dead = [&](const GameObject* o) { return o->destroyed_; };
    std::erase_if(sequences_, [&](const RunningSequence& r) { return dead(&r.owner->game_object()); });
    std::erase_if(repeating_, [&](const RepeatingCall& r) { return dead(&r.owner->game_object()); });
    std::erase_if(order_, dead);
    std::erase_if(pending_destroy_, dead);
    for (auto& m : media_) {
        if (m.object != nullptr && m.object->destroyed_) m.object = nullptr;
    }
    for (GameObject* o : doomed) templates_.erase(o);
    input_->forget_destroyed();
    std::erase_if(owned_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

void World::end_of_frame() {
    while (!pending_destroy_.empty()) {
        GameObject* o = pending_destroy_.front();
        erase_object(*o);
    }
    store_->end_frame();
}

void World::load_pending_scene() {
    std::string name = std::move(pending_scene_);
    pending_scene_.clear();
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log_->error("Scene \"" + name + "\" does not exist");
        return;
    }
    std::vector<GameObject*> roots = roots_;
    for (GameObject* r : roots) {
        if (!r->keep_) erase_object(*r);
    }
    scene_name_ = name;
    ++building_;
    it->second(*this);
    --building_;
    creation_dirty_ = true;
}

void World::frame(double dt) {
    catch_up_clock_jump(dt);
    running_ = true;
    delta_ = dt;
    time_ += dt;
    ++frame_;
    change_due_ = std::numeric_limits<double>::infinity();
    if (!pending_scene_.empty()) load_pending_scene();
    run_creation_all();
    run_starts();
    input_->process();
    run_creation_all();
    run_starts();
    run_frame_steps();
    run_scheduled();
    input_->follow_focus();
    end_of_frame();
}

void World::change_due_in(double seconds) {
    if (!(seconds >= 0)) seconds = 0;  // a NaN is due now, not never
    change_due_ = std::min(change_due_, time_ + seconds);
}

double World::next_change_in() const {
    double due = change_due_;
    for (const RunningSequence& r : sequences_) due = std::min(due, r.wait_frame ? time_ : r.wake_at);
    for (const RepeatingCall& r : repeating_) due = std::min(due, r.next_at);
    return std::max(0.0, due - time_);
}

template <class F>
void World::broadcast(F&& f) {
    broadcast_scratch_.assign(order_.begin(), order_.end());
    for (GameObject* o : broadcast_scratch_) {
        if (o->destroyed_ || !o->active_in_hierarchy()) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.created_ && c.enabled_) f(c);
        }
    }
}

void World::pause(bool paused) {
    paused_ = paused;
    broadcast_pause(paused);
    // The time spent paused is no jump: the resume has just told every countdown.
    if (!paused && clock_seen_) {
        last_utc_ = clock_.utc_now();
        last_local_ = clock_.local_now();
    }
}

void World::broadcast_pause(bool paused) {
    broadcast([&](Component& c) { c.on_pause(paused); });
}

void World::catch_up_clock_jump(double dt) {
    const Ticks utc = clock_.utc_now();
    const Ticks local = clock_.local_now();
    if (clock_seen_ && !paused_) {
        const double moved = static_cast<double>(utc - last_utc_) / static_cast<double>(kTicksPerSecond);
        if (!(std::abs(moved - dt) <= kClockJumpSeconds)) {
            // Paused when the last frame ran, resumed where this frame's own step begins, so the
            // step still comes off after. A broken step (negative, infinite) moves nothing back.
            const Ticks step =
                std::clamp(saturating_cast<Ticks>(dt * static_cast<double>(kTicksPerSecond)), Ticks{0}, kMaxTicks);
            clock_.hold(last_utc_, last_local_);
            broadcast_pause(true);
            clock_.hold(utc - step, local - step);
            broadcast_pause(false);
            clock_.release();
        }
    }
    clock_seen_ = true;
    last_utc_ = utc;
    last_local_ = local;
}

void World::focus(bool focused) {
    broadcast([&](Component& c) { c.on_focus(focused); });
}

void World::quit() {
    broadcast([](Component& c) { c.on_quit(); });
}

void World::trim_media() {
    constexpr std::size_t kKeep = 512;
    if (media_.size() < 2 * kKeep) return;
    media_.erase(media_.begin(), media_.begin() + static_cast<std::ptrdiff_t>(kKeep));
    media_dropped_ += kKeep;
}

void World::play_animation(GameObject& object, std::string_view name) {
    trim_media();
    media_.push_back({MediaEvent::Kind::animation, &object, object.path(), std::string(name), time_});
}

void World::play_sound(GameObject& object, std::string_view clip) {
    trim_media();
    media_.push_back({MediaEvent::Kind::sound, &object, object.path(), std::string(clip), time_});
}

}  // namespace engine

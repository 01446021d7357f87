#pragma once

#include <functional>
#include <string>

#include "engine/sequence.h"

namespace engine {

class GameObject;
class World;

// Game behaviour lives in components attached to objects. The world calls the hooks:
//  on_create  when the object is first active in a loaded scene (all of a load before any start);
//  on_start   once, before the first frame step, while the object is active;
//  on_frame   every frame while the object is active and the component enabled;
//  on_tap     on the release of a tap over the object's collider (not over a blocking screen control);
//  on_pause / on_focus / on_quit  application lifecycle, to every active component;
//  on_select / on_deselect        for UI controls gaining and losing input focus.
class Component {
public:
    Component() = default;
    // A component lives where its object made it; some keep references into their own fields,
    // which a copy would leave pointing at the original.
    Component(const Component&) = delete;
    // Takes the other's settings, not its place: the component stays on its object, and the hooks
    // that ran for it stay run (`x.add<Collider>() = Collider{}` resets a collider's fields).
    Component& operator=(const Component& other) {
        enabled_ = other.enabled_;
        return *this;
    }
    virtual ~Component() = default;

    virtual void on_create() {}
    virtual void on_start() {}
    // Only a component without a frame step of its own gets here; the world then stops calling it.
    virtual void on_frame() { steps_ = false; }
    virtual void on_tap() {}
    virtual void on_pause(bool /*paused*/) {}
    virtual void on_focus(bool /*focused*/) {}
    virtual void on_quit() {}
    virtual void on_select() {}
    virtual void on_deselect() {}

    GameObject& game_object() const { return *object_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool on) { enabled_ = on; }
    // Enabled and on an object that is active in the hierarchy.
    bool active_and_enabled() const;

    // Runs the sequence now up to its first wait; it then belongs to this component.
    void start_sequence(Sequence s);
    // fn runs first after `first` seconds of game time, then every `every` seconds, while the
    // object is active.
    void invoke_repeating(std::function<void()> fn, double first, double every);

    bool created() const { return created_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    // The component's exact type, as GameObject::add made it. Assigning one component to
    // another changes no object's type, so it keeps the tag.
    struct Kind {
        const void* tag = nullptr;
        Kind() = default;
        Kind(const Kind&) = default;
        Kind& operator=(const Kind&) { return *this; }
    };
    Kind kind_;
    // Cleared when the base on_frame ran: the component's type has no frame step.
    bool steps_ = true;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
};

}  // namespace engine

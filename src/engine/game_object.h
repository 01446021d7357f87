#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class World;

// One address for each component type: what GameObject::get compares.
template <class T>
inline constexpr char component_kind = 0;

// An object of a scene: a name, a tag, shown or hidden, a place in the tree, a position, and the
// components that give it behaviour. Objects belong to their world; create them through it.
class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }

    // Shown or hidden. Showing an object for the first time runs its creation hooks at once.
    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool on);
    void show() { set_active(true); }
    void hide() { set_active(false); }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // "Canvas/TopBar/Wheat": the names from the root down.
    std::string path() const;
    // A descendant by relative path ("TopBar/Wheat"); shown or not.
    GameObject* child(std::string_view relative_path) const;

    // Position relative to the parent (world units for world objects).
    Vec3 local_position() const { return position_; }
    void set_local_position(Vec3 p) { position_ = p; }
    Vec3 position() const;
    void set_position(Vec3 world_position);

    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->kind_.tag = &component_kind<T>;
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }

    template <class T>
    T* get() const {
        for (const auto& c : components_) {
            if constexpr (std::is_final_v<T>) {
                // A final type is found by the tag add() gave it: a cast (or a type_info
                // comparison) compares type names as strings, and the frame loop and the
                // drawing ask for components all the time.
                if (c->kind_.tag == &component_kind<T>) return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    World& world() const { return *world_; }
    // Grows with each object made: objects in creation order have growing serials.
    std::uint64_t serial() const { return serial_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class World;
    void attach(std::unique_ptr<Component> c);

    World* world_;
    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool destroyed_ = false;
    bool keep_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 position_{};
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t serial_ = 0;
};

}  // namespace engine

#include "engine/game_object.h"

#include "engine/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

bool GameObject::active_in_hierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_ || o->destroyed_) return false;
    }
    return true;
}

void GameObject::set_active(bool on) {
    if (active_ == on) return;
    active_ = on;
    if (on) world_->object_shown(*this);
}

std::string GameObject::path() const {
    if (parent_ == nullptr) return name_;
    return parent_->path() + "/" + name_;
}

GameObject* GameObject::child(std::string_view relative_path) const {
    const GameObject* at = this;
    while (!relative_path.empty()) {
        auto slash = relative_path.find('/');
        std::string_view part = relative_path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* c : at->children_) {
            if (c->name_ == part && !c->destroyed_) {
                next = c;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
        relative_path = slash == std::string_view::npos ? std::string_view{} : relative_path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

Vec3 GameObject::position() const {
    return parent_ == nullptr ? position_ : parent_->position() + position_;
}

void GameObject::set_position(Vec3 world_position) {
    position_ = parent_ == nullptr ? world_position : world_position - parent_->position();
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    components_.push_back(std::move(c));
    world_->component_added(*this);
}

}  // namespace engine

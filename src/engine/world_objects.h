#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

enum class Shape { rect, rounded, ellipse, field, castle, house, tree };

// How a world object looks: a flat shape of a size and colour, drawn in layer order.
class Sprite final : public Component {
public:
    Vec2 size{1, 1};
    Color color{1, 1, 1, 1};
    Shape shape = Shape::rounded;
    int layer = 0;
};

// A tap area around the object's position (size 0: the sprite's size).
class Collider final : public Component {
public:
    Vec2 size{0, 0};
    int layer = 0;  // higher layers take the tap first
    Vec2 effective_size() const;
    // The world area that answers taps: the effective size, at least `finger` world units each
    // way (a fingertip at the camera's zoom).
    Vec2 hit_size(float finger) const;
};

// A view into the world: the object's x, y is the centre of the view; `view_height` world units
// fit the screen's height.
class Camera final : public Component {
public:
    float view_height = 18;
    Color background{0.45f, 0.68f, 0.36f, 1};
    // World point at a screen point (UI units, y up) and back.
    Vec2 screen_to_world(Vec2 screen, Vec2 screen_size) const;
    Vec2 world_to_screen(Vec2 world, Vec2 screen_size) const;
    float pixels_per_unit(Vec2 screen_size) const { return screen_size.y / view_height; }
};

// Pan and zoom by touch for the camera it sits on. The game reads the drag flag (true while the
// touch is a drag or pinch, and still true while the release's tap handlers run), sets the
// follow factor (0: the camera no longer follows drags) and switches the controller off and on.
class TouchCameraController final : public Component {
public:
    float follow_factor = 55;
    float min_view_height = 8;
    float max_view_height = 40;
    Vec2 bounds_min{-60, -40};
    Vec2 bounds_max{60, 40};
    // The world rect the view stays over, at any zoom: a view narrower than the rect never shows
    // beyond it, a wider one stays on its centre. Empty (min == max): only the centre bounds above
    // hold. The parts of the screen's height covered by bars at the top and the bottom may lie
    // beyond the rect, as nothing of the world shows there.
    Vec2 view_min{0, 0};
    Vec2 view_max{0, 0};
    float covered_top = 0;
    float covered_bottom = 0;

    // Where the camera may stand at its current zoom: `centre` moved into the limits.
    Vec3 limit(Vec3 centre) const;
    bool has_view_rect() const { return view_min.x < view_max.x && view_min.y < view_max.y; }

    bool dragging() const { return dragging_; }
    void on_frame() override;

    // Used by input routing.
    void set_dragging(bool d) { dragging_ = d; }
    void drag_by(Vec2 world_delta);
    void zoom_by(float factor);
    bool moving() const { return has_target_; }

private:
    bool dragging_ = false;
    bool has_target_ = false;
    Vec3 target_{};
};

// A named sound that plays on request.
class AudioSource final : public Component {
public:
    std::string clip;
    void play();
};

// Icons flying from a point in the world to a counter on the screen.
class CollectEffect final : public Component {
public:
    struct Flight {
        double start;     // game time the icon leaves
        Vec3 from_world;  // where it leaves from
    };
    GameObject* from = nullptr;    // world object the icons leave from (this object if null)
    GameObject* target = nullptr;  // screen object they fly to
    Color color{1, 0.85f, 0.2f, 1};
    double flight_seconds = 1.0;

    void play(int count = 5, double interval = 0.1);
    const std::vector<Flight>& flights() const { return flights_; }
    void on_frame() override;

private:
    std::vector<Flight> flights_;
};

}  // namespace engine

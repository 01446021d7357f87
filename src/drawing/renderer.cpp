/*
 * Draws a world's frame through a painter, whole or just where it changed. paint is the one route
 * for a frame: look runs it on a recorder to fill next_, and show runs it again on the real
 * painter when that record differs from shown_, once for each damaged part. show then swaps the
 * two records, so shown_ describes what the output holds. shown_valid_ says whether that can be
 * relied on, and looked_ whether next_ belongs to the coming show. Within a frame the tweens and
 * the object lists are gathered before anything is drawn from them.
 */
#include "drawing/renderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "drawing/colors.h"
#include "drawing/damage.h"
#include "drawing/focus_ring.h"
#include "drawing/mute_button.h"
#include "drawing/painter.h"
#include "drawing/picture_recorder.h"
#include "drawing/pictures.h"
#include "drawing/screen_painter.h"
#include "drawing/sprite_shapes.h"
#include "drawing/text_draw.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

namespace drawing {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

const Color kBars{0.08f, 0.09f, 0.08f, 1};
const Color kNoCamera{0.18f, 0.24f, 0.18f, 1};

// Drops z: what covers what in the world comes from a sprite's layer and creation order, not from
// depth.
Vec2 flat(engine::Vec3 v) { return {v.x, v.y}; }

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The picture the icons fly as: the counter's own, the icon in it, or the icon beside it (a
// counter is often a label next to its picture).
const std::string* counter_picture(const GameObject& target) {
    auto picture_of = [](const GameObject& o) -> const std::string* {
        const auto* img = o.get<engine::Image>();
        return img != nullptr && !img->picture.empty() ? &img->picture : nullptr;
    };
    if (const std::string* p = picture_of(target)) return p;
    for (const GameObject* child : target.children()) {
        if (const std::string* p = picture_of(*child)) return p;
    }
    if (target.parent() == nullptr) return nullptr;
    for (const GameObject* sibling : target.parent()->children()) {
        if (const std::string* p = picture_of(*sibling)) return p;
    }
    return picture_of(*target.parent());
}

}  // namespace

void Renderer::scan(const engine::World& world) {
    // Which objects can be drawn in the world, or fly icons, changes only with the tree; whether
    // they are shown is asked each frame.
    if (found_in_ != world.structure()) {
        found_in_ = world.structure();
        // These are plain pointers kept between frames, so the lists depend on structure()
        // changing whenever an object joins or leaves the tree.
        found_ = {};
        for (const GameObject* root : world.roots()) find_drawn(*root, false);
        auto by_serial = [](const GameObject* a, const GameObject* b) { return a->serial() < b->serial(); };
        for (auto* list : {&found_.sprites, &found_.labels, &found_.bars, &found_.effects}) {
            std::sort(list->begin(), list->end(), by_serial);
        }
    }
    // Activity can change without the tree changing, so it is tested here and not in find_drawn.
    auto shown = [](const GameObject* o) { return !o->destroyed() && o->active_in_hierarchy(); };
    auto keep_shown = [&](const std::vector<const GameObject*>& from, std::vector<const GameObject*>& to) {
        to.clear();
        std::copy_if(from.begin(), from.end(), std::back_inserter(to), shown);
    };
    keep_shown(found_.labels, world_labels_);
    keep_shown(found_.bars, world_bars_);
    keep_shown(found_.effects, effects_);
    sprites_.clear();
    for (const GameObject* o : found_.sprites) {
        const auto* s = o->get<engine::Sprite>();
        if (s->enabled() && shown(o)) sprites_.push_back({s->layer, o});
    }
    // In creation order within a layer, as a walk over the objects in order finds them.
    std::stable_sort(sprites_.begin(), sprites_.end(),
                     [](const SpriteItem& a, const SpriteItem& b) { return a.layer < b.layer; });
}

// `screen` goes down by value: a Canvas marks its own subtree and leaves its siblings alone.
// Effects are collected before that test, since they count under a canvas as well.
void Renderer::find_drawn(const GameObject& o, bool screen) {
    if (o.destroyed()) return;
    if (o.get<engine::CollectEffect>() != nullptr) found_.effects.push_back(&o);
    screen = screen || o.get<engine::Canvas>() != nullptr;
    if (!screen) {
        if (o.get<engine::Sprite>() != nullptr) found_.sprites.push_back(&o);
        if (o.get<engine::Label>() != nullptr) found_.labels.push_back(&o);
        if (o.get<engine::ProgressBar>() != nullptr) found_.bars.push_back(&o);
    }
    for (const GameObject* child : o.children()) find_drawn(*child, screen);
}

void Renderer::draw(const engine::World& world, Painter& p) {
    // This frame isn't recorded, so shown_ no longer matches the output; the next draw_changes
    // then draws in full.
    shown_valid_ = false;
    paint(world, p);
    end_frame(p);
}

void Renderer::end_frame(Painter& p) {
    // Once a frame, however many passes drew it: the caches count frames to forget old texts.
    p.end_frame();
    text_.end_frame();
}

bool Renderer::draw_changes(const engine::World& world, Painter& p, std::vector<PixelRect>* damaged) {
    look(world, p);
    return show(world, p, damaged);
}

PictureChange Renderer::look(const engine::World& world, Painter& p, float step) {
    // After show has swapped the records, next_ still holds an older frame.
    next_.clear();
    PictureRecorder recorder(p, next_);
    paint(world, recorder);
    looked_ = true;
    if (!shown_valid_) return {PictureChange::Kind::motion};
    return compare_pictures(shown_, next_, step);
}

bool Renderer::show(const engine::World& world, Painter& p, std::vector<PixelRect>* damaged, bool draw) {
    if (!looked_) look(world, p);
    // Spent here on all paths, so that a later show without a look records the world afresh.
    looked_ = false;
    // An output that holds no picture is drawn whatever `draw` says.
    if (shown_valid_ && (!draw || next_ == shown_)) {
        // The recording used the text layouts, so their frame must be closed even though the
        // painter drew nothing. shown_ stays as it is, and the next look still compares with what
        // the output holds.
        text_.end_frame();
        return false;
    }
    const PixelRect whole{0, 0, p.output_width(), p.output_height()};
    std::vector<PixelRect> parts{whole};
    // Damage is worked out between two records, so it needs a valid shown_; without one the whole
    // output stays the single part.
    if (damaged != nullptr && shown_valid_) parts = damage(shown_, next_, whole.x1, whole.y1);
    if (parts.size() == 1 && parts.front() == whole) {
        paint(world, p);
    } else {
        // Each part is drawn as the whole frame would draw it there: every shape, clipped to it.
        for (const PixelRect& r : parts) {
            p.limit_to(&r);
            paint(world, p);
        }
        p.limit_to(nullptr);
    }
    end_frame(p);
    if (damaged != nullptr) *damaged = std::move(parts);
    std::swap(shown_, next_);
    shown_valid_ = true;
    return true;
}

void Renderer::paint(const engine::World& world, Painter& p) {
    viewport_ = Viewport::fit(world.screen_size(), p.output_width(), p.output_height());
    const Vec2 screen = world.screen_size();
    p.begin_frame(viewport_, kBars);
    tweens_.collect(world);
    scan(world);
    const engine::Camera* cam = world.input().active_camera();
    Color ground = cam != nullptr ? cam->background : kNoCamera;
    // Forced opaque, so that a see-through background can't let what was there before show
    // through.
    ground.a = 1;
    p.fill_rect({0, 0, screen.x, screen.y}, ground);
    if (cam != nullptr) draw_world(p, world, *cam);

    ScreenPainter screen_painter(p, text_, tweens_, world);
    for (const GameObject* root : world.roots()) {
        if (!root->destroyed() && root->get<engine::Canvas>() != nullptr) screen_painter.draw_canvas(*root);
    }
    // From here on things go over the interface: the focus ring, then the flying icons, then the
    // mute button on top.
    draw_focus_ring(p, world);
    draw_flights(p, world, cam);
    draw_mute_button(p, screen, is_muted(world.store()));
}

float world_label_scale(const engine::Camera& cam, engine::Vec2 screen) {
    // A tall screen shows more world above and below, not a smaller one: what counts is how
    // large a world unit is drawn.
    const float ppu = cam.pixels_per_unit(screen);
    // At half of kLabelsFullSizeAt the factor is 0.5; from kLabelsFullSizeAt up it stays 1. A
    // scale of zero or less gives 1 too.
    return ppu < kLabelsFullSizeAt && ppu > 0 ? ppu / kLabelsFullSizeAt : 1.0f;
}

void Renderer::draw_world(Painter& p, const engine::World& world, const engine::Camera& cam) {
    const Vec2 screen = world.screen_size();
    // 40 units of slack on each side, for what reaches past the tested rect, such as a bar's
    // border or a label's pill.
    const Rect visible{-40, -40, screen.x + 80, screen.y + 80};
    const float ppu = cam.pixels_per_unit(screen);
    for (const SpriteItem& item : sprites_) {
        const auto* s = item.object->get<engine::Sprite>();
        const Vec2 c = cam.world_to_screen(flat(item.object->position()), screen);
        const float w = s->size.x * ppu, h = s->size.y * ppu;
        const Rect r{c.x - w / 2, c.y - h / 2, w, h};
        if (!overlaps(r, visible)) continue;
        Color col = s->color;
        Affine a{};
        if (const Tween* tw = tweens_.find(item.object)) {
            // Scaled about its centre first and shifted after, so the shift isn't scaled. A
            // negative tween alpha leaves the sprite's own.
            a = Affine::scale_about(c, tw->scale);
            a.t = a.t + tw->shift;
            if (tw->alpha >= 0) col.a = tw->alpha;
        }
        if (col.a <= 0.002f) continue;
        p.set_transform(a);
        draw_sprite_shape(p, s->shape, r, col);
    }
    // Bars and labels are placed straight in screen units, so the last sprite's transform must not
    // carry over.
    p.set_transform(Affine{});

    for (const GameObject* o : world_bars_) {
        const auto* b = o->get<engine::ProgressBar>();
        const engine::Vec3 pos = o->position();
        const Vec2 c = cam.world_to_screen({pos.x + b->offset.x, pos.y + b->offset.y}, screen);
        const float w = b->size.x * ppu, h = std::max(4.0f, b->size.y * ppu);
        const Rect back{c.x - w / 2, c.y - h / 2, w, h};
        if (!overlaps(back, visible)) continue;
        // The border lies 2 units outside the bar, and its radius grows by the same 2 to keep the
        // corners parallel.
        p.fill_rounded({back.x - 2, back.y - 2, back.w + 4, back.h + 4}, h / 2 + 2, Color{0, 0, 0, 0.35f});
        p.fill_rounded(back, h / 2, b->back);
        const float t = std::clamp(b->fraction, 0.0f, 1.0f);
        // At least as wide as it is high, so the rounded ends have room: 5% of a 100 by 10 bar
        // would be 5 and is drawn 10 wide. Zero draws nothing.
        if (t > 0) p.fill_bar({back.x, back.y, std::max(h, w * t), h}, h / 2, b->fill);
    }

    // World labels keep their size on the screen (UI units) as the view closes in, and shrink with
    // the world as it widens past kLabelsFullSizeAt, so that neighbours never run into each
    // other; each on a pill that keeps it readable over any ground.
    const float label_scale = world_label_scale(cam, screen);
    for (const GameObject* o : world_labels_) {
        const auto* l = o->get<engine::Label>();
        if (l->text().empty() || l->color.a <= 0) continue;
        const Vec2 c = cam.world_to_screen(flat(o->position()), screen);
        const float size = l->font_size * label_scale;
        const TextBlock& block = text_.for_label(p, *l, text_style(p, size, l->color, l->bold));
        if (block.lines.empty()) continue;
        const Vec2 s = text_size(p, block);
        const Rect area{c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
        if (!overlaps(area, visible)) continue;
        // Perceived brightness picks the contrasting pill: white text gives 1 and a dark pill,
        // pure red gives 0.3 and a light one.
        const float lum = 0.3f * l->color.r + 0.59f * l->color.g + 0.11f * l->color.b;
        const Color pill = lum > 0.5f ? Color{0.05f, 0.05f, 0.05f, 0.45f} : Color{1, 1, 1, 0.6f};
        const float pad = size * 0.35f;
        p.fill_rounded({area.x - pad, area.y - pad * 0.3f, area.w + 2 * pad, area.h + pad * 0.6f},
                       (area.h + pad * 0.6f) / 2, with_alpha(pill, l->color.a));
        draw_text(p, block, area, engine::TextAlign::center, l->color.a);
    }
}

void Renderer::draw_flights(Painter& p, const engine::World& world, const engine::Camera* cam) {
    const Vec2 screen = world.screen_size();
    const double now = world.time();
    for (const GameObject* o : effects_) {
        const auto* fx = o->get<engine::CollectEffect>();
        if (fx->flights().empty() || fx->target == nullptr || fx->target->destroyed()) continue;
        const Vec2 to = engine::screen_rect(*fx->target).center();
        const std::string* picture = counter_picture(*fx->target);
        for (const auto& f : fx->flights()) {
            const double t = now - f.start;
            // Also keeps the division below from meeting a zero duration. Flights yet to start, or
            // already landed, are skipped.
            if (t < 0 || t > fx->flight_seconds || fx->flight_seconds <= 0) continue;
            const float u = static_cast<float>(t / fx->flight_seconds);
            const Vec2 from = cam != nullptr ? cam->world_to_screen(flat(f.from_world), screen) : screen * 0.5f;
            // A curve that bows away from the straight line, so the five icons read as a stream.
            const Vec2 mid = (from + to) * 0.5f;
            const Vec2 d = to - from;
            // The control point sits off the middle, at right angles to the path, by 0.35 of its
            // length. For d = (100, 0) that is 35 above; the curve itself passes 17.5 above.
            const Vec2 ctrl = mid + Vec2{-d.y * 0.35f, d.x * 0.35f};
            // Smoothstep: slow at both ends, with 0.25 giving about 0.16 and 0.5 giving 0.5.
            const float e = u * u * (3 - 2 * u);
            const float k = 1 - e;
            const Vec2 at = from * (k * k) + ctrl * (2 * k * e) + to * (e * e);
            const float size = 34 - 12 * e;
            const Rect r{at.x - size / 2, at.y - size / 2, size, size};
            // Opaque for nine tenths of the flight, then fading to nothing: u = 0.95 gives 0.5.
            const float alpha = u < 0.9f ? 1 : (1 - u) / 0.1f;
            // A coin in the effect's colour, with the counter's picture on it when it has one.
            p.fill_ellipse({r.x, r.y - 2, r.w, r.h}, Color{0, 0, 0, 0.25f * alpha});
            p.fill_ellipse(r, with_alpha(shade(fx->color, 0.75f), alpha));
            const Rect face{r.x + size * 0.1f, r.y + size * 0.1f, size * 0.8f, size * 0.8f};
            if (picture != nullptr) {
                p.fill_ellipse(face, Color{1, 0.97f, 0.9f, alpha});
                draw_picture(p, *picture, {face.x + 2, face.y + 2, face.w - 4, face.h - 4}, Color{1, 1, 1, alpha});
            } else {
                p.fill_ellipse(face, with_alpha(fx->color, alpha));
                p.fill_ellipse({r.x + size * 0.3f, r.y + size * 0.55f, size * 0.22f, size * 0.18f},
                               Color{1, 1, 1, 0.7f * alpha});
            }
        }
    }
}

}  // namespace drawing

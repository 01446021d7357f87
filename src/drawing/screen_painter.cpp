/*
 * Draws the interface: draw_canvas starts node on a canvas, and node walks down the tree, placing
 * an object, working out its opacity, transform and greyed state, drawing its components and then
 * its children inside its rect. Opacity multiplies on the way down, greying is passed on, and
 * transforms are composed with the parent's. clips_ is a stack that mirrors the painter's clip, so
 * a push is paired with a pop that hands the painter the outer clip again.
 */
#include "drawing/screen_painter.h"

#include <algorithm>
#include <cmath>

#include "drawing/colors.h"
#include "drawing/pictures.h"
#include "drawing/text_cut.h"
#include "drawing/chart_draw.h"
#include "drawing/text_draw.h"
#include "engine/input.h"
#include "engine/world.h"

namespace drawing {

using engine::Color;
using engine::GameObject;

namespace {

const Color kButton{0.96f, 0.62f, 0.22f, 1};
// How far a pressed button sinks (UI units): the height of its lip.
constexpr float kPressedSink = 4;
const Color kAccent{0.25f, 0.55f, 0.9f, 1};
// The caption of a control that cannot be pressed now: near black on its grey, 3:1 and more on
// any grey greyed_out gives.
const Color kDisabledInk{0.12f, 0.12f, 0.12f, 1};

// Maps brightness 0..1 onto 0.45..0.75, so black becomes a mid grey and white a lighter one; alpha
// is kept.
Color greyed_out(Color c) {
    const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    const float g = 0.45f + l * 0.3f;
    return {g, g, g, c.a};
}

}  // namespace

Rect ScreenPainter::layout(const GameObject& o, const Rect& parent) { return engine::place_in(o, parent); }

void ScreenPainter::draw_canvas(const GameObject& canvas) {
    clips_.clear();
    node(canvas, layout(canvas, {}), 1, Affine{}, false);
    // Nodes can leave their transform set, so it is put back to plain screen coordinates for
    // whatever is drawn next.
    p_.set_transform(Affine{});
}

void ScreenPainter::node(const GameObject& o, const Rect& parent, float alpha, const Affine& parent_affine,
                         bool greyed) {
    if (!o.active_self()) return;
    Rect r = layout(o, parent);
    // A card shrunk to fit the screen is drawn at its own size under a transform that shrinks
    // it, so its texts, corners and lips shrink with it.
    Affine fitted = parent_affine;
    if (r.scale != parent.scale && parent.scale > 0) {
        // With r.scale 0.5 under a parent scale of 1, k is 0.5: a placed rect of 100 by 50 becomes
        // 200 by 100 about the same centre, and the transform halves it. Giving r the parent's
        // scale keeps children from being shrunk a second time.
        const float k = r.scale / parent.scale;
        const engine::Vec2 c = r.center();
        fitted = parent_affine.after(Affine::scale_about(c, k));
        r = {c.x - r.w / k / 2, c.y - r.h / k / 2, r.w / k, r.h / k, parent.scale};
    }
    const Tween* tw = tweens_.find(&o);
    // A tween's alpha of 0 or more takes the place of the group's, and lets image and label show
    // what has no opacity of its own.
    const bool forced = tw != nullptr && tw->alpha >= 0;
    const auto* group = o.get<engine::PanelGroup>();
    float a = alpha * (forced ? tw->alpha : (group != nullptr ? group->alpha : 1));
    if (a <= 0.002f) return;  // an invisible panel hides its whole subtree

    const auto* button = o.get<engine::Button>();
    const bool grey = greyed || (button != nullptr && !button->clickable());
    // A button held down sinks onto its lip, its caption with it.
    const bool pressed = button != nullptr && !grey && world_.input().pressed_button() == &o;

    Affine aff = fitted;
    if (tw != nullptr && (tw->scale != 1 || tw->shift.x != 0 || tw->shift.y != 0)) {
        Affine local = Affine::scale_about(r.center(), tw->scale);
        local.t = local.t + tw->shift;
        aff = fitted.after(local);
    }
    // Applied inside the tween and the fit, so the sink is shrunk along with the button; y runs
    // up, hence the minus.
    if (pressed) aff = aff.after(Affine{1, {0, -kPressedSink}});
    p_.set_transform(aff);

    if (const auto* img = o.get<engine::Image>()) {
        image(*img, r, a, forced, grey, pressed ? nullptr : button);
    } else if (button != nullptr && o.get<engine::TextField>() == nullptr) {
        plain_button(r, a, grey);
    }
    if (const auto* s = o.get<engine::Slider>()) slider(*s, r, a, grey);
    if (const auto* f = o.get<engine::TextField>()) text_field(o, *f, r, a);
    if (const auto* b = o.get<engine::ProgressBar>()) bar(*b, r, a);
    if (const auto* l = o.get<engine::Label>()) label(*l, r, a, forced, grey);
    if (const auto* c = o.get<engine::LineChart>()) draw_line_chart(p_, *c, r, a);

    if (o.children().empty()) return;
    Rect inner = r;
    const auto* sv = o.get<engine::ScrollView>();
    if (sv != nullptr) {
        // Just the children's rect is shifted; the clip stays on the view's own rect, so the
        // content moves behind a fixed window.
        inner.y += engine::scroll_shift(o, r);
        clips_.push_back(r);
        p_.clip(&clips_.back());
    }
    for (const GameObject* c : o.children()) node(*c, inner, a, aff, grey);
    if (sv != nullptr) {
        clips_.pop_back();
        p_.set_transform(parent_affine);
        p_.clip(clips_.empty() ? nullptr : &clips_.back());
    }
    p_.set_transform(parent_affine);
}

void ScreenPainter::image(const engine::Image& img, const Rect& r, float alpha, bool forced,
                          bool greyed, const engine::Button* button) {
    Color c = img.color;
    // An image that is transparent at rest counts as opaque under a tween, or the tween's alpha
    // would be multiplied by 0.
    if (forced && c.a <= 0) c.a = 1;
    c.a *= alpha;
    if (c.a <= 0.002f) return;
    if (greyed) c = greyed_out(c);
    if (!img.picture.empty()) {
        // A picture is greyed by a flat 0.6 tint, which darkens its colours. An unknown name falls
        // through to the plain card below.
        if (draw_picture(p_, img.picture, r, greyed ? Color{0.6f, 0.6f, 0.6f, c.a} : c)) return;
    }
    if (button != nullptr && !greyed) {
        // A lip under what can be pressed.
        p_.fill_rounded({r.x, r.y - 4, r.w, r.h}, img.corner_radius, with_alpha(shade(c, 0.6f), 0.9f));
    }
    p_.fill_rounded(r, img.corner_radius, c);
}

void ScreenPainter::plain_button(const Rect& r, float alpha, bool greyed) {
    Color c = with_alpha(kButton, alpha);
    if (greyed) {
        c = greyed_out(c);
    } else {
        p_.fill_rounded({r.x, r.y - 4, r.w, r.h}, 12, shade(c, 0.6f));
    }
    p_.fill_rounded(r, 12, c);
}

void ScreenPainter::label(const engine::Label& l, const Rect& r, float alpha, bool forced, bool greyed) {
    if (l.text().empty()) return;
    float a = (forced && l.color.a <= 0 ? 1 : l.color.a) * alpha;
    if (a <= 0.002f) return;
    const TextBlock& block = text_.for_label(p_, l, text_style(p_, l.font_size, greyed ? kDisabledInk : l.color, l.bold));
    if (block.lines.empty()) return;
    // Text is measured in output pixels and the rect in UI units; the extra pixel gives a little
    // slack. A 100 wide rect at scale 1.5 allows 151. A width of zero or less means no limit.
    const float limit = r.w * p_.viewport().scale + 1;
    if (r.w <= 0 || static_cast<float>(block.w) <= limit) return draw_text(p_, block, r, l.align, a);
    if (l.cut_with_ellipsis) {
        const TextStyle style = text_style(p_, l.font_size, l.color, l.bold);
        const std::string cut = cut_with_ellipsis(l.text(), [&](std::string_view t) {
            return static_cast<float>(text_.get(p_, t, style).w) <= limit;
        });
        return draw_text(p_, text_.get(p_, cut, style), r, l.align, a);
    }
    // Too wide for its rect: drawn smaller on one line, or with its words wrapped onto lines
    // that fit the rect (smaller too when the lines are taller than the rect), whichever keeps the
    // text larger. Either way it stays inside its rect.
    const TextBlock* shown = &block;
    float k = r.w / text_size(p_, block).x;
    if (l.text().find(' ') != std::string::npos) {
        TextStyle style = text_style(p_, l.font_size, l.color, l.bold, r.w);
        style.align = l.align;
        // `block` is still needed after this call, so text_ must keep earlier layouts in place
        // when it adds one.
        const TextBlock& wrapped = text_.get(p_, l.text(), style);
        if (!wrapped.lines.empty() && static_cast<float>(wrapped.w) <= limit) {
            const float lines_h = text_size(p_, wrapped).y;
            const float kw = r.h > 0 && lines_h > r.h ? r.h / lines_h : 1.0f;
            if (kw >= k) {
                shown = &wrapped;
                k = kw;
            }
        }
    }
    const engine::Vec2 s = text_size(p_, *shown);
    const float w = s.x * k, h = s.y * k;
    float x = r.x + (r.w - w) / 2;
    if (l.align == engine::TextAlign::left) x = r.x;
    if (l.align == engine::TextAlign::right) x = r.x + r.w - w;
    p_.draw_text(*shown, {x, r.y + (r.h - h) / 2, w, h}, a);
}

void ScreenPainter::slider(const engine::Slider& s, const Rect& r, float alpha, bool greyed) {
    const float t = std::clamp(s.normalized(), 0.0f, 1.0f);
    const float th = std::max(6.0f, r.h * 0.28f);
    const Rect track{r.x, r.y + (r.h - th) / 2, r.w, th};
    p_.fill_rounded(track, th / 2, Color{0, 0, 0, 0.3f * alpha});
    const Color fill = greyed ? Color{0.6f, 0.6f, 0.6f, alpha} : with_alpha(kAccent, alpha);
    // At least as wide as high to keep its round ends; at t = 0 the knob covers what remains.
    p_.fill_rounded({track.x, track.y, std::max(th, track.w * t), th}, th / 2, fill);
    const float d = std::max(18.0f, r.h * 0.9f);
    const Rect knob{r.x + r.w * t - d / 2, r.y + (r.h - d) / 2, d, d};
    p_.fill_ellipse({knob.x, knob.y - 2, d, d}, Color{0, 0, 0, 0.25f * alpha});
    p_.fill_ellipse(knob, Color{1, 1, 1, alpha});
    p_.fill_ellipse({knob.x + d * 0.25f, knob.y + d * 0.25f, d * 0.5f, d * 0.5f}, fill);
}

void ScreenPainter::text_field(const GameObject& o, const engine::TextField& f, const Rect& r, float alpha) {
    if (o.get<engine::Image>() == nullptr) {
        p_.fill_rounded(r, 8, Color{1, 1, 1, 0.96f * alpha});
    }
    p_.outline_rounded(r, 8, f.selected() ? 3.0f : 1.5f,
                       f.selected() ? with_alpha(kAccent, alpha) : Color{0.45f, 0.45f, 0.45f, alpha});
    const float size = std::clamp(r.h * 0.45f, 14.0f, 40.0f);
    // What the keyboard is composing shows after the text, underlined, as it is typed.
    const std::string shown = f.text() + f.composition();
    const bool empty = shown.empty();
    const Color ink = empty ? Color{0.42f, 0.42f, 0.42f, 1} : Color{0.1f, 0.1f, 0.1f, 1};
    const float pad = 12;
    const Rect area{r.x + pad, r.y, r.w - 2 * pad, r.h};
    const TextStyle style = text_style(p_, size, ink, false);
    const TextBlock& block = text_.get(p_, empty ? f.placeholder : shown, style);
    float text_w = 0;
    if (!block.lines.empty()) {
        const engine::Vec2 s = text_size(p_, block);
        // Zero for a placeholder, which puts the caret at the start and not after the hint.
        text_w = empty ? 0 : s.x;
        // Long text shows its end, where the caret is.
        const float x = s.x > area.w && !empty ? area.x + area.w - s.x : area.x;
        clips_.push_back(area);
        p_.clip(&clips_.back());
        p_.draw_text(block, {x, area.y + (area.h - s.y) / 2, s.x, s.y}, alpha);
        if (!f.composition().empty()) {
            // Width of the text already entered: the underline starts where the composition does.
            const float from = f.text().empty() ? 0 : text_size(p_, text_.get(p_, f.text(), style)).x;
            p_.fill_rect({x + from, area.y + (area.h - s.y) / 2 - 2, s.x - from, 2}, with_alpha(ink, alpha));
        }
        clips_.pop_back();
        p_.clip(clips_.empty() ? nullptr : &clips_.back());
        // Long text ends at the area's right edge, so the caret goes no further.
        text_w = std::min(text_w, area.w);
    }
    // The caret shows for 0.6 of each second of world time, so a selected field changes the frame
    // twice a second even when nobody types.
    if (f.selected() && std::fmod(world_.time(), 1.0) < 0.6) {
        const float cx = area.x + text_w + 2;
        p_.fill_rect({cx, r.y + r.h * 0.22f, 2.5f, r.h * 0.56f}, Color{0.1f, 0.1f, 0.1f, alpha});
    }
}

void ScreenPainter::bar(const engine::ProgressBar& b, const Rect& r, float alpha) {
    // A bar on the screen fills its box, so that it follows a card's narrow form as the rest does.
    const Rect back = r;
    const float rad = r.h / 2;
    p_.fill_rounded(back, rad, with_alpha(b.back, alpha));
    const float t = std::clamp(b.fraction, 0.0f, 1.0f);
    // Never narrower than its height, so the round ends fit; an empty bar gets no fill.
    if (t > 0) p_.fill_bar({back.x, back.y, std::max(back.h, back.w * t), back.h}, rad, with_alpha(b.fill, alpha));
}

}  // namespace drawing

/*
 * Translates SDL events into calls on the game's input. handle takes each event and returns
 * whether it was one the game uses; key presses outside text editing go through key_of. Mouse and
 * finger positions both reach the input in window pixels, for which set_window_size must have
 * given the current size. sync_text_input works the other way: it follows the game's focused field
 * and switches SDL's text input on or off to match.
 */
#include "platform/desktop/sdl/input_mapper.h"

#include "engine/input.h"
#include "engine/saturate.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "frontend/keys.h"

namespace platform {

std::optional<engine::KeyPress> key_of(const SDL_KeyboardEvent& e) {
    using engine::Key;
    // Only Tab passes Shift on; for the other keys it is dropped.
    const bool shift = (e.keysym.mod & KMOD_SHIFT) != 0;
    // Moving keys repeat while held; the ones that press something press once.
    switch (e.keysym.sym) {
        case SDLK_TAB: return engine::KeyPress{Key::tab, shift};
        case SDLK_UP: return engine::KeyPress{Key::up};
        case SDLK_DOWN: return engine::KeyPress{Key::down};
        case SDLK_LEFT: return engine::KeyPress{Key::left};
        case SDLK_RIGHT: return engine::KeyPress{Key::right};
        case SDLK_PAGEUP: return engine::KeyPress{Key::page_up};
        case SDLK_PAGEDOWN: return engine::KeyPress{Key::page_down};
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return engine::KeyPress{Key::zoom_in};
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return engine::KeyPress{Key::zoom_out};
        default: break;
    }
    // From here on a held key gives nothing after its first press.
    if (e.repeat != 0) return std::nullopt;
    const SDL_Keycode sym = e.keysym.sym;
    if (sym == SDLK_SPACE) return engine::KeyPress{Key::space};
    char c = 0;
    // SDL's key codes name the unshifted key, so Shift+A arrives as SDLK_a and gives 'a' as well.
    if (sym >= SDLK_a && sym <= SDLK_z) c = static_cast<char>('a' + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) c = static_cast<char>('0' + (sym - SDLK_0));
    // The keypad digits 1 to 9 have consecutive codes, so SDLK_KP_3 gives '1' + 2 = '3', the same
    // character as the 3 in the top row.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) c = static_cast<char>('1' + (sym - SDLK_KP_1));
    // c is still 0 for a key outside the three ranges, and characters the game has no use for are
    // dropped here.
    if (c != 0 && frontend::is_game_character(c)) return engine::KeyPress{Key::character, false, c};
    return std::nullopt;
}

void InputMapper::set_window_size(int w, int h, float css_per_pixel) {
    // A size of zero or less becomes 1, so that the input and the finger positions scaled below
    // have a real window to work with.
    window_w_ = w > 0 ? w : 1;
    window_h_ = h > 0 ? h : 1;
    input_.set_window_size(static_cast<float>(window_w_), static_cast<float>(window_h_), css_per_pixel);
}

bool InputMapper::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as mouse events under this id. The finger cases handle
            // those touches, and taking both would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            const auto x = static_cast<float>(e.button.x);
            const auto y = static_cast<float>(e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                input_.mouse_down(x, y);
            } else {
                input_.mouse_up(x, y);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            // Motion matters only during a drag; a mouse moving with no button held is reported as
            // unused.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !input_.mouse_held()) return false;
            input_.mouse_move(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            int mx = 0, my = 0;
            // The pointer's position is asked for separately, since the event's own x and y are
            // scroll amounts.
            SDL_GetMouseState(&mx, &my);
            float steps = e.wheel.preciseY;
            // SDL marks the values as flipped when the system scrolls in the natural direction;
            // negating them gives both settings the same sign.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            input_.wheel(steps, static_cast<float>(mx), static_cast<float>(my));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse of the check for mouse events: a touch SDL made from the mouse was
            // already handled as the mouse.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            // SDL gives finger positions as fractions of the window.
            const float x = e.tfinger.x * static_cast<float>(window_w_);
            // In a window 720 high, a y of 0.5 becomes 360, the unit the mouse cases use.
            const float y = e.tfinger.y * static_cast<float>(window_h_);
            if (e.type == SDL_FINGERDOWN) {
                input_.finger_down(e.tfinger.fingerId, x, y);
            } else if (e.type == SDL_FINGERMOTION) {
                input_.finger_move(e.tfinger.fingerId, x, y);
            } else {
                input_.finger_up(e.tfinger.fingerId, x, y);
            }
            return true;
        }
        // While text input is on, one press of a letter can arrive twice: as SDL_KEYDOWN, passed
        // on as a key, and as this text.
        case SDL_TEXTINPUT: input_.text(e.text.text); return true;
        // An input method's text still being composed, shown in the field as it is typed.
        case SDL_TEXTEDITING: input_.composition(e.edit.text); return true;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE: input_.backspace(); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: input_.enter(); break;
                case SDLK_ESCAPE:
                    // A held Escape counts once, while Backspace and Enter act again on each
                    // repeat.
                    if (e.key.repeat == 0) input_.escape();
                    break;
                default:
                    if (const std::optional<engine::KeyPress> k = key_of(e.key)) input_.key(*k);
                    break;
            }
            // A key press counts as used even when key_of had nothing for it.
            return true;
        default: return false;
    }
}

// Acts only when SDL's state and the focus disagree, so calling it again with nothing changed does
// nothing.
void InputMapper::sync_text_input() {
    engine::TextField* field = world_.input().focused_field();
    const bool on = SDL_IsTextInputActive() == SDL_TRUE;
    if (field != nullptr && !on) {
        const drawing::Viewport& view = input_.viewport();
        const engine::ScreenRect r = engine::screen_rect(field->game_object());
        // The game's y grows upwards and SDL's downwards: for a field at y = 100 with height 40
        // the top edge is at 140, and that corner is where SDL's rectangle starts.
        const engine::Vec2 tl = view.to_pixels({r.x, r.y + r.h});
        // Converting a float beyond int's range with a plain cast is undefined in C++, and a field
        // far off screen could have such a position.
        SDL_Rect where{engine::saturating_cast<int>(tl.x), engine::saturating_cast<int>(tl.y),
                       engine::saturating_cast<int>(r.w * view.scale), engine::saturating_cast<int>(r.h * view.scale)};
        // Set before text input starts, so that an input method opens its candidate list beside
        // the field.
        SDL_SetTextInputRect(&where);
        SDL_StartTextInput();
    } else if (field == nullptr && on) {
        SDL_StopTextInput();
    }
}

}  // namespace platform

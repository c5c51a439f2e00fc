// Input state of the current frame: keys down / held / up, the "Submit" button, the pointer and
// typed text. Backends and input scripts feed it through the Inject functions.
#pragma once
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace engine {

// Keys the game uses. Letters and digits map to their characters.
enum class Key {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, KeypadEnter, Escape, Backspace, Tab,
  Left, Right, Up, Down,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// Key from its name ("A", "Space", "Return", "Escape", "1" or "Alpha1", "F1", "Left"...);
// Key::None when unknown.
Key KeyFromName(std::string_view name);
// Name of a key ("A", "Space", ...).
const char* KeyName(Key key);

class Input {
 public:
  // Key pressed in this frame.
  static bool GetKeyDown(Key key);
  // Key held in this frame.
  static bool GetKey(Key key);
  // Key released in this frame.
  static bool GetKeyUp(Key key);
  // Any key pressed in this frame (or a pointer press).
  static bool anyKeyDown();
  // Virtual buttons: "Submit" is Return or keypad Enter.
  static bool GetButtonDown(std::string_view button);
  // Pointer button (0) pressed / held / released in this frame.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Pointer position in picture units (0..800, 0..600).
  static Vec2 mousePosition();
  // Text typed in this frame.
  static const std::string& inputString();

  // Backend and script side.
  static void InjectKey(Key key, bool down);
  static void InjectPointer(Vec2 position, bool down);
  static void InjectPointerMove(Vec2 position);
  static void InjectText(std::string_view text);
  // Presses a key for one frame (down now, up at the next frame).
  static void PressKey(Key key);
  // Starts a frame: applies the releases scheduled by PressKey (input injected between frames
  // counts for the next frame).
  static void BeginFrame();
  // Ends a frame: clears this frame's key and pointer edges and typed text.
  static void EndFrame();
  // Clears everything.
  static void Reset();
};

}  // namespace engine

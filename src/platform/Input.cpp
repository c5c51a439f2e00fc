// Input state: per-frame key and pointer edges, held state, typed text, and one-frame presses.
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace engine {

namespace {

// Keeps one shared record of the frame's input and answers the game's queries from it. The Inject
// functions turn plain up or down reports into edges by comparing them with the held state, so a
// repeated report makes no second edge. A frame runs BeginFrame, then the queries, then EndFrame,
// which wipes the edges and typed text but leaves held keys and the pointer position. PressKey
// relies on that cycle to let its key go again without a second call.
constexpr int kKeys = static_cast<int>(Key::Count);

struct InputState {
  std::array<bool, kKeys> held{}, down{}, up{};
  std::vector<Key> pressed;           // pressed by PressKey, released after their first frame
  std::vector<Key> releaseNextFrame;
  bool pointerHeld = false, pointerDown = false, pointerUp = false;
  bool pointerReleaseNextFrame = false;
  Vec2 pointer{};
  std::string text;
};

InputState& S() {
  static InputState s;
  return s;
}

// Indexed by the Key value, so the order must match the enum in Input.h entry for entry; a key
// added there needs its name at the same place here.
const char* const kNames[kKeys] = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q",
    "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
    "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "Space", "Return", "KeypadEnter", "Escape",
    "Backspace", "Tab", "Left", "Right", "Up", "Down", "F1", "F2", "F3", "F4", "F5", "F6", "F7",
    "F8", "F9", "F10", "F11", "F12"};

int Index(Key k) { return static_cast<int>(k); }

}  // namespace

// Single characters are computed from the enum's unbroken runs of letters and digits: "7" gives 27
// + 7 = 34, which is Alpha7, and "c" gives the same key as "C".
Key KeyFromName(std::string_view name) {
  if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0])))
    return static_cast<Key>(Index(Key::Alpha0) + (name[0] - '0'));
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
    return static_cast<Key>(Index(Key::A) + (std::toupper(static_cast<unsigned char>(name[0])) - 'A'));
  if (name == "Enter") return Key::Return;
  for (int i = 1; i < kKeys; ++i)
    if (name == kNames[i]) return static_cast<Key>(i);
  return Key::None;
}

const char* KeyName(Key key) {
  int i = Index(key);
  return (i > 0 && i < kKeys) ? kNames[i] : "None";
}

bool Input::GetKeyDown(Key key) { return key != Key::None && S().down[Index(key)]; }
bool Input::GetKey(Key key) { return key != Key::None && S().held[Index(key)]; }
bool Input::GetKeyUp(Key key) { return key != Key::None && S().up[Index(key)]; }

bool Input::anyKeyDown() {
  for (bool d : S().down)
    if (d) return true;
  return S().pointerDown;
}

bool Input::GetButtonDown(std::string_view button) {
  if (button == "Submit") return GetKeyDown(Key::Return) || GetKeyDown(Key::KeypadEnter);
  if (button == "Cancel") return GetKeyDown(Key::Escape);
  if (button == "Jump") return GetKeyDown(Key::Space);
  return false;
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerDown; }
bool Input::GetMouseButton(int button) { return button == 0 && S().pointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerUp; }
Vec2 Input::mousePosition() { return S().pointer; }
const std::string& Input::inputString() { return S().text; }

void Input::InjectKey(Key key, bool isDown) {
  if (key == Key::None) return;
  int i = Index(key);
  // Tests the old held value, so it must come before the assignment below. A press and a release
  // in one frame leave both edges set and held false.
  if (isDown && !S().held[i]) S().down[i] = true;
  if (!isDown && S().held[i]) S().up[i] = true;
  S().held[i] = isDown;
}

void Input::InjectPointer(Vec2 position, bool isDown) {
  S().pointer = position;
  if (isDown && !S().pointerHeld) S().pointerDown = true;
  if (!isDown && S().pointerHeld) S().pointerUp = true;
  S().pointerHeld = isDown;
}

void Input::InjectPointerMove(Vec2 position) { S().pointer = position; }

void Input::InjectText(std::string_view text) { S().text += text; }

void Input::PressKey(Key key) {
  if (key == Key::None) return;
  // Pressed again while the previous scripted press still holds it: a fresh press this frame.
  int i = Index(key);
  auto& r = S().releaseNextFrame;
  if (S().held[i] && std::find(r.begin(), r.end(), key) != r.end()) {
    // Off the release list, or BeginFrame would let the key go before the new press had its frame.
    // The down edge is set by hand because InjectKey sees the key as already held.
    r.erase(std::remove(r.begin(), r.end(), key), r.end());
    S().down[i] = true;
  }
  InjectKey(key, true);
  S().pressed.push_back(key);
}

void Input::EndFrame() {
  InputState& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.pointerDown = s.pointerUp = false;
  s.text.clear();
  // Keys are only queued here. The release itself waits for BeginFrame, after the edges were
  // cleared, so the up edge lasts through the next frame.
  s.releaseNextFrame.insert(s.releaseNextFrame.end(), s.pressed.begin(), s.pressed.end());
  s.pressed.clear();
}

void Input::BeginFrame() {
  InputState& s = S();
  auto release = std::move(s.releaseNextFrame);
  s.releaseNextFrame.clear();
  for (Key k : release) InjectKey(k, false);
}

void Input::Reset() { S() = InputState{}; }

}  // namespace engine

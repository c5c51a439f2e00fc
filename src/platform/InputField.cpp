// Text input fields: focus, typing with content filters and a character limit (counted in UTF-8
// characters), Backspace, submit, the masked display and the "TypeText" message of input scripts.
#include "platform/InputField.h"

#include <any>
#include <vector>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/TextElement.h"
#include "platform/WidgetRect.h"

namespace engine {

namespace {

// Edits a text from the frame's input and keeps its label in step. Update passes typed text and
// Backspace to helpers that build a new string and give it to SetText, which cuts it, refreshes
// the label and raises onValueChanged. Content filtering happens only in Accepts, on the typing
// and "TypeText" paths, so SetText called from code can store text the filter would refuse. The
// pointer below is shared by the fields and must be cleared before the field it names is gone.
InputField* g_focused = nullptr;

// The text split into UTF-8 characters (a stray continuation byte counts as one).
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    // A byte of the form 10xxxxxx continues the character before it, so "é" (C3 A9) comes out as
    // one piece of two bytes. Nothing is dropped: joining the pieces gives the input again.
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

bool IsControl(const std::string& ch) {
  unsigned char c = static_cast<unsigned char>(ch[0]);
  return ch.size() == 1 && (c < 0x20 || c == 0x7F);
}

bool IsDigit(const std::string& ch) { return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9'; }

bool HasDecimalMark(const std::string& s) { return s.find_first_of(".,") != std::string::npos; }

std::string TextArgument(const std::any& arg, bool& ok) {
  ok = true;
  if (auto* s = std::any_cast<std::string>(&arg)) return *s;
  // any_cast matches the exact stored type, so a string literal arrives as const char* and needs
  // its own case. A null pointer reads as empty text.
  if (auto* c = std::any_cast<const char*>(&arg)) return *c ? *c : "";
  ok = false;
  return {};
}

}  // namespace

InputField::InputField() {
  OnMessage("TypeText", [this](const std::any& arg) {
    bool ok = false;
    std::string typed = TextArgument(arg, ok);
    std::string name = gameObject() ? gameObject()->name : "?";
    if (!ok) return Debug::LogError("TypeText to '" + name + "' needs a text");
    if (!interactable || !isActiveAndEnabled())
      return Debug::LogWarning("'" + name + "' takes no typing now (hidden or not interactable)");
    std::string accepted;
    // Filters against the text accepted so far, not the field's old text, which this replaces. In
    // an IntegerNumber field "-5a-2" becomes "-52".
    for (const std::string& ch : Characters(typed))
      if (Accepts(accepted, ch)) accepted += ch;
    SetText(accepted);
    if (isFocused()) DeactivateInputField();
    else onEndEdit.Invoke(text_);
  });
}

InputField::~InputField() {
  if (g_focused == this) g_focused = nullptr;
}

void InputField::SetText(const std::string& value) {
  std::string before = text_;
  SetTextWithoutNotify(value);
  // Compared after the cut: with a limit of 3 and "abc" held, setting "abcd" stores "abc" again
  // and raises nothing.
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
  auto chars = Characters(value);
  if (characterLimit > 0 && static_cast<int>(chars.size()) > characterLimit) {
    chars.resize(characterLimit);
    text_.clear();
    for (const std::string& ch : chars) text_ += ch;
  } else {
    text_ = value;
  }
  Refresh();
}

std::string InputField::displayText() const {
  if (contentType != ContentType::Password) return text_;
  return std::string(Characters(text_).size(), '*');
}

bool InputField::isFocused() const { return g_focused == this; }

InputField* InputField::focused() { return g_focused; }

void InputField::ActivateInputField() {
  if (!interactable || !isActiveAndEnabled() || g_focused == this) return;
  if (g_focused) g_focused->DeactivateInputField();
  g_focused = this;
}

void InputField::DeactivateInputField() {
  if (g_focused != this) return;
  // The focus is dropped before the event, so a handler that calls this again returns at the check
  // above and onEndEdit is not raised twice.
  g_focused = nullptr;
  onEndEdit.Invoke(text_);
}

void InputField::Awake() {
  if (!textComponent) textComponent = gameObject()->GetComponentInChildren<Text>();
  Refresh();
}

void InputField::Start() {
  // Looks again because a label may have been added since Awake. Only a label created here is
  // marked as owned, which lets Refresh change its size and layer.
  if (!textComponent) textComponent = gameObject()->GetComponentInChildren<Text>();
  if (!textComponent) {
    textComponent = gameObject()->AddComponent<Text>();
    textComponent->alignment = TextAlign::MiddleLeft;
    ownsLabel_ = true;
  }
  Refresh();
}

void InputField::Update() {
  if (!isFocused()) return;
  // Comes before the typing, so text arriving in the same frame as an outside press is not added.
  if (!interactable || (Input::GetMouseButtonDown(0) && !HitTest(Input::mousePosition()))) {
    DeactivateInputField();
    return;
  }
  // Text goes in before Return is looked at, so onSubmit carries characters typed in the same
  // frame. Escape keeps what was typed; it does not bring back the earlier text.
  if (!Input::inputString().empty()) Type(Input::inputString());
  if (Input::GetKeyDown(Key::Backspace)) Backspace();
  if (Input::GetButtonDown("Submit")) Submit();
  else if (Input::GetKeyDown(Key::Escape)) DeactivateInputField();
}

void InputField::Draw(DrawList& list) {
  Refresh();  // the label added by the field follows its size and layer
  Mat2D m = gameObject()->WorldMatrix();
  Rect r = CenteredRect(size);
  if (backgroundColor.a > 0) list.FillRect(layer, r, backgroundColor, m);
  if (!isFocused()) return;
  // The first corner is repeated at the end to close the outline.
  std::vector<Vec2> frame = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, {r.x, r.y}};
  list.Line(layer, std::move(frame), 2, focusColor, m);
}

void InputField::OnDestroy() {
  if (g_focused == this) g_focused = nullptr;
}

bool InputField::HitTest(Vec2 screenPoint) const {
  return isActiveAndEnabled() && HitsCenteredRect(*gameObject(), size, screenPoint);
}

void InputField::OnPointerClick() { ActivateInputField(); }

// Uses the displayed text, so an object dump shows a password only as asterisks.
void InputField::Describe(std::map<std::string, std::string>& out) const { out["text"] = displayText(); }

void InputField::Type(const std::string& typed) {
  std::string next = text_;
  for (const std::string& ch : Characters(typed))
    if (Accepts(next, ch)) next += ch;
  SetText(next);
}

void InputField::Backspace() {
  auto chars = Characters(text_);
  if (chars.empty()) return;
  chars.pop_back();
  std::string next;
  for (const std::string& ch : chars) next += ch;
  SetText(next);
}

void InputField::Submit() {
  onSubmit.Invoke(text_);
  DeactivateInputField();
}

// Decides on one character that would follow current. A DecimalNumber field holding "1.5" refuses
// a further '.' or ',', and '-' passes the number types only while current is empty.
bool InputField::Accepts(const std::string& current, const std::string& ch) const {
  if (ch.empty() || IsControl(ch)) return false;
  if (characterLimit > 0 && static_cast<int>(Characters(current).size()) >= characterLimit) return false;
  bool leadingMinus = ch == "-" && current.empty();
  switch (contentType) {
    case ContentType::IntegerNumber: return IsDigit(ch) || leadingMinus;
    case ContentType::DecimalNumber:
      return IsDigit(ch) || leadingMinus || ((ch == "." || ch == ",") && !HasDecimalMark(current));
    case ContentType::Standard:
    case ContentType::Password: return true;
  }
  return false;
}

void InputField::Refresh() {
  if (!textComponent) return;
  textComponent->text = displayText();
  if (!ownsLabel_) return;
  textComponent->size = size;
  textComponent->layer = layer + 1;
}

}  // namespace engine

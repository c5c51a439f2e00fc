// The text input field: a rectangle centred on its object that takes the keyboard focus when
// tapped; while focused it takes the typed text (filtered by its content type and limited to
// characterLimit characters) and Backspace, and Return ("Submit") ends the edit. Its text is shown
// by a Text on the same object or a child (one is added when there is none); a password field
// shows one '*' per character. Only one field has the focus at a time; a press outside the field,
// Escape, hiding or destroying it ends the edit.
//
// Input scripts type into a field with the message "TypeText" (a std::string): the field's text
// becomes that text (filtered like typing, raising onValueChanged) and the edit ends (onEndEdit).
#pragma once
#include <map>
#include <string>

#include "platform/Draw.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {

class Text;

class InputField : public Component {
 public:
  // What the field accepts: any text, whole numbers (digits, a leading '-'), decimal numbers
  // (digits, one '.' or ',', a leading '-'), or any text shown masked.
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Password };

  // Tap area in local pixels, centred on the object (default 160 x 30).
  Vec2 size{160, 30};
  // Takes taps and typing only while true (default true).
  bool interactable = true;
  // Most characters the field holds (0, the default, means no limit).
  int characterLimit = 0;
  // What typing may add (default Standard).
  ContentType contentType = ContentType::Standard;
  // Draw-list layer and pointer stacking order (default 0).
  int layer = 0;
  // Box behind the text (default fully transparent: no box) and the frame drawn while focused.
  Color backgroundColor{1, 1, 1, 0};
  Color focusColor{1, 1, 1, 0.9f};
  // The text element that shows the text; found or added at Awake, may be set by the scene.
  Text* textComponent = nullptr;
  // Raised with the text after each change, when an edit ends, and when Return submits it.
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  Event<std::string> onSubmit;

  // Registers the "TypeText" message; the destructor drops the focus if it holds it.
  InputField();
  ~InputField() override;

  // The text held (unmasked).
  const std::string& text() const { return text_; }
  // Sets the text (cut to characterLimit); raises onValueChanged when it changes.
  void SetText(const std::string& value);
  // Sets the text without raising onValueChanged.
  void SetTextWithoutNotify(const std::string& value);
  // The text as shown: masked for a password field.
  std::string displayText() const;
  // True while the field has the keyboard focus.
  bool isFocused() const;
  // Gives the field the focus (taking it from another field, whose edit ends).
  void ActivateInputField();
  // Ends the edit: drops the focus and raises onEndEdit (nothing when not focused).
  void DeactivateInputField();
  // The field that has the focus, or null.
  static InputField* focused();

  // Finds the text element (on the object or a child) and shows the text.
  void Awake() override;
  // Adds a text element sized like the field when there is none.
  void Start() override;
  // Typing, Backspace, Return and Escape while focused; a press outside ends the edit.
  void Update() override;
  // The box and, while focused, its frame.
  void Draw(DrawList& list) override;
  // Hiding ends the edit (onEndEdit); destroying drops the focus without events.
  void OnDisable() override { DeactivateInputField(); }
  void OnDestroy() override;
  // True when active, enabled and the point is in the field on screen.
  // A non-interactable one still catches the tap (nothing behind gets it) but ignores it.
  bool HitTest(Vec2 screenPoint) const override;
  // Stacking order among pointer targets: layer.
  int PointerOrder() const override { return layer; }
  // A tap focuses the field.
  void OnPointerClick() override;
  // Adds "text": the text as shown.
  void Describe(std::map<std::string, std::string>& out) const override;

 private:
  // Appends typed text, keeping only what the content type and the limit accept.
  void Type(const std::string& typed);
  void Backspace();
  void Submit();
  bool Accepts(const std::string& current, const std::string& character) const;
  void Refresh();
  std::string text_;
  bool ownsLabel_ = false;  // the label was added by the field and follows its size and layer
};

}  // namespace engine

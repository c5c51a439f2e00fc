// Text input fields: focus by tap, typing, Backspace, content types and limits, the password
// mask, submit and end of edit, moving the focus, and typing from input scripts.
#include <string>
#include <vector>

#include "platform/InputField.h"
#include "platform/InputScript.h"
#include "platform/TextElement.h"
#include "widgets/WidgetFixture.h"

using namespace engine;

namespace {

class Fields : public widget_test::WidgetTest {
 protected:
  InputField* nick = nullptr;   // 200 x 40 at (400, 200)
  InputField* senha = nullptr;  // 200 x 40 at (400, 400), password
  // Filled by the nickname field's events alone; edits of the password field leave no entry here.
  std::vector<std::string> ended, submitted, changed;

  static constexpr Vec2 kNick{400, 200};
  // The fields are 200 apart and 40 high, so a tap on one cannot land on the other.
  static constexpr Vec2 kSenha{400, 400};

  void SetUp() override {
    WidgetTest::SetUp();
    Load("w", [&](Scene& s) {
      nick = Make(s, "inputNickName", kNick);
      senha = Make(s, "senha", kSenha);
      senha->contentType = InputField::ContentType::Password;
    });
    nick->onEndEdit.AddListener([this](std::string t) { ended.push_back(t); });
    nick->onSubmit.AddListener([this](std::string t) { submitted.push_back(t); });
    nick->onValueChanged.AddListener([this](std::string t) { changed.push_back(t); });
    Engine::Step();
  }
  static InputField* Make(Scene& s, const char* name, Vec2 at) {
    GameObject* o = s.CreateObject(name);
    o->transform.localPosition = at;
    auto* f = o->AddComponent<InputField>();
    f->size = {200, 40};
    return f;
  }
  // The placeholder text turns a missing label into a readable mismatch instead of a null
  // dereference.
  static std::string Shown(const InputField* f) { return f->textComponent ? f->textComponent->text : "<no label>"; }
};

TEST_F(Fields, TypingReachesAFieldOnlyAfterItWasTapped) {
  Type("zz");
  EXPECT_EQ(nick->text(), "");
  Tap(kNick);
  EXPECT_TRUE(nick->isFocused());
  Type("Ana");
  Type(" Maria");
  Press(Key::Backspace);
  EXPECT_EQ(nick->text(), "Ana Mari");
  EXPECT_EQ(Shown(nick), "Ana Mari");
  // One event per change of the text, not per character: two typed chunks and one Backspace give
  // three entries. The "zz" typed without focus gives none.
  EXPECT_EQ(changed, (std::vector<std::string>{"Ana", "Ana Maria", "Ana Mari"}));
  EXPECT_EQ(senha->text(), "");
}

TEST_F(Fields, BackspaceRemovesWholeCharactersAndStopsAtEmpty) {
  Tap(kNick);
  Type("Jo\xC3\xA3o");  // "João": the ã is two bytes
  // The first press takes the "o" and the second both bytes of the "ã". Removing a single byte
  // would leave broken UTF-8 behind "Jo".
  Press(Key::Backspace);
  Press(Key::Backspace);
  EXPECT_EQ(nick->text(), "Jo");
  // Four presses for two characters, so the last two meet an empty text.
  for (int i = 0; i < 4; ++i) Press(Key::Backspace);
  EXPECT_EQ(nick->text(), "");
}

TEST_F(Fields, APasswordFieldShowsOneStarPerCharacter) {
  Tap(kSenha);
  Type("s3nh\xC3\xA3");
  EXPECT_EQ(senha->text(), "s3nh\xC3\xA3");
  // Five characters in six bytes: the mask counts characters, so its length differs from that of
  // the stored string.
  EXPECT_EQ(senha->displayText(), "*****");
  EXPECT_EQ(Shown(senha), "*****");
  std::map<std::string, std::string> dump;
  // All components of the object write into one map, so the check covers whatever they put under
  // "text" together.
  for (auto& c : senha->gameObject()->components()) c->Describe(dump);
  EXPECT_EQ(dump["text"], "*****") << "dumps never show a password";
}

TEST_F(Fields, ContentTypeAndLimitFilterWhatIsTyped) {
  using CT = InputField::ContentType;
  struct Case {
    CT type;
    int limit;
    const char* typed;
    const char* expected;
  };
  // In "-12a-3" the leading minus stays, while the letter and the later minus are dropped, giving
  // "-123". In "-12,5.0x" the comma is taken as the separator, so the dot after it is refused but
  // the 0 still gets in: "-12,50".
  const Case cases[] = {
      {CT::Standard, 0, "abc 12!", "abc 12!"},
      {CT::Standard, 4, "abcdef", "abcd"},
      {CT::Standard, 3, "\xC3\xA7\xC3\xA3o!", "\xC3\xA7\xC3\xA3o"},  // the limit counts characters
      {CT::Standard, 0, "a\tb\x7f" "c", "abc"},                       // control characters dropped
      {CT::IntegerNumber, 0, "-12a-3", "-123"},
      {CT::IntegerNumber, 2, "98765", "98"},
      {CT::DecimalNumber, 0, "-12,5.0x", "-12,50"},
      {CT::Password, 0, "p w", "p w"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Typing appends, so the text of the previous case has to go first. The silent setter does
    // this without a change event.
    nick->SetTextWithoutNotify("");
    nick->contentType = c.type;
    nick->characterLimit = c.limit;
    Tap(kNick);
    Type(c.typed);
    EXPECT_EQ(nick->text(), c.expected);
  }
}

TEST_F(Fields, ReturnSubmitsEndsTheEditAndDropsTheFocus) {
  Tap(kNick);
  Type("Rui");
  Press(Key::Return);
  EXPECT_EQ(submitted, (std::vector<std::string>{"Rui"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"Rui"}));
  EXPECT_FALSE(nick->isFocused());
  EXPECT_EQ(InputField::focused(), nullptr);
  // Return has taken the focus away, so neither this character nor the second Return reaches the
  // field.
  Type("x");
  Press(Key::Return);
  EXPECT_EQ(nick->text(), "Rui");
  EXPECT_EQ(submitted.size(), 1u) << "an unfocused field does not submit";
}

TEST_F(Fields, TheFocusMovesWithTapsAndEndsOnAPressOutsideOrEscape) {
  Tap(kNick);
  Type("a");
  Tap(kSenha);
  EXPECT_EQ(ended, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(senha->isFocused());
  Type("b");
  EXPECT_EQ(nick->text(), "a");
  EXPECT_EQ(senha->text(), "b");
  // This point is outside both fields. It ends the password field's edit, which is not recorded.
  Tap({50, 50});
  EXPECT_EQ(InputField::focused(), nullptr);
  Tap(kNick);
  Press(Key::Escape);
  EXPECT_FALSE(nick->isFocused());
  // The nickname field ended twice, once when the focus moved to the other field and once on
  // Escape. Neither counts as a submit.
  EXPECT_EQ(ended.size(), 2u);
  EXPECT_TRUE(submitted.empty());
}

TEST_F(Fields, HidingTheFocusedFieldEndsItsEdit) {
  Tap(kNick);
  nick->gameObject()->SetActive(false);
  // Checked without running a frame: deactivating the object drops the focus and ends the edit at
  // once.
  EXPECT_EQ(InputField::focused(), nullptr);
  EXPECT_EQ(ended.size(), 1u);
  nick->gameObject()->SetActive(true);
  nick->interactable = false;
  Tap(kNick);
  EXPECT_FALSE(nick->isFocused()) << "a non-interactable field takes no focus";
}

TEST_F(Fields, SetTextNotifiesAndCutsToTheLimitSetTextWithoutNotifyDoesNot) {
  nick->characterLimit = 5;
  // "Fernanda" is cut to "Ferna" and notifies once. Setting "Ferna" afterwards changes nothing, so
  // no second event follows.
  nick->SetText("Fernanda");
  nick->SetText("Ferna");  // the same after the cut
  nick->SetTextWithoutNotify("Ana");
  EXPECT_EQ(changed, (std::vector<std::string>{"Ferna"}));
  EXPECT_EQ(nick->text(), "Ana");
  EXPECT_EQ(Shown(nick), "Ana");
}

TEST_F(Fields, InputScriptsTypeTheWholeTextAndEndTheEdit) {
  nick->SetTextWithoutNotify("old");
  nick->contentType = InputField::ContentType::IntegerNumber;
  // The script needs no tap first. It replaces "old" rather than appending to it, and the content
  // type still filters: the space is dropped from "12 34".
  InputScript::Perform({1, 0, "type", "inputNickName", "12 34"});
  EXPECT_EQ(nick->text(), "1234");
  EXPECT_EQ(ended, (std::vector<std::string>{"1234"}));
  EXPECT_TRUE(submitted.empty());
  nick->interactable = false;
  InputScript::Perform({2, 0, "type", "inputNickName", "99"});
  EXPECT_EQ(nick->text(), "1234");
  EXPECT_TRUE(Logged("'inputNickName' takes no typing now"));
}

TEST_F(Fields, ASceneTextOnTheFieldIsUsedAsItsLabel) {
  Text* label = nullptr;
  InputField* f = nullptr;
  Build([&](Scene& s) {
    GameObject* o = s.CreateObject("TextAcum1Min");
    f = o->AddComponent<InputField>();
    // The label sits on a child object, so the field has to look below its own object to find it.
    label = s.CreateObject("Text", o)->AddComponent<Text>();
    return o;
  });
  Engine::Step();
  f->SetText("12,50");
  EXPECT_EQ(f->textComponent, label);
  EXPECT_EQ(label->text, "12,50");
  // Counts texts on the field's own object, where the scene put none.
  EXPECT_EQ(f->gameObject()->GetComponents<Text>().size(), 0u) << "no second label was added";
}

}  // namespace

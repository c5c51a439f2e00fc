// Input scripts: parsing with line-numbered errors, timed playback of keys and taps, the dump.
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/Json.h"
#include "platform/Object.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Tappable : public Component {
 public:
  int taps = 0;
  void OnPointerClick() override { ++taps; }
  // The dump merges this field into the object's entry, which lets a test read the tap count from
  // the text.
  void Describe(std::map<std::string, std::string>& f) const override { f["text"] = "taps " + std::to_string(taps); }
};

class KeyCounter : public Component {
 public:
  int spaces = 0;
  void Update() override {
    if (Input::GetKeyDown(Key::Space)) ++spaces;
  }
};

using Script = testing_support::EngineTest;

TEST_F(Script, ParseReportsBadLinesWithTheirNumber) {
  auto actions = InputScript::Parse(
      "# comment\n"
      "at 1.5 key Space\n"
      "at 2 jump\n"
      "oops\n"
      "at 3 tap\n"
      "at 4 type Nick Ana Maria\n"
      "at 5 quit\n");
  ASSERT_EQ(actions.size(), 3u);
  EXPECT_EQ(actions[0].at, 1.5);
  EXPECT_EQ(actions[0].argument, "Space");
  // The text is everything after the first word, "Nick", with its inner space kept.
  EXPECT_EQ(actions[1].text, "Ana Maria");
  EXPECT_EQ(actions[2].action, "quit");
  EXPECT_TRUE(Logged("line 3: unknown action 'jump'"));
  EXPECT_TRUE(Logged("line 4:"));
  EXPECT_TRUE(Logged("line 5: action 'tap' needs an argument"));
}

TEST_F(Script, ActionsRunAtTheirTimeOnTheEngineClock) {
  Tappable* button = nullptr;
  KeyCounter* keys = nullptr;
  Load("s", [&](Scene& s) {
    button = s.CreateObject("Jogar")->AddComponent<Tappable>();
    keys = s.CreateObject("keys")->AddComponent<KeyCounter>();
  });
  InputScript::Start(InputScript::Parse("at 1 tap Jogar\nat 2 key Space\nat 2.5 tap Missing\nat 3 quit\n"));
  // The two runs bracket the tap at 1 second: it has not happened at 0.9 and has happened once at
  // about 1.1.
  Engine::RunFor(0.9);
  EXPECT_EQ(button->taps, 0);
  Engine::RunFor(0.2);
  EXPECT_EQ(button->taps, 1);
  // Ten seconds is only the upper limit; the quit at 3 ends the run. The tap on a missing object
  // before it is logged and does not stop the script.
  Engine::Run(10);
  EXPECT_EQ(keys->spaces, 1);
  EXPECT_TRUE(Logged("line 3: no active object named 'Missing'"));
  EXPECT_TRUE(Application::isQuitting());
  EXPECT_NEAR(Time::time(), 3.0, 0.05);
}

TEST_F(Script, DumpListsObjectsWithWhatTheyShow) {
  Load("s", [&](Scene& s) {
    GameObject* o = s.CreateObject("TextPago");
    o->tag = "ui";
    o->transform.localPosition = {10, 20};
    o->AddComponent<Tappable>();
    s.CreateObject("hidden")->SetActive(false);
  });
  auto dump = ParseJson(DumpObjectsText());
  ASSERT_TRUE(dump && dump->is_array());
  // Inactive objects are listed too, so "hidden" counts as the second entry.
  ASSERT_EQ(dump->size(), 2u);
  EXPECT_EQ((*dump)[0]["name"], "TextPago");
  EXPECT_EQ((*dump)[0]["tag"], "ui");
  EXPECT_EQ((*dump)[0]["text"], "taps 0");
  EXPECT_EQ((*dump)[0]["position"][0], 10);
  EXPECT_EQ((*dump)[1]["active"], false);
}

}  // namespace

namespace {

TEST_F(Script, ActionsRunByTimeNotByFileOrder) {
  Tappable* button = nullptr;
  Load("s", [&](Scene& s) { button = s.CreateObject("Jogar")->AddComponent<Tappable>(); });
  // A far-off action first in the file must not hold back the ones before it in time.
  InputScript::Start(InputScript::Parse("at 1e308 tap Jogar\nat 2 quit\nat 1 tap Jogar\n"));
  // 1e308 is a finite number and so a valid time, but it is never reached. Only the tap at 1
  // second runs before the quit.
  Engine::Run(10);
  EXPECT_NEAR(Time::time(), 2.0, 0.05) << "the quit at 2 s ended the run";
  EXPECT_EQ(button->taps, 1);
}

TEST_F(Script, TimesThatAreNotSecondsFromZeroAreBadLines) {
  auto actions = InputScript::Parse("at nan quit\nat -1 quit\nat inf quit\nat 0 quit\n");
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].line, 4);
  EXPECT_TRUE(Logged("line 1: "));
  EXPECT_TRUE(Logged("line 2: the time must be a number of seconds from 0"));
  EXPECT_TRUE(Logged("line 3: "));
}

TEST_F(Script, AFolderOrAMissingFileIsNotAScript) {
  const std::string folder = testing::TempDir();
  // A folder needs its own check, since on some platforms opening one as a stream succeeds and it
  // would pass for an empty script.
  EXPECT_FALSE(InputScript::Start(folder));
  EXPECT_TRUE(Logged("is not a readable file"));
  EXPECT_FALSE(InputScript::Start(folder + "/no-such-script.txt"));
}

}  // namespace

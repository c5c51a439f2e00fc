// Input script parsing and playback, and the object dump.
#include "platform/InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace engine {

namespace {

// Plays timed actions into the running game and writes its objects out as JSON. Parse turns text
// into actions, Start sorts them and registers RunDue as a frame hook, and RunDue hands each
// action whose time has come to Perform. The list, position and hook sit in one shared state, so
// starting a script stops the one before. The names in this set must match the branches in
// Perform, which does nothing with a name it does not know.
const std::set<std::string> kActions = {"key", "tap", "type", "screenshot", "dump", "quit"};

struct ScriptState {
  std::vector<ScriptAction> actions;
  size_t next = 0;
  // 0 means that no hook is registered; Stop tests for it.
  int hook = 0;
};

ScriptState& S() {
  static ScriptState s;
  return s;
}

void Report(const ScriptAction& a, const std::string& what) {
  Debug::LogError("Input script line " + std::to_string(a.line) + ": " + what);
}

void RunDue() {
  ScriptState& s = S();
  // The small tolerance lets an action at 0.3 run in a frame whose time came out a hair below 0.3
  // through rounding. After a long frame several actions can be due, and they run in order within
  // one call.
  while (s.next < s.actions.size() && s.actions[s.next].at <= Time::time() + 1e-9)
    InputScript::Perform(s.actions[s.next++]);
}

GameObject* FindTarget(const ScriptAction& a) {
  GameObject* o = GameObject::Find(a.argument);
  if (!o) Report(a, "no active object named '" + a.argument + "'");
  return o;
}

}  // namespace

std::vector<ScriptAction> InputScript::Parse(const std::string& text) {
  std::vector<ScriptAction> out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so reported numbers stay in step with
    // the file.
    ++number;
    std::istringstream words(line);
    std::string at;
    if (!(words >> at) || at[0] == '#') continue;
    ScriptAction a;
    a.line = number;
    if (at != "at" || !(words >> a.at) || !(words >> a.action)) {
      Report(a, "expected 'at <seconds> <action> [args]'");
      continue;
    }
    // A NaN would break the ordering that the sort in Start needs, and an infinite time would
    // never come due.
    if (!std::isfinite(a.at) || a.at < 0) {
      Report(a, "the time must be a number of seconds from 0");
      continue;
    }
    if (!kActions.count(a.action)) {
      Report(a, "unknown action '" + a.action + "'");
      continue;
    }
    words >> a.argument;
    // Takes the rest of the line: "at 2 type Name Hello world" gives argument "Name" and text
    // "Hello world". The argument is a single word, so an object name containing spaces cannot be
    // given.
    std::getline(words >> std::ws, a.text);
    bool needsArgument = a.action != "quit";
    if (needsArgument && a.argument.empty()) {
      Report(a, "action '" + a.action + "' needs an argument");
      continue;
    }
    out.push_back(std::move(a));
  }
  return out;
}

bool InputScript::Start(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    Debug::LogError("Input script '" + path + "' is not a readable file");
    return false;
  }
  std::ifstream f(path);
  std::stringstream buffer;
  if (!(f && buffer << f.rdbuf())) {
    Debug::LogError("Input script '" + path + "' cannot be read");
    return false;
  }
  Start(Parse(buffer.str()));
  return true;
}

void InputScript::Start(std::vector<ScriptAction> actions) {
  // Removes the old hook first; otherwise RunDue would stay registered twice.
  Stop();
  // Actions run by their time, whatever their order in the file; those of one time keep it.
  std::stable_sort(actions.begin(), actions.end(),
                   [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
  S().actions = std::move(actions);
  S().next = 0;
  S().hook = Engine::AddFrameHook(RunDue);
}

void InputScript::Stop() {
  if (S().hook) Engine::RemoveFrameHook(S().hook);
  S() = ScriptState{};
}

void InputScript::Perform(const ScriptAction& a) {
  if (a.action == "key") {
    Key k = KeyFromName(a.argument);
    if (k == Key::None) Report(a, "unknown key '" + a.argument + "'");
    else Input::PressKey(k);
  } else if (a.action == "tap") {
    // Calls the click handlers directly, with no hit test and no pointer edge, so it also reaches
    // an object covered by another.
    if (GameObject* o = FindTarget(a))
      for (auto& c : o->components())
        if (c->isActiveAndEnabled()) c->OnPointerClick();
  } else if (a.action == "type") {
    if (GameObject* o = FindTarget(a))
      if (o->SendMessage("TypeText", a.text) == 0) Report(a, "'" + a.argument + "' takes no text");
  } else if (a.action == "screenshot") {
    if (!Engine::backend().SaveScreenshot(a.argument))
      Report(a, "no screenshot (headless run or unwritable file '" + a.argument + "')");
  } else if (a.action == "dump") {
    if (!DumpObjects(a.argument)) Report(a, "cannot write '" + a.argument + "'");
  } else if (a.action == "quit") {
    Application::Quit();
  }
}

std::string DumpObjectsText() {
  Json all = Json::array();
  std::vector<Scene*> scenes = SceneManager::LoadedScenes();
  scenes.push_back(SceneManager::KeptScene());
  for (Scene* sc : scenes)
    for (GameObject* o : sc->Objects()) {
      if (o->isDestroyed()) continue;
      Vec2 p = o->WorldPosition();
      Json j = {{"scene", sc->name()}, {"name", o->name}, {"tag", o->tag},
                {"active", o->activeInHierarchy()}, {"position", {p.x, p.y}}};
      std::map<std::string, std::string> fields;
      for (auto& c : o->components()) c->Describe(fields);
      // Assigned by key, so a component field named like one of the five entries above, such as
      // "name", would replace it.
      for (auto& [k, v] : fields) j[k] = v;
      all.push_back(std::move(j));
    }
  // Invalid UTF-8 in a name or text is written as U+FFFD instead of making dump throw.
  return all.dump(1, ' ', false, Json::error_handler_t::replace);
}

bool DumpObjects(const std::string& path) {
  std::ofstream f(path);
  if (!f) return false;
  f << DumpObjectsText() << "\n";
  return bool(f);
}

}  // namespace engine

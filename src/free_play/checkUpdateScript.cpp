// The release-version check (see checkUpdateScript.h).
#include "free_play/checkUpdateScript.h"

#include <chrono>

#include "operator_link/protocol/ReleaseVersion.h"
#include "operator_link/protocol/RequestUrl.h"
#include "platform/Dates.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"

namespace op = operator_protocol;

namespace {

// Now on this machine's local clock.
engine::DateTimePoint LocalNow() {
  // The system clock counts in UTC; the local wall time is taken so it can be compared with the
  // stored text, which is local as well.
  return engine::ToLocal(std::chrono::time_point_cast<engine::DateTicks>(std::chrono::system_clock::now())).wall;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // A text of blanks only ends here, since substr with npos as its start would throw.
  if (first == std::string_view::npos) return {};
  // For " 1.2.0" with a line break after it, first is 1 and the last kept index is 5, so 5
  // characters remain.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void SetActive(engine::GameObject* o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

void checkUpdateScript::Awake() {
  needUpdatePanel_ = gameObject()->FindChild(kUpdatePanel);
  loadingPanel_ = gameObject()->FindChild(kLoadingPanel);
}

void checkUpdateScript::Start() {
  if (CheckedRecently()) engine::SceneManager::LoadScene(sceneToLoad);
  // The update panel stays hidden until the reply proves the app out of date.
  SetActive(needUpdatePanel_, false);
  SetActive(loadingPanel_, true);
  bundleIdentifier_ = engine::AppInfo::bundleIdentifier();
  version_ = appVersion;
  auto request = engine::HttpRequest::Get(op::BuildUrl(server, op::kReleaseVersion, {}));
  // The routine takes over the request and keeps it alive while waiting.
  StartRoutine(WaitForVersion(std::move(request)), "WaitForVersion");
}

bool checkUpdateScript::CheckedRecently() const {
  const std::string stored = engine::PlayerPrefs::GetString(kLastCheckKey, kNeverChecked);
  const auto last = engine::ParseIsoDateTime(stored);
  // A stored text that does not parse counts as no check at all, so a damaged preference leads to
  // a new check rather than a skipped one.
  if (!last) {
    engine::Debug::LogWarning(std::string(kLastCheckKey) + " \"" + stored + "\" is no date; the version is checked");
    return false;
  }
  // Hours are held as a double, so a setting such as 0.5 gives 30 minutes.
  const auto interval = std::chrono::duration<double, std::ratio<3600>>(hoursBetweenChecks);
  // With 24 hours, a check at 10:00:00 counts as recent until just before 10:00:00 the next day;
  // at that exact second it no longer does.
  return last->wall + std::chrono::duration_cast<engine::DateTicks>(interval) > LocalNow();
}

engine::Routine checkUpdateScript::WaitForVersion(std::shared_ptr<engine::HttpRequest> request) {
  // The wait sees the request by plain pointer while this frame holds it (GCC 12 releases a
  // shared_ptr that a lambda inside a co_await expression captures once too often).
  const engine::HttpRequest* pending = request.get();
  co_await engine::WaitUntil{[pending] { return pending->isDone(); }};
  const bool goAhead = request->isError();
  const std::string reply = goAhead ? kOfflineVersion : request->text();
  if (goAhead) engine::Debug::Log("Versão: " + request->error());
  co_await engine::WaitForFixedUpdate{};
  // Stored before the branches below, so a request that failed also counts as the last check. The
  // time is cut to whole seconds for the stored form.
  engine::PlayerPrefs::SetString(kLastCheckKey,
                                 engine::FormatDateTime(std::chrono::floor<std::chrono::seconds>(LocalNow())));
  if (goAhead) {
    engine::SceneManager::LoadScene(sceneToLoad);
    co_return;
  }
  const Verdict verdict = Compare(version_, reply);
  engine::Debug::Log("Versão do app " + version_ + ", versão publicada \"" + reply + "\"" +
                     (verdict == Verdict::OutOfDate ? ": atualização disponível" : ""));
  // An unreadable reply takes the same way as an up-to-date app, so a garbled answer does not hold
  // the player here.
  if (verdict == Verdict::OutOfDate) ShowUpdatePanel();
  else engine::SceneManager::LoadScene(sceneToLoad);
}

checkUpdateScript::Verdict checkUpdateScript::Compare(std::string_view app, std::string_view release) {
  const auto mine = op::ReadReleaseVersion(TrimBlanks(app));
  const auto current = op::ReadReleaseVersion(TrimBlanks(release));
  if (!mine || !current) return Verdict::Unreadable;
  // Numbers are compared, not text: 1.9.3 is older than 1.10.0, though as text it would sort after
  // it. An app newer than the release counts as up to date.
  return *mine < *current ? Verdict::OutOfDate : Verdict::UpToDate;
}

void checkUpdateScript::ShowUpdatePanel() {
  SetActive(loadingPanel_, false);
  SetActive(needUpdatePanel_, true);
  // The buttons are looked up inside the panel, so without it there is nothing left to arrange.
  if (!needUpdatePanel_) return;
  SetActive(needUpdatePanel_->FindChild(kContinueButton), needNextButtonBool);
  engine::GameObject* store = needUpdatePanel_->FindChild(kStoreButton);
  // Moved only when the continue button is hidden; otherwise it keeps the place the scene gave it.
  if (!needNextButtonBool && store) store->transform.localPosition = {0, kStoreButtonAloneY};
}

void checkUpdateScript::goToStore() {
  if (storeLink.empty()) {
    engine::Debug::LogWarning("Versão: no app store link (setting appStoreUrl, docs/CONFIG.md)");
    return;
  }
  // The identifier is filled in by Start, so this must not run before it.
  engine::AppInfo::OpenURL(storeLink + bundleIdentifier_);
}

void checkUpdateScript::goTogameScene() { engine::SceneManager::LoadScene(sceneToLoad); }

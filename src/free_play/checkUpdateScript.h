// The release-version check at start-up: asks the operator server for the version of the current
// release ("get_versao.php") and, when this app is older, shows the update panel (the store
// button, and the continue button when the player may skip the update); otherwise, when the
// server does not answer, when the reply cannot be read, or when the last check is recent, it goes
// on to the next scene. The check's time is kept under "lastUpdateCheckDateTime".
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/AppInfo.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class HttpRequest;
}

class checkUpdateScript : public engine::Component {
 public:
  // Preference key of the last check (local "yyyy-MM-dd HH:mm:ss") and its value before any check.
  static constexpr const char* kLastCheckKey = "lastUpdateCheckDateTime";
  static constexpr const char* kNeverChecked = "2016-10-10";
  // Version taken when the server does not answer (the check then goes ahead).
  static constexpr const char* kOfflineVersion = "1.0.0";
  // Names of the panels (children of this object) and of the update panel's buttons.
  static constexpr const char* kUpdatePanel = "NeedUpdatePanel";
  static constexpr const char* kLoadingPanel = "LoadingPanel";
  static constexpr const char* kContinueButton = "GoToGame";
  static constexpr const char* kStoreButton = "GoToStore";
  // Where the store button stands alone in the update panel, local pixels from its centre (y down):
  // 156 px below the centre.
  static constexpr float kStoreButtonAloneY = 156;

  // How the app's version compares with the release.
  enum class Verdict { UpToDate, OutOfDate, Unreadable };

  // ---- Set by the scene ---------------------------------------------------------------------------

  // The scene loaded after the check.
  std::string sceneToLoad;
  // Hours after a check during which no new check holds the start-up (default 24).
  double hoursBetweenChecks = 24;
  // The player may skip an update (the continue button is shown; default true).
  bool needNextButtonBool = true;
  // The operator server's base address.
  std::string server;
  // The app store link; the bundle identifier is appended to it.
  std::string storeLink;
  // The app's version (default the build's; tests give others).
  std::string appVersion = engine::AppInfo::version();

  // Finds the update and loading panels among the children.
  void Awake() override;
  // The check: recent check, panels, request.
  void Start() override;
  // Opens the app's page in the app store (the update panel's store button).
  void goToStore();
  // Loads sceneToLoad (the update panel's continue button).
  void goTogameScene();
  // Waits for the reply and acts on it at the next physics step.
  engine::Routine WaitForVersion(std::shared_ptr<engine::HttpRequest> request);

  // The app's version against the release's: each read as three whole numbers (a missing part is
  // 0, surrounding blanks of the reply ignored), compared part by part from the first.
  static Verdict Compare(std::string_view app, std::string_view release);
  // True when the stored last check plus hoursBetweenChecks is later than now.
  bool CheckedRecently() const;

 private:
  void ShowUpdatePanel();
  engine::GameObject* needUpdatePanel_ = nullptr;
  engine::GameObject* loadingPanel_ = nullptr;
  std::string bundleIdentifier_;
  std::string version_;
};

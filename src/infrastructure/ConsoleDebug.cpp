// ConsoleDebug: the end of the log on the screen and the whole log in a file.
#include "infrastructure/ConsoleDebug.h"

#include <filesystem>
#include <random>

#include "infrastructure/LogFolder.h"
#include "infrastructure/OnScreenLogs.h"
#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {

// The last `count` characters of UTF-8 text (a character is cut whole or not at all).
std::string LastCharacters(const std::string& text, int count) {
  std::size_t start = text.size();
  for (int seen = 0; start > 0 && seen < count;) {
    --start;
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) ++seen;  // not a continuation byte
  }
  return text.substr(start);
}

// A number from 1000 to 9998 for the file name.
int FileNumber() {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(1000, 9998)(generator);
}

}  // namespace

void ConsoleDebug::OnEnable() {
  if (listener_ != 0) return;
  listener_ = engine::Debug::AddListener(
      [this](engine::LogType, const std::string& text) { HandleLog(text); });
}

void ConsoleDebug::OnDisable() { StopListening(); }
void ConsoleDebug::OnDestroy() { StopListening(); }

void ConsoleDebug::StopListening() {
  if (listener_ != 0) engine::Debug::RemoveListener(listener_);
  listener_ = 0;
}

void ConsoleDebug::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Space)) doShow = !doShow;
}

void ConsoleDebug::HandleLog(const std::string& message) {
  const std::string text = engine::RedactUrl(message);
  myLog = LastCharacters(myLog + "\n" + text, kChars);
  if (filename.empty()) ChooseFile();
  if (file_.is_open()) file_ << text << '\n' << std::flush;  // a failed write is skipped
}

void ConsoleDebug::ChooseFile() {
  const std::string folder = LogFolder::Path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  filename = folder + "/log-" + std::to_string(FileNumber()) + ".txt";
  file_.open(filename, std::ios::app);
}

void ConsoleDebug::OnGUI() {
  if (!doShow || !OnScreenLogs::Allowed()) return;
  engine::Mat2D saved = engine::GUI::matrix();
  const float sx = engine::Application::screenWidth() / 1200.0f;
  const float sy = engine::Application::screenHeight() / 800.0f;
  engine::GUI::matrix() = saved * engine::Mat2D::TRS({0, 0}, {sx, sy}, 0);
  const engine::Rect area{kAreaX, kAreaY, kAreaWidth, kAreaHeight};
  engine::GUI::DrawRect(area, engine::Color{0, 0, 0, 0.6f});
  engine::GUI::TextArea(area, myLog, kTextSize);
  engine::GUI::matrix() = saved;
}

// VisibleLog: lines on the right half of the screen.
#include "infrastructure/VisibleLog.h"

#include "infrastructure/OnScreenLogs.h"
#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Http.h"

void VisibleLog::Add(const std::string& text) {
  if (VisibleLog* log = Instance()) log->logs.push_back(engine::RedactUrl(text));
}

void VisibleLog::OnGUI() {
  if (isDuplicate() || logs.empty() || !OnScreenLogs::Allowed()) return;
  const float width = static_cast<float>(engine::Application::screenWidth());
  const float height = static_cast<float>(engine::Application::screenHeight());
  float y = 0;
  for (const std::string& line : logs) {
    if (y + kLineHeight > height) break;  // the area ends at the screen's bottom edge
    engine::GUI::Label({width / 2, y, width / 2, kLineHeight}, line, kTextSize);
    y += kLineHeight;
  }
}

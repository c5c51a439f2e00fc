// Implementation of the log capture: one listener on the engine's logger for the capture's life.
#include "support/LogCapture.h"

namespace testing_support {

// Collects log messages through a listener that appends each one to lines_, from which the queries
// below build their answers afresh on every call. The listener holds this object's address, so it
// is removed by its id in the destructor, and the object must stay where it was built.
LogCapture::LogCapture()
    : id_(engine::Debug::AddListener(
          [this](engine::LogType type, const std::string& text) { lines_.emplace_back(type, text); })) {}

LogCapture::~LogCapture() { engine::Debug::RemoveListener(id_); }

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (const auto& line : lines_) out.push_back(line.second);
  return out;
}

std::vector<std::string> LogCapture::Of(engine::LogType type) const {
  std::vector<std::string> out;
  for (const auto& [t, text] : lines_)
    if (t == type) out.push_back(text);
  return out;
}

int LogCapture::CountEqual(std::string_view text) const {
  int n = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const auto& line : lines_) n += line.second == text;
  return n;
}

bool LogCapture::Contains(std::string_view text) const {
  // Matches part of a line; an empty text is found in the first line, but not in an empty capture.
  for (const auto& line : lines_)
    if (line.second.find(text) != std::string::npos) return true;
  return false;
}

std::string LogCapture::Dump() const {
  std::string out;
  for (const auto& [type, text] : lines_) out += std::string("[") + engine::LogTypeName(type) + "] " + text + "\n";
  return out;
}

}  // namespace testing_support

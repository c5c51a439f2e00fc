// Captures the engine's log for a test: every message logged while the capture lives, in order,
// with its type; read like a list of (type, text) lines, or asked for texts, kinds and counts.
// Fixtures hold one instead of installing a log listener of their own.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace testing_support {

class LogCapture {
 public:
  using Line = std::pair<engine::LogType, std::string>;  // type and text of one message

  // Starts capturing every later message.
  LogCapture();
  // Stops capturing.
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The captured lines, as a list.
  const std::vector<Line>& lines() const { return lines_; }
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }
  auto rbegin() const { return lines_.rbegin(); }
  auto rend() const { return lines_.rend(); }
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const Line& operator[](std::size_t i) const { return lines_[i]; }
  const Line& front() const { return lines_.front(); }
  const Line& back() const { return lines_.back(); }
  // Forgets what was captured so far (the capture goes on).
  void clear() { lines_.clear(); }

  // The texts of every line, in order.
  std::vector<std::string> Texts() const;
  // The texts of the lines of this type, in order.
  std::vector<std::string> Of(engine::LogType type) const;
  // Number of lines of this type.
  std::size_t Count(engine::LogType type) const { return Of(type).size(); }
  // Number of lines whose text is exactly text.
  int CountEqual(std::string_view text) const;
  // True when the text of some line contains text.
  bool Contains(std::string_view text) const;
  // Every line as "[Type] text", one a line (for failure messages).
  std::string Dump() const;

 private:
  int id_ = 0;
  std::vector<Line> lines_;
};

}  // namespace testing_support

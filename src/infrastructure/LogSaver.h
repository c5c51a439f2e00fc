// LogSaver keeps the newest MAX_LOGS lines of the engine's log in memory for the whole run and
// uploads them to the operator server ("add_crashlog.php", a multipart form). Every message
// becomes four lines: "Type: " and its type's name, the text, the stack trace (our logger gives
// none: an empty line) and "___". Passwords in logged URLs are hidden before a line is kept.
//
// An upload that the server answers removes exactly the lines it sent: lines logged while it was
// in flight stay for the next upload. An upload that fails (transport or HTTP error) keeps every
// line. Kept for the whole run (KeptInstance).
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/KeptInstance.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Routine.h"

class LogSaver : public KeptInstance<LogSaver> {
 public:
  // The most lines kept; older lines are dropped first.
  static constexpr std::size_t MAX_LOGS = 5000;

  // The kept lines, oldest first.
  std::vector<std::string> Lines() const;
  // Number of kept lines.
  std::size_t LineCount() const { return log_.size(); }
  // The kept lines joined, each followed by "\n" (the "text" of an upload).
  std::string JoinedText() const;

  // Uploads the kept lines and waits for the answer: logs "Result: " and the answer, or
  // "Error: " and the error. A second SendLog while one is in flight sends nothing (logged).
  engine::Routine SendLog();
  // Starts SendLog as a routine of this component, which lives for the run (what a button binds).
  engine::RoutineHandle StartSendLog();
  // True while an upload waits for its answer.
  bool sending() const { return sending_; }

  // Starts listening to the log (a second copy removes itself instead).
  void Awake() override;
  // Stops listening.
  void OnDestroy() override;

 private:
  // One kept line and its number in the order of capture (numbers never repeat in a run).
  struct Line {
    std::uint64_t number;
    std::string text;
  };

  // The upload itself: the POST of the kept lines, its answer.
  engine::Routine Upload();
  // Logs the answer; an answered upload forgets the lines numbered up to last.
  void Answered(const engine::HttpRequest& request, std::uint64_t last);
  // Starts the POST of the kept lines with the device's identifier, system and version.
  std::shared_ptr<engine::HttpRequest> StartUpload() const;
  // The four lines of one message.
  void Capture(engine::LogType type, const std::string& text);
  // Appends one line, dropping the oldest beyond MAX_LOGS.
  void Append(std::string text);
  // Removes the kept lines numbered up to last (those an upload sent).
  void Forget(std::uint64_t last);

  std::deque<Line> log_;
  std::uint64_t nextNumber_ = 1;
  int listener_ = 0;
  bool sending_ = false;
};

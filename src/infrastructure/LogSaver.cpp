// LogSaver: the newest log lines in memory and their upload to the operator server.
#include "infrastructure/LogSaver.h"

#include <memory>
#include <utility>

#include "operator_link/protocol/RequestUrl.h"
#include "platform/AppInfo.h"
#include "platform/Config.h"
#include "platform/Http.h"
#include "platform/Prefs.h"

namespace {

// The upload's address: the operator server's base address (the setting that Configs also
// carries; Configs itself sits above this layer) and the upload's path.
std::string UploadUrl() {
  return operator_protocol::BuildFormUrl(engine::Config::Get().operatorServerUrl,
                                         operator_protocol::kLogUpload);
}

}  // namespace

std::vector<std::string> LogSaver::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(log_.size());
  for (const Line& line : log_) lines.push_back(line.text);
  return lines;
}

std::string LogSaver::JoinedText() const {
  std::string text;
  for (const Line& line : log_) text.append(line.text).push_back('\n');
  return text;
}

engine::Routine LogSaver::SendLog() {
  if (sending_) {
    engine::Debug::LogWarning("LogSaver: an upload is already waiting for its answer");
    co_return;
  }
  co_await Upload();
}

engine::Routine LogSaver::Upload() {
  sending_ = true;
  const std::uint64_t last = log_.empty() ? 0 : log_.back().number;  // the lines this upload sends
  const std::shared_ptr<engine::HttpRequest> request = StartUpload();
  // The wait sees the request by plain pointer; this frame holds it. (GCC 12 releases a
  // shared_ptr captured by a lambda inside a co_await expression once too often.)
  const engine::HttpRequest* pending = request.get();
  co_await engine::WaitUntil{[pending] { return pending->isDone(); }};
  sending_ = false;
  Answered(*request, last);
}

void LogSaver::Answered(const engine::HttpRequest& request, std::uint64_t last) {
  if (request.isError()) {
    engine::Debug::LogError("Error: " + request.error());
    return;
  }
  engine::Debug::Log("Result: " + request.text());
  Forget(last);
}

std::shared_ptr<engine::HttpRequest> LogSaver::StartUpload() const {
  return engine::HttpRequest::PostForm(
      UploadUrl(), operator_protocol::LogUploadForm(engine::PlayerPrefs::GetString("dispositivo", ""),
                                                    engine::AppInfo::operatingSystem(),
                                                    engine::AppInfo::version(), JoinedText()));
}

engine::RoutineHandle LogSaver::StartSendLog() { return StartRoutine(SendLog(), "SendLog"); }

void LogSaver::Awake() {
  KeptInstance::Awake();
  if (isDuplicate()) return;
  listener_ = engine::Debug::AddListener(
      [this](engine::LogType type, const std::string& text) { Capture(type, text); });
}

void LogSaver::OnDestroy() {
  if (listener_ != 0) engine::Debug::RemoveListener(listener_);
  listener_ = 0;
  KeptInstance::OnDestroy();
}

void LogSaver::Capture(engine::LogType type, const std::string& text) {
  Append(std::string("Type: ") + engine::LogTypeName(type));
  Append(engine::RedactUrl(text));
  Append("");  // the stack trace
  Append("___");
}

void LogSaver::Append(std::string text) {
  log_.push_back({nextNumber_++, std::move(text)});
  if (log_.size() > MAX_LOGS) log_.pop_front();
}

void LogSaver::Forget(std::uint64_t last) {
  while (!log_.empty() && log_.front().number <= last) log_.pop_front();
}

// The console's other views: login, the confirmation asked before a switch-off or a pay-out, the
// uploaded logs, the operator accounts, the release version and a plain message page.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "server/Administration.h"
#include "server/console/Html.h"

namespace morvane_server::pages {

// The login form; error is shown above it when not empty.
std::string LoginPage(const std::string& loginToken, const std::string& error);

// A confirmation: question, what will happen, and the form that repeats the action with confirm=1.
struct Confirmation {
  std::string question;
  std::string consequence;
  std::string action;                                      // form action
  std::string button;                                      // the confirming button's label
  std::vector<std::pair<std::string, std::string>> fields;  // hidden fields besides csrf and confirm
  std::string back;                                        // where "Voltar" leads
};
std::string ConfirmPage(const html::Frame& frame, const Confirmation& confirmation);

std::string LogsPage(const html::Frame& frame, const std::vector<UploadedLog>& logs);
std::string LogPage(const html::Frame& frame, const UploadedLog& log);
std::string OperatorsPage(const html::Frame& frame, const std::vector<OperatorAccount>& operators);
std::string VersionPage(const html::Frame& frame, const std::string& version);
// A page with one paragraph (errors such as a refused form).
std::string MessagePage(const html::Frame& frame, const std::string& message);

}  // namespace morvane_server::pages

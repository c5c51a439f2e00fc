// The routines that keep the machine store in line with the operator server, shared by their three
// holders (HolderRules.h): the parameter sync `SincronizarParametros` (once, when the holder
// starts), the readings upload `EnviarLeitura` (on demand), the realtime poll (every 5 s for as
// long as the holder lives) and the jackpot lock report. A holder derives from this component and
// says which store it works on and how its held credit and pools, its money in and its pay-out
// work. The routines end with the holder; a request still in flight is then abandoned.
//
// The implementation is split by routine:
//   ServerRoutines.cpp      start, readings upload, jackpot lock, leaving the scene, log lines
//   ServerRoutinesSync.cpp  the parameter sync
//   ServerRoutinesPoll.cpp  the realtime poll
#pragma once
#include <array>
#include <string>

#include "operator_link/HolderRules.h"
#include "operator_link/LinkStore.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace operator_protocol {
class AnswerReader;
}

class ServerRoutines : public engine::Component {
 public:
  // The holder's own fields that the routines keep (named as on the game's round controller).
  struct Fields {
    std::string& dispositivo;  // the device identifier sent as "idprod"
    int& lastversion;          // version of the parameter set applied last
    int& lastActivity;         // idle counter: +6 per poll cycle while the credit is 0 or less
    int& lastSync;             // +5 per poll cycle, 0 after every answered poll
    bool& enviarLeitura;       // a readings upload is owed (a failed one is repeated after each poll)
  };

  // Seconds between two polls.
  static constexpr double kPollSeconds = 5;
  // Idle counter step per cycle and the count at which the idle return is taken (51 cycles).
  static constexpr int kIdleStep = 6;
  static constexpr int kIdleLimit = 304;
  // lastSync step per cycle, and the count above which a failed poll blocks the device (after
  // an answered poll, the 61st failed one in a row).
  static constexpr int kSyncStep = 5;
  static constexpr int kLostContact = 300;
  // The blocked-device screen.
  static constexpr const char* kSceneBloqueado = "Bloqueado";

  // Starts a readings upload of the meters as they are then. Uploads go one at a time: one asked
  // for while another is in flight is sent when that one is done, with the meters of that moment,
  // so that the server's last reading is always the newest.
  void EnviarLeitura();
  // Sends the jackpot lock report (the caller has stored release order 0); its answer is not
  // waited for.
  void SendJackpotLock();
  // The holder's rules.
  const HolderRules& rules() const { return rules_; }
  // True when the build has an operator server (a base address); otherwise logs, for the holder,
  // that the routines stay off: nothing is sent and the device is never blocked for want of
  // answers.
  static bool ServerConfigured(const HolderRules& rules);

 protected:
  ServerRoutines(const HolderRules& rules, Fields fields);

  // Starts the parameter sync, the readings upload and the realtime poll, in this order; false
  // when the build has no operator server (ServerConfigured).
  bool StartRoutines();
  // Ends the routines without abandoning an answer: a poll already sent is still read (it may
  // carry a credit command the server has handed over), an upload still sent; nothing new starts.
  void EndRoutines() { stopping_ = true; }
  // Leaves for a scene (replacing every loaded one): false, logged once, when it is not
  // registered, and the holder stays.
  bool LeaveFor(const char* scene);

  // ---- The holder's side ----
  // The store the routines read and write.
  virtual LinkStore& store() = 0;
  // The credit the holder holds (credits).
  virtual double HeldCredit() const = 0;
  // The three pools the holder holds (money units), sent with every poll.
  virtual std::array<double, 3> HeldPools() const = 0;
  // A new parameter set replaced pool n (0 to 2) in the store; the holder takes the value.
  virtual void SetHeldPool(int n, double value) = 0;
  // Money in of `units` money units from the poll (a pending pay-out is completed first).
  virtual void MoneyIn(int units) = 0;
  // The poll's pay-out request (-7).
  virtual void Paga() = 0;

 private:
  engine::Routine SincronizarParametros();
  // Steps 3 to 8 of the sync on an answer; each step stops the sync at an unreadable field.
  void ApplyParameters(operator_protocol::AnswerReader& answer);
  bool ApplyNewPools(operator_protocol::AnswerReader& answer);
  bool ApplyPoolLimits(operator_protocol::AnswerReader& answer);
  bool ResetMetersWhenAsked(operator_protocol::AnswerReader& answer);
  bool ApplySettings(operator_protocol::AnswerReader& answer);
  bool ApplyModesAndRelease(operator_protocol::AnswerReader& answer);
  void LogMeters() const;

  engine::Routine Uploads();

  engine::Routine RealtimeServer();
  void PollAnswered(const std::string& body);
  void PollFailed(const std::string& error);
  void HandleCommand(operator_protocol::AnswerReader& answer);
  // Step 7 of a cycle; false when the idle return has left the scene.
  bool CountCycle();

  // "<holder> <routine>: <text>".
  void Log(const char* routine, const std::string& text) const;
  void LogUnreadable(const char* routine, const operator_protocol::AnswerReader& answer) const;

  const HolderRules& rules_;
  Fields fields_;
  bool uploadInFlight_ = false;
  bool uploadOwed_ = false;
  bool stopping_ = false;  // the scene is being left, or the holder ended: no new poll
  std::string missingScene_;  // the last scene LeaveFor could not find
};

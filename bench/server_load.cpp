// The stand-in operator server under a cabinet floor's load: virtual devices in this one process,
// each polling "verificar_realtime.php" on its own schedule over loopback, with credit commands
// queued while they poll; a device books each credit it receives and uploads its readings, as the
// game does. Reports requests per second, p50/p99/max latency of a poll, how late the schedule
// ran, and at the end whether every command arrived exactly once and every device's meters equal
// the server's last readings.
//   BM_DevicesPolling/1000/5000/60   1,000 devices, a poll every 5 s, for 60 s (the real load)
//   BM_DevicesPolling/1000/0/10      the same devices polling back to back (the ceiling)
// Run: build/<dir>/bench_server_load [--benchmark_filter=...]
// The store file goes to $MORVANE_BENCH_DB_DIR when set (a real disk), else the temporary folder.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "operator_link/protocol/AnswerFields.h"
#include "operator_link/protocol/AnswerReader.h"
#include "operator_link/protocol/RequestUrl.h"
#include "operator_link/protocol/Requests.h"
#include "server/OperatorServer.h"
#include "server/storage/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
namespace op = operator_protocol;
using namespace morvane_server;
using SteadyClock = std::chrono::steady_clock;

constexpr int kWorkers = 32;               // threads that carry the virtual devices
constexpr int kCommandEveryMs = 50;        // one credit command queued this often
constexpr int kQuietSecondsAtEnd = 6;      // no new command in the last seconds: all can arrive

// A virtual device: its identifier and the money-in meter it keeps, as the game would.
struct VirtualDevice {
  std::string id;
  long long entrada = 0;
  long long creditsReceived = 0;
};

// What one worker measured.
struct Measures {
  std::vector<double> latencyMs;
  std::vector<double> lateMs;
  long long errors = 0;
  long long commands = 0;
  long long uploads = 0;
};

std::string DbFolder() {
  const char* chosen = std::getenv("MORVANE_BENCH_DB_DIR");
  return chosen && *chosen ? chosen : fs::temp_directory_path().string();
}

double Percentile(std::vector<double>& values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// One poll of the device, and when it brings credit the booking and its readings upload.
void PollOnce(int port, VirtualDevice& device, Measures& m) {
  httplib::Client client("127.0.0.1", port);
  const auto start = SteadyClock::now();
  const auto result = client.Get(op::BuildUrl("/", op::kRealtimePoll, {device.id, "100.00", "700.00", "1200.00", "1"}));
  m.latencyMs.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
  if (!result || result->status != 200) {
    ++m.errors;
    return;
  }
  op::AnswerReader answer(result->body);
  const auto units = answer.Whole(op::realtime_answer::kCommand);
  if (!units || *units <= 0) return;
  ++m.commands;
  device.entrada += *units * op::kCreditsPerMoneyUnit;
  device.creditsReceived += *units;
  const std::string e = std::to_string(device.entrada);
  httplib::Client uploader("127.0.0.1", port);
  const auto stored = uploader.Get(op::BuildUrl("/", op::kReadingsUpload, {device.id, e, "0", e, "0"}));
  if (stored && stored->body == "OK") ++m.uploads;
  else ++m.errors;
}

// Polls the worker's devices on their schedules until the end.
void RunWorker(int port, std::vector<VirtualDevice*> devices, std::chrono::milliseconds interval,
               SteadyClock::time_point end, Measures& m) {
  using Due = std::pair<SteadyClock::time_point, std::size_t>;
  std::priority_queue<Due, std::vector<Due>, std::greater<>> due;
  const auto start = SteadyClock::now();
  for (std::size_t i = 0; i < devices.size(); ++i)
    due.emplace(start + interval * static_cast<long>(i) / static_cast<long>(std::max<std::size_t>(devices.size(), 1)), i);
  while (!due.empty()) {
    auto [when, index] = due.top();
    due.pop();
    if (when >= end) break;
    std::this_thread::sleep_until(when);
    m.lateMs.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - when).count());
    PollOnce(port, *devices[index], m);
    due.emplace(interval.count() > 0 ? when + interval : SteadyClock::now(), index);
  }
}

// Queues a credit of 1 to 9 units for a device now and then; returns the units queued per device.
std::map<std::string, long long> QueueCommands(Administration& admin, const std::vector<VirtualDevice>& devices,
                                               SteadyClock::time_point stop, std::atomic<bool>& done) {
  std::map<std::string, long long> queued;
  for (unsigned n = 1; !done && SteadyClock::now() < stop; ++n) {
    const auto& device = devices[(n * 7919u) % devices.size()];
    const int units = 1 + static_cast<int>(n % 9);
    if (admin.Credit(device.id, units).ok) queued[device.id] += units;
    std::this_thread::sleep_for(std::chrono::milliseconds(kCommandEveryMs));
  }
  return queued;
}

// Every device's money-in meter against the server's last reading of it and the units queued.
long long Mismatches(Administration& admin, const std::vector<VirtualDevice>& devices,
                     const std::map<std::string, long long>& queued) {
  std::map<std::string, long long> stored;
  for (const auto& d : admin.Devices())
    stored[d.id] = d.lastReading ? d.lastReading->meters.entrada : 0;
  long long mismatches = 0;
  for (const auto& device : devices) {
    const auto it = queued.find(device.id);
    const long long expected = it == queued.end() ? 0 : it->second;
    if (device.creditsReceived != expected || stored[device.id] != device.entrada) ++mismatches;
  }
  return mismatches;
}

// Registers `count` devices with identifiers BENCH000, BENCH001, ...
std::vector<VirtualDevice> EnrolDevices(int port, int count) {
  std::vector<VirtualDevice> devices(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    char id[16];
    std::snprintf(id, sizeof id, "BENCH%03X", i);
    devices[static_cast<std::size_t>(i)].id = id;
    httplib::Client client("127.0.0.1", port);
    client.Get(op::BuildUrl("/", op::kDeviceRegistration, {id, "ana", "Sala 1", "Bancada", "1"}));
  }
  return devices;
}

// Runs the workers and the command queue for the duration; what all workers measured.
Measures RunLoad(OperatorServer& server, std::vector<VirtualDevice>& devices, std::chrono::milliseconds interval,
                 std::chrono::seconds duration, std::map<std::string, long long>& queued) {
  const auto end = SteadyClock::now() + duration;
  std::vector<Measures> measures(kWorkers);
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    std::vector<VirtualDevice*> mine;
    for (std::size_t i = static_cast<std::size_t>(w); i < devices.size(); i += kWorkers) mine.push_back(&devices[i]);
    workers.emplace_back(RunWorker, server.port(), mine, interval, end, std::ref(measures[static_cast<std::size_t>(w)]));
  }
  std::atomic<bool> done{false};
  queued = QueueCommands(server.administration(), devices, end - std::chrono::seconds(kQuietSecondsAtEnd), done);
  for (auto& worker : workers) worker.join();
  Measures all;
  for (auto& m : measures) {
    all.latencyMs.insert(all.latencyMs.end(), m.latencyMs.begin(), m.latencyMs.end());
    all.lateMs.insert(all.lateMs.end(), m.lateMs.begin(), m.lateMs.end());
    all.errors += m.errors;
    all.commands += m.commands;
    all.uploads += m.uploads;
  }
  return all;
}

void Report(benchmark::State& state, Measures& all, double seconds, Administration& admin,
            const std::vector<VirtualDevice>& devices, const std::map<std::string, long long>& queued) {
  long long waiting = 0;
  for (const auto& d : admin.Devices()) waiting += d.pendingCommands;
  const auto polls = static_cast<double>(all.latencyMs.size());
  state.counters["polls"] = polls;
  state.counters["polls_per_s"] = polls / seconds;
  state.counters["requests_per_s"] = (polls + static_cast<double>(all.uploads)) / seconds;
  state.counters["p50_ms"] = Percentile(all.latencyMs, 0.50);
  state.counters["p99_ms"] = Percentile(all.latencyMs, 0.99);
  state.counters["max_ms"] = Percentile(all.latencyMs, 1.0);
  state.counters["late_p99_ms"] = Percentile(all.lateMs, 0.99);
  state.counters["polls_over_500ms"] =
      static_cast<double>(std::count_if(all.latencyMs.begin(), all.latencyMs.end(), [](double ms) { return ms > 500; }));
  state.counters["errors"] = static_cast<double>(all.errors);
  state.counters["commands_delivered"] = static_cast<double>(all.commands);
  state.counters["commands_left_queued"] = static_cast<double>(waiting);
  state.counters["meter_mismatches"] = static_cast<double>(Mismatches(admin, devices, queued));
}

void BM_DevicesPolling(benchmark::State& state) {
  const fs::path db = fs::path(DbFolder()) / ("morvane-server-bench-" + std::to_string(::getpid()) + ".db");
  for (auto _ : state) {
    fs::remove(db);
    SqliteStore store(db.string());
    ServerSettings settings;
    settings.accounts = {AccountSetting{"ana", "segredo", {"Sala 1"}}};
    OperatorServer::Options options;
    options.log = [](const std::string&) {};
    options.logRequests = false;
    OperatorServer server(store, settings, options);
    server.Bind("127.0.0.1:0");
    server.Start();
    auto devices = EnrolDevices(server.port(), static_cast<int>(state.range(0)));
    std::map<std::string, long long> queued;
    const auto start = SteadyClock::now();
    Measures all = RunLoad(server, devices, std::chrono::milliseconds(state.range(1)), std::chrono::seconds(state.range(2)), queued);
    Report(state, all, std::chrono::duration<double>(SteadyClock::now() - start).count(), server.administration(),
           devices, queued);
    server.Stop();
  }
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db.string() + suffix);
}

BENCHMARK(BM_DevicesPolling)
    ->ArgNames({"devices", "interval_ms", "seconds"})
    ->Args({1000, 5000, 60})
    ->Args({1000, 0, 10})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

// The ranking table's tabs, fetches and rows.
#include "free_play/tournament/RankingTableController.h"

#include <memory>

#include "free_play/menu/AvatarPath.h"
#include "platform/Button.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"

using engine::HttpRequest;

void RankingTableController::Start() {
  for (auto& l : lists) l.clear();
  SelectButton();
  if (warning) warning->SetActive(false);
  StartRoutine(Fetch(), "Fetch");
}

// The current tab's button is the one that cannot be pressed, so this must run after each change
// of currentTab.
void RankingTableController::SelectButton() {
  for (int i = 0; i < kTabs; ++i)
    if (tabButtons[i]) tabButtons[i]->interactable = i != currentTab;
}

void RankingTableController::ChangeTab(int newTab) {
  if (newTab == currentTab || newTab < 0 || newTab >= kTabs) return;
  currentTab = newTab;
  SelectButton();
  // The friends tab sends no request and shows the warning instead; Display hides it again.
  if (newTab == kFriends) {
    if (warning) warning->SetActive(true);
    return;
  }
  // Ends a fetch still waiting for the former tab, so its late reply cannot redraw the table.
  StopRoutine("Fetch");
  StartRoutine(Fetch(), "Fetch");
}

engine::Routine RankingTableController::Fetch() {
  // Remembered before the wait, because switching to the friends tab changes currentTab without
  // stopping this routine; the reply must still land in the list it was asked for.
  const int tab = currentTab;
  if (reloading) reloading->SetActive(true);
  std::shared_ptr<HttpRequest> req = HttpRequest::Get(actions.RankList(tab));
  const HttpRequest* pending = req.get();
  co_await engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (req->isError()) {
    engine::Debug::Log("ERROR:" + req->error());
  } else {
    std::string why;
    const auto records = tournament::RankingActions::RankRecords(req->text(), &why);
    if (!records) {
      engine::Debug::LogError("RankingTable: lista ilegível (" + why + "); a tabela fica como estava");
      co_return;  // the reloading marker stays
    }
    std::vector<PlayerRefinedData> list;
    // WholeNumber is dereferenced unchecked because RankRecords has already refused lists with an
    // unreadable score.
    for (const auto& r : *records)
      list.push_back({r.playerName, static_cast<int>(*tournament::RankingActions::WholeNumber(r.score)), r.avatar, r.nick});
    lists[tab] = std::move(list);
    Display();
  }
  if (reloading) reloading->SetActive(false);
}

void RankingTableController::Display() {
  if (warning) warning->SetActive(false);
  const std::vector<PlayerRefinedData>& list = currentTab >= 0 && currentTab <= 3 ? lists[currentTab] : friendList;
  // Goes over the rows, not the list: rows past its end are reset to the placeholder, which clears
  // what a longer list left there, and entries past the last row are not shown.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Row& row = rows[r];
    const bool beyond = r >= list.size();
    if (row.photo) {
      const std::string path = beyond ? "" : AvatarPathOf(list[r].avatar);
      row.photo->sprite = path.empty() ? anonim : engine::Resources::LoadSprite(path);
    }
    if (row.name) row.name->text = beyond ? kEmptyRow : (list[r].nick.empty() ? list[r].plName : list[r].nick);
    if (row.score) row.score->text = beyond ? kEmptyRow : std::to_string(list[r].score);
  }
}

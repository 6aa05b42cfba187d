/*
 * Gathers the run-wide data on one object: a car list drawn from the CarPrefabs/ models, and the
 * daily quests taken from a constant table of templates. Both components are filled before the
 * manager is given them, so keep that order.
 */
#include "content/scenes/records.h"

#include "content/prelude.h"
#include "core/car/stock_car_properties.h"
#include "core/records/data_game_manager.h"

namespace content {
namespace {

/// The quest button keeps only three up to date.
constexpr int kQuestsPerDay = 3;

const std::vector<DataQuest> kQuestTemplates = {
    {.Type = TypeQuest::login, .Target = 1, .Money = Money::cash, .CountBonus = 1000},
    {.Type = TypeQuest::drift, .Target = 500, .Money = Money::cash, .CountBonus = 2500},
    {.Type = TypeQuest::jump, .Target = 300, .Money = Money::diamond, .CountBonus = 2},
    {.Type = TypeQuest::nitro, .Target = 5, .Money = Money::cash, .CountBonus = 1500},
    {.Type = TypeQuest::drive, .Target = 3000, .Money = Money::cash, .CountBonus = 2500},
    {.Type = TypeQuest::finish, .Target = 3, .Money = Money::diamond, .CountBonus = 3},
    {.Type = TypeQuest::unlock, .Target = 1, .Money = Money::diamond, .CountBonus = 5},
    {.Type = TypeQuest::upgrade, .Target = 2, .Money = Money::cash, .CountBonus = 2000},
};

}  // namespace

void BuildRecords() {
  GameObject& holder = GameObject::Create("DataGameManager");
  DataCarManager& catalogue = holder.Add<DataCarManager>();
  // The folder decides what the catalogue offers: each model it yields becomes an entry, paired
  // with its own StockCarProperties, in the order the loader returns them.
  for (const Ref<GameObject>& model : Resources::LoadAllModels("CarPrefabs/")) {
    catalogue.listDataCarObj.push_back({model, model->Get<StockCarProperties>()});
  }
  DataDailyQuest& quests = holder.Add<DataDailyQuest>();
  quests.dataQuest = kQuestTemplates;
  // One constant sets both counts, so the number of quests listed and the target agree.
  quests.countListQuest = kQuestsPerDay;
  quests.targetTask = kQuestsPerDay;

  DataGameManager& manager = holder.Add<DataGameManager>();
  manager.dataCarManager = catalogue;
  manager.dataDailyQuest = quests;
}

}  // namespace content

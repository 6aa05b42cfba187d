/*
 * Walks each format's list of units one load at a time, with the position kept in `indexInList`.
 * The callbacks set in `SetUp` drive the walk: a failure advances and waits `delayTime`, a success
 * rewinds, and an ended ad loads again at once. The `Init` methods of the two managers differ only
 * in how they build their lists.
 */
#include "ads/mediation/admob_waterfall.h"

namespace ads {
namespace {

std::vector<StructID> HighestFirst(std::vector<StructID> units) {
  // Units that compare equal end up in the reverse of their given order.
  std::stable_sort(units.begin(), units.end());
  std::ranges::reverse(units);
  return units;
}

std::vector<StructID> StepsOf(const DataAdmobAutoFloor& data) {
  std::vector<StructID> steps = HighestFirst(data.ListManualID);
  // An entirely empty record gives no steps, so `LoadCurrent` returns at once.
  if (!steps.empty() || !data.IdHi.empty() || !data.IdMe.empty()) {
    steps.push_back({data.IdHi});
    steps.push_back({data.IdMe});
  }
  return steps;
}

}  // namespace

void AdmobWaterfall::StartWalking(std::vector<StructID> stepsFA, std::vector<StructID> stepsRW,
                                  float delay) {
  delayTime = delay;
  SetUp(fa, std::move(stepsFA));
  SetUp(rw, std::move(stepsRW));
  admob.Request(*this, [this] {
    CallLoadFA();
    CallLoadRW();
  });
}

void AdmobWaterfall::SetUp(Lane& lane, std::vector<StructID> steps) {
  const auto loadCurrent = [this, &lane] { LoadCurrent(lane); };
  lane.steps = std::move(steps);
  lane.slot.onLoaded = [&lane] { lane.indexInList = 0; };
  lane.slot.onLoadFailed = [this, &lane, loadCurrent] {
    ++lane.indexInList;
    CallAfter(delayTime, loadCurrent);
  };
  lane.slot.onEnded = loadCurrent;
}

void AdmobWaterfall::LoadCurrent(Lane& lane) {
  if (lane.steps.empty()) {
    return;
  }
  // With three steps, the third failure makes the index 3, and the walk restarts at 0.
  if (lane.indexInList >= lane.steps.size()) {
    lane.indexInList = 0;
  }
  const StructID& unit = lane.steps[lane.indexInList];
  lane.value = unit.Value / StructID::kImpressions;
  Load(lane, unit.Id);
}

void AdmobWaterfall::Load(Lane& lane, const std::string& unit) {
  if (admob.isInit && !lane.slot.isLoading) {
    lane.slot.Load(unit);
  }
}

void AdmobManualManager::Init(const std::vector<StructID>& _dataFA,
                              const std::vector<StructID>& _dataRW, float _delayTime) {
  StartWalking(HighestFirst(_dataFA), HighestFirst(_dataRW), _delayTime);
}

void AdmobAutoFloorManager::Init(const DataAdmobAutoFloor& _dataFA,
                                 const DataAdmobAutoFloor& _dataRW, float _delayTime) {
  StartWalking(StepsOf(_dataFA), StepsOf(_dataRW), _delayTime);
}

}  // namespace ads

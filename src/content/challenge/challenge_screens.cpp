/*
 * Creates three canvases and hands them to the builders: the boosts share the dashboards' canvas,
 * the speed cameras share the results', and the offer has one of its own.
 */
#include "content/challenge/challenge_screens.h"

namespace content {
namespace {

constexpr int kDashboardOrder = 5;
constexpr int kOfferOrder = 10;
constexpr int kResultsOrder = 30;

}  // namespace

void BuildChallengeScreens(world::MenuController& mc) {
  Canvas& dashboards = Canvas::Create("Dashboards", kDashboardOrder);
  BuildDashboards(mc, dashboards);
  BuildBoostButtons(mc, dashboards);
  BuildOfferPanel(mc, Canvas::Create("Offer", kOfferOrder));
  Canvas& results = Canvas::Create("Results", kResultsOrder);
  BuildResultsScreen(mc, results);
  BuildSpeedCameraScreens(mc, results);
}

}  // namespace content

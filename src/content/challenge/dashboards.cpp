/*
 * Builds what shows while a challenge runs: a board at the top of the screen for each kind of
 * challenge, the countdown and the smash points. Small helpers make the board, its captioned
 * cells, timers and fractions, and the builders store the resulting labels and parents in the
 * controller's parts. The boards lie at the same place and start hidden, so one of them should
 * show at a time. The labels hold placeholders or nothing until they are filled through those
 * stored references.
 */
#include "content/challenge/challenge_screens.h"
#include "content/sounds/clips.h"
#include "world/menu_controller.h"

namespace content {
namespace {

using namespace ui;

constexpr Vec2 kBoardSize{520, 124};
// Two cells centred 115 to either side span 5 to 225 units from the board's middle, which leaves
// 10 between them and 35 at each end of the 520 wide board.
constexpr Vec2 kCellSize{220, 100};
constexpr float kCellOffset = 115;  // From the board's middle.
// Wholly behind the boss's title banner while he speaks, and clear of the return button's hint
// below it.
constexpr Vec2 kCountdownPlate{660, 80};

/// The plate at the top of the screen. It starts hidden.
GameObject& Board(Node canvas, std::string name) {
  Image& board = Panel(canvas, std::move(name), At(kTop, {0, -16}, kBoardSize));
  OpenClose(board, Entrance::kFromTop);
  board.SetActive(false);
  return board.gameObject();
}

/// A caption with room for a value under it.
GameObject& Cell(Node board, const char* caption, Vec2 offset) {
  // The caption also names the object.
  RectTransform& cell = Group(board, caption, Around(kCenter, offset, kCellSize));
  Label(cell, "Caption", caption, TopRow(0, 30), kSmall.Sized(24));
  return cell.gameObject();
}

Text& Timer(Node cell, std::string name) {
  // Left-aligned, so that the minutes stand still while the hundredths run.
  return Label(cell, std::move(name), "", Inside(0, 0, 0, 28), kHeading.Sized(60).Left());
}

/// "3 / 12".
void Fraction(Node cell, Ref<Text>& part, std::string partName, Ref<Text>& whole,
              std::string wholeName) {
  // The three boxes meet edge to edge in the 220 wide cell: -105 to -15, -15 to 15 and 15 to 105.
  // The part is right-aligned and the whole left-aligned, so extra digits grow away from the
  // slash.
  part = Label(cell, std::move(partName), "0", At(kBottom, {-60, 0}, {90, 72}),
               kHeading.Sized(60).Right().Colored(kAccentLight));
  Label(cell, "Slash", "/", At(kBottom, {0, 0}, {30, 64}), kCaption.Colored(kMuted));
  whole = Label(cell, std::move(wholeName), "0", At(kBottom, {60, 0}, {90, 64}),
                kHeading.Sized(46).Left());
}

/// A second, lower plate under a board.
Image& Shelf(Node board, std::string name, Vec2 size) {
  // The offset counts from the board's top edge: 124 for its height and 8 more for a gap. As a
  // child of the board, the shelf hides and slides with it.
  return Panel(board, std::move(name), At(kTop, {-12, -kBoardSize.y - 8}, size));
}

void BuildTimeTrial(world::CourseProgress& progress, Node canvas) {
  GameObject& board = Board(canvas, "timeTrialDashboard");
  progress.timeTrialDashboard = board;
  progress.timeTrialTimerLabel =
      Timer(Cell(board, "TIME", {-kCellOffset, 0}), "timeTrialTimerLabel");
  Fraction(Cell(board, "CHECKPOINTS", {kCellOffset, 0}), progress.completedCheckpointsLabel,
           "completedCheckpointsLabel", progress.totalCheckpointsLabel, "totalCheckpointsLabel");
  // The laps have an object of their own, so they can be switched off without hiding the board.
  Image& laps = Shelf(board, "lapParent", {220, 110});
  progress.lapParent = laps.gameObject();
  Fraction(Cell(laps, "LAPS", {}), progress.currentLapLabel, "currentLapLabel",
           progress.totalLapsLabel, "totalLapsLabel");
}

void BuildDrift(world::MenuController& mc, Node canvas) {
  world::CourseProgress& progress = mc.progress;
  GameObject& board = Board(canvas, "driftExtremeDashboard");
  progress.driftExtremeDashboard = board;
  // The time cell and the checkpoint cell below lie at the same offset, so only one of them can be
  // readable at a time. Each is stored as a whole cell, so that its caption is switched along with
  // its value.
  progress.driftTimeParent = Cell(board, "TIME", {-kCellOffset, 0});
  progress.driftExtremeTimerLabel = Timer(progress.driftTimeParent, "driftExtremeTimerLabel");
  progress.driftCheckpointParent = Cell(board, "CHECKPOINTS", {-kCellOffset, 0});
  Fraction(progress.driftCheckpointParent, progress.driftCurrentCheckpointLabel,
           "driftCurrentCheckpointLabel", progress.driftTotalCheckpointsLabel,
           "driftTotalCheckpointsLabel");
  Fraction(Cell(board, "DRIFT POINTS", {kCellOffset, 0}), progress.driftCurrentPointsLabel,
           "driftCurrentPointsLabel", progress.driftRequiredPointsLabel,
           "driftRequiredPointsLabel");

  Image& shelf = Shelf(board, "Progress", {kBoardSize.x, 44});
  // The bar stops 140 units short of the shelf's right end. The percentage takes 130 of these, 110
  // for its box and 20 for its margin.
  progress.driftProgressBar = Bar(shelf, "driftProgressBar", Inside(24, 12, 140, 12), kCash);
  progress.driftPercentLabel =
      Label(shelf, "driftPercentLabel", "", At(kMidRight, {-20, 0}, {110, 44}), kCaption.Sized(34));

  // The hint hangs 46 units below the top of the 44 high shelf, so it starts 2 units under it and
  // hides with the board.
  Text& hint = Label(shelf, "eventLoadingParent", "DRIFT AS FAR AS YOU CAN BEFORE THE TIME IS UP",
                     At(kTop, {0, -46}, {760, 34}), kSmall.Colored(kWhite).Shadowed());
  mc.challenge.eventLoadingParent = hint.gameObject();
}

void BuildCounters(world::CourseProgress& progress, Node canvas) {
  // The field is set first because the icon and the cell below are built through it; the parking
  // board follows the same order.
  progress.parkourDashboard = Board(canvas, "parkourDashboard");
  Icon(progress.parkourDashboard, "flag-checkered", Around(kCenter, {-150, 0}, {80, 80}), kAd);
  Fraction(Cell(progress.parkourDashboard, "CHECKPOINTS", {50, 0}), progress.parkourCompletedLabel,
           "parkourCompletedLabel", progress.parkourTotalLabel, "parkourTotalLabel");

  progress.parkingDashboard = Board(canvas, "parkingDashboard");
  Icon(progress.parkingDashboard, "parking", Around(kCenter, {-150, 0}, {80, 80}), kDiamond);
  Fraction(Cell(progress.parkingDashboard, "SPOTS PARKED", {50, 0}), progress.txtParkingCur,
           "txtParkingCur", progress.txtParkingTar, "txtParkingTar");
}

void BuildCountdown(world::MenuController& mc, Node canvas) {
  RectTransform& root = Group(canvas, "starterWaitParent", Around(kCenter, {0, 130}, {900, 420}));
  FadeOnCue(root, 0.6f, 1, 0.2f);
  ScaleOnCue(root, 1.1f, 1, 0.2f);
  Image& plate = Panel(root, "currentDashboardTitlePlate", At(kTop, {}, kCountdownPlate));
  Kerb(plate, At(kTopLeft, {32, -12}, {180, 12}));
  mc.challenge.currentDashboardTitleLabel =
      Label(plate, "currentDashboardTitleLabel", "", Inside(), kTitle.Sized(54));
  Text& count = Label(root, "starterWaitLabel", "", Around(kCenter, {0, -50}, {700, 320}),
                      kTitle.Sized(280).Colored(kGold));
  // The cubic ease keeps the number readable for most of its fade: halfway through, 0.5 cubed is
  // 0.125, so the alpha is still 0.875.
  FadeOnCue(count, 1, 0, 1).ease = Ease::kInCubic;
  ScaleOnCue(count, 1.8f, 1, 0.25f);
  mc.course.starterWaitLabel = count;
  mc.course.starterWaitParent = root.gameObject();
  root.SetActive(false);
}

void BuildSmashPoints(world::StreetShow& show, Node canvas) {
  Text& label =
      Label(canvas, "smashLabel", "", Around(kCenter, {0, -120}, {600, 80}), kTitle.Sized(60));
  OpenClose(label, Entrance::kPop);
  label.SetActive(false);
  // Label and parent are the same object here, so hiding the parent hides the text itself.
  show.smashLabel = label;
  show.smashParent = label.gameObject();
  show.boxImpactClip = Clip(clips::kBoxImpact);
}

}  // namespace

void BuildDashboards(world::MenuController& mc, Node canvas) {
  // The counters and the time trial touch only the progress, while the drift board and the
  // countdown also reach other parts of the controller and so take it whole.
  BuildTimeTrial(mc.progress, canvas);
  BuildDrift(mc, canvas);
  BuildCounters(mc.progress, canvas);
  BuildCountdown(mc, canvas);
  BuildSmashPoints(mc.streetShow, canvas);
  mc.progress.checkpointClip = Clip(clips::kCheckpoint);
}

}  // namespace content

// Screenshots and measurements.
#include <unistd.h>

#include <fstream>

#include "platform/scene/game_object.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using namespace platform;

void Shot(Session& session, const Args& args, Json&) {
  // Draws afresh, since frames may have run without drawing. It must come before Picture, which
  // reads a display that exists only after the first Draw.
  session.viewer().Draw();
  // The tail is the rest of the line, so the file name may contain blanks.
  WritePng(session.viewer().Picture(), args.tails[0]);
}

float ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  // The second number in statm is the resident size in pages, hence the page size below. If the
  // file cannot be read, the result is 0.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<float>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Stats(Session& session, const Args&, Json& reply) {
  // Takes the times and leaves an empty list, so each `stats` covers the frames since the one
  // before.
  std::vector<float> times = std::exchange(session.viewer().frameMilliseconds, {});
  std::ranges::sort(times);
  const auto percentile = [&times](std::size_t percent) {
    // With 10 times, 50 picks index 5 and 99 picks index 9; 100 would give 10, which is cut to the
    // last, 9. Without frames it is 0.
    return times.empty() ? 0 : times[std::min(times.size() * percent / 100, times.size() - 1)];
  };
  // This extra drawing supplies the counts and is not among the frame times, which only
  // Session::Frame adds.
  const RenderStats drawn = session.viewer().Draw();
  reply["frames"] = times.size();
  reply["frameMs"] = {
      {"median", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}};
  reply["triangles"] = drawn.triangles;
  reply["drawCalls"] = drawn.drawCalls;
  reply["objects"] = GameObject::LiveCount();
  reply["rssMB"] = ResidentMegabytes();
}

}  // namespace

RenderStats Viewer::Draw() {
  if (!display_) {
    display_.emplace(Display::Kind::kOffscreen);
  }
  const RenderStats drawn = display_->Draw(app::ChosenQuality());
  display_->Present();
  return drawn;
}

std::vector<Command> ViewCommands() {
  return {
      {"shot", "FILE", 1, Command::kAnyCount, Shot},
      {"stats", "", 0, 0, Stats},
  };
}

}  // namespace playtest

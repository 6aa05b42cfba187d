#include "platform/host/display.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <stb_image_write.h>

#include <fstream>
#include <utility>

#include "platform/render/screen_capture.h"
#include "platform/scene/application.h"
#include "platform/scene/guard.h"
#include "platform/ui/widgets.h"

namespace platform {
namespace {

constexpr char kOffscreenDriver[] = "offscreen";
constexpr int kSmallestSide = 64;

[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// A software driver takes and frees megabytes in every frame. Handing them back to the system each
/// time, only to fault them in again, doubles the frame's length.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

SDL_Window* OpenWindow(const char* title) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                          Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
}

}  // namespace

Display::Video::Video(Kind kind) {
  const bool offscreen = kind == Kind::kOffscreen;
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    // Nobody reads the events there, so an interrupt must keep its usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (std::string_view(SDL_GetPlatform()) == "Linux") {
    // Left to choose, SDL would fall back on drawing unseen. The environment still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
  }
  // Otherwise each touch would come a second time as the mouse, and each click as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Fail("there is no display to open a window on");
  }
}

Display::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(Kind kind, const char* title)
    : kind_(kind),
      video_(kind),
      window_(OpenWindow(title), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!context_) {
    Fail("OpenGL ES 3.0 is needed and could not be started");
  }
  if (kind == Kind::kWindow) {
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
  }
  KeepFreedMemory();
  renderer_.emplace();
}

Display::~Display() = default;

RenderStats Display::Draw(RenderQuality quality) {
  BuildOverlay(overlay_);
  renderer_->Plan(quality);
  // Showing waits for the last frame's drawing, which is still going while the game works out
  // the next frame, its widgets, what its camera sees and its shadow map. The rest waits: the
  // driver would hold back target textures until the last frame's widgets had read them.
  renderer_->DrawShadowMap();
  ShowPresented();
  const RenderStats drawn = renderer_->Draw(overlay_);
  for (const std::filesystem::path& file : std::exchange(SystemOf<ScreenCapture>().files, {})) {
    Guard(typeid(ScreenCapture), [&] { WritePng(Picture(), file); });
  }
  return drawn;
}

void Display::Present() {
  renderer_->Flush();
  presented_ = true;
}

void Display::ShowPresented() {
  if (!std::exchange(presented_, false)) {
    return;
  }
  if (kind_ == Kind::kWindow) {
    SDL_GL_SwapWindow(window_.get());
  } else {
    renderer_->Finish();
  }
}

void WritePng(const Texture& picture, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<char*>(bytes), count);
  };
  stbi_flip_vertically_on_write(1);
  const bool encoded = stbi_write_png_to_func(write, &out, picture.width, picture.height,
                                              sizeof(Color32), picture.pixels.data(), 0);
  if (!encoded || !out.flush()) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace platform

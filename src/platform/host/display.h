// Where the running game's picture goes: a window, or a surface that nobody sees.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/render/renderer.h"

struct SDL_Window;

namespace platform {

/// Has the screen's size when it opens. Only one exists at a time.
class Display {
 public:
  enum class Kind { kWindow, kOffscreen };

  /// Throws `std::runtime_error` with one line when there is no display or no GL context.
  explicit Display(Kind kind, const char* title = "");
  ~Display();

  /// Draws the scene and the widgets as they are now. First shows the frame before, if due.
  RenderStats Draw(RenderQuality quality);
  /// Sets what was drawn going, to be shown when the next frame has been worked out: in software,
  /// the next frame's reckoning then overlaps with the drawing of this one's last pixels.
  void Present();
  /// Shows the frame that was presented, if not yet shown; offscreen, waits until it is done.
  void ShowPresented();
  /// What was drawn and not yet shown in a window.
  Texture Picture() { return renderer_->ReadScreen(); }

  SDL_Window* Window() const { return window_.get(); }

 private:
  /// Keeps SDL's video running.
  struct Video {
    explicit Video(Kind kind);
    ~Video();
  };

  Kind kind_;
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::optional<Renderer> renderer_;
  Overlay overlay_;
  bool presented_ = false;  ///< A frame waits to be shown.
};

/// Throws `std::runtime_error` when the file cannot be written.
void WritePng(const Texture& picture, const std::filesystem::path& file);

}  // namespace platform

// Resources: builders registered under paths and run on first use. Paths are matched without
// regard to case and never reach the file system. A missing path gives an empty result, silently.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/asset.h"
#include "platform/scene/game_object.h"

namespace platform {

class Resources {
 public:
  /// Fills a fresh root object, which is at the origin and named after the path's last part.
  using ModelBuilder = std::function<void(GameObject& root)>;
  using AssetBuilder = std::function<std::shared_ptr<Asset>()>;
  /// Makes the root of a model, for those that need another kind of transform.
  using RootMaker = GameObject& (*)(std::string name, Ref<GameObject> parent);

  static void AddModel(std::string_view path, ModelBuilder build,
                       RootMaker makeRoot = &GameObject::Create<Transform>);
  /// The asset is named after the path's last part.
  static void AddAsset(std::string_view path, AssetBuilder build);

  static bool Exists(std::string_view path);
  /// Every path under `folder`, at any depth, in name order.
  static std::vector<std::string> List(std::string_view folder);

  /// The one shared copy of a mesh, material, texture or clip.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path));
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : List(folder)) {
      if (std::shared_ptr<T> asset = Load<T>(path)) {
        assets.push_back(std::move(asset));
      }
    }
    return assets;
  }

  /// A model to read, or to hand to `Instantiate`. Its components are never created, and it is
  /// kept for the rest of the run; to place a model only, instantiate its path.
  static Ref<GameObject> LoadModel(std::string_view path);
  static std::vector<Ref<GameObject>> LoadAllModels(std::string_view folder);

  /// Forgets the assets that nothing holds; they are built again when next asked for.
  static void UnloadUnused();

 private:
  static std::shared_ptr<Asset> LoadAsset(std::string_view path);
};

/// Names a model: a path, or a model from `Resources::LoadModel`.
class ModelName {
 public:
  ModelName(const char* path) : path_(path) {}
  ModelName(std::string path) : path_(std::move(path)) {}
  ModelName(std::string_view path) : path_(path) {}
  ModelName(Ref<GameObject> model);

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

/// Places a copy where its builder put it, taken as local to `parent`. Its components are created
/// before this returns, unless a builder is placing it inside something larger.
Ref<GameObject> Instantiate(const ModelName& model, Ref<GameObject> parent = {});
/// Places a copy at a position and rotation in the world.
Ref<GameObject> Instantiate(const ModelName& model, Vec3 position, Quat rotation = {},
                            Ref<GameObject> parent = {});

}  // namespace platform

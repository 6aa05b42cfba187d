/*
 * Keeps registered builders in a catalogue keyed by lower-case path and runs them on demand. An
 * asset is built once and shared while the catalogue holds it. A model's builder runs afresh for
 * each `Instantiate`, while `LoadModel` keeps one built copy under a hidden shelf object. That
 * copy remembers its path, which is how a loaded model can be handed to `Instantiate` through
 * `ModelName`.
 */
#include "platform/scene/resources.h"

#include <cctype>
#include <map>

#include "platform/scene/system.h"

namespace platform {
namespace {

// Either a model, with `buildModel` and `makeRoot`, or an asset, with `buildAsset`; loading one as
// the other gives an empty result.
struct Entry {
  std::string path;  ///< As it was registered.
  Resources::ModelBuilder buildModel;
  Resources::RootMaker makeRoot = nullptr;
  Resources::AssetBuilder buildAsset;
  Ref<GameObject> model;
  std::shared_ptr<Asset> asset;

  // "props/Crate" gives "Crate". Without a slash, `npos + 1` wraps to 0 and the whole path is the
  // name.
  std::string Name() const { return path.substr(path.find_last_of('/') + 1); }
};

/// Marks the root of a loaded model with the path it can be built from again.
struct ModelOrigin : Component {
  explicit ModelOrigin(std::string modelPath) : path(std::move(modelPath)) {}

  std::string path;
};

struct Catalogue : System {
  std::map<std::string, Entry> entries;  ///< By path in lower case.
  Ref<GameObject> shelf;                 ///< The hidden parent of every loaded model.
};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) {
    // `std::tolower` is undefined for negative values, which a plain `char` may hold, hence the
    // cast.
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return lowered;
}

Entry* FindEntry(std::string_view path) {
  auto& entries = SystemOf<Catalogue>().entries;
  const auto found = entries.find(Lowered(path));
  return found == entries.end() ? nullptr : &found->second;
}

void Register(Entry entry) {
  // Models and assets share one set of keys, and case does not count: "Props/Crate" and
  // "props/crate" collide.
  if (FindEntry(entry.path)) {
    throw std::logic_error("the resource \"" + entry.path + "\" is registered twice");
  }
  std::string key = Lowered(entry.path);
  SystemOf<Catalogue>().entries.emplace(std::move(key), std::move(entry));
}

/// Builds a copy at the origin and then hangs it under `parent`. Needs an open `BuildScope`.
Ref<GameObject> BuildModel(std::string_view path, Ref<GameObject> parent) {
  const Entry* entry = FindEntry(path);
  if (!entry || !entry->buildModel) {
    return {};
  }
  GameObject& root = entry->makeRoot(entry->Name(), {});
  entry->buildModel(root);
  if (parent) {
    root.transform().SetParent(parent->transform(), false);
  }
  return root;
}

}  // namespace

void Resources::AddModel(std::string_view path, ModelBuilder build, RootMaker makeRoot) {
  Register({.path = std::string(path), .buildModel = std::move(build), .makeRoot = makeRoot});
}

void Resources::AddAsset(std::string_view path, AssetBuilder build) {
  Register({.path = std::string(path), .buildAsset = std::move(build)});
}

bool Resources::Exists(std::string_view path) {
  return FindEntry(path) != nullptr;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::string prefix = Lowered(folder);
  // The slash keeps "prop" from matching "props/crate". An empty folder stays empty and lists
  // everything.
  if (!prefix.empty() && !prefix.ends_with('/')) {
    prefix += '/';
  }
  const auto& entries = SystemOf<Catalogue>().entries;
  std::vector<std::string> paths;
  // The map is sorted, so all keys with the prefix stand together from `lower_bound` on, and the
  // first mismatch ends the search.
  for (auto at = entries.lower_bound(prefix); at != entries.end() && at->first.starts_with(prefix);
       ++at) {
    paths.push_back(at->second.path);
  }
  return paths;
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path) {
  Entry* entry = FindEntry(path);
  if (!entry || !entry->buildAsset) {
    return nullptr;
  }
  if (!entry->asset) {
    entry->asset = entry->buildAsset();
    entry->asset->name = entry->Name();
  }
  return entry->asset;
}

Ref<GameObject> Resources::LoadModel(std::string_view path) {
  Entry* entry = FindEntry(path);
  // `model` tests false once its object has been destroyed, so a lost model is built again here.
  if (!entry || !entry->buildModel || entry->model) {
    return entry ? entry->model : nullptr;
  }
  Ref<GameObject>& shelf = SystemOf<Catalogue>().shelf;
  if (!shelf) {
    shelf = GameObject::Create("Resources");
    shelf->SetActive(false);
    shelf->KeepAcrossScenes();
    shelf->resourceRoot_ = true;
  }
  // Holds the components back until the root hangs under the inactive shelf. The root is made
  // without a parent, so without this its components could wake before they were hidden.
  const BuildScope scope;
  entry->model = BuildModel(path, shelf);
  entry->model->Add<ModelOrigin>(entry->path);
  return entry->model;
}

std::vector<Ref<GameObject>> Resources::LoadAllModels(std::string_view folder) {
  std::vector<Ref<GameObject>> models;
  // The list holds asset paths too; `LoadModel` returns an empty reference for those, and they are
  // left out.
  for (const std::string& path : List(folder)) {
    if (const Ref<GameObject> model = LoadModel(path)) {
      models.push_back(model);
    }
  }
  return models;
}

void Resources::UnloadUnused() {
  for (auto& [key, entry] : SystemOf<Catalogue>().entries) {
    // A count of 1 means that the catalogue alone holds the asset. Entries not yet built count 0
    // and are passed over.
    if (entry.asset.use_count() == 1) {
      entry.asset = nullptr;
    }
  }
}

ModelName::ModelName(Ref<GameObject> model) {
  if (model) {
    // Only the path is taken, so changes made to the loaded model do not show in its copies. The
    // model must carry a `ModelOrigin`, which `LoadModel` adds.
    path_ = model->Get<ModelOrigin>()->path;
  }
}

Ref<GameObject> Instantiate(const ModelName& model, Ref<GameObject> parent) {
  const BuildScope scope;
  return BuildModel(model.Path(), parent);
}

Ref<GameObject> Instantiate(const ModelName& model, Vec3 position, Quat rotation,
                            Ref<GameObject> parent) {
  const BuildScope scope;
  const Ref<GameObject> copy = BuildModel(model.Path(), parent);
  if (copy) {
    // Done while the scope is open, so that Awake finds the copy already in place.
    copy->transform().SetPose(position, rotation);
  }
  return copy;
}

}  // namespace platform

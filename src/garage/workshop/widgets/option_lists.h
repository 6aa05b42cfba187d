// The scrolling lists of vinyls and of rims.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "platform/ui/ui.h"

namespace garage {

class MainGarageManager;
class OptionList;

class OptionItem : public Button {
 public:
  Ref<OptionList> list;
  int id = 0;               ///< Its position in the list.
  std::string optionID;     ///< The vinyl's name or the rim's id.
  Ref<GameObject> lockObj;  ///< Shown unless it is the installed one.

  /// Slides in as the `i`th of those in view.
  void OpenItem(int i);
  void CheckUnLock();
  void ClickMe();

  void OnClick() override { ClickMe(); }
};

/// Needs at least `kRowsInView` items.
class OptionList : public Component {
 public:
  static constexpr float kRowHeight = 159;  ///< Canvas units.
  static constexpr int kRowsInView = 6;

  Ref<MainGarageManager> mgm;
  std::vector<Ref<OptionItem>> items;  ///< In the order of their resource folder.
  Ref<RectTransform> selectRect;       ///< The frame on the selected item.
  Ref<RectTransform> content;
  int index = 0;  ///< The item that was selected when the list opened.

  /// Shows the list, scrolled to what is installed.
  virtual void Open();
  void SelectItem(int id);
  /// The content's anchored y that has this item in view, as the fourth row where it can be.
  float ScrollFor(int id) const { return static_cast<float>(FirstRowFor(id)) * kRowHeight; }

  virtual bool Installed(const std::string& optionID) const = 0;
  /// Canvas units to the right of their place from which the items come.
  virtual float Entrance() const = 0;

 private:
  virtual void Choose(int id) = 0;
  int FirstRowFor(int id) const;
  void Frame(int id);
};

class VinylList : public OptionList {
 public:
  explicit VinylList(std::string type) : vinylType(std::move(type)) {}

  const std::string vinylType;

  void Open() override;
  bool Installed(const std::string& optionID) const override;
  float Entrance() const override;

 private:
  void Choose(int id) override;
};

class ScrollPlainCtrl : public VinylList {
 public:
  ScrollPlainCtrl() : VinylList("Plain") {}
};
class ScrollColorfulCtrl : public VinylList {
 public:
  ScrollColorfulCtrl() : VinylList("Colorful") {}
};
class ScrollCamouflage : public VinylList {
 public:
  ScrollCamouflage() : VinylList("Camouflage") {}
};

class ScrollRimsCtrl : public OptionList {
 public:
  bool Installed(const std::string& optionID) const override;
  float Entrance() const override;

 private:
  void Choose(int id) override;
};

using ItemPlain = OptionItem;
using ItemColorful = OptionItem;
using ItemCamouflage = OptionItem;
using ItemRims = OptionItem;

}  // namespace garage

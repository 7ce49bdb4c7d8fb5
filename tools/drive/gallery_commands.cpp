// open, request, until open, seed, language: the gallery's lines.

#include <fmt/format.h>

#include <filesystem>
#include <optional>

#include "commands.h"
#include "driver.h"
#include "engine/core/enum_names.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/net/net_data.h"
#include "game/ui/ui_mgr.h"
#include "script.h"
#include "seeds.h"

namespace brisvane::drive {
namespace {

template <class E>
E ArgumentEnum(const std::string& text, std::string_view what) {
  std::optional<E> value = TryParseEnum<E>(text);
  if (!value) throw LineFailed(fmt::format("{} \"{}\" is unknown", what, text));
  return *value;
}

UIMgr& Manager() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) throw LineFailed("this scene has no panel manager");
  return *mgr;
}

// Opens the panel as a button would, and runs frames until it has made its entrance.
void Open(Driver& driver, Arguments arguments) {
  const auto type = ArgumentEnum<UIPanelType>(arguments[0], "PANEL");
  const auto mode =
      arguments.size() > 1 ? ArgumentEnum<UIPanelMode>(arguments[1], "MODE") : UIPanelMode::Panel;
  Manager().EnablePanel(type, mode);
  driver.RunUntil(fmt::format("{} shown", arguments[0]),
                  [&] { return Manager().IsShowing(type) && !Manager().Locked(); });
}

// Asks for the panel as a button's click would, and runs no frame: the next frame is the click's.
void Request(Driver&, Arguments arguments) {
  const auto type = ArgumentEnum<UIPanelType>(arguments[0], "PANEL");
  const auto mode =
      arguments.size() > 1 ? ArgumentEnum<UIPanelMode>(arguments[1], "MODE") : UIPanelMode::Panel;
  Manager().EnablePanel(type, mode);
}

// Runs frames until the manager has opened the panel: the frame that opens it also draws it.
void UntilOpen(Driver& driver, Arguments arguments) {
  const auto type = ArgumentEnum<UIPanelType>(arguments[0], "PANEL");
  driver.RunUntil(fmt::format("{} open", arguments[0]), [&] { return Manager().IsShowing(type); });
}

// Reads the seed's file as the line runs, so that a new or changed set needs no build.
void SeedLine(Driver& driver, Arguments arguments) {
  const std::filesystem::path file = SeedFolder() / (arguments[0] + ".txtpb");
  if (!std::filesystem::is_regular_file(file)) {
    std::string known;
    for (const std::filesystem::path& each : SeedFiles(SeedFolder())) {
      std::string shows;
      try {
        shows = LoadSeed(each).shows;
      } catch (const SeedError& bad) {
        shows = bad.what();
      }
      known += fmt::format("\n  {}: {}", each.stem().string(), shows);
    }
    throw LineFailed(fmt::format("there is no seed \"{}\"; the seeds are:{}", arguments[0], known));
  }
  Seed seed;
  try {
    seed = LoadSeed(file);
  } catch (const SeedError& bad) {
    throw LineFailed(bad.what());
  }
  ApplySeed(seed, GameData::Instance().NetData());
  NetData::UpdateUI();
  driver.RunFrames(1);
}

// 1 English, 2 Chinese, 3 Japanese; every open screen is labelled again.
void Language(Driver& driver, Arguments arguments) {
  const int n = ArgumentInt(arguments[0], "N");
  if (n < 1 || n > 3) throw LineFailed("N is 1 (English), 2 (Chinese) or 3 (Japanese)");
  GameData::Instance().SettingData().LANGUAGE_TYPE = static_cast<LanguageType>(n);
  if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUILanguage();
  driver.RunFrames(1);
}

constexpr Command kCommands[] = {
    {"open", "PANEL [MODE]", 1, 2, Open},     {"request", "PANEL [MODE]", 1, 2, Request},
    {"until open", "PANEL", 1, 1, UntilOpen}, {"seed", "NAME", 1, 1, SeedLine},
    {"language", "N", 1, 1, Language},
};

}  // namespace

std::span<const Command> GalleryCommands() { return kCommands; }

}  // namespace brisvane::drive

#pragma once
// Finds the table files and hands each to the registry of the game-data root. Offline play reads
// every "*.csv" of the packaged folder "Cfg"; a file in a sub-folder keeps its folder in its name
// and so matches no table.

namespace brisvane {

class LoadFileUtil {
 public:
  // The full load for the online start-up, taking a table fetched into the data folder's "Cfg"
  // before the packaged one; a failure is logged and marks its table step failed.
  static void LoadFiles();
  // The full load when play switches to offline, from packaged tables only; a failure is logged.
  static void Offline_LoadFiles();
  // Reads every table of the packaged folder. Throws what escapes the per-file guard.
  static void LoadConfigFile();
  // Reads the table files that lie directly in the data folder's "Cfg".
  static void Offline_LoadConfigFile();
  static void LoadLanguageFile();
};

}  // namespace brisvane

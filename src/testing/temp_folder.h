#pragma once
// A fresh empty folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace ffl::testing {

struct TempFolder {
  std::filesystem::path path;
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path operator/(std::string_view name) const { return path / name; }
  void put(std::string_view name, std::string_view bytes) const;
  std::string get(std::string_view name) const;
  // The names of the files in the folder.
  std::set<std::string> names() const;
};

std::string read_file(const std::filesystem::path& p);
void write_file(const std::filesystem::path& p, std::string_view bytes);

}  // namespace ffl::testing

/*
 * Creates a uniquely named folder under the system's temporary directory, reads and writes whole
 * files in it as raw bytes, and deletes the tree on destruction.
 */
#include "testing/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ffl::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ffleague-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing, which a destructor must not
  // do.
  std::filesystem::remove_all(path, ec);
}

void TempFolder::put(std::string_view name, std::string_view bytes) const { write_file(path / name, bytes); }

std::string TempFolder::get(std::string_view name) const { return read_file(path / name); }

std::set<std::string> TempFolder::names() const {
  std::set<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(path)) out.insert(entry.path().filename().string());
  return out;
}

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream ss;
  // An empty file inserts nothing and sets ss's failbit, yet str() still returns an empty string.
  ss << in.rdbuf();
  return ss.str();
}

void write_file(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

}  // namespace ffl::testing

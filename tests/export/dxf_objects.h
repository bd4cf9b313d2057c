#pragma once
// Test support: the objects of a DXF text's sections by handle, to compare a file before and after
// a save object by object.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "export/dxf_read.h"

namespace kobaru::test {

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The plan of another CAD the kept-file tests read (made by ezdxf, fixtures/make_foreign_plan.py).
inline std::string ForeignPlan() {
  return ReadText(std::string(KOBARU_TESTS_DIR) + "/export/fixtures/foreign_plan.dxf");
}

// The objects of one section of a DXF text by handle (5, or 105 for a dimension style), each
// as its group pairs; objects without a handle by their type and count ("#ENDTAB3").
using Objects = std::map<std::string, std::vector<std::pair<int, std::string>>>;
inline Objects ObjectsOf(const std::string& text, const std::string& section) {
  const std::vector<test::DxfTag> tags = test::ReadDxfTags(text);
  Objects objects;
  bool inside = false;
  std::vector<std::pair<int, std::string>> object;
  std::string handle;
  std::map<std::string, std::size_t> unhandled;
  const auto end = [&] {
    if (!object.empty()) {
      objects[handle.empty() ? "#" + object.front().second + std::to_string(unhandled[object.front().second]++)
                             : handle] = object;
    }
    object.clear();
    handle.clear();
  };
  for (std::size_t i = 0; i < tags.size(); ++i) {
    const test::DxfTag& tag = tags[i];
    if (tag.code == 0 && tag.value == "SECTION" && i + 1 < tags.size()) inside = tags[i + 1].value == section;
    if (!inside) continue;
    if (tag.code == 0) end();
    if (tag.code == 0 && tag.value == "ENDSEC") {
      inside = false;
      continue;
    }
    if ((tag.code == 5 || tag.code == 105) && handle.empty()) handle = tag.value;
    object.emplace_back(tag.code, tag.value);
  }
  end();
  return objects;
}

}  // namespace kobaru::test

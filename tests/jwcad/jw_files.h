#pragma once
// Test support: the exchange files of tests/jwcad/exchange (as Jw_cad writes them), and runs of
// `kobaru jw` on a copy of one.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "export/scratch_folder.h"
#include "jwcad/exchange_file.h"
#include "platform/text_encoding.h"
#include "support/cli_run.h"

namespace kobaru::test {

inline std::string ExchangeFixture(const std::string& name) {
  return ScratchFolder::Read(std::string(KOBARU_TESTS_DIR) + "/jwcad/exchange/" + name);
}

// `kobaru jw WORDS… FILE` on a copy of a fixture: the status, the file's bytes afterwards and
// what went to standard error.
struct JwRun {
  int status = 0;
  std::string bytes;
  std::string err;
};

inline JwRun RunJw(const std::string& fixture, std::vector<std::string> words) {
  ScratchFolder folder("jw");
  const std::string path = folder.File("JWC_TEMP.TXT");
  {
    std::ofstream out(platform::PathFromUtf8(path), std::ios::binary);
    out << ExchangeFixture(fixture);
  }
  words.insert(words.begin(), "jw");
  words.push_back(path);
  const CliRun run = Kobaru(words);
  return {run.status, ScratchFolder::Read(path), run.err};
}

inline jw::ExchangeFile ReadAnswer(const std::string& bytes) {
  auto read = jw::ReadExchangeText(platform::FromCodePage932(bytes));
  if (auto* problem = std::get_if<jw::ExchangeProblem>(&read)) {
    ADD_FAILURE() << "line " << problem->line << ": " << problem->english;
    return {};
  }
  return std::get<jw::ExchangeFile>(read);
}

}  // namespace kobaru::test

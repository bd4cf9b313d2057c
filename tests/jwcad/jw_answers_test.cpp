// The answers of `kobaru jw` to the sample exchange files, byte for byte as kept in
// tests/jwcad/answers (the Windows package's check holds kobaru.exe to the same bytes). A meant
// change is written into them with KOBARU_UPDATE_GOLDENS=1 (or tools/jw_answers.sh).
#include <gtest/gtest.h>

#include <sstream>

#include "jw_files.h"
#include "support/golden_file.h"

namespace kobaru {
namespace {

TEST(JwAnswers, AreTheKeptBytes) {
  const std::string folder = std::string(KOBARU_TESTS_DIR) + "/jwcad/answers/";
  std::istringstream cases(test::ScratchFolder::Read(folder + "cases.txt"));
  std::string line;
  int compared = 0;
  while (std::getline(cases, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string answer, fixture, word;
    words >> answer >> fixture;
    std::vector<std::string> args;
    while (words >> word) args.push_back(word);
    SCOPED_TRACE(answer);
    const test::JwRun run = test::RunJw(fixture, args);
    EXPECT_EQ(run.status, answer.rfind("refused-", 0) == 0 ? 3 : 0) << run.err;
    EXPECT_TRUE(test::MatchesGolden(run.bytes, "jwcad/answers/" + answer));
    ++compared;
  }
  EXPECT_EQ(compared, 7);
}

}  // namespace
}  // namespace kobaru

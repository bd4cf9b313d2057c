/*
 * Checks the stair rule verdicts that StairVerdicts returns for a stair's field texts under one of
 * the uses listed by StairUses. Each table case sets riser, tread and step count on top of the
 * stair dialog's defaults. It then looks the use up by name and picks one verdict by its rule name
 * to compare that verdict's status. Further tests pin the five uses' limits in the dialog's order,
 * and the value, limit and message a verdict carries.
 */
#include <gtest/gtest.h>

#include "figures/registry.h"
#include "figures/stairs/stair_rules.h"

namespace kobaru {
namespace {

// One rule's verdict for a riser, tread and step count under a use, on each side of its bound.
struct Case {
  const char* use;
  const char* riser;
  const char* tread;
  const char* steps;
  // Rule name as the verdicts label it; only that one verdict is compared, so a case that breaks
  // two bounds, like use 3 with 201 and 239, tests just one of them.
  const char* rule;
  VerdictStatus status;
};

// The landing cases rest on riser × steps: 150 × 20 = 3000 is Ok at the 3000 bound, 150.05 × 20 =
// 3001 breaks it, and 200.05 × 20 = 4001 breaks the 4000 bound. The 2R+T cases give 2 × 200 + 149
// = 549 and 651 outside the range, and 550 and 650 on its ends.
const Case kCases[] = {
    // art. 23: riser at most, tread at least
    {"住宅", "230", "250", "5", "riser", VerdictStatus::Ok},
    {"住宅", "231", "250", "5", "riser", VerdictStatus::Violation},
    {"住宅", "200", "150", "5", "tread", VerdictStatus::Ok},
    {"住宅", "200", "149", "5", "tread", VerdictStatus::Violation},
    {"1", "160", "260", "5", "riser", VerdictStatus::Ok},
    {"1", "161", "260", "5", "riser", VerdictStatus::Violation},
    {"1", "160", "259", "5", "tread", VerdictStatus::Violation},
    {"2", "180", "260", "5", "riser", VerdictStatus::Ok},
    {"2", "180.5", "260", "5", "riser", VerdictStatus::Violation},
    {"3", "200", "240", "5", "tread", VerdictStatus::Ok},
    {"3", "201", "239", "5", "riser", VerdictStatus::Violation},
    {"4", "220", "210", "5", "riser", VerdictStatus::Ok},
    {"4", "220", "209", "5", "tread", VerdictStatus::Violation},
    // art. 24: a landing above 3 m for (1) and (2), above 4 m for the others
    {"1", "150", "260", "20", "landing", VerdictStatus::Ok},
    {"1", "150.05", "260", "20", "landing", VerdictStatus::Violation},
    {"2", "150.05", "260", "20", "landing", VerdictStatus::Violation},
    {"3", "150.05", "260", "20", "landing", VerdictStatus::Ok},
    {"住宅", "200", "250", "20", "landing", VerdictStatus::Ok},
    {"住宅", "200.05", "250", "20", "landing", VerdictStatus::Violation},
    {"4", "200.05", "250", "20", "landing", VerdictStatus::Violation},
    // a height of 3000 over 7 steps, written with 15 digits, still counts as 3000
    {"1", "428.571428571429", "260", "7", "landing", VerdictStatus::Ok},
    // advice: 550 <= 2R + T <= 650
    {"住宅", "200", "149", "5", "2R+T", VerdictStatus::Advice},
    {"住宅", "200", "150", "5", "2R+T", VerdictStatus::Ok},
    {"住宅", "200", "250", "5", "2R+T", VerdictStatus::Ok},
    {"住宅", "200", "251", "5", "2R+T", VerdictStatus::Advice},
    // advice: a slope of at most 22/21
    {"住宅", "220", "210", "5", "slope", VerdictStatus::Ok},
    {"住宅", "220.1", "210", "5", "slope", VerdictStatus::Advice},
};

// Linear search by name; an unknown name records a failure but still returns 0, so the case runs
// against the first use rather than stopping the loop.
std::size_t UseIndex(const std::string& name) {
  const auto& uses = StairUses();
  for (std::size_t i = 0; i < uses.size(); ++i) {
    if (uses[i].name == name) return i;
  }
  ADD_FAILURE() << "no use " << name;
  return 0;
}

// Starting from the stair dialog's default texts keeps every field the rules read but the case
// doesn't set at its default value.
FieldTexts Stair(const char* riser, const char* tread, const char* steps) {
  FieldTexts fields = DefaultFieldTexts(*FindDialog("frmStar"));
  fields.Set("Text1", riser);
  fields.Set("Text2", tread);
  fields.Set("Text3", steps);
  return fields;
}

// A missing rule fails the test and yields a default Verdict, made static so the returned
// reference stays valid after the call.
const Verdict& Rule(const std::vector<Verdict>& verdicts, const std::string& rule) {
  for (const Verdict& v : verdicts) {
    if (v.rule == rule) return v;
  }
  static const Verdict none{};
  ADD_FAILURE() << "no verdict for " << rule;
  return none;
}

// The trace names the use and inputs, since every case otherwise fails on the same line.
TEST(StairRules, EachRuleOnBothSidesOfItsBound) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.use) + " R=" + c.riser + " T=" + c.tread + " N=" + c.steps + " " + c.rule);
    const auto verdicts = StairVerdicts(Stair(c.riser, c.tread, c.steps), UseIndex(c.use));
    EXPECT_EQ(Rule(verdicts, c.rule).status, c.status);
  }
}

// Rows and names are matched index by index, so the order of StairUses is part of what is checked,
// not just its contents.
TEST(StairRules, TheUsesAndTheirLimitsInTheDialogsOrder) {
  const auto& uses = StairUses();
  ASSERT_EQ(uses.size(), 5u);
  const double expected[5][3] = {
      {230, 150, 4000}, {160, 260, 3000}, {180, 260, 3000}, {200, 240, 4000}, {220, 210, 4000}};
  const char* names[5] = {"住宅", "1", "2", "3", "4"};
  for (std::size_t i = 0; i < uses.size(); ++i) {
    EXPECT_STREQ(uses[i].name, names[i]);
    EXPECT_EQ(uses[i].riserMost, expected[i][0]);
    EXPECT_EQ(uses[i].treadLeast, expected[i][1]);
    EXPECT_EQ(uses[i].landingAbove, expected[i][2]);
  }
  // Compared by address: the stair dialog must point at the very object StairChecks returns.
  EXPECT_EQ(FindDialog("frmStar")->checks, &StairChecks());
  EXPECT_EQ(StairChecks().choices.front().name, "住宅");
}

TEST(StairRules, AViolationNamesTheArticleTheLimitAndTheValue) {
  const auto verdicts = StairVerdicts(Stair("231", "250", "5"), UseIndex("住宅"));
  const Verdict& riser = Rule(verdicts, "riser");
  EXPECT_EQ(riser.value, 231);
  EXPECT_EQ(riser.limit, "230");
  EXPECT_EQ(riser.message, "蹴上 231 mm は建築基準法施行令第23条の上限 230 mm（住宅（専用の階段））を超えています。");
  EXPECT_TRUE(AnyViolation(verdicts));

  // 21 steps of 200 give a landing value of 200 × 21 = 4200, above the 4000 bound of 住宅.
  const auto high = StairVerdicts(Stair("200", "250", "21"), UseIndex("住宅"));
  EXPECT_EQ(Rule(high, "landing").value, 4200);
  EXPECT_EQ(Rule(high, "landing").message,
            "階段高さ（蹴上×段数）4200 mm が 4000 mm "
            "を超えるため、建築基準法施行令第24条により踊場が必要です（住宅（専用の階段））。");

  // The defaults break no hard rule, yet the 2R+T and slope verdicts still carry their value and
  // limit text.
  const auto defaults = StairVerdicts(DefaultFieldTexts(*FindDialog("frmStar")), UseIndex("住宅"));
  EXPECT_FALSE(AnyViolation(defaults));
  EXPECT_EQ(Rule(defaults, "2R+T").limit, "550-650");
  EXPECT_EQ(Rule(defaults, "slope").value, 35.75);
  EXPECT_EQ(Rule(defaults, "slope").limit, "46.33");
}

}  // namespace
}  // namespace kobaru

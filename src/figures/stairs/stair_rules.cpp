#include "figures/stairs/stair_rules.h"

#include <cmath>
#include <string>

#include "core/number_read.h"
#include "core/number_text.h"

namespace kobaru {
namespace {

// Building Standard Law Enforcement Order (建築基準法施行令, Cabinet Order No. 338 of 1950):
// - art. 23 (1), table: riser at most and tread at least, per class of stair (1) to (4); its
//   proviso allows a dwelling's own stair (住宅の階段, not the shared stair of an apartment
//   house) a riser of 23 cm and a tread of 15 cm;
// - art. 24 (1): a stair of class (1) or (2) higher than 3 m needs a landing at least every 3 m,
//   any other stair higher than 4 m one at least every 4 m.
const std::vector<StairUseLimits> kUses = {
    {"住宅", "住宅（専用の階段）", 230, 150, 4000},
    {"1", "(1) 小学校の児童用", 160, 260, 3000},
    {"2", "(2) 中学・高校の生徒用、物販店舗1500m²超、劇場・集会場等の客用", 180, 260, 3000},
    {"3", "(3) 直上階の居室200m²超の地上階、居室100m²超の地階", 200, 240, 4000},
    {"4", "(4) その他", 220, 210, 4000},
};

// Recommended ranges, not legal limits: the Japan Housing Performance Indication Standards'
// evaluation method (評価方法基準, MLIT Notice No. 1347 of 2001), 9-1 高齢者等配慮対策等級, grades 2
// and 3 for a dwelling's stair: 550 mm <= 2R + T <= 650 mm and a slope R/T of at most 22/21.
constexpr double kStepLeast = 550;
constexpr double kStepMost = 650;
constexpr double kSlopeRise = 22;
constexpr double kSlopeRun = 21;

constexpr double kPi = 3.14159265358979323846;

// Values are compared to the micrometre, so that a height computed as 428.571428571429 × 7
// counts as the 3000 it stands for.
double Micro(double value) { return std::round(value * 1e6) / 1e6; }

// A value computed from the fields as the user reads it: to a tenth of its unit at most. The
// riser and the tread are shown whole, as the calculator wrote them.
std::string Shown(double value) { return NumberText(std::round(value * 10) / 10); }

double Degrees(double rise, double run) { return std::atan2(rise, run) * 180 / kPi; }

}  // namespace

const std::vector<StairUseLimits>& StairUses() { return kUses; }

std::vector<Verdict> StairVerdicts(const FieldTexts& fields, std::size_t use) {
  const StairUseLimits& limits = kUses.at(use);
  const double R = ParseNumber(fields.Get("Text1"));
  const double T = ParseNumber(fields.Get("Text2"));
  const double N = ParseNumber(fields.Get("Text3"));
  const double height = R * N;
  const std::string forUse = std::string("（") + limits.caption + "）";
  std::vector<Verdict> verdicts;

  const bool riserOk = Micro(R) <= limits.riserMost;
  verdicts.push_back({"riser", R, NumberText(limits.riserMost), riserOk ? VerdictStatus::Ok : VerdictStatus::Violation,
                      riserOk ? "蹴上 " + NumberText(R) + " ≦ " + NumberText(limits.riserMost) + " mm（令第23条）"
                              : "蹴上 " + NumberText(R) + " mm は建築基準法施行令第23条の上限 " +
                                    NumberText(limits.riserMost) + " mm" + forUse + "を超えています。"});

  const bool treadOk = Micro(T) >= limits.treadLeast;
  verdicts.push_back({"tread", T, NumberText(limits.treadLeast), treadOk ? VerdictStatus::Ok : VerdictStatus::Violation,
                      treadOk ? "踏面 " + NumberText(T) + " ≧ " + NumberText(limits.treadLeast) + " mm（令第23条）"
                              : "踏面 " + NumberText(T) + " mm は建築基準法施行令第23条の下限 " +
                                    NumberText(limits.treadLeast) + " mm" + forUse + "に足りません。"});

  const bool landingOk = Micro(height) <= limits.landingAbove;
  verdicts.push_back(
      {"landing", height, NumberText(limits.landingAbove), landingOk ? VerdictStatus::Ok : VerdictStatus::Violation,
       landingOk ? "高さ " + Shown(height) + " ≦ " + NumberText(limits.landingAbove) + " mm：踊場不要（令第24条）"
                 : "階段高さ（蹴上×段数）" + Shown(height) + " mm が " + NumberText(limits.landingAbove) +
                       " mm を超えるため、建築基準法施行令第24条により踊場が必要です" + forUse + "。"});

  const double step = 2 * R + T;
  const bool stepOk = Micro(step) >= kStepLeast && Micro(step) <= kStepMost;
  verdicts.push_back({"2R+T", step, NumberText(kStepLeast) + "-" + NumberText(kStepMost),
                      stepOk ? VerdictStatus::Ok : VerdictStatus::Advice,
                      stepOk ? "2R+T " + Shown(step) + " mm：推奨 550〜650 mm の内"
                             : "2R+T = " + Shown(step) +
                                   " mm が推奨範囲 550〜650 mm の外です（住宅性能表示 高齢者等配慮対策等級3）。"});

  const double slope = Degrees(R, T);
  const double slopeLimit = Degrees(kSlopeRise, kSlopeRun);
  const bool slopeOk = Micro(R * kSlopeRun) <= Micro(T * kSlopeRise);
  const std::string angle = NumberText(std::round(slope * 100) / 100);
  const std::string limitAngle = NumberText(std::round(slopeLimit * 100) / 100);
  verdicts.push_back({"slope", std::round(slope * 100) / 100, limitAngle,
                      slopeOk ? VerdictStatus::Ok : VerdictStatus::Advice,
                      slopeOk ? "勾配 " + angle + "° ≦ " + limitAngle + "°（22/21）"
                              : "勾配 " + angle + "° は推奨の 22/21（" + limitAngle +
                                    "°）より急です（住宅性能表示 高齢者等配慮対策等級3）。"});
  return verdicts;
}

const RuleChecks& StairChecks() {
  static const RuleChecks checks = [] {
    RuleChecks result{.caption = "用途", .choices = {}, .check = StairVerdicts};
    for (const StairUseLimits& use : kUses) result.choices.push_back({use.name, use.caption});
    return result;
  }();
  return checks;
}

}  // namespace kobaru

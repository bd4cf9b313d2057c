#include "dialogs/dialog_layout.h"

#include <algorithm>

#include "core/number_read.h"

namespace kobaru {

Measure::Measure(double constant) {
  if (constant != 0) terms_.push_back({constant, {}});
}

Measure Measure::Of(std::string control) {
  Measure measure;
  measure.terms_.push_back({1, {std::move(control)}});
  return measure;
}

double Measure::Evaluate(const FieldTexts& fields) const {
  double sum = 0;
  for (const Term& term : terms_) {
    double product = term.factor;
    for (const std::string& control : term.controls) product *= ParseNumber(fields.Get(control));
    sum += product;
  }
  return sum;
}

std::vector<std::string> Measure::Controls() const {
  std::vector<std::string> controls;
  for (const Term& term : terms_) {
    for (const std::string& control : term.controls) {
      if (std::find(controls.begin(), controls.end(), control) == controls.end()) controls.push_back(control);
    }
  }
  return controls;
}

Measure operator+(Measure a, const Measure& b) {
  a.terms_.insert(a.terms_.end(), b.terms_.begin(), b.terms_.end());
  return a;
}

Measure operator-(Measure a) {
  for (Measure::Term& term : a.terms_) term.factor = -term.factor;
  return a;
}

Measure operator-(Measure a, const Measure& b) { return std::move(a) + (-b); }

Measure operator*(const Measure& a, const Measure& b) {
  Measure product;
  for (const Measure::Term& x : a.terms_) {
    for (const Measure::Term& y : b.terms_) {
      Measure::Term term{x.factor * y.factor, x.controls};
      term.controls.insert(term.controls.end(), y.controls.begin(), y.controls.end());
      product.terms_.push_back(std::move(term));
    }
  }
  return product;
}

}  // namespace kobaru

#include <gtest/gtest.h>

#include <algorithm>

#include "dialogs/dialog_places.h"
#include "figures/registry.h"

namespace kobaru {
namespace {

// The sizes and places that the dialogs are drawn to (twips); every other place is Kobaru's.
struct GivenClient {
  const char* form;
  TwipSize client;
};
const GivenClient kGivenClients[] = {
    {"frmW6_10", {4440, 2940}},
    {"frmW7_10", {4500, 2940}},
    {"frmStar", {4560, 4935}},
    {"frmK1", {4380, 3165}},
};

// A control's given left,top and, where given, its width × height.
struct GivenPlace {
  const char* form;
  const char* control;
  int left;
  int top;
  int width = 0;
  int height = 0;
};
const GivenPlace kGivenPlaces[] = {
    {"frmW6_10", "Text1", 2400, 300},
    {"frmW6_10", "Text2", 300, 780},
    {"frmW6_10", "Text3", 3720, 1620},
    {"frmW7_10", "Text1", 1980, 300},
    {"frmW7_10", "Text2", 300, 1020},
    {"frmW7_10", "Text3", 3720, 720},
    {"frmStar", "Text1", 3000, 1680},
    {"frmStar", "Text2", 2460, 2580},
    {"frmStar", "Text3", 3330, 2760},
    {"frmStar", "Text4", 1560, 2580},
    {"frmStar", "Text5", 1440, 3300},
    {"frmStar", "Text6", 3720, 1740},
    {"frmStar", "Text7", 120, 1440},
    {"frmStar", "Text8", 1440, 420},
    {"frmStar", "Command6", 60, 3660, 4455, 375},
    {"frmStar", "Command7", 60, 4080, 4455, 375},
    {"frmK1", "Text1", 60, 1440},
    {"frmK1", "Text2", 1140, 1440},
    {"frmK1", "Text3", 2220, 1440},
    {"frmK1", "Text4", 2220, 1860},
    {"frmK1", "Command3", 60, 2340},
    {"frmK1", "Command4", 1140, 2340},
    {"frmK1", "Command7", 2220, 2340},
};

const ControlPlace* Find(const std::vector<ControlPlace>& places, const std::string& name) {
  auto it = std::find_if(places.begin(), places.end(), [&](const ControlPlace& p) { return p.name == name; });
  return it == places.end() ? nullptr : &*it;
}

TEST(DialogLayout, ClientAreasAndControlPlacesAreThoseGiven) {
  for (const GivenClient& given : kGivenClients) {
    SCOPED_TRACE(given.form);
    const DialogSpec& dialog = *FindDialog(given.form);
    EXPECT_EQ(dialog.client.width, given.client.width);
    EXPECT_EQ(dialog.client.height, given.client.height);
  }
  for (const GivenPlace& given : kGivenPlaces) {
    SCOPED_TRACE(std::string(given.form) + " " + given.control);
    const auto places = ControlPlaces(*FindDialog(given.form));
    const ControlPlace* place = Find(places, given.control);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->at.left, given.left);
    EXPECT_EQ(place->at.top, given.top);
    if (given.width != 0) {
      EXPECT_EQ(place->at.width, given.width);
      EXPECT_EQ(place->at.height, given.height);
    }
  }
}

// Options without a frame stand on their figure's picture; nothing else may cover another part.
bool MayOverlap(const ControlPlace& a, const ControlPlace& b) {
  using Kind = ControlPlace::Kind;
  auto optionOnSketch = [](const ControlPlace& x, const ControlPlace& y) {
    return x.kind == Kind::Option && y.kind == Kind::Sketch;
  };
  // A field stands on its own orange square.
  auto fieldOnSquare = [](const ControlPlace& x, const ControlPlace& y) {
    return x.kind == Kind::Field && y.kind == Kind::Square && y.name == "square:" + x.name;
  };
  return optionOnSketch(a, b) || optionOnSketch(b, a) || fieldOnSquare(a, b) || fieldOnSquare(b, a);
}

TEST(DialogLayout, EveryPartOfEveryDialogHasAPlaceInsideItsClientAreaAndNoneCoversAnother) {
  for (const DialogSpec* dialog : DialogRegistry()) {
    SCOPED_TRACE(dialog->form);
    ASSERT_FALSE(TwipRect({0, 0, dialog->client.width, dialog->client.height}).empty());
    const auto places = ControlPlaces(*dialog);
    for (const ControlPlace& place : places) {
      SCOPED_TRACE(place.name);
      EXPECT_FALSE(place.at.empty());
      EXPECT_TRUE(place.at.Inside(dialog->client));
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
      for (std::size_t j = i + 1; j < places.size(); ++j) {
        if (MayOverlap(places[i], places[j])) continue;
        EXPECT_FALSE(places[i].at.Overlaps(places[j].at)) << places[i].name << " and " << places[j].name;
      }
    }
  }
}

TEST(DialogLayout, EveryDimensionMarkNamesAVisibleFieldWithASymbolAndReadsOnlyTheDialogsControls) {
  for (const DialogSpec* dialog : DialogRegistry()) {
    SCOPED_TRACE(dialog->form);
    const FieldTexts defaults = DefaultFieldTexts(*dialog);
    for (const FigureSpec& figure : dialog->figures) {
      for (const DimensionMark& mark : figure.sketch.marks) {
        SCOPED_TRACE(mark.control);
        auto field = std::find_if(dialog->fields.begin(), dialog->fields.end(),
                                  [&](const FieldSpec& f) { return f.control == mark.control; });
        ASSERT_NE(field, dialog->fields.end());
        EXPECT_FALSE(field->symbol.empty());
        EXPECT_FALSE(IsStateControl(*dialog, mark.control));
        for (const Measure* measure : {&mark.from, &mark.to}) {
          for (const std::string& control : measure->Controls()) EXPECT_TRUE(defaults.Has(control)) << control;
        }
        // With the default texts a mark spans the field's own value.
        EXPECT_DOUBLE_EQ(std::abs(mark.to.Evaluate(defaults) - mark.from.Evaluate(defaults)),
                         std::abs(Field(mark.control).Evaluate(defaults)));
      }
      for (const PreviewLimit& limit : figure.sketch.limits) EXPECT_TRUE(defaults.Has(limit.control)) << limit.control;
    }
  }
}

TEST(DialogLayout, MeasuresAddSubtractAndMultiplyFieldValues) {
  FieldTexts fields;
  fields.Set("Text1", "800");
  fields.Set("Text3", "-1");
  fields.Set("Text4", "45");
  fields.Set("Text9", "abc");
  EXPECT_DOUBLE_EQ((-Field("Text4") - 60).Evaluate(fields), -105);
  EXPECT_DOUBLE_EQ((Field("Text3") * Field("Text1")).Evaluate(fields), -800);
  EXPECT_DOUBLE_EQ(((Field("Text1") + 30) * Measure(0.5)).Evaluate(fields), 415);
  EXPECT_DOUBLE_EQ((Measure(15) - Field("Text9")).Evaluate(fields), 15);  // no number reads as 0
  EXPECT_DOUBLE_EQ(Measure().Evaluate(fields), 0);
  EXPECT_EQ((Field("Text3") * Field("Text1") + Field("Text1")).Controls(),
            (std::vector<std::string>{"Text3", "Text1"}));
}

}  // namespace
}  // namespace kobaru

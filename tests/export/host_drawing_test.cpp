// Figures inserted into a drawing that already has content of its own, as a CAD user drops them
// in: a host made with ezdxf holds a block named like one of ours with other content, layer 0 in
// another colour, one of our layers frozen and locked, LTSCALE 10 and angles in grads. Our
// blocks DXF imported with ezdxf's Importer (existing definitions and layers kept, as a CAD
// keeps them) must give the INSERT on layer 0, our own block, our attribute values and linetype
// scales, and leave the host's layers as they were; ezdxf audits the result clean. The file
// brings only the layers it draws on, and its texts stand in its own style, whatever the host's
// "Standard" holds. A figure's script replayed in a host drawing of the embedded CAD with layers
// and settings of its own leaves them as the README says.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <tuple>

#include "cad/linetype_scale.h"
#include "cad/shape_match.h"
#include "export/dxf_writer.h"
#include "export/ezdxf_audit.h"
#include "export/figure_blocks.h"
#include "export/figure_drawing.h"
#include "export/scr_writer.h"
#include "export/script_checks.h"
#include "figures/registry.h"
#include "platform/atomic_file.h"

namespace kobaru {
namespace {

// A text as a JSON string.
std::string Json(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      out += escaped;
      continue;
    }
    out.push_back(c);
  }
  return out + "\"";
}

// The host, the import and the checks. Each argument is a JSON file naming our DXF and what the
// host must show after the import; one line is printed for each: "OK FILE" or "ERROR FILE why".
constexpr const char* kHostScript = R"(import sys, json, ezdxf
from ezdxf.addons import Importer

def host_drawing(ours, frozen, readable):
    host = ezdxf.new('R2018')
    host.styles.get('Standard').dxf.font = 'arial.ttf'  # no Japanese glyphs
    host.header['$LTSCALE'] = 10.0
    host.header['$AUNITS'] = 2
    host.layers.get('0').color = 3
    layer = host.layers.new(frozen, dxfattribs={'color': 6, 'linetype': 'Continuous'})
    layer.freeze()
    layer.lock()
    block = host.blocks.new(readable)
    block.add_circle((0, 0), 123, dxfattribs={'layer': '0'})
    host.modelspace().add_line((0, 0), (1, 1))
    return host

def layers_of(doc):
    return {l.dxf.name: (l.dxf.color, l.dxf.linetype, l.is_frozen(), l.is_locked()) for l in doc.layers}

for path in sys.argv[1:]:
    try:
        case = json.load(open(path, encoding='utf-8'))
        ours = ezdxf.readfile(case['dxf'])
        host = host_drawing(ours, case['frozen'], case['readable'])
        before = layers_of(host)
        readable_block = [(e.dxftype(), e.dxf.radius) for e in host.blocks.get(case['readable'])]
        importer = Importer(ours, host)
        for block in ours.blocks:
            if not block.name.startswith('*'):
                importer.import_block(block.name, rename=False)  # an existing definition wins, as in a CAD
        importer.import_modelspace()
        importer.finalize()
        why = []
        errors = [e.message for e in host.audit().errors]
        if errors: why.append('audit: ' + '; '.join(errors))
        after = layers_of(host)
        for name, look in before.items():
            if after[name] != look: why.append('layer %s changed: %s -> %s' % (name, look, after[name]))
        # Our file brings only the layers its entities stand on, and layer 0.
        standing = {'0'} | {e.dxf.layer for e in ours.modelspace()}
        for block in ours.blocks:
            standing |= {e.dxf.layer for e in block}
        brought = {l.dxf.name for l in ours.layers if l.dxf.name != 'Defpoints'}  # ezdxf adds it on reading
        if brought != standing: why.append('layers %s, entities on %s' % (sorted(brought), sorted(standing)))
        # Every text in Kobaru's own style, with a Japanese font, whatever the host's Standard.
        texts = [e for b in host.blocks for e in b if e.dxftype() in ('TEXT', 'ATTDEF')]
        texts += [a for i in host.modelspace().query('INSERT') for a in i.attribs]
        for text in texts:
            style = host.styles.get(text.dxf.style) if host.styles.has_entry(text.dxf.style) else None
            japanese = style is not None and (style.dxf.font == 'msgothic.ttc' or style.dxf.get('bigfont', '') == 'extfont2.shx')
            if text.dxf.style != 'KOBARU' or not japanese:
                why.append('%s in style %s' % (text.dxftype(), text.dxf.style))
                break
        if [(e.dxftype(), e.dxf.radius) for e in host.blocks.get(case['readable'])] != readable_block:
            why.append('the host block changed')
        inserts = host.modelspace().query('INSERT')
        if len(inserts) != 1: why.append('%d INSERTs' % len(inserts))
        for insert in inserts:
            if insert.dxf.layer != '0': why.append('INSERT on layer ' + insert.dxf.layer)
            if insert.dxf.name != case['block']: why.append('INSERT of ' + insert.dxf.name)
            attributes = [('*' if a.is_invisible else '') + a.dxf.tag + '=' + a.dxf.text for a in insert.attribs]
            if attributes != case['attributes']: why.append('attributes %s' % attributes)
            block = host.blocks.get(insert.dxf.name)
            kinds = [e.dxftype() for e in block]
            if len(kinds) != case['entities']: why.append('block of %d entities' % len(kinds))
            for e in block:
                linetype = host.layers.get(e.dxf.layer).dxf.linetype
                if linetype.upper() == 'CONTINUOUS': continue
                effective = e.dxf.get('ltscale', 1.0) * host.header['$LTSCALE']
                if abs(effective - case['ltscale'] * 10.0) > 1e-9:
                    why.append('%s on %s: linetype scale %s' % (e.dxftype(), e.dxf.layer, effective))
                    break
        print(('ERROR ' + path + ' ' + ' | '.join(why)) if why else ('OK ' + path))
    except Exception as error:
        print('ERROR', path, repr(error))
)";

// Every figure on its own layers, both DXF versions, turned and away from the origin.
TEST(HostDrawing, OurBlocksInsertedIntoAnArchitectsDrawingBehave) {
  auto python = test::PythonWithEzdxf();
  if (!python) GTEST_SKIP() << "python3 with ezdxf is not installed";
  const std::string script = test::TemporaryPath("host.py");
  std::ofstream(script) << kHostScript;
  std::vector<std::string> files;
  for (const FigureRef& figure : AllFigures()) {
    FieldTexts fields = DefaultFieldTexts(*figure.dialog);
    fields.Set(LayerChoiceControl(*figure.dialog), "1");  // the figure's own layers
    if (!AngleControl(*figure.dialog).empty()) fields.Set(AngleControl(*figure.dialog), "30");
    const cad::FigureDrawing drawn =
        cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, {1234.5, -678.25});
    const cad::Drawing& drawing = drawn.drawing;
    const cad::Placement& placement = drawing.placements().at(0);
    const std::vector<double> scales = cad::EntityLinetypeScales(drawing);
    for (const DxfVersion version : {DxfVersion::R2018, DxfVersion::R12}) {
      const bool r12 = version == DxfVersion::R12;
      const FigureBlocks plan = PlanFigureBlocks(drawing, scales, r12 ? BlockNameRules::R12 : BlockNameRules::Modern);
      const FigureBlock& block = plan.blocks.at(0);
      std::string attributes;
      for (const cad::PlacementAttribute& attribute : placement.attributes) {
        attributes +=
            (attributes.empty() ? "" : ",") + Json((attribute.text ? "" : "*") + attribute.tag + "=" + attribute.value);
      }
      const std::string name = figure.figure().slug + (r12 ? "-R12" : "-R2018");
      const std::string dxf = test::TemporaryPath(name + ".dxf");
      files.push_back(test::TemporaryPath(name + ".json"));
      std::string error;
      ASSERT_TRUE(platform::WriteFileAtomically(dxf, DxfText(drawing, version, true), error)) << error;
      // The layer frozen and locked in the host: the figure's last layer, where its INSERT used
      // to stand.
      const std::string frozen = drawing.LayerOf(drawing.entities().back()).name;
      // R12 carries no linetype scale of its own for each entity: the host's stands for all.
      const double ltscale = r12 ? 1 : placement.scale / 10;
      std::ofstream(files.back()) << "{\"dxf\": " << Json(dxf) << ", \"frozen\": " << Json(frozen)
                                  << ", \"readable\": " << Json(placement.block) << ", \"block\": " << Json(block.name)
                                  << ", \"attributes\": [" << attributes
                                  << "], \"entities\": " << block.entities.size() + block.hiddenTags.size()
                                  << ", \"ltscale\": " << ltscale << "}";
    }
  }
  std::string command = *python + " " + script;
  for (const std::string& file : files) command += " " + file;
  const std::string output = test::TemporaryPath("host.out");
  ASSERT_EQ(std::system((command + " > " + output + " 2>&1").c_str()), 0);
  std::ifstream report(output);
  std::size_t checked = 0;
  for (std::string line; std::getline(report, line); ++checked) EXPECT_EQ(line.rfind("OK ", 0), 0u) << line;
  EXPECT_EQ(checked, files.size());
  std::remove(script.c_str());
  std::remove(output.c_str());
}

// Every figure on its own layers, turned and away from the origin, its script in each dialect
// replayed in a drawing of the embedded CAD that already holds layer 0 in green and dashed, the
// figure's last layer in magenta, frozen and locked, a layer of the user's own frozen, and
// settings of its own (test::HostSettings: grads, angles from north and clockwise, TEXTEVAL 1,
// another colour and linetype for new entities). The script draws what the figure's DXF holds,
// and leaves the host as the README says: layer 0 and the user's layer as they were, the figure's
// layers thawed, unlocked and in Kobaru's colours and linetypes, the angle settings untouched,
// CECOLOR and CELTYPE BYLAYER and, where there is text, TEXTEVAL 0.
TEST(HostDrawing, FigureScriptsLeaveTheHostAsDocumented) {
  std::size_t replayed = 0;
  for (const FigureRef& figure : AllFigures()) {
    FieldTexts fields = DefaultFieldTexts(*figure.dialog);
    fields.Set(LayerChoiceControl(*figure.dialog), "1");
    if (!AngleControl(*figure.dialog).empty()) fields.Set(AngleControl(*figure.dialog), "30");
    const cad::Drawing drawing =
        cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, {1234.5, -678.25}).drawing;
    const cad::Layer& ours = drawing.LayerOf(drawing.entities().back());
    bool hasText = false;
    for (const cad::Entity& entity : drawing.entities())
      hasText = hasText || std::holds_alternative<cad::Text>(entity.shape);
    const auto dxf = test::ReadDxf(DxfText(drawing), false).entities;
    for (const ScrDialect dialect : {ScrDialect::AutoCad, ScrDialect::BricsCad}) {
      SCOPED_TRACE(figure.figure().slug + (dialect == ScrDialect::AutoCad ? " autocad" : " bricscad"));
      cad::Drawing host;
      host.AddLinetype({"DASHED", "Dashed", {12.7, -6.35}});
      host.layer(0).color = 3;
      host.layer(0).linetype = "DASHED";
      const std::size_t frozen = host.LayerIndex(ours.name);
      host.layer(frozen) = {ours.name, 6, "CONTINUOUS", true, true, false};
      const std::size_t user = host.LayerIndex("USER");
      host.layer(user) = {"USER", 5, "DASHED", true, false, true};
      const test::Replay replay = test::ReplayInHost(ScrLines(drawing, dialect), dialect, host);
      const cad::Drawing& after = replay.drawing;
      EXPECT_TRUE(after.notes().empty()) << cad::test::NotesOf(after);
      EXPECT_TRUE(test::SameEntities(after, dxf, 1e-9 * 10000));
      for (std::size_t i = 0; i < after.layers().size(); ++i) {
        const cad::Layer& layer = after.layers()[i];
        const cad::Layer* kobaru = drawing.FindLayer(layer.name);
        const auto look = std::tuple(layer.color, layer.linetype, layer.frozen, layer.locked, layer.off);
        if (i == 0) {
          EXPECT_EQ(look, std::tuple(3, std::string("DASHED"), false, false, false)) << "layer 0";
        } else if (i == user) {
          EXPECT_EQ(look, std::tuple(5, std::string("DASHED"), true, false, true)) << "the user's layer";
        } else {
          ASSERT_NE(kobaru, nullptr) << layer.name;
          EXPECT_EQ(look, std::tuple(kobaru->color, kobaru->linetype, false, false, false)) << layer.name;
        }
      }
      cad::Settings expected = test::HostSettings();
      expected.cecolor = expected.celtype = "BYLAYER";
      if (hasText) expected.texteval = 0;
      EXPECT_EQ(replay.settings, expected);
      ++replayed;
    }
  }
  EXPECT_EQ(replayed, 2 * AllFigures().size());
}

}  // namespace
}  // namespace kobaru

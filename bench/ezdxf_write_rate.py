#!/usr/bin/env python3
"""The rate at which ezdxf writes the drawing of bench/dxf_writer_bench.cpp (100,000 lines,
20,000 arcs and 20,000 texts on the fourteen layers of resources/Kobaru.scr) as R2018 DXF, for a
side-by-side comparison with BM_WriteDxfR2018. Run with Debian's python3 (python3-ezdxf)."""
import io
import time

import ezdxf

LAYERS = [
    ("0", 7, "CONTINUOUS"), ("建具／断面線", 1, "CONTINUOUS"), ("建具／姿線・開き勝手", 4, "CONTINUOUS"),
    ("開き勝手\u3000(矢印他\uff09", 3, "CONTINUOUS"), ("開き勝手\u3000(一点鎖線\uff09", 6, "DASHDOT"),
    ("建具\uff08点線\uff09", 30, "DOT"), ("壁\uff1a\uff32\uff23／鉄骨\uff08仕上\uff09", 7, "CONTINUOUS"),
    ("壁\uff1a\uff32\uff23／鉄骨\uff08下地\uff09", 8, "CONTINUOUS"), ("書込み文字", 2, "CONTINUOUS"),
    ("仕上／屋内\uff08仕上\uff09", 7, "CONTINUOUS"), ("雑金物\uff08実線\uff09", 5, "CONTINUOUS"),
    ("通芯間寸法", 2, "CONTINUOUS"), ("レベル表示／レベル記号", 7, "CONTINUOUS"), ("キープラン記号", 1, "CONTINUOUS"),
]


def build():
    doc = ezdxf.new("R2018", setup=["linetypes"])
    doc.header["$INSUNITS"] = 4
    for name, color, linetype in LAYERS:
        if name != "0":
            doc.layers.add(name, color=color, linetype=linetype)
    msp = doc.modelspace()
    names = [name for name, _, _ in LAYERS]
    for i in range(100000):
        x, y = (i % 1000) * 12.5, (i // 1000) * 37.25
        msp.add_line((x, y), (x + 180.5, y - 92.5), dxfattribs={"layer": names[i % 14]})
    for i in range(20000):
        x, y = (i % 200) * 55.5, (i // 200) * 61.125
        start = 90.0 * (i % 4)
        msp.add_arc((x, y), 600.5 + i % 7, start, start + 90, dxfattribs={"layer": names[i % 14]})
    for i in range(20000):
        value = ("X%02d" if i % 2 else " %dFL") % (i % 100)
        if i % 3 == 0:
            value = "通芯" + value
        text = msp.add_text(value, dxfattribs={"layer": names[i % 14], "height": 125})
        text.set_placement(((i % 100) * 250.0, (i // 100) * 150.0),
                           align=ezdxf.enums.TextEntityAlignment.MIDDLE if i % 2
                           else ezdxf.enums.TextEntityAlignment.MIDDLE_LEFT)
    return doc


def main():
    entities = 140000
    start = time.perf_counter()
    doc = build()
    built = time.perf_counter()
    best = best_cpu = None
    for _ in range(3):
        stream = io.StringIO()
        t0, c0 = time.perf_counter(), time.process_time()
        doc.write(stream)
        t1, c1 = time.perf_counter(), time.process_time()
        best = t1 - t0 if best is None else min(best, t1 - t0)
        best_cpu = c1 - c0 if best_cpu is None else min(best_cpu, c1 - c0)
    print(f"ezdxf {ezdxf.__version__}: building {entities} entities {built - start:.2f} s")
    print(f"ezdxf {ezdxf.__version__}: writing R2018 {best:.2f} s = {entities / best:,.0f} entities/s (best of 3)")
    print(f"ezdxf {ezdxf.__version__}: writing R2018 {best_cpu:.2f} s CPU = {entities / best_cpu:,.0f} entities/s CPU")
    print(f"ezdxf {ezdxf.__version__}: building and writing {entities / (built - start + best):,.0f} entities/s")


if __name__ == "__main__":
    main()

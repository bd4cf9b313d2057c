#pragma once
// Test support: ezdxf (Debian's python3-ezdxf) as an independent reader of written DXF files.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace kobaru::test {

// A python interpreter that can import ezdxf, or nothing.
inline std::optional<std::string> PythonWithEzdxf() {
  for (const char* python : {"/usr/bin/python3", "python3"}) {
    const std::string probe = std::string(python) + " -c \"import ezdxf\" >/dev/null 2>&1";
    if (std::system(probe.c_str()) == 0) return std::string(python);
  }
  return std::nullopt;
}

inline std::string TemporaryPath(const std::string& name) {
  static const std::string tag = std::to_string(std::random_device{}());
  return (std::filesystem::temp_directory_path() / ("kobaru-" + tag + "-" + name)).string();
}

// Reads each file with ezdxf and audits it. The result has one line per file: "OK <file>
// <entity count> <layer names joined by |> <texts joined by |>" or "ERROR <file> <messages>".
inline std::string EzdxfAudit(const std::string& python, const std::vector<std::string>& files) {
  const std::string script = TemporaryPath("audit.py");
  const std::string output = TemporaryPath("audit.out");
  std::ofstream(script) << R"(import sys, ezdxf
for path in sys.argv[1:]:
    try:
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        msp = doc.modelspace()
        texts = [e.dxf.text for e in msp if e.dxftype() == 'TEXT']
        layers = [layer.dxf.name for layer in doc.layers]
        if auditor.has_errors:
            print('ERROR', path, '; '.join(e.message for e in auditor.errors))
        else:
            print('OK', path, len(msp), '|'.join(layers), '|'.join(texts))
    except Exception as error:
        print('ERROR', path, repr(error))
)";
  std::string command = python + " " + script;
  for (const std::string& file : files) command += " '" + file + "'";
  command += " > " + output + " 2>&1";
  std::system(command.c_str());
  std::ifstream in(output);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(script.c_str());
  std::remove(output.c_str());
  return text.str();
}

}  // namespace kobaru::test

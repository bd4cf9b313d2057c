#pragma once
#include <QString>

#include "cad/drawing.h"

namespace kobaru::gui {

// The recovery file: the sheet's drawing, written (whole, atomically, as R2018 DXF with its
// figures as blocks, so that they come back as figures) after changes that are not saved yet, in
// the user's data folder (by a RecoveryWriter, off the sheet's thread, at most once an interval). It is removed when
// the drawing is saved or put away on purpose, so a recovery file found at start is what a program that ended without
// warning left behind.
class RecoveryFile {
 public:
  explicit RecoveryFile(const QString& folder = DefaultFolder());
  // The program's folder in the user's data folder (XDG_DATA_HOME/Kobaru on Linux).
  static QString DefaultFolder();

  const QString& path() const { return path_; }
  bool Exists() const;
  bool Write(const cad::Drawing& drawing, QString& error) const;
  void Remove() const;

 private:
  QString path_;
};

}  // namespace kobaru::gui

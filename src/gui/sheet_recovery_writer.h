#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "cad/drawing.h"

namespace kobaru::gui {

class RecoveryFile;

// Keeps the recovery file up to date with the sheet's drawing without holding the sheet up: each
// write (the drawing as DXF, atomically) runs on a thread of its own, of a copy of the drawing
// taken when it starts, one write at a time and at most one an interval. A change after a quiet
// interval is written at once; the changes within an interval are written together at its end.
class RecoveryWriter : public QObject {
 public:
  using Source = std::function<const cad::Drawing&()>;
  using Failure = std::function<void(const QString& error)>;
  static constexpr int kInterval = 3000;  // milliseconds

  RecoveryWriter(const RecoveryFile& file, Source source, Failure failure, int interval = kInterval);
  ~RecoveryWriter() override;  // waits for a write under way, and writes nothing more

  // The drawing changed: it is written within the interval.
  void Changed();
  // Nothing more to write: a write under way is waited for, then the file is removed.
  void Remove();
  // Whether every change has been written (no change waiting, no write under way).
  bool UpToDate() const { return !due_ && !thread_; }
  // The writes started so far.
  int writesStarted() const { return writes_; }

 private:
  void Schedule();
  void Start();
  void Finished();
  void Collect();  // waits for the write under way and reports its failure

  const RecoveryFile& file_;
  Source source_;
  Failure failure_;
  int interval_;
  QTimer timer_;
  QElapsedTimer sinceStart_;  // since the last write started
  bool due_ = false;          // a change not written yet
  std::unique_ptr<QThread> thread_;
  int generation_ = 0;  // of the write under way, so that a late signal of an earlier one is ignored
  int writes_ = 0;
  QString error_;  // set by the write's thread, read once it has ended
};

}  // namespace kobaru::gui

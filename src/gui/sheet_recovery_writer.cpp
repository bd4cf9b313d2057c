#include "gui/sheet_recovery_writer.h"

#include "gui/sheet_recovery.h"

namespace kobaru::gui {

RecoveryWriter::RecoveryWriter(const RecoveryFile& file, Source source, Failure failure, int interval)
    : file_(file), source_(std::move(source)), failure_(std::move(failure)), interval_(interval) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Schedule(); });
}

RecoveryWriter::~RecoveryWriter() {
  timer_.stop();
  due_ = false;
  if (thread_) thread_->wait();
}

void RecoveryWriter::Changed() {
  due_ = true;
  Schedule();
}

void RecoveryWriter::Remove() {
  timer_.stop();
  due_ = false;
  Collect();
  file_.Remove();
}

// A due change is written now when no write is under way and the interval since the last one
// has passed, else when the interval ends (or the write under way ends, which schedules again).
void RecoveryWriter::Schedule() {
  if (!due_ || thread_ || timer_.isActive()) return;
  const qint64 wait = sinceStart_.isValid() ? interval_ - sinceStart_.elapsed() : 0;
  if (wait > 0) {
    timer_.start(static_cast<int>(wait));
    return;
  }
  Start();
}

void RecoveryWriter::Start() {
  due_ = false;
  sinceStart_.start();
  ++writes_;
  error_.clear();
  auto drawing = std::make_shared<const cad::Drawing>(source_());
  thread_.reset(QThread::create([this, drawing] {
    QString error;
    if (!file_.Write(*drawing, error)) error_ = error;
  }));
  const int generation = ++generation_;
  connect(thread_.get(), &QThread::finished, this, [this, generation] {
    if (thread_ && generation == generation_) Finished();
  });
  thread_->start();
}

void RecoveryWriter::Finished() {
  Collect();
  Schedule();
}

void RecoveryWriter::Collect() {
  if (!thread_) return;
  thread_->wait();
  thread_.reset();
  if (!error_.isEmpty() && failure_) failure_(error_);
  error_.clear();
}

}  // namespace kobaru::gui

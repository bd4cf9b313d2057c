// An interrupt or termination signal in the middle of an atomic write removes its temporary file.
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>

#include "export/scratch_folder.h"
#include "platform/atomic_file.h"

namespace kobaru {
namespace {

#ifdef _WIN32
TEST(AtomicFileSignal, RemovesTheTemporaryFile) {
  GTEST_SKIP() << "Windows has no SIGINT/SIGTERM to send to a running write";
}
#else
volatile std::sig_atomic_t gReceived = 0;
extern "C" void Record(int signal) { gReceived = signal; }

// A POSIX timer sends the signal a moment after the write has begun; the test's own handler
// stands for the program's default action (ending it), so that the test goes on to look.
TEST(AtomicFileSignal, RemovesTheTemporaryFile) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    test::ScratchFolder folder("atomic-signal");
    struct sigaction record {
    }, before{};
    record.sa_handler = Record;
    sigaction(signal, &record, &before);
    timer_t timer;
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = signal;
    ASSERT_EQ(timer_create(CLOCK_MONOTONIC, &event, &timer), 0);
    // Larger writes until the signal comes while one is under way.
    bool interrupted = false;
    for (std::size_t size = std::size_t{32} << 20; size <= (std::size_t{512} << 20) && !interrupted; size *= 4) {
      const std::string content(size, 'x');
      gReceived = 0;
      itimerspec soon{};
      soon.it_value.tv_nsec = 2'000'000;
      timer_settime(timer, 0, &soon, nullptr);
      std::string error;
      const bool written = platform::WriteFileAtomically(folder.File("big.dxf"), content, error);
      while (gReceived == 0) {
      }
      interrupted = !written;
      if (written) std::filesystem::remove(folder.File("big.dxf"));
    }
    timer_delete(timer);
    sigaction(signal, &before, nullptr);
    EXPECT_TRUE(interrupted) << "every write ended before the signal came";
    EXPECT_TRUE(folder.Entries().empty());
  }
}
#endif

}  // namespace
}  // namespace kobaru

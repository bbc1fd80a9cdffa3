/*
 * Checks that one SignalGuard at a time owns the process's signal handling: a resize wakes the
 * program, ending and suspending signals hand the terminal back through the guard's restore and
 * resume bytes, and disarming stops those writes. Signal tests that end or stop a process run in a
 * forked child, whose standard output is a pipe the parent reads once the child has ended.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/SignalGuard.h"
#include "platform/TerminalCheck.h"

namespace orvex {
namespace {

// Does nothing; it is installed for SIGWINCH before the guard so the test can see it come back
// afterwards.
void RecordResize(int) {}

SignalGuard::Takeover Takeover(const std::string& restore, const std::string& resume) {
  return {.restoreBytes = restore, .restoreModes = {}, .resumeBytes = resume, .programModes = {}};
}

// Runs `body` in a child process whose standard output is a pipe; returns what it wrote and
// how it ended. `onStop` is called with the child's pid each time it stops.
struct ChildResult {
  std::string output;
  int status = 0;
};

template <class Body>
ChildResult RunChild(Body body, void (*onStop)(pid_t) = nullptr) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  // The child sends standard output into the pipe and leaves with _exit, so it never returns into
  // the test runner's own code.
  pid_t child = fork();
  if (child == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    body();
    _exit(0);
  }
  // Closing the parent's write end lets the read loop see end of file once the child's end is
  // closed.
  close(fds[1]);
  ChildResult result;
  for (;;) {
    // WUNTRACED also reports stops, so a suspended child is handed to onStop instead of being
    // waited on forever.
    waitpid(child, &result.status, WUNTRACED);
    if (!WIFSTOPPED(result.status)) break;
    if (onStop) onStop(child);
  }
  char bytes[256];
  for (ssize_t n; (n = read(fds[0], bytes, sizeof bytes)) > 0;) {
    result.output.append(bytes, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  return result;
}

TEST(SignalGuard, ResizeWakesTheProgramAndTheDispositionsComeBack) {
  struct sigaction own {};
  own.sa_handler = RecordResize;
  struct sigaction before {};
  sigaction(SIGWINCH, &own, &before);
  {
    SignalGuard guard;
    // Two raised resizes before a TakeWake collapse into one wake-up.
    EXPECT_THROW(SignalGuard second, TerminalError) << "one guard at a time";
    guard.Arm(Takeover("", ""));
    EXPECT_FALSE(guard.TakeWake());
    raise(SIGWINCH);
    raise(SIGWINCH);
    EXPECT_TRUE(guard.TakeWake());
    EXPECT_FALSE(guard.TakeWake()) << "both wake-ups taken at once";
  }
  struct sigaction after {};
  sigaction(SIGWINCH, nullptr, &after);
  EXPECT_EQ(after.sa_handler, RecordResize);
  sigaction(SIGWINCH, &before, nullptr);
  // Constructing a guard here would throw if the first one had not let go on destruction.
  SignalGuard again;  // the first one is gone
}

TEST(SignalGuard, AnEndingSignalGivesTheTerminalBackThenEnds) {
  ChildResult result = RunChild([] {
    SignalGuard guard;
    guard.Arm(Takeover("<restored>", "<resumed>"));
    raise(SIGTERM);
  });
  EXPECT_EQ(result.output, "<restored>");
  ASSERT_TRUE(WIFSIGNALED(result.status));
  EXPECT_EQ(WTERMSIG(result.status), SIGTERM);
}

TEST(SignalGuard, SuspendGivesTheTerminalBackAndContinueTakesItAgain) {
  ChildResult result = RunChild(
      [] {
        // Continuing the child only from onStop proves the resume bytes are written after SIGCONT
        // and that the wake-up is then taken for a redraw.
        signal(SIGTSTP, SIG_DFL);  // whatever job control the tests run under
        SignalGuard guard;
        guard.Arm(Takeover("<restored>", "<resumed>"));
        raise(SIGTSTP);
        if (guard.TakeWake()) WriteToTerminal("<redraw>", 8);
        guard.Disarm();
      },
      [](pid_t child) { kill(child, SIGCONT); });
  EXPECT_EQ(result.output, "<restored><resumed><redraw>");
  ASSERT_TRUE(WIFEXITED(result.status));
  EXPECT_EQ(WEXITSTATUS(result.status), 0);
}

TEST(SignalGuard, NothingIsWrittenOnceDisarmed) {
  ChildResult result = RunChild([] {
    SignalGuard guard;
    guard.Arm(Takeover("<restored>", "<resumed>"));
    guard.Disarm();
    // Once disarmed, no restore bytes appear, yet SIGTERM still ends the child.
    raise(SIGTERM);
  });
  EXPECT_EQ(result.output, "");
  ASSERT_TRUE(WIFSIGNALED(result.status));
  EXPECT_EQ(WTERMSIG(result.status), SIGTERM);
}

}  // namespace
}  // namespace orvex

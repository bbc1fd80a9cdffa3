#include "platform/SignalGuard.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

#include "platform/TerminalCheck.h"

namespace orvex {
namespace {

// What the handlers need to give the terminal back: ready before any handler is installed,
// and usable from a handler (plain bytes and a termios record).
struct Bytes {
  char bytes[512] = {};
  std::size_t length = 0;
  void Set(const std::string& text) {
    length = std::min(text.size(), sizeof bytes);
    std::memcpy(bytes, text.data(), length);
  }
};

struct SavedTerminal {
  termios modes{};
  termios programModes{};
  Bytes restore;
  Bytes resume;
  int wakeRead = -1;
  int wakeWrite = -1;
  bool exists = false;  // a guard has been made and not yet destroyed
  volatile sig_atomic_t armed = 0;
};
SavedTerminal gSaved;

// Signals that end the program: the terminal is given back, then the signal takes its
// ordinary course (termination, or a core dump for a crash).
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                  SIGABRT, SIGBUS, SIGFPE, SIGILL};
// The dispositions found at the start are put back at the end: those of the ending signals,
// of SIGWINCH and of SIGTSTP.
struct sigaction gPreviousEnding[std::size(kEndingSignals)];
struct sigaction gPreviousResize;
struct sigaction gPreviousSuspend;

// sigaction fails only for an invalid signal number or a handler for SIGKILL or SIGSTOP;
// every signal named here is valid and may be caught, so its result is not looked at.
void SetDisposition(int signal, const struct sigaction* action, struct sigaction* previous) {
  (void)sigaction(signal, action, previous);
}

// Nothing can be done from a handler when the modes cannot be set (the terminal has gone):
// the results of tcsetattr are not looked at.
void GiveBack() {
  WriteToTerminal(gSaved.restore.bytes, gSaved.restore.length);
  (void)tcsetattr(STDIN_FILENO, TCSANOW, &gSaved.modes);
}

void RestoreForSignal() {
  if (!gSaved.armed) return;
  gSaved.armed = 0;
  GiveBack();
}

void Wake() {
  char byte = 'w';
  if (write(gSaved.wakeWrite, &byte, 1) < 0) {
    // The pipe is full: a wake-up is already pending.
  }
}

void OnSuspend(int);

// SIGTSTP with this handler, or with the default action (which stops the program).
void SetSuspendHandler(void (*handler)(int)) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  (void)sigaction(SIGTSTP, &action, nullptr);  // valid signal and handler: cannot fail
}

// The terminal is given back, the program stops as SIGTSTP would stop it, and when it is
// continued the terminal is taken over again and the program woken to draw the screen anew.
void OnSuspend(int) {
  int savedErrno = errno;
  if (gSaved.armed) GiveBack();
  SetSuspendHandler(SIG_DFL);
  sigset_t suspend;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  // The signal is blocked while its handler runs: let the one raised here through at once.
  (void)sigprocmask(SIG_UNBLOCK, &suspend, nullptr);  // a valid set: cannot fail
  (void)raise(SIGTSTP);                               // a valid signal: cannot fail
  // Continued.
  SetSuspendHandler(OnSuspend);
  if (gSaved.armed) {
    (void)tcsetattr(STDIN_FILENO, TCSANOW, &gSaved.programModes);
    WriteToTerminal(gSaved.resume.bytes, gSaved.resume.length);
    Wake();
  }
  errno = savedErrno;
}

void OnEndingSignal(int signal) {
  RestoreForSignal();
  // The handler was reset to the default on entry and the signal is blocked until we
  // return, so it is delivered again with its default action then. raise fails only for
  // an invalid signal number.
  (void)raise(signal);
}

void OnResize(int) {
  int savedErrno = errno;
  Wake();
  errno = savedErrno;
}

void SaveDispositions() {
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    SetDisposition(kEndingSignals[i], nullptr, &gPreviousEnding[i]);
  }
  SetDisposition(SIGWINCH, nullptr, &gPreviousResize);
  SetDisposition(SIGTSTP, nullptr, &gPreviousSuspend);
}

void RestoreDispositions() {
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    SetDisposition(kEndingSignals[i], &gPreviousEnding[i], nullptr);
  }
  SetDisposition(SIGWINCH, &gPreviousResize, nullptr);
  SetDisposition(SIGTSTP, &gPreviousSuspend, nullptr);
}

void InstallHandlers() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnEndingSignal;
  action.sa_flags = SA_RESETHAND;
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    // A signal ignored when we started (nohup, a background job) stays ignored.
    if (gPreviousEnding[i].sa_handler == SIG_IGN) continue;
    SetDisposition(kEndingSignals[i], &action, nullptr);
  }
  action.sa_handler = OnResize;
  action.sa_flags = SA_RESTART;
  SetDisposition(SIGWINCH, &action, nullptr);
  // Job control ignored at the start (a shell without it) stays ignored.
  if (gPreviousSuspend.sa_handler != SIG_IGN) SetSuspendHandler(OnSuspend);
}

// Both ends of the wake pipe never block (a handler must not wait on a full pipe) and are
// not inherited by programs started from here.
bool ConfigureWakeEnd(int fd) {
  int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 &&
         fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

void CloseWakePipe() {
  // close can only fail here for an interruption or an I/O error on a pipe, after which the
  // descriptor is released all the same: there is nothing to retry.
  (void)close(gSaved.wakeRead);
  (void)close(gSaved.wakeWrite);
  gSaved.wakeRead = gSaved.wakeWrite = -1;
}

void OpenWakePipe() {
  int fds[2];
  if (pipe(fds) != 0) throw TerminalError("cannot create a pipe");
  gSaved.wakeRead = fds[0];
  gSaved.wakeWrite = fds[1];
  if (!ConfigureWakeEnd(fds[0]) || !ConfigureWakeEnd(fds[1])) {
    CloseWakePipe();
    throw TerminalError("cannot set up a pipe");
  }
}

}  // namespace

void WriteToTerminal(const char* bytes, std::size_t length) {
  while (length > 0) {
    ssize_t written = write(STDOUT_FILENO, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

SignalGuard::SignalGuard() {
  if (gSaved.exists) throw TerminalError("the terminal is already in use");
  OpenWakePipe();
  gSaved.exists = true;
  SaveDispositions();
}

SignalGuard::~SignalGuard() {
  Disarm();
  RestoreDispositions();
  CloseWakePipe();
  gSaved.exists = false;
}

void SignalGuard::Arm(const Takeover& takeover) {
  gSaved.modes = takeover.restoreModes;
  gSaved.programModes = takeover.programModes;
  gSaved.restore.Set(takeover.restoreBytes);
  gSaved.resume.Set(takeover.resumeBytes);
  gSaved.armed = 1;
  InstallHandlers();
}

void SignalGuard::Disarm() {
  gSaved.armed = 0;
}

int SignalGuard::WakeDescriptor() const {
  return gSaved.wakeRead;
}

bool SignalGuard::TakeWake() {
  char bytes[64];
  bool woken = false;
  // The pipe does not block: the loop ends when it is empty (EAGAIN).
  while (read(gSaved.wakeRead, bytes, sizeof bytes) > 0) woken = true;
  return woken;
}

}  // namespace orvex

/*
 * Drives a SoundStream over a fake PCM device that either takes samples at once, has no room, or
 * blocks inside its write. The test keeps a shared DeviceControl to switch the device's behaviour
 * and to watch frames written, entry into the blocking write and the device's destruction, even
 * after the stream has let go of it. The checks are timing bounds: Play and the stream's
 * destruction must stay quick whatever the device does, and a device stalled or held for more than
 * a second is closed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/SoundStream.h"
#include "platform/System.h"

namespace orvex::testing {
namespace {

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// What a test sets and sees of its fake device, shared with the device the stream owns.
struct DeviceControl {
  enum class Mode { kTakes, kStalls, kBlocks };
  std::atomic<Mode> mode{Mode::kTakes};
  std::atomic<long> frames{0};
  std::atomic<bool> inWrite{false};
  std::atomic<bool> destroyed{false};
  std::mutex mutex;
  std::condition_variable release;
  // Guarded by mutex; set once by Release and never cleared, so a blocked Write stays released.
  bool released = false;

  void Release() {
    {
      // Setting the flag under the lock before notifying keeps a Write that is just starting to
      // wait from missing the release.
      std::lock_guard lock(mutex);
      released = true;
    }
    release.notify_all();
  }
};

// Takes samples at once, has no room (each wait times out), or blocks in its write until
// the test releases it.
class FakeDevice : public PcmDevice {
 public:
  explicit FakeDevice(std::shared_ptr<DeviceControl> control) : control_(std::move(control)) {}
  ~FakeDevice() override { control_->destroyed = true; }

  long PeriodFrames() const override { return 240; }
  double BufferSeconds() const override { return 0.02; }
  bool Prepare() override { return true; }
  // A stalled device uses up the whole timeout before saying it has no room, as a real device with
  // a full buffer would.
  bool WaitWritable(double timeout) override {
    if (control_->mode != DeviceControl::Mode::kStalls) return true;
    Sleep(timeout);
    return false;
  }
  long Write(const std::int16_t*, long frames) override {
    if (control_->mode == DeviceControl::Mode::kBlocks) {
      control_->inWrite = true;
      std::unique_lock lock(control_->mutex);
      // Returns 0 frames once released, so nothing is counted for a write the test held.
      control_->release.wait(lock, [&] { return control_->released; });
      return 0;
    }
    control_->frames += frames;
    return frames;
  }
  void Drop() override {}

 private:
  std::shared_ptr<DeviceControl> control_;
};

struct StreamOnFake {
  SystemClock clock;
  std::shared_ptr<DeviceControl> control = std::make_shared<DeviceControl>();
  // Declared after clock and control, so it is built after them and destroyed first.
  std::unique_ptr<SoundStream> stream =
      std::make_unique<SoundStream>(clock, std::make_unique<FakeDevice>(control));

  // Plays tones for `seconds`, returning the longest any Play call took.
  double PlayFor(double seconds) {
    double longest = 0;
    double end = clock.Now() + seconds;
    while (clock.Now() < end) {
      double t = clock.Now();
      // Each tone lasts 50 ms from now and the loop then sleeps 50 ms, keeping the stream busy
      // without piling up tones; only the time Play itself takes is measured.
      stream->Play(440, t, t + 0.05);
      longest = std::max(longest, clock.Now() - t);
      Sleep(0.05);
    }
    return longest;
  }
  bool WaitFor(const std::atomic<bool>& flag, double seconds) {
    double end = clock.Now() + seconds;
    while (!flag && clock.Now() < end) Sleep(0.005);
    // Returns the flag as last seen, so a timeout reads as false.
    return flag;
  }
};

TEST(SoundStream, ShutsDownInTimeWhenTheDeviceWriteNeverReturns) {
  StreamOnFake fake;
  fake.control->mode = DeviceControl::Mode::kBlocks;
  double t = fake.clock.Now();
  fake.stream->Play(440, t, t + 5);
  ASSERT_TRUE(fake.WaitFor(fake.control->inWrite, 2));

  double start = fake.clock.Now();
  // Destroying the stream must not wait for the write that never returns.
  fake.stream.reset();
  EXPECT_LT(fake.clock.Now() - start, 0.5);

  // The thread left behind ends, and closes the device, once the write returns.
  EXPECT_FALSE(fake.control->destroyed);
  fake.control->Release();
  EXPECT_TRUE(fake.WaitFor(fake.control->destroyed, 2));
}

// Half a second of stalling stays under the one-second limit, so the stream keeps the device and
// writes again once it takes samples.
TEST(SoundStream, AStallThatRecoversNeverHoldsTheProgram) {
  StreamOnFake fake;
  fake.control->mode = DeviceControl::Mode::kStalls;
  EXPECT_LT(fake.PlayFor(0.5), 0.05);
  long framesBefore = fake.control->frames;
  fake.control->mode = DeviceControl::Mode::kTakes;
  fake.PlayFor(0.2);
  EXPECT_GT(fake.control->frames, framesBefore);
  EXPECT_FALSE(fake.stream->Closed());
}

TEST(SoundStream, ADeviceStalledForMoreThanASecondIsClosed) {
  StreamOnFake fake;
  fake.control->mode = DeviceControl::Mode::kStalls;
  EXPECT_LT(fake.PlayFor(1.4), 0.05);
  EXPECT_TRUE(fake.stream->Closed());
  EXPECT_TRUE(fake.WaitFor(fake.control->destroyed, 1));
  // Silent from now on, and still never in the way.
  fake.control->mode = DeviceControl::Mode::kTakes;
  EXPECT_LT(fake.PlayFor(0.1), 0.05);
  // No frames reach the device after it was closed, even though it would take them now.
  EXPECT_EQ(fake.control->frames, 0);
  double start = fake.clock.Now();
  fake.stream.reset();
  EXPECT_LT(fake.clock.Now() - start, 0.1);
}

TEST(SoundStream, ADeviceHeldInItsWriteIsGivenUpAfterASecond) {
  StreamOnFake fake;
  fake.control->mode = DeviceControl::Mode::kBlocks;
  EXPECT_LT(fake.PlayFor(1.3), 0.05);
  EXPECT_TRUE(fake.stream->Closed());
  // Lets the abandoned writing thread finish before the shared control goes away.
  fake.control->Release();
}

}  // namespace
}  // namespace orvex::testing

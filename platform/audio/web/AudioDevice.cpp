// The browser's sound card: one Web Audio context whose script node asks the voice mixer for each
// buffer, on the page's thread (where the frames run too, so no lock is needed). Browsers start
// the context suspended until the player first touches the page; the page resumes it then.
#include "platform/audio/AudioDevice.h"

#include <emscripten.h>

#include "platform/audio/MixFormat.h"
#include "platform/audio/MixSamples.h"
#include "platform/audio/VoiceMixer.h"

namespace platform {
namespace {

class WebAudioBackend : public AudioBackend {
 public:
  explicit WebAudioBackend(std::shared_ptr<MixSink> sink) : sink_(std::move(sink)) {}
  ~WebAudioBackend() override;

  bool Open();
  VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float pan) override {
    std::shared_ptr<const DeviceSamples> samples = MixSamplesFor(*clip);
    if (!samples) return 0;
    VoiceId id = next_++;
    mixer_.Add(id, std::move(samples), loop, volume, pan);
    return id;
  }
  void Stop(VoiceId voice) override { mixer_.Remove(voice); }
  bool IsPlaying(VoiceId voice) override { return mixer_.Has(voice); }
  void SetVolume(VoiceId voice, float volume) override { mixer_.SetVolume(voice, volume); }

  void Fill(int16_t* samples, int count) {
    mixer_.Mix(samples, static_cast<size_t>(count));
    if (sink_) sink_->Write(samples, static_cast<size_t>(count));
  }

 private:
  VoiceMixer mixer_;
  std::shared_ptr<MixSink> sink_;
  VoiceId next_ = 1;
};

extern "C" EMSCRIPTEN_KEEPALIVE void DoorRaceFillAudio(WebAudioBackend* backend, int16_t* samples, int count) {
  backend->Fill(samples, count);
}

// The script node pulls interleaved 16-bit stereo from the mixer and spreads it over its two
// float channels.
EM_JS(int, OpenWebAudio, (void* backend, int rate, int frames), {
  var AudioContextClass = self.AudioContext || self.webkitAudioContext;
  if (!AudioContextClass) return 0;
  var context = new AudioContextClass({sampleRate: rate});
  var node = context.createScriptProcessor(frames, 0, 2);
  var buffer = _malloc(frames * 4);
  node.onaudioprocess = function(e) {
    var left = e.outputBuffer.getChannelData(0), right = e.outputBuffer.getChannelData(1);
    _DoorRaceFillAudio(backend, buffer, left.length * 2);
    var mixed = HEAP16.subarray(buffer >> 1, (buffer >> 1) + left.length * 2);
    for (var i = 0; i < left.length; ++i) {
      left[i] = mixed[2 * i] / 32768;
      right[i] = mixed[2 * i + 1] / 32768;
    }
  };
  node.connect(context.destination);
  var resume = function() { if (context.state !== 'running') context.resume(); };
  ['pointerdown', 'touchend', 'keydown'].forEach(function(kind) { document.addEventListener(kind, resume, true); });
  Module.doorRaceAudio = {context: context, node: node, buffer: buffer};
  return 1;
});

EM_JS(void, CloseWebAudio, (), {
  var audio = Module.doorRaceAudio;
  if (!audio) return;
  audio.node.onaudioprocess = null;
  audio.node.disconnect();
  audio.context.close();
  _free(audio.buffer);
  Module.doorRaceAudio = null;
});

WebAudioBackend::~WebAudioBackend() { CloseWebAudio(); }

bool WebAudioBackend::Open() { return OpenWebAudio(this, kMixFrequency, kMixBufferFrames) != 0; }

}  // namespace

// A page always has somewhere to play: the browser's own mixer.
bool AudioDeviceExpected() { return true; }

// The page converts a clip when it first plays; its clips are short enough.
void PrepareForDevice(const std::shared_ptr<AudioClip>&) {}

std::unique_ptr<AudioBackend> OpenAudioDevice(std::string& why, std::shared_ptr<MixSink> sink) {
  auto backend = std::make_unique<WebAudioBackend>(std::move(sink));
  if (!backend->Open()) {
    why = "the browser has no Web Audio";
    return nullptr;
  }
  return backend;
}

}  // namespace platform

// SDL's browser audio calls two runtime functions (autoResumeAudioContext, dynCall) that the
// linker keeps only when something asks for them; the web host calls this once to ask.
mergeInto(LibraryManager.library, {
  warden_keep_sdl_audio_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],
  warden_keep_sdl_audio_runtime: function () {},
});

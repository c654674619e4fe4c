// The page side of WebAudio.cpp. One AudioContext; decoded buffers by file; effects and the music as
// buffer sources through their gain (and pan) into a gain per kind. A pause remembers where each
// source was and starts a new one from there on resume (buffer sources cannot be paused).
mergeInto(LibraryManager.library, {
  $VelmoraAudio: {
    ctx: null,
    buffers: {},   // path -> Promise of an AudioBuffer (null when it cannot be decoded)
    music: null,   // {path, loop, source, startedAt, offset, paused, ended, serial}
    musicGain: null,
    effectsGain: null,
    effects: {},   // id -> {buffer, loop, rate, pan, gain, source, startedAt, offset, ended}
    effectsPaused: false,
    serial: 0,
    decoded: 0,    // files decoded so far
    decode: function(path) {
      if (!VelmoraAudio.buffers[path]) {
        var bytes;
        try { bytes = FS.readFile(path); } catch (e) { bytes = null; }
        VelmoraAudio.buffers[path] = !bytes ? Promise.resolve(null) :
          VelmoraAudio.ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
            .then(function(buffer) { ++VelmoraAudio.decoded; return buffer; }, null)
            .catch(function(e) { console.warn('cannot decode sound ' + path + ': ' + e); return null; });
      }
      return VelmoraAudio.buffers[path];
    },
    // Starts `voice` (music or an effect) from its offset into `destination`.
    start: function(voice, destination) {
      var ctx = VelmoraAudio.ctx;
      var source = ctx.createBufferSource();
      source.buffer = voice.buffer;
      source.loop = voice.loop;
      source.playbackRate.value = voice.rate || 1;
      var node = source;
      if (voice.gain !== undefined) {
        var g = ctx.createGain();
        g.gain.value = voice.gain;
        node.connect(g);
        node = g;
      }
      if (voice.pan && ctx.createStereoPanner) {
        var p = ctx.createStereoPanner();
        p.pan.value = Math.max(-1, Math.min(1, voice.pan));
        node.connect(p);
        node = p;
      }
      node.connect(destination);
      var offset = voice.offset % voice.buffer.duration;
      source.onended = function() {
        if (voice.source !== source || voice.loop) return;
        voice.ended = true;
        if (voice.id && VelmoraAudio.effects[voice.id] === voice) delete VelmoraAudio.effects[voice.id];
      };
      source.start(0, offset);
      voice.source = source;
      voice.startedAt = ctx.currentTime - offset / (voice.rate || 1);
    },
    halt: function(voice) {
      if (!voice.source) return;
      voice.offset = (VelmoraAudio.ctx.currentTime - voice.startedAt) * (voice.rate || 1);
      var s = voice.source;
      voice.source = null;
      try { s.stop(); } catch (e) {}
    },
  },

  // Module.velmoraAudio(): what the page's test hook tells of the sound (the context's state, files
  // decoded, effects sounding).
  $VelmoraAudio__postset: 'Module["velmoraAudio"] = function() { var a = VelmoraAudio; return {state: a.ctx ? a.ctx.state : "none", decoded: a.decoded, music: !!(a.music && a.music.source), effects: Object.keys(a.effects).length}; };',
  velmora_audio_open__deps: ['$VelmoraAudio'],
  velmora_audio_open: function() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try { VelmoraAudio.ctx = new Context(); } catch (e) { return 0; }
    var ctx = VelmoraAudio.ctx;
    VelmoraAudio.musicGain = ctx.createGain();
    VelmoraAudio.musicGain.connect(ctx.destination);
    VelmoraAudio.effectsGain = ctx.createGain();
    VelmoraAudio.effectsGain.connect(ctx.destination);
    // Browsers start a page's audio suspended; the first touch, click or key lets it play.
    var unlock = function() {
      if (ctx.state !== 'suspended') return;
      ctx.resume();
    };
    ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function(kind) {
      window.addEventListener(kind, unlock, {capture: true, passive: true});
    });
    return 1;
  },

  velmora_audio_music__deps: ['$VelmoraAudio'],
  velmora_audio_music: function(pathPtr, loop) {
    var path = UTF8ToString(pathPtr);
    if (VelmoraAudio.music) VelmoraAudio.halt(VelmoraAudio.music);
    var music = {path: path, loop: !!loop, offset: 0, paused: false, ended: false, serial: ++VelmoraAudio.serial};
    VelmoraAudio.music = music;
    VelmoraAudio.decode(path).then(function(buffer) {
      if (VelmoraAudio.music !== music) return;  // replaced or stopped meanwhile
      if (!buffer) { music.ended = true; return; }
      music.buffer = buffer;
      if (!music.paused) VelmoraAudio.start(music, VelmoraAudio.musicGain);
    });
  },

  velmora_audio_music_stop__deps: ['$VelmoraAudio'],
  velmora_audio_music_stop: function() {
    if (VelmoraAudio.music) VelmoraAudio.halt(VelmoraAudio.music);
    VelmoraAudio.music = null;
  },

  velmora_audio_music_pause__deps: ['$VelmoraAudio'],
  velmora_audio_music_pause: function(paused) {
    var m = VelmoraAudio.music;
    if (!m) return;
    m.paused = !!paused;
    if (paused) VelmoraAudio.halt(m);
    else if (m.buffer && !m.source && !m.ended) VelmoraAudio.start(m, VelmoraAudio.musicGain);
  },

  velmora_audio_music_playing__deps: ['$VelmoraAudio'],
  velmora_audio_music_playing: function() {
    var m = VelmoraAudio.music;
    return m && !m.ended ? 1 : 0;
  },

  velmora_audio_music_volume__deps: ['$VelmoraAudio'],
  velmora_audio_music_volume: function(v) { VelmoraAudio.musicGain.gain.value = v; },

  velmora_audio_effect__deps: ['$VelmoraAudio'],
  velmora_audio_effect: function(id, pathPtr, loop, rate, pan, gain) {
    var voice = {id: id, loop: !!loop, rate: rate, pan: pan, gain: gain, offset: 0, ended: false};
    VelmoraAudio.effects[id] = voice;
    VelmoraAudio.decode(UTF8ToString(pathPtr)).then(function(buffer) {
      if (VelmoraAudio.effects[id] !== voice) return;  // stopped before it was decoded
      if (!buffer) { voice.ended = true; return; }
      voice.buffer = buffer;
      if (!VelmoraAudio.effectsPaused) VelmoraAudio.start(voice, VelmoraAudio.effectsGain);
    });
  },

  velmora_audio_effect_stop__deps: ['$VelmoraAudio'],
  velmora_audio_effect_stop: function(id) {
    var ids = id ? [id] : Object.keys(VelmoraAudio.effects);
    ids.forEach(function(k) {
      var v = VelmoraAudio.effects[k];
      if (!v) return;
      VelmoraAudio.halt(v);
      delete VelmoraAudio.effects[k];
    });
  },

  velmora_audio_effect_playing__deps: ['$VelmoraAudio'],
  velmora_audio_effect_playing: function(id) {
    var v = VelmoraAudio.effects[id];
    if (v && v.ended) { delete VelmoraAudio.effects[id]; v = null; }
    return v ? 1 : 0;
  },

  velmora_audio_effects_pause__deps: ['$VelmoraAudio'],
  velmora_audio_effects_pause: function(paused) {
    VelmoraAudio.effectsPaused = !!paused;
    Object.keys(VelmoraAudio.effects).forEach(function(k) {
      var v = VelmoraAudio.effects[k];
      if (paused) VelmoraAudio.halt(v);
      else if (v.buffer && !v.source && !v.ended) VelmoraAudio.start(v, VelmoraAudio.effectsGain);
    });
  },

  velmora_audio_effects_volume__deps: ['$VelmoraAudio'],
  velmora_audio_effects_volume: function(v) { VelmoraAudio.effectsGain.gain.value = v; },

  velmora_audio_preload__deps: ['$VelmoraAudio'],
  velmora_audio_preload: function(pathPtr) { VelmoraAudio.decode(UTF8ToString(pathPtr)); },
});

// The page side of WebWindow.cpp: the canvas's box and backing store, typed text from a hidden input
// field, the back gesture (History API) and the page being hidden or shown, queued for the frame loop.
mergeInto(LibraryManager.library, {
  $VelmoraWindow: {
    events: [],
    aspect: 0,        // width / height, fixed at launch
    maxPixels: 0,
    input: null,
    lastBox: '',
    canvas: function() { return document.getElementById('canvas'); },
    push: function(kind, text) { VelmoraWindow.events.push(kind + ':' + (text || '')); },
    // The largest box of the launch shape in the viewport, centred; the backing store is its CSS size
    // times the device pixel ratio (lowered to maxPixels).
    layout: function() {
      var c = VelmoraWindow.canvas();
      var vw = window.innerWidth, vh = window.innerHeight;
      if (!VelmoraWindow.aspect) {
        // A phone held upright fills the whole viewport; a wide desktop window shows a 3:4 portrait box.
        VelmoraWindow.aspect = vw <= vh ? vw / vh : 3 / 4;
      }
      var w = vw, h = vw / VelmoraWindow.aspect;
      if (h > vh) { h = vh; w = vh * VelmoraWindow.aspect; }
      var ratio = window.devicePixelRatio || 1;
      var pw = Math.round(w * ratio), ph = Math.round(h * ratio);
      if (pw * ph > VelmoraWindow.maxPixels) {
        var k = Math.sqrt(VelmoraWindow.maxPixels / (pw * ph));
        pw = Math.floor(pw * k); ph = Math.floor(ph * k);
      }
      var box = [w, h, pw, ph, vw, vh].join(',');
      if (box === VelmoraWindow.lastBox) return;
      VelmoraWindow.lastBox = box;
      c.style.position = 'absolute';
      c.style.width = w + 'px';
      c.style.height = h + 'px';
      c.style.left = ((vw - w) / 2) + 'px';
      c.style.top = ((vh - h) / 2) + 'px';
      if (c.width !== pw) c.width = pw;
      if (c.height !== ph) c.height = ph;
    },
  },

  velmora_window_open__deps: ['$VelmoraWindow'],
  velmora_window_open: function(maxPixels) {
    var c = VelmoraWindow.canvas();
    if (!c) return 0;
    VelmoraWindow.maxPixels = maxPixels;
    c.style.touchAction = 'none';
    VelmoraWindow.layout();
    window.addEventListener('resize', VelmoraWindow.layout);
    document.addEventListener('visibilitychange', function() {
      VelmoraWindow.push(document.hidden ? 'hidden' : 'shown');
    });
    // The phone's back gesture: one history entry of our own, put back each time the gesture takes it,
    // so every back press reaches the game as its back key.
    if (window.history && history.pushState) {
      history.replaceState({velmora: 'base'}, '');
      history.pushState({velmora: 'game'}, '');
      window.addEventListener('popstate', function() {
        VelmoraWindow.push('back');
        history.pushState({velmora: 'game'}, '');
      });
    }
    // Typed text arrives in a hidden field that holds the focus while the game wants text; it is read
    // and emptied on every input, so the game's own edit box stays the one place the text lives.
    var input = document.createElement('input');
    input.type = 'text';
    input.setAttribute('autocomplete', 'off');
    input.setAttribute('autocapitalize', 'words');
    input.setAttribute('aria-label', 'text entry');
    input.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;font-size:16px;';
    input.addEventListener('compositionupdate', function(e) { VelmoraWindow.push('compose', e.data); });
    input.addEventListener('compositionend', function() { VelmoraWindow.push('compose', ''); });
    input.addEventListener('input', function(e) {
      if (e.isComposing) return;
      if (input.value) VelmoraWindow.push('text', input.value);
      input.value = '';
    });
    document.body.appendChild(input);
    VelmoraWindow.input = input;
    return 1;
  },

  velmora_window_layout__deps: ['$VelmoraWindow'],
  velmora_window_layout: function() { VelmoraWindow.layout(); },

  velmora_window_take_event__deps: ['$VelmoraWindow'],
  velmora_window_take_event: function() {
    if (!VelmoraWindow.events.length) return 0;
    var e = VelmoraWindow.events.shift();
    var size = lengthBytesUTF8(e) + 1;
    var p = _malloc(size);
    stringToUTF8(e, p, size);
    return p;
  },

  velmora_window_text_input__deps: ['$VelmoraWindow'],
  velmora_window_text_input: function(on) {
    var input = VelmoraWindow.input;
    if (!input) return;
    if (on) input.focus({preventScroll: true});
    else input.blur();
  },

  velmora_window_client_left__deps: ['$VelmoraWindow'],
  velmora_window_client_left: function() { return VelmoraWindow.canvas().getBoundingClientRect().left; },
  velmora_window_client_top__deps: ['$VelmoraWindow'],
  velmora_window_client_top: function() { return VelmoraWindow.canvas().getBoundingClientRect().top; },
});

// The page hears of the first frame on screen and of the game's end through its Module.
mergeInto(LibraryManager.library, {
  velmora_app_first_frame: function() {
    if (Module['onFirstFrame']) Module['onFirstFrame']();
  },
  velmora_app_ended: function() {
    if (Module['onGameEnded']) Module['onGameEnded']();
  },
});

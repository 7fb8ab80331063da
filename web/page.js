// The page around the game: one tab at a time on the save, the canvas, the loading line, the
// page's storage, and the page events the game hears of (hiding, closing, showing again,
// the browser's back action). The game's own script (warden_web.js) is loaded only once this
// tab holds the save.
(function () {
  'use strict';
  var status = document.getElementById('status');
  var canvas = document.getElementById('canvas');

  function say(text) {
    status.textContent = text;
    status.hidden = false;
  }

  // Makes devicePixelRatio read at most `cap`: the game draws at the reported ratio, and a
  // phone's 3x screen costs far more to fill than a 2x one while showing little more.
  function capPixelRatio(win, cap) {
    var proto = Object.getPrototypeOf(win);
    var d = Object.getOwnPropertyDescriptor(win, 'devicePixelRatio') ||
            (proto && Object.getOwnPropertyDescriptor(proto, 'devicePixelRatio'));
    if (!d) return false;
    var read = d.get ? function () { return d.get.call(win); } : function () { return d.value; };
    Object.defineProperty(win, 'devicePixelRatio', {
      configurable: true,
      enumerable: true,
      get: function () {
        var r = Number(read());
        return r > 0 ? Math.min(cap, r) : 1;
      },
    });
    return true;
  }

  capPixelRatio(window, 2);

  // No long-press menu, no pinch (Safari's gesture events), no scrolling of the page.
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });

  var running = false;

  // Calls into the game once it runs; false when it does not yet.
  function game(name) {
    if (!running || typeof Module[name] !== 'function') return false;
    try {
      return Module[name]();
    } catch (e) {
      console.error('call into the game failed: ' + name + ': ' + e);
      return false;
    }
  }

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    // The download's progress ("Downloading data... (x/y)") while the loading line shows.
    setStatus: function (text) {
      if (!running && text) say('Loading Warden…');
    },
    onRuntimeInitialized: function () { running = true; },
    // The first frame is on the canvas: the loading line goes.
    wardenFirstFrame: function () {
      status.hidden = true;
      document.documentElement.dataset.wardenFrame = '1';
    },
    onAbort: function (what) { say('Warden stopped: ' + what); },
  };

  // Hiding or closing the page is the game's leaving; showing it again, the return.
  document.addEventListener('visibilitychange', function () {
    game(document.visibilityState === 'hidden' ? '_warden_page_hidden' : '_warden_page_visible');
  });
  window.addEventListener('pagehide', function () { game('_warden_page_hidden'); });
  window.addEventListener('pageshow', function (e) {
    if (e.persisted) game('_warden_page_visible');
  });

  // The browser's back action (a phone's back gesture) goes to the game first: a history entry
  // of the page's own catches it. When the game had nothing to close, the browser goes back.
  function catchBack() { history.pushState({ warden: true }, ''); }
  window.addEventListener('popstate', function () {
    if (game('_warden_page_back')) catchBack();
    else history.back();
  });

  // The page's sound starts suspended until the player touches it; resume it then.
  var unlockEvents = ['touchend', 'pointerup', 'mousedown', 'keydown'];
  function unlockAudio() {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (!ctx) return;  // not opened yet: try again on the next touch
    if (ctx.state === 'suspended') ctx.resume();
    if (ctx.state !== 'suspended')
      unlockEvents.forEach(function (t) { document.removeEventListener(t, unlockAudio, true); });
  }
  unlockEvents.forEach(function (t) { document.addEventListener(t, unlockAudio, true); });

  function start() {
    // Ask the browser not to clear the save under storage pressure.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (granted) {
        if (!granted) console.log('the page storage may be cleared by the browser under pressure');
      }, function () {});
    }
    catchBack();
    var script = document.createElement('script');
    script.src = 'warden_web.js';
    script.onerror = function () { say('Warden could not be loaded'); };
    document.body.appendChild(script);
  }

  // One tab at a time: two games on one save would leave the page storage with the database
  // of one tab and the journal of the other. The lock is held for the page's whole life.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('warden-save', { ifAvailable: true }, function (lock) {
      if (!lock) {
        say('Warden is already open in another tab');
        return undefined;
      }
      start();
      return new Promise(function () {});
    });
  } else {
    console.warn('this browser cannot tell whether another tab runs the game; starting anyway');
    start();
  }
})();

// Small helpers of the page (web/page.js), kept apart so that they can be tried without a
// browser. A classic script in the page (window.WardenPageTools), a module under node.
(function (root) {
  'use strict';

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

  // The line a second tab shows instead of starting a second game on the same save.
  var kOtherTabLine = 'Warden is already open in another tab';

  var tools = { capPixelRatio: capPixelRatio, kOtherTabLine: kOtherTabLine };
  if (typeof module !== 'undefined' && module.exports) module.exports = tools;
  else root.WardenPageTools = tools;
})(typeof window !== 'undefined' ? window : this);

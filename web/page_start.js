// The start of every page of the site, run as soon as its window's elements
// are parsed and before its program (the WebAssembly module) is there:
// - a viewport narrower than the window scales the window as a whole to its
//   width, on every change of the viewport's size (but a resizable window,
//   which follows the viewport itself);
// - the boxes follow what the user sees (the visual viewport, which zooming
//   with the fingers makes smaller than the page);
// - the focus goes into the first tab stop, the first control in the
//   window's document order;
// - presses (a click on a button, Alt with a letter) are kept until the
//   program takes them with pageStart.take(), which also ends the window's
//   loading state; from then on the program answers them itself;
// - a program that cannot be fetched, compiled or started (its run-time
//   aborts, or an error or a rejected promise goes uncaught, before it has
//   taken the presses), or pageStart.fail() from the script that fetches it,
//   ends the loading state with a message read out at once, the window's
//   controls greyed.
(() => {
  const root = document.documentElement;
  const frame = document.querySelector('.window');
  const client = frame.querySelector('.client');

  // The margin around the window where it fits (web/page.css).
  const margin = 16;
  const designWidth = frame.offsetWidth;
  // Rounded down, so that the scaled window never rounds up to a pixel more.
  const fit = () => {
    const narrow = root.clientWidth < designWidth + 2 * margin;
    const scale = narrow ? Math.min(1, Math.floor(root.clientWidth / designWidth * 1000) / 1000) : 1;
    root.classList.toggle('narrow', narrow);
    root.style.setProperty('--panel-scale', String(scale));
  };

  const view = window.visualViewport;
  const follow = () => {
    if (!view) return;
    const sides = { left: view.offsetLeft, top: view.offsetTop, width: view.width, height: view.height };
    for (const [side, pixels] of Object.entries(sides)) root.style.setProperty(`--view-${side}`, `${pixels}px`);
  };

  // A resizable window fills the viewport and scales itself (the series
  // window: web/Unit2.cpp).
  if (!frame.classList.contains('resizable')) {
    fit();
    addEventListener('resize', fit);
  }
  follow();
  view?.addEventListener('resize', follow);
  view?.addEventListener('scroll', follow);

  const first = client.querySelector('input, button');
  if (first && document.activeElement === document.body) {
    first.focus();
    if (first.type === 'text') first.select();
  }

  const early = [];
  let taken = false;
  client.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (!taken && button) early.push({ button: button.id });
  }, true);
  document.addEventListener('keydown', (event) => {
    if (taken || !event.altKey || event.ctrlKey || event.metaKey || !/^Key[A-Z]$/.test(event.code)) return;
    early.push({ key: event.key, code: event.code, altKey: true, ctrlKey: false, metaKey: false });
    event.preventDefault();
  }, true);

  const failure = 'Das Programm konnte nicht geladen werden. Bitte die Seite neu laden.';
  const fail = () => {
    if (taken) return;
    taken = true;
    early.length = 0;
    client.removeAttribute('aria-busy');
    document.activeElement?.blur();
    for (const control of client.querySelectorAll('input, button, select')) control.disabled = true;
    const message = document.createElement('p');
    message.id = 'load-failure';
    message.setAttribute('role', 'alert');
    message.textContent = failure;
    frame.after(message);
  };

  window.pageStart = {
    take() {
      taken = true;
      client.removeAttribute('aria-busy');
      return early.splice(0);
    },
    fail,
  };
  // The program's run-time reads its settings from Module when it starts; a
  // module that cannot be fetched leaves a rejected promise uncaught.
  window.Module = { onAbort: fail };
  addEventListener('error', fail);
  addEventListener('unhandledrejection', fail);
})();

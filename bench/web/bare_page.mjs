// The bare page the page's start-up is measured against: the same panel and
// the same 42 elements at their places with their texts, built from the
// window's description as static HTML, with no script, style sheet or font.
const escaped = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');

function placed(c, withSize = true, more = '') {
  const size = withSize ? `width:${c.width}px;height:${c.height}px;` : '';
  return `style="position:absolute;left:${c.left}px;top:${c.top}px;${size}${more}"`;
}

function element(c, description) {
  const field = description.controls.find((f) => f.label === c.name);
  const note = description.footnotes[c.name];
  switch (c.kind) {
    case 'label': {
      const lines = (description.headings[c.name] ?? [c.caption]).map(escaped).join('<br>');
      const look = `white-space:pre;${c.bold ? 'font-weight:bold;' : ''}`;
      return `<label id="${c.name}"${field ? ` for="${field.name}"` : ''} ${placed(c, false, look)}>${lines}</label>`;
    }
    case 'edit':
      return `<input type="text" id="${c.name}" value="${escaped(c.caption)}"${c.readOnly ? ' readonly' : ''}` +
        `${note ? ` aria-describedby="${note}"` : ''} ${placed(c)}>`;
    case 'button':
      return `<button id="${c.name}" ${placed(c)}>${escaped(c.caption).replace(/&amp;(.)/, '<u>$1</u>')}</button>`;
    default:
      return `<input type="checkbox" id="${c.name}" ${placed(c, false)}>` +
        `<label for="${c.name}" ${placed({ ...c, left: c.left + 18, width: c.width - 18 })}>${escaped(c.caption)}</label>`;
  }
}

export function barePage(description) {
  const { title, clientWidth, clientHeight, background, fontPixels } = description.window;
  return `<!doctype html><html lang="de"><head><meta charset="utf-8"><title>${escaped(title)}</title></head><body>
<div role="group" aria-labelledby="titleBar" style="display:inline-block;border:1px solid">
<div id="titleBar">${escaped(title)}</div>
<div style="position:relative;width:${clientWidth}px;height:${clientHeight}px;background:rgb(${background.join(',')});font:${fontPixels}px sans-serif">
${description.controls.map((c) => element(c, description)).join('\n')}
</div></div></body></html>
`;
}

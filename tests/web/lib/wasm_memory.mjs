// The page's WebAssembly memory, found by watching its instantiation: a
// measurement only, the page's own code is left as it is.
export async function watchWasmMemory(page) {
  await page.evaluateOnNewDocument(() => {
    const memories = (window.__wasmMemories = []);
    const collect = (values) => {
      for (const v of Object.values(values ?? {})) {
        if (v instanceof WebAssembly.Memory) memories.push(v);
        else if (v && typeof v === 'object' && !(v instanceof WebAssembly.Module)) collect(v);
      }
    };
    for (const name of ['instantiate', 'instantiateStreaming']) {
      const original = WebAssembly[name];
      WebAssembly[name] = async function (source, imports) {
        collect(imports);
        const result = await original.call(this, source, imports);
        collect((result.instance ?? result).exports);
        return result;
      };
    }
  });
}

// The bytes of every WebAssembly memory the page made.
export function wasmBytes(page) {
  return page.evaluate(() => window.__wasmMemories.reduce((sum, m) => sum + m.buffer.byteLength, 0));
}

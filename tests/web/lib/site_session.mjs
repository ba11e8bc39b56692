// The built site served on 127.0.0.1 with a browser to open it in, for a
// test file's tests.
import { launchBrowser } from './browser.mjs';
import { siteFolder } from './description.mjs';
import { serveFolder } from './site_server.mjs';

// Resolves to { server, browser, close() }; close() ends both.
export async function servedInBrowser(language = 'de') {
  const server = await serveFolder(siteFolder);
  const browser = await launchBrowser(language).catch(async (error) => {
    await server.stop();
    throw error;
  });
  return {
    server,
    browser,
    close: async () => {
      await browser.close();
      await server.stop();
    },
  };
}

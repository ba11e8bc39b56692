#pragma once
// The page works without a network once opened: its service worker keeps the
// page's files.
namespace web {

// Registers the service worker where the browser offers one (over HTTPS or
// from the local machine).
void workOffline();

}  // namespace web

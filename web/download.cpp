#include "web/download.h"

#include <emscripten/val.h>

#include "web/dom.h"

namespace web {

void download(const std::string& bytes, const char* name, const char* type) {
    const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    val parts = val::array();
    parts.call<void>("push", val::global("Uint8Array").new_(view));  // a copy, out of the module's memory
    val options = val::object();
    options.set("type", std::string(type));
    val url = val::global("URL").call<val>("createObjectURL", val::global("Blob").new_(parts, options));
    val link = document().call<val>("createElement", std::string("a"));
    link.set("href", url);
    link.set("download", std::string(name));
    link.call<void>("click");
    // Kept a while: the browser reads it after the click has returned.
    const val revoke = val::global("URL")["revokeObjectURL"].call<val>("bind", val::global("URL"), url);
    val::global("setTimeout")(revoke, 60000);
}

}  // namespace web

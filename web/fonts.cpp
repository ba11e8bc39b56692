#include "web/fonts.h"

#include <array>

#include <emscripten/val.h>

#include "form/layout.h"

namespace web {
namespace {

using emscripten::val;

struct FontFile {
    const char* weight;
    const char* url;
};

// The stand-in's faces shipped in the page's fonts/ folder (web/CMakeLists.txt).
constexpr std::array<FontFile, 2> standInFiles = {{
    {"normal", "url(fonts/LiberationSans-Regular.woff2)"},
    {"bold", "url(fonts/LiberationSans-Bold.woff2)"},
}};

// The quotes keep a family name with blanks in it one name in the CSS list.
std::string quoted(const char* family) { return std::string("\"") + family + "\""; }

}  // namespace

std::string loadWindowFont() {
    const val fonts = val::global("document")["fonts"];
    for (const FontFile& file : standInFiles) {
        val descriptors = val::object();
        descriptors.set("weight", std::string(file.weight));
        const val face = val::global("FontFace").new_(std::string(form::fontStandIn), std::string(file.url), descriptors);
        // Added without a call to load(): the browser fetches a face's file only once text needs
        // it.
        fonts.call<void>("add", face);
    }
    return quoted(form::window.fontFamily) + ", " + quoted(form::fontStandIn) + ", sans-serif";
}

}  // namespace web

// Writes the page's document from its template (web/Project1.html) when the
// page is built: the window's elements from the shared description, and the
// site's shared parts inside, so that the page is drawn and ready for input
// from its first response: the head (HEAD: meta, manifest, icons), the style
// sheet (STYLE) with the font faces, and the start script (START):
//   page_shell TEMPLATE HEAD STYLE START page   the page, its program's script
//                                               left for the linker
//   page_shell TEMPLATE HEAD STYLE START bare   the same document without a
//                                               script, the page's start-up's
//                                               reference
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "form/layout.h"
#include "web/markup.h"

namespace {

// The WebAssembly module is requested with the page, not once the script has
// run; the linker puts its script where {{{ SCRIPT }}} stands, after the
// window's elements (web/inline_script.cmake then writes it into the page).
constexpr std::string_view preload =
    "<link rel=\"preload\" href=\"Project1.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>";
constexpr std::string_view script = "{{{ SCRIPT }}}";

void replace(std::string& text, std::string_view mark, std::string_view by) {
    const std::size_t at = text.find(mark);
    if (at != text.npos) text.replace(at, mark.size(), by);
}

std::string contents(const char* path) {
    std::ifstream file(path);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (text.empty()) std::fprintf(stderr, "page_shell: cannot read %s\n", path);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: page_shell TEMPLATE HEAD STYLE START page|bare\n");
        return 2;
    }
    std::string page = contents(argv[1]);
    const std::string head = contents(argv[2]);
    const std::string style = contents(argv[3]);
    const std::string start = contents(argv[4]);
    if (page.empty() || head.empty() || style.empty() || start.empty()) return 1;
    const bool bare = std::string_view(argv[5]) == "bare";
    replace(page, "@HEAD@", head);
    replace(page, "@TITLE@", web::escaped(form::window.title));
    replace(page, "@PRELOAD@", bare ? "" : preload);
    replace(page, "@SCRIPT@", bare ? "" : script);
    replace(page, "@FONTS@", web::fontPreloads());
    replace(page, "@STYLE@", web::fontFaces() + style);
    replace(page, "@WINDOW@", web::windowMarkup(!bare));
    replace(page, "@START@", bare ? "" : "<script>\n" + start + "</script>");
    std::fwrite(page.data(), 1, page.size(), stdout);
}

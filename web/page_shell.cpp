// Writes the page's document from its template (web/Project1.html) when the
// page is built: the window's elements from the shared description, the
// style sheet (STYLE) and the font faces inside, so that the page is drawn
// from its first response:
//   page_shell TEMPLATE STYLE page   the page, its script left for the linker
//   page_shell TEMPLATE STYLE bare   the same document without a script and
//                                    with the headings filled in, the page's
//                                    start-up's reference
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
    if (argc != 4) {
        std::fprintf(stderr, "usage: page_shell TEMPLATE STYLE page|bare\n");
        return 2;
    }
    std::string page = contents(argv[1]);
    const std::string style = contents(argv[2]);
    if (page.empty() || style.empty()) return 1;
    const bool bare = std::string_view(argv[3]) == "bare";
    replace(page, "@TITLE@", web::escaped(form::window.title));
    replace(page, "@PRELOAD@", bare ? "" : preload);
    replace(page, "@SCRIPT@", bare ? "" : script);
    replace(page, "@FONTS@", web::fontPreloads());
    replace(page, "@STYLE@", web::fontFaces() + style);
    replace(page, "@WINDOW@", web::windowMarkup(bare));
    std::fwrite(page.data(), 1, page.size(), stdout);
}

// Writes the page's document from its template (web/Project1.html) when the
// page is built: the window's elements from the shared description, the
// style sheet (STYLE) and the font faces inside, so that the page is drawn
// from its first response:
//   page_shell TEMPLATE STYLE page   the page, its script left for the linker
//   page_shell TEMPLATE STYLE bare   the same document without a script and
//                                    with the headings filled in, the page's
//                                    start-up's reference
//   page_shell TEMPLATE STYLE series SERIES_STYLE LOADER
//                                    the series window's page (Verlauf.html),
//                                    with its own style after the page's and
//                                    the loader of the main page's program
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "form/layout.h"
#include "form/series_window.h"
#include "web/markup.h"
#include "web/series_markup.h"

namespace {

// The WebAssembly module is requested with the page, not once the script has
// run; the linker puts its script where {{{ SCRIPT }}} stands, after the
// window's elements (web/inline_script.cmake then writes it into the page).
constexpr std::string_view preload =
    "<link rel=\"preload\" href=\"Project1.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>";
constexpr std::string_view script = "{{{ SCRIPT }}}";

// The series page and the main page link to each other's file, outside the
// window; the series page's program is the main page's.
constexpr std::string_view seriesPage = "Verlauf.html";
constexpr std::string_view mainPage = "Project1.html";
const std::string seriesPreload =
    std::string(preload) + "\n<link rel=\"preload\" href=\"" + std::string(mainPage) + "\" as=\"fetch\" crossorigin>";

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

std::string pageLink(std::string_view file, std::string_view caption) {
    return "<p class=\"pages\"><a" + web::attribute("href", file) + ">" + web::escaped(caption) + "</a></p>";
}

int seriesPageShell(std::string page, const std::string& style, const char* seriesStyle, const char* loader) {
    const std::string ownStyle = contents(seriesStyle);
    const std::string loaderScript = contents(loader);
    if (ownStyle.empty() || loaderScript.empty()) return 1;
    replace(page, "@TITLE@", web::escaped(form::series::window.title));
    replace(page, "@PRELOAD@", seriesPreload);
    replace(page, "@SCRIPT@", "<script>\n" + loaderScript + "</script>");
    replace(page, "@FONTS@", web::fontPreloads());
    replace(page, "@STYLE@", web::fontFaces() + style + ownStyle);
    replace(page, "@WINDOW@", web::seriesWindowMarkup());
    replace(page, "@PAGES@", "");
    std::fwrite(page.data(), 1, page.size(), stdout);
    return 0;
}

int main(int argc, char** argv) {
    const bool series = argc == 6 && std::string_view(argv[3]) == "series";
    if (argc != 4 && !series) {
        std::fprintf(stderr, "usage: page_shell TEMPLATE STYLE page|bare, or TEMPLATE STYLE series SERIES_STYLE LOADER\n");
        return 2;
    }
    std::string page = contents(argv[1]);
    const std::string style = contents(argv[2]);
    if (page.empty() || style.empty()) return 1;
    if (series) return seriesPageShell(page, style, argv[4], argv[5]);
    const bool bare = std::string_view(argv[3]) == "bare";
    replace(page, "@TITLE@", web::escaped(form::window.title));
    replace(page, "@PRELOAD@", bare ? "" : preload);
    replace(page, "@SCRIPT@", bare ? "" : script);
    replace(page, "@FONTS@", web::fontPreloads());
    replace(page, "@STYLE@", web::fontFaces() + style);
    replace(page, "@WINDOW@", web::windowMarkup(bare));
    replace(page, "@PAGES@", pageLink(seriesPage, form::series::window.title));
    std::fwrite(page.data(), 1, page.size(), stdout);
}

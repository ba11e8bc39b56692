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
//   page_shell TEMPLATE HEAD STYLE START series SERIES_STYLE LOADER
//                                               the series window's page
//                                               (Verlauf.html), its own style
//                                               after the shared one and the
//                                               loader of the main page's
//                                               program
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
constexpr std::string_view seriesLink = "Verlauf";
constexpr std::string_view mainPage = "Project1.html";
constexpr std::string_view mainLink = "Schadensberechnung";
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

// The link to another page of the site, after the window in the document and
// so after its tab stops; a landmark of its own, outside the window's.
std::string pageLink(std::string_view id, std::string_view file, std::string_view caption) {
    return "<nav class=\"pages\"><a" + web::attribute("id", id) + web::attribute("href", file) + ">" +
           web::escaped(caption) + "</a></nav>";
}

// The parts every page of the site shares (HEAD, STYLE, START).
struct SharedParts {
    std::string head;
    std::string style;
    std::string start;
};

int seriesPageShell(std::string page, const SharedParts& shared, const char* seriesStyle, const char* loader) {
    const std::string ownStyle = contents(seriesStyle);
    const std::string loaderScript = contents(loader);
    if (ownStyle.empty() || loaderScript.empty()) return 1;
    replace(page, "@HEAD@", shared.head);
    replace(page, "@TITLE@", web::escaped(form::seriesWindow.properties.title));
    replace(page, "@PRELOAD@", seriesPreload);
    replace(page, "@SCRIPT@", "<script>\n" + loaderScript + "</script>");
    replace(page, "@FONTS@", web::fontPreloads());
    replace(page, "@STYLE@", web::fontFaces() + shared.style + ownStyle);
    replace(page, "@WINDOW@", web::windowMarkup(form::seriesWindow, true, web::seriesPageContent()));
    replace(page, "@PAGES@", pageLink(mainLink, mainPage, form::mainWindow.properties.title));
    replace(page, "@START@", "<script>\n" + shared.start + "</script>");
    std::fwrite(page.data(), 1, page.size(), stdout);
    return 0;
}

int main(int argc, char** argv) {
    const bool series = argc == 8 && std::string_view(argv[5]) == "series";
    if (argc != 6 && !series) {
        std::fprintf(stderr, "usage: page_shell TEMPLATE HEAD STYLE START page|bare, "
                             "or TEMPLATE HEAD STYLE START series SERIES_STYLE LOADER\n");
        return 2;
    }
    std::string page = contents(argv[1]);
    const SharedParts shared{contents(argv[2]), contents(argv[3]), contents(argv[4])};
    if (page.empty() || shared.head.empty() || shared.style.empty() || shared.start.empty()) return 1;
    if (series) return seriesPageShell(page, shared, argv[6], argv[7]);
    const bool bare = std::string_view(argv[5]) == "bare";
    replace(page, "@HEAD@", shared.head);
    replace(page, "@TITLE@", web::escaped(form::mainWindow.properties.title));
    replace(page, "@PRELOAD@", bare ? "" : preload);
    replace(page, "@SCRIPT@", bare ? "" : script);
    replace(page, "@FONTS@", web::fontPreloads());
    replace(page, "@STYLE@", web::fontFaces() + shared.style);
    replace(page, "@WINDOW@", web::windowMarkup(form::mainWindow, !bare));
    replace(page, "@PAGES@", pageLink(seriesLink, seriesPage, form::seriesWindow.properties.title));
    replace(page, "@START@", bare ? "" : "<script>\n" + shared.start + "</script>");
    std::fwrite(page.data(), 1, page.size(), stdout);
}

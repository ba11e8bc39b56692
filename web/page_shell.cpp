// Writes a page's document from its template (web/Project1.html) when the
// site is built: its window's elements from the window's description, and
// the site's shared parts inside, so that the page is drawn and ready for
// input from its first response: the head (HEAD: meta, manifest, icons), the
// style sheet (STYLE) with the font faces, and the start script (START):
//   page_shell TEMPLATE HEAD STYLE START PAGE page [OWN_STYLE...]
//       the page named PAGE in `sitePages`, its own styles (if it has any)
//       after the shared one, its program's script left for the linker;
//   page_shell TEMPLATE HEAD STYLE START PAGE bare [OWN_STYLE...]
//       the same document without a script, the page's start-up's reference.
// Each page has a module of its own, with only its window's code.
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "form/battle_window.h"
#include "form/grid_window.h"
#include "form/layout.h"
#include "form/series_window.h"
#include "web/battle_markup.h"
#include "web/grid_markup.h"
#include "web/markup.h"
#include "web/series_markup.h"

namespace {

// A page of the site: its window, what the page adds to the window's
// description (none: nothing), its file and the id of the links to it. Its
// program's module has the file's name with .wasm (web/CMakeLists.txt links
// one for each page).
struct SitePage {
    std::string_view name;  // page_shell's argument for it
    std::string_view file;
    std::string_view linkId;
    const form::Window& window;
    web::PageContent (*content)();
};

// The main page first; each page links to every other, the main page first.
const std::array<SitePage, 4> sitePages = {{
    {"main", "Project1.html", "Schadensberechnung", form::mainWindow, nullptr},
    {"series", "Verlauf.html", "Verlauf", form::seriesWindow, web::seriesPageContent},
    {"battle", "Kampftabelle.html", "Kampftabelle", form::battleWindow, web::battlePageContent},
    {"grid", "Kreuztabelle.html", "Kreuztabelle", form::gridWindow, web::gridPageContent},
}};

// The page's WebAssembly module is requested with the page, not once the
// script has run; the linker puts its script where {{{ SCRIPT }}} stands,
// after the window's elements (web/inline_script.cmake then writes it into
// the page).
std::string preload(const SitePage& page) {
    const std::string module = std::string(page.file.substr(0, page.file.rfind('.'))) + ".wasm";
    return "<link rel=\"preload\"" + web::attribute("href", module) +
           " as=\"fetch\" type=\"application/wasm\" crossorigin>";
}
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

// The link to another page of the site, by its window's title.
std::string linkTo(const SitePage& page) {
    return "<a" + web::attribute("id", page.linkId) + web::attribute("href", page.file) + ">" +
           web::escaped(page.window.properties.title) + "</a>";
}

// The links to other pages, after the window in the document and so after
// its tab stops; a landmark of its own, outside the window's.
std::string pageLinks(const SitePage& from) {
    std::string links;
    for (const SitePage& page : sitePages) {
        if (&page != &from) links += linkTo(page);
    }
    return "<nav class=\"pages\">" + links + "</nav>";
}

// What a page holds besides its window: the parts every page of the site
// shares and its own.
struct Parts {
    std::string head;
    std::string style;  // the shared style, then the page's own
    std::string start;  // the start script, empty for none
    std::string preload;
    std::string script;
};

std::string pageDocument(std::string page, const SitePage& site, const Parts& parts, bool loading) {
    const web::PageContent content = site.content ? site.content() : web::PageContent{};
    replace(page, "@HEAD@", parts.head);
    replace(page, "@TITLE@", web::escaped(site.window.properties.title));
    replace(page, "@PRELOAD@", parts.preload);
    replace(page, "@SCRIPT@", parts.script);
    replace(page, "@FONTS@", web::fontPreloads());
    replace(page, "@STYLE@", web::fontFaces() + parts.style);
    replace(page, "@WINDOW@", web::windowMarkup(site.window, loading, content));
    replace(page, "@PAGES@", pageLinks(site));
    replace(page, "@START@", parts.start.empty() ? "" : "<script>\n" + parts.start + "</script>");
    return page;
}

const SitePage* sitePage(std::string_view name) {
    for (const SitePage& page : sitePages) {
        if (page.name == name) return &page;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const SitePage* site = argc > 5 ? sitePage(argv[5]) : nullptr;
    const std::string_view mode = argc > 6 ? argv[6] : "";
    if (!site || (mode != "page" && mode != "bare")) {
        std::fprintf(stderr, "usage: page_shell TEMPLATE HEAD STYLE START PAGE page|bare [OWN_STYLE...]\n");
        return 2;
    }
    const std::string page = contents(argv[1]);
    Parts parts{contents(argv[2]), contents(argv[3]), contents(argv[4]), "", ""};
    if (page.empty() || parts.head.empty() || parts.style.empty() || parts.start.empty()) return 1;
    for (int i = 7; i < argc; ++i) {
        const std::string ownStyle = contents(argv[i]);
        if (ownStyle.empty()) return 1;
        parts.style += ownStyle;
    }
    const bool bare = mode == "bare";
    if (bare) {
        parts.start.clear();
    } else {
        parts.preload = preload(*site);
        parts.script = script;
    }
    const std::string document = pageDocument(page, *site, parts, !bare);
    std::fwrite(document.data(), 1, document.size(), stdout);
}

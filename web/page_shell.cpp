// Writes a page's document from its template (web/Project1.html) when the
// site is built: its window's elements from the window's description, and
// the site's shared parts inside, so that the page is drawn and ready for
// input from its first response: the head (HEAD: meta, manifest, icons), the
// style sheet (STYLE) with the font faces, and the start script (START):
//   page_shell TEMPLATE HEAD STYLE START page   the main page, its program's
//                                               script left for the linker
//   page_shell TEMPLATE HEAD STYLE START bare   the same document without a
//                                               script, the page's start-up's
//                                               reference
//   page_shell TEMPLATE HEAD STYLE START PAGE OWN_STYLE LOADER
//                                               another window's page (PAGE
//                                               names it in `windowPages`),
//                                               its own style after the
//                                               shared one and the loader of
//                                               the main page's program
#include <array>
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

// A page of the site: its window, what the page adds to the window's
// description (none: nothing), its file and the id of the links to it.
struct SitePage {
    std::string_view mode;  // page_shell's argument for it
    std::string_view file;
    std::string_view linkId;
    const form::Window& window;
    web::PageContent (*content)();
};

const SitePage mainPage{"page", "Project1.html", "Schadensberechnung", form::mainWindow, nullptr};

// The other windows' pages, which run the main page's program; the main page
// links to each, each links back to the main page.
const std::array<SitePage, 1> windowPages = {{
    {"series", "Verlauf.html", "Verlauf", form::seriesWindow, web::seriesPageContent},
}};

// The WebAssembly module is requested with the page, not once the script has
// run; the linker puts its script where {{{ SCRIPT }}} stands, after the
// window's elements (web/inline_script.cmake then writes it into the page).
// Another window's page requests the main page too, whose script it runs.
constexpr std::string_view preload =
    "<link rel=\"preload\" href=\"Project1.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>";
constexpr std::string_view script = "{{{ SCRIPT }}}";
const std::string windowPagePreload = std::string(preload) + "\n<link rel=\"preload\" href=\"" +
                                      std::string(mainPage.file) + "\" as=\"fetch\" crossorigin>";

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
    if (&from == &mainPage) {
        for (const SitePage& page : windowPages) links += linkTo(page);
    } else {
        links = linkTo(mainPage);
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

const SitePage* windowPage(std::string_view mode) {
    for (const SitePage& page : windowPages) {
        if (page.mode == mode) return &page;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 5 ? argv[5] : "";
    const SitePage* other = windowPage(mode);
    if (!(argc == 6 && (mode == "page" || mode == "bare")) && !(argc == 8 && other)) {
        std::fprintf(stderr, "usage: page_shell TEMPLATE HEAD STYLE START page|bare, "
                             "or TEMPLATE HEAD STYLE START PAGE OWN_STYLE LOADER\n");
        return 2;
    }
    const std::string page = contents(argv[1]);
    Parts parts{contents(argv[2]), contents(argv[3]), contents(argv[4]), "", ""};
    if (page.empty() || parts.head.empty() || parts.style.empty() || parts.start.empty()) return 1;
    std::string document;
    if (other) {
        const std::string ownStyle = contents(argv[6]), loader = contents(argv[7]);
        if (ownStyle.empty() || loader.empty()) return 1;
        parts.style += ownStyle;
        parts.preload = windowPagePreload;
        parts.script = "<script>\n" + loader + "</script>";
        document = pageDocument(page, *other, parts, true);
    } else if (mode == "bare") {
        parts.start.clear();
        document = pageDocument(page, mainPage, parts, false);
    } else {
        parts.preload = preload;
        parts.script = script;
        document = pageDocument(page, mainPage, parts, true);
    }
    std::fwrite(document.data(), 1, document.size(), stdout);
}

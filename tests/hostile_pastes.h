#pragma once
// The hostile texts a user may paste into a field: one table for the desktop
// window's tests and, exported with the window's description
// (tests/web/description_export.cpp), the page's. A text is `before`, then
// `repeated` `times` over, then `after` (UTF-8). `damage` is what ESchaden
// shows after a damage run with the text in EATK; empty when the run fails
// on it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace test {

inline constexpr std::size_t megabyte = 1 << 20;

struct HostilePaste {
    const char* name;
    std::string_view before = {};
    char repeated = '\0';
    std::size_t times = 0;
    std::string_view after = {};
    const char* damage = "";

    std::string text() const { return std::string(before) + std::string(times, repeated) + std::string(after); }
};

inline constexpr std::array hostilePastes = {
    HostilePaste{.name = "megabyte of digits", .repeated = '1', .times = megabyte},
    HostilePaste{.name = "megabyte of zeros then a digit", .repeated = '0', .times = megabyte, .after = "5",
                 .damage = "20"},
    HostilePaste{.name = "megabyte of zeros after the comma", .before = "0,", .repeated = '0', .times = megabyte,
                 .after = "25", .damage = "0"},
    HostilePaste{.name = "megabyte of letters", .repeated = 'x', .times = megabyte},
    HostilePaste{.name = "megabyte of digits after markup", .before = "<b>", .repeated = '1', .times = megabyte},
    HostilePaste{.name = "blanks around", .before = "  12,5  ", .damage = "50"},
    HostilePaste{.name = "tab", .before = "\t12"},
    HostilePaste{.name = "control character", .before = "12\x01"},
    HostilePaste{.name = "NUL character", .before = std::string_view("1\0" "2", 3)},
    HostilePaste{.name = "non-breaking space", .before = "\u00A012"},
    HostilePaste{.name = "em space", .before = "12\u2003"},
    HostilePaste{.name = "right-to-left mark", .before = "\u200F12"},
    HostilePaste{.name = "outside Windows-1252", .before = "12\u0416"},
    HostilePaste{.name = "emoji", .before = "\U0001F5E1 12"},
    HostilePaste{.name = "arabic digits", .before = "\u0661\u0662"},
    HostilePaste{.name = "bold markup", .before = "<b>x</b>"},
    HostilePaste{.name = "markup and a script", .before = "<b>x</b><script>window.injected = 1</script>"},
    HostilePaste{.name = "image markup", .before = "<img src=x>"},
    HostilePaste{.name = "image that runs code when it fails", .before = "<img src=x onerror=\"window.injected = 1\">"},
    HostilePaste{.name = "format directives", .before = "%s%n%d"},
    HostilePaste{.name = "entity", .before = "&amp;12"},
};

}  // namespace test

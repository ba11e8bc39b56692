#pragma once
// A file saved from the page: the browser's download.
#include <string>

namespace web {

// The type of the CSV files the windows save.
inline constexpr const char* csvFileType = "text/csv;charset=utf-8";

// Hands the bytes to the browser as a download of that name and type. The
// browser asks where to keep it, or keeps it in the user's folder for
// downloads; either way the page hears nothing of it.
void download(const std::string& bytes, const char* name, const char* type);

}  // namespace web

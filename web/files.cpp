#include "web/files.h"

#include <string_view>

#include <emscripten/emscripten.h>

#include "web/dom.h"
#include "web/events.h"

namespace web {
namespace {

// A promise of the file the picker gives, or null once it is cancelled. The
// browser opens the picker only from a user's input; a press kept while the
// module loaded may come too late for that, and then no picker opens, as if
// cancelled, rather than the press waiting for ever.
EM_JS(emscripten::EM_VAL, pickFile, (emscripten::EM_VAL inputHandle), {
    const input = Emval.toValue(inputHandle);
    const activation = navigator.userActivation;
    if (activation && !activation.isActive) return Emval.toHandle(Promise.resolve(null));
    return Emval.toHandle(new Promise((resolve) => {
        const done = () => {
            input.removeEventListener("change", done);
            input.removeEventListener("cancel", done);
            resolve(input.files.length > 0 ? input.files[0] : null);
        };
        input.addEventListener("change", done);
        input.addEventListener("cancel", done);
        input.value = "";
        input.click();
    }));
});

// A promise of the file's bytes, or null when it cannot be read.
EM_JS(emscripten::EM_VAL, bytesOf, (emscripten::EM_VAL fileHandle), {
    const file = Emval.toValue(fileHandle);
    return Emval.toHandle(file.arrayBuffer().then((buffer) => new Uint8Array(buffer), () => null));
});

EM_JS(emscripten::EM_VAL, fileOf, (emscripten::EM_VAL handle), {
    const fileHandle = Emval.toValue(handle);
    return Emval.toHandle(fileHandle.getFile().then((file) => file, () => null));
});

// The page's one picker: an input outside the window, never shown.
val picker() {
    static val input = [] {
        val element = create("input", document()["body"]);
        element.set("type", std::string("file"));
        element.set("hidden", true);
        element.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
        return element;
    }();
    return input;
}

bool carriesFiles(val event) {
    const val transfer = event["dataTransfer"];
    return !transfer.isNull() && !transfer.isUndefined() &&
           transfer["types"].call<bool>("includes", std::string("Files"));
}

}  // namespace

std::string acceptedNames(std::span<const form::series::FileType> types) {
    std::string accepted;
    for (const form::series::FileType& type : types) {
        std::string_view patterns = type.pattern;
        while (!patterns.empty()) {
            const std::size_t blank = patterns.find(' ');
            const std::string_view pattern = patterns.substr(0, blank);
            if (pattern.starts_with("*.")) accepted += (accepted.empty() ? "" : ",") + std::string(pattern.substr(1));
            patterns = blank == patterns.npos ? std::string_view() : patterns.substr(blank + 1);
        }
    }
    return accepted;
}

val chooseFile(const std::string& accepted) {
    val input = picker();
    input.set("accept", accepted);
    return val::take_ownership(pickFile(input.as_handle())).await();
}

std::optional<std::string> readWhole(val file) {
    const val bytes = val::take_ownership(bytesOf(file.as_handle())).await();
    if (bytes.isNull()) return std::nullopt;
    std::string whole(bytes["length"].as<std::size_t>(), '\0');
    val(emscripten::typed_memory_view(whole.size(), reinterpret_cast<unsigned char*>(whole.data())))
        .call<void>("set", bytes);
    return whole;
}

std::string fileName(val file) { return file["name"].as<std::string>(); }

bool allowFileDrop(val event) {
    if (!carriesFiles(event)) return false;
    event.call<void>("preventDefault");
    event["dataTransfer"].set("dropEffect", std::string("copy"));
    return true;
}

val droppedFile(val event) {
    if (!carriesFiles(event)) return val::null();
    event.call<void>("preventDefault");
    const val files = event["dataTransfer"]["files"];
    return files["length"].as<int>() > 0 ? files[0] : val::null();
}

void listenToLaunchedFiles(std::function<void(val)> opened) {
    val queue = val::global("launchQueue");
    if (queue.isUndefined()) return;
    queue.call<void>("setConsumer", jsFunction([opened = std::move(opened)](val parameters) {
        const val files = parameters["files"];
        if (!files.isUndefined() && files["length"].as<int>() > 0) opened(files[0]);
    }));
}

val fileOfHandle(val fileHandle) { return val::take_ownership(fileOf(fileHandle.as_handle())).await(); }

}  // namespace web

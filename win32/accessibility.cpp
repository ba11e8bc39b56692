/*
 * Gives screen readers better names and descriptions for controls through the system's annotation
 * service. The constructor starts COM and fetches the service, nameFields sets the texts, forget
 * clears them while the windows still exist, and the destructor lets go of both. When the service
 * can't be had, services_ stays null and naming and forgetting do nothing. initguid.h stands
 * before oleacc.h so that the identifiers used here are defined and not just declared.
 */
#include "win32/accessibility.h"

#include <initguid.h>
#include <objbase.h>
#include <oleacc.h>

#include <string>

#include "form/text_rules.h"
#include "win32/controls.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

std::string labelCaption(HWND label) { return narrow(windowText(label)); }

// The result is not looked at: if the annotation fails, the control keeps the name the system
// finds by itself.
void setProperty(IAccPropServices& services, HWND field, const MSAAPROPID& property, const std::string& text) {
    const std::wstring wide = widen(text);
    services.SetHwndPropStr(field, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, wide.c_str());
}

// The fields, named after their labels, and the tables and charts, named by
// their captions.
bool isNamed(const Controls& controls, std::size_t index) {
    const form::Kind kind = controls.table()[index].kind;
    return controls.labelOf(index) || kind == form::Kind::Table || kind == form::Kind::Chart;
}

}  // namespace

ScreenReaderNames::ScreenReaderNames() {
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // S_FALSE, COM already started on this thread, counts as success and needs its own
    // CoUninitialize. A thread already in another mode gives a failure, which must not be
    // balanced.
    comStarted_ = SUCCEEDED(started);
    void* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   &services))) {
        services_ = static_cast<IAccPropServices*>(services);
    }
}

ScreenReaderNames::~ScreenReaderNames() {
    // The service has to be released before COM is shut down.
    if (services_) services_->Release();
    if (comStarted_) CoUninitialize();
}

void ScreenReaderNames::nameFields(const Controls& controls) {
    if (!services_) return;
    // One index serves both the description in table() and the window from at().
    for (std::size_t i = 0; i < controls.table().size(); ++i) {
        if (!isNamed(controls, i)) continue;
        const HWND label = controls.labelOf(i);
        // A label wins over the description's caption, which serves for tables and charts that
        // have no label.
        const std::string caption = label ? labelCaption(label) : std::string(controls.table()[i].caption);
        setProperty(*services_, controls.at(i), PROPID_ACC_NAME, form::spokenName(caption));
    }
    for (const form::Footnote& footnote : controls.window().footnotes) {
        const HWND field = controls.find(footnote.field);
        // Footnotes whose field has no window are passed over.
        if (field) setProperty(*services_, field, PROPID_ACC_DESCRIPTION, labelCaption(controls.find(footnote.note)));
    }
}

void ScreenReaderNames::forget(const Controls& controls) {
    if (!services_) return;
    const MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    for (std::size_t i = 0; i < controls.table().size(); ++i) {
        // The same test as in nameFields, so the controls named there are the ones cleared here.
        if (!isNamed(controls, i)) continue;
        services_->ClearHwndProps(controls.at(i), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                                  static_cast<int>(std::size(properties)));
    }
}

}  // namespace win32

#include "win32/accessibility.h"

#include <initguid.h>
#include <objbase.h>
#include <oleacc.h>

#include <string>

#include "form/layout.h"
#include "form/text_rules.h"
#include "win32/controls.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

std::string labelCaption(HWND label) { return narrow(windowText(label)); }

void setProperty(IAccPropServices& services, HWND field, const MSAAPROPID& property, const std::string& text) {
    const std::wstring wide = widen(text);
    services.SetHwndPropStr(field, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, wide.c_str());
}

}  // namespace

ScreenReaderNames::ScreenReaderNames() {
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    comStarted_ = SUCCEEDED(started);
    void* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   &services))) {
        services_ = static_cast<IAccPropServices*>(services);
    }
}

ScreenReaderNames::~ScreenReaderNames() {
    if (services_) services_->Release();
    if (comStarted_) CoUninitialize();
}

void ScreenReaderNames::nameFields(const Controls& controls) {
    if (!services_) return;
    for (std::size_t i = 0; i < form::controls.size(); ++i) {
        const form::Control& field = form::controls[i];
        if (field.kind != form::Edit) continue;
        const std::string caption = labelCaption(controls.find(form::labelAbove(field)->name));
        setProperty(*services_, controls.at(i), PROPID_ACC_NAME, form::spokenName(caption));
    }
    for (const form::Footnote& footnote : form::footnotes) {
        setProperty(*services_, controls.find(footnote.field), PROPID_ACC_DESCRIPTION,
                    labelCaption(controls.find(footnote.note)));
    }
}

void ScreenReaderNames::forget(const Controls& controls) {
    if (!services_) return;
    const MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    for (std::size_t i = 0; i < form::controls.size(); ++i) {
        if (form::controls[i].kind != form::Edit) continue;
        services_->ClearHwndProps(controls.at(i), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                                  static_cast<int>(std::size(properties)));
    }
}

}  // namespace win32

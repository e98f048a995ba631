#include "pictures.h"

#include "wide_text.h"

// The GUIDs below are defined in this file, not taken from windowscodecs' import library, so
// the program imports nothing from it: COM loads it from the system folder.
#include <initguid.h>

#include <wincodec.h>

#include <cctype>
#include <stdexcept>
#include <string>

namespace win32 {

namespace {

// Releases a COM interface at the end of a scope.
template <typename T> struct ComPtr {
    T* p = nullptr;
    ~ComPtr() {
        if (p)
            p->Release();
    }
    T** out() { return &p; }
    T* operator->() const { return p; }
};

void check(HRESULT result, const std::string& file, const char* step) {
    if (FAILED(result))
        throw std::runtime_error("picture " + file + ": " + step + " failed");
}

IWICImagingFactory* factory() {
    static IWICImagingFactory* wic = [] {
        IWICImagingFactory* made = nullptr;
        check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                               IID_IWICImagingFactory, reinterpret_cast<void**>(&made)),
              "", "the Windows Imaging Component");
        return made;
    }();
    return wic;
}

} // namespace

HBITMAP loadPicture(std::string_view file) {
    const std::string name(file);
    // Named as resources/pictures.rc names it: capitals, "_" for every other character.
    std::wstring resourceName;
    for (char c : file)
        resourceName.push_back(
            std::isalnum(static_cast<unsigned char>(c))
                ? static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(c)))
                : L'_');
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, resourceName.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!resource)
        throw std::runtime_error("picture " + name + " is not in the program");
    const DWORD size = SizeofResource(module, resource);
    auto* bytes = static_cast<BYTE*>(LockResource(LoadResource(module, resource)));

    IWICImagingFactory* wic = factory();
    ComPtr<IWICStream> stream;
    check(wic->CreateStream(stream.out()), name, "CreateStream");
    check(stream->InitializeFromMemory(bytes, size), name, "InitializeFromMemory");
    ComPtr<IWICBitmapDecoder> decoder;
    check(wic->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand,
                                       decoder.out()),
          name, "decoding");
    ComPtr<IWICBitmapFrameDecode> frame;
    check(decoder->GetFrame(0, frame.out()), name, "GetFrame");
    ComPtr<IWICFormatConverter> converter;
    check(wic->CreateFormatConverter(converter.out()), name, "CreateFormatConverter");
    check(converter->Initialize(frame.p, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                nullptr, 0.0, WICBitmapPaletteTypeCustom),
          name, "conversion");
    UINT width = 0, height = 0;
    check(converter->GetSize(&width, &height), name, "GetSize");

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height); // top-down rows, as WIC writes them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap)
        throw std::runtime_error("picture " + name + ": CreateDIBSection failed");
    const UINT stride = width * 4;
    const HRESULT copied =
        converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(pixels));
    if (FAILED(copied)) {
        DeleteObject(bitmap);
        check(copied, name, "CopyPixels");
    }
    return bitmap;
}

} // namespace win32

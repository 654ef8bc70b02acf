// On Windows the picture is OLE's own picture object over a monochrome bitmap.
#include "lumetra/platform/platform.h"

#include <ole2.h>
#include <olectl.h>
#include <windows.h>

namespace lumetra::platform {

bool PicturesReady() noexcept {
    const HRESULT result = OleInitialize(nullptr);
    // OLE stays initialised for a thread we initialised first, so the caller's picture lives in
    // an OLE thread; a caller's own initialisation is balanced, so it is not disturbed.
    if (result == S_FALSE) OleUninitialize();
    return SUCCEEDED(result);
}

LumxPicture* PictureOfRows(int width, int height, int,
                           const std::vector<std::uint8_t>& rows) noexcept {
    // A monochrome bitmap of the device's kind takes rows of whole 16-bit words, 0 black.
    const HBITMAP bitmap = CreateBitmap(width, height, 1, 1, rows.data());
    if (!bitmap) return nullptr;
    PICTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.picType = PICTYPE_BITMAP;
    description.bmp.hbitmap = bitmap;
    description.bmp.hpal = nullptr;
    LumxPicture* picture = nullptr;
    // The picture owns the bitmap and deletes it with its last reference.
    if (FAILED(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE,
                                        reinterpret_cast<void**>(&picture)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return picture;
}

} // namespace lumetra::platform

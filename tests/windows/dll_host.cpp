// A Windows program that uses Lumetra.dll as the bank's callers do: loads "Lumetra.DLL" by name,
// binds every export by name and by ordinal and calls them. Run under wine by the Linux tests,
// in a folder holding the messages; it leaves there the files and pictures it got for the Linux
// side to compare, and checks on its own what only Windows can see.
#include <ole2.h>
#include <oleauto.h>
#include <olectl.h>
#include <windows.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dll_cases.h"
#include "lumetra/api/lumetra.h"

namespace {

using namespace lumetra::windows_test;

// Loads Lumetra.DLL by name and binds its fifteen exports into a Library table of function
// pointers. It then runs a fixed series of checks, each tallied in passed or failed through Check.
// main binds everything first, then either becomes the write-loop child or runs CheckExports,
// CheckTexts, EncodeAll, CheckBadInput, CheckOleFailure, CheckPrintExports and CheckKilledWrites
// in that order. Along the way it leaves texts_a.txt, texts_w.txt, version.txt, results.txt and
// the picture and bitmap files in the working folder. Cases, message names and the code range come
// from dll_cases.h, and the last line printed gives the totals and decides the exit code.
int passed = 0;
int failed = 0;

// Passing checks print nothing; a failing one prints "FAILED: " and its formatted message on one
// line, so the variadic arguments are only read on failure.
void Check(bool ok, const char* format, ...) {
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    va_list arguments;
    va_start(arguments, format);
    std::fputs("FAILED: ", stdout);
    std::vfprintf(stdout, format, arguments);
    std::fputs("\n", stdout);
    va_end(arguments);
}

using GetVersionFn = int32_t(__stdcall*)(int32_t, char*, int32_t*);
using GetErrorStringWFn = int32_t(__stdcall*)(int32_t, int32_t, wchar_t*, int32_t*);
using GetErrorStringAFn = int32_t(__stdcall*)(int32_t, int32_t, char*, int32_t*);
using PictureFn = int32_t(__stdcall*)(const char*, IPictureDisp**, int32_t, int32_t, int32_t,
                                      int32_t);
using StrWFn = int32_t(__stdcall*)(const char*, const wchar_t*, int32_t, int32_t, int32_t, int32_t);
using StrAFn = int32_t(__stdcall*)(const char*, const char*, int32_t, int32_t, int32_t, int32_t);
using FileWFn = int32_t(__stdcall*)(const wchar_t*, const wchar_t*, int32_t, int32_t, int32_t,
                                    int32_t);
using FileAFn = int32_t(__stdcall*)(const char*, const char*, int32_t, int32_t, int32_t, int32_t);
using PrintCodeFn = void(__stdcall*)(VARIANT*, const char*, const uint8_t*);
using DelCodeFn = int32_t(__stdcall*)(VARIANT);
using PrintSizeFn = int32_t(__stdcall*)(HBITMAP*, const char*, int32_t, int32_t, const wchar_t*);
using PrintSizeExFn = int32_t(__stdcall*)(HBITMAP*, const char*, int32_t, int32_t, int32_t, int32_t,
                                          int32_t*, int32_t*, const wchar_t*);

// One export's name paired with the ordinal it must also be reachable by.
struct Export {
    const char* name;
    WORD ordinal;
};

// Ordinals run from 1 to 15 without gaps, which matches the export directory CheckExports expects:
// base 1, 15 functions, 15 names.
constexpr Export kExports[] = {
    {"Lumx_GetVersion", 1},
    {"Lumx_EnCode_IPictureDisp", 2},
    {"Lumx_GetErrorString", 3},
    {"Lumx_GetErrorStringW", 4},
    {"Lumx_GetErrorStringA", 5},
    {"Lumx_EnCode_File", 6},
    {"Lumx_EnCode_FileW", 7},
    {"Lumx_EnCode_FileA", 8},
    {"Lumx_EnCode_Str", 9},
    {"Lumx_EnCode_StrW", 10},
    {"Lumx_EnCode_StrA", 11},
    {"PrintCode", 12},
    {"DelCode", 13},
    {"PrintSize", 14},
    {"PrintSizeEx", 15},
};

// Filled by Bind in main, and any pointer is null when its name is not exported. The unsuffixed
// members share the W variants' types because CheckExports expects them at the same addresses.
struct Library {
    HMODULE module = nullptr;
    GetVersionFn getVersion;
    PictureFn picture;
    GetErrorStringWFn errorString, errorStringW;
    GetErrorStringAFn errorStringA;
    FileWFn file, fileW;
    FileAFn fileA;
    StrWFn str, strW;
    StrAFn strA;
    PrintCodeFn printCode;
    DelCodeFn delCode;
    PrintSizeFn printSize;
    PrintSizeExFn printSizeEx;
};

// GetProcAddress returns a FARPROC (null for an unknown name), cast through void* to the export's
// exact __stdcall signature.
template <typename Fn> Fn Bind(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, because the
// stream iterator then starts at its end.
std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Any attributes at all count, so a folder of that name also exists.
bool Exists(const wchar_t* name) {
    return GetFileAttributesW(name) != INVALID_FILE_ATTRIBUTES;
}

// Each char becomes one wchar_t of the same value, which only reproduces the name when it is
// ASCII.
std::wstring Wide(const std::string& text) {
    return std::wstring(text.begin(), text.end()); // ASCII names
}

// Every export by name and by ordinal, at one address; the second names at their W variant's;
// and nothing else in the export table.
void CheckExports(const Library& lib) {
    // Both lookups must succeed and land on the same address; MAKEINTRESOURCEA passes the ordinal
    // in place of a name.
    for (const Export& e : kExports) {
        const FARPROC byName = GetProcAddress(lib.module, e.name);
        const FARPROC byOrdinal = GetProcAddress(lib.module, MAKEINTRESOURCEA(e.ordinal));
        Check(byName && byName == byOrdinal, "export %s at ordinal %u", e.name, e.ordinal);
    }
    Check(reinterpret_cast<void*>(lib.errorString) == reinterpret_cast<void*>(lib.errorStringW),
          "Lumx_GetErrorString is Lumx_GetErrorStringW");
    Check(reinterpret_cast<void*>(lib.file) == reinterpret_cast<void*>(lib.fileW),
          "Lumx_EnCode_File is Lumx_EnCode_FileW");
    Check(reinterpret_cast<void*>(lib.str) == reinterpret_cast<void*>(lib.strW),
          "Lumx_EnCode_Str is Lumx_EnCode_StrW");

    // The HMODULE is the image's base address, so the PE headers are read in place: e_lfanew gives
    // the offset of the NT headers, read with the 32-bit layout that the machine check then
    // confirms.
    const auto base = reinterpret_cast<const BYTE*>(lib.module);
    const auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    Check(nt->FileHeader.Machine == IMAGE_FILE_MACHINE_I386, "a 32-bit x86 DLL");
    // The export directory's address is relative to the image base.
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const auto exports =
        reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    // Base 1 with 15 functions and 15 names leaves no unnamed ordinal and no export beyond
    // kExports.
    Check(exports->Base == 1 && exports->NumberOfFunctions == 15 && exports->NumberOfNames == 15,
          "15 exports from ordinal 1, each with a name (base %lu, %lu functions, %lu names)",
          exports->Base, exports->NumberOfFunctions, exports->NumberOfNames);
}

// Both phases of the text protocol; the text goes to `out` as "code<TAB>bytes<LF>".
template <typename Fn, typename Char>
void TextOf(Fn fn, int32_t code, std::string& out, const char* name) {
    // Starting at -1 means a first call that never writes the length fails the length > 0 test.
    // Each later call writes the needed byte count back, so length still holds the text's size in
    // bytes for the next call.
    int32_t length = -1;
    Check(fn(code, 0, nullptr, &length) == 10 && length > 0, "%s(%d) asks for the length", name,
          code);
    // One element more than the text needs, all '#'. For example, a wide text of 12 characters
    // reports 24 bytes and gets 13 wchar_t; the calls then pass 23, 24 and 26 bytes.
    std::vector<Char> buffer(length / sizeof(Char) + 1, Char('#'));
    // One byte short: untouched, 10.
    Check(fn(code, length - 1, buffer.data(), &length) == 10 && buffer[0] == Char('#'),
          "%s(%d) leaves a short buffer alone", name, code);
    // Exactly the length: the text without a terminator.
    Check(fn(code, length, buffer.data(), &length) == 0 && buffer.back() == Char('#'),
          "%s(%d) fills an exact buffer without a terminator", name, code);
    // Passing the whole buffer in bytes leaves room for exactly one terminator, in the last
    // element.
    Check(fn(code, static_cast<int32_t>(buffer.size() * sizeof(Char)), buffer.data(), &length) ==
                  0 &&
              buffer.back() == Char(0),
          "%s(%d) terminates a larger buffer", name, code);
    // Appends the raw bytes, so texts_w.txt holds the wide texts as the two-byte code units
    // themselves.
    out += std::to_string(code) + "\t" +
           std::string(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(length)) +
           "\n";
}

// Collects every code's text from both the ANSI and the wide export, then checks the version and
// one text with the buffer sizes the callers use.
void CheckTexts(const Library& lib) {
    std::string ansi, wide, version;
    for (int32_t code = kFirstCode; code <= kLastCode; ++code) {
        TextOf<GetErrorStringAFn, char>(lib.errorStringA, code, ansi, "Lumx_GetErrorStringA");
        TextOf<GetErrorStringWFn, wchar_t>(lib.errorStringW, code, wide, "Lumx_GetErrorStringW");
    }
    std::ofstream("texts_a.txt", std::ios::binary) << ansi;
    std::ofstream("texts_w.txt", std::ios::binary) << wide;
    // Preset to -1 so a call that leaves it alone fails length > 0.
    int32_t length = -1;
    std::vector<char> buffer(100);
    // The statement program's own calls: 99 bytes of a 100-byte buffer.
    Check(lib.getVersion(99, buffer.data(), &length) == 0 && length > 0 && length < 99,
          "Lumx_GetVersion(99)");
    // Written with the returned length, so the file holds no terminator.
    std::ofstream("version.txt", std::ios::binary) << std::string(buffer.data(), length);
    // With 99 bytes offered, the terminator must sit at buffer[length], so the returned length
    // excludes it.
    Check(lib.errorStringA(28, 99, buffer.data(), &length) == 0 && buffer[length] == 0,
          "Lumx_GetErrorStringA(28, 99)");
    // A null buffer together with a null length pointer must return 10 rather than crash.
    Check(lib.getVersion(0, nullptr, nullptr) == 10 &&
              lib.errorStringA(0, 5, nullptr, nullptr) == 10,
          "null buffer and length");
}

// The Str routes pass the message text itself and the File routes pass its file name; only the W
// and unsuffixed routes widen the names. The message text stays a narrow char string on every
// route.
int32_t Encode(const Library& lib, const EncodeCase& c, const std::string& out) {
    const std::string message = ReadFile(MessageFile(c.message));
    const std::string in = MessageFile(c.message);
    switch (c.route) {
    case Route::kStrA:
        return lib.strA(message.c_str(), out.c_str(), c.sizeMode, c.symbolCount, c.moduleSize,
                        c.rotate);
    case Route::kStrW:
        return lib.strW(message.c_str(), Wide(out).c_str(), c.sizeMode, c.symbolCount, c.moduleSize,
                        c.rotate);
    case Route::kStr:
        return lib.str(message.c_str(), Wide(out).c_str(), c.sizeMode, c.symbolCount, c.moduleSize,
                       c.rotate);
    case Route::kFileA:
        return lib.fileA(in.c_str(), out.c_str(), c.sizeMode, c.symbolCount, c.moduleSize,
                         c.rotate);
    case Route::kFileW:
        return lib.fileW(Wide(in).c_str(), Wide(out).c_str(), c.sizeMode, c.symbolCount,
                         c.moduleSize, c.rotate);
    case Route::kFile:
        return lib.file(Wide(in).c_str(), Wide(out).c_str(), c.sizeMode, c.symbolCount,
                        c.moduleSize, c.rotate);
    }
    // Only reached for a route value the switch does not list.
    return -1;
}

// A 1-bit bitmap as GDI gives it, as a PBM (1 = black); its width, or 0 when it is no such bitmap.
int SaveBitmap(HBITMAP bitmap, const std::string& name) {
    // Anything other than a single-plane 1-bit GDI bitmap gives 0.
    BITMAP info{};
    if (!GetObjectW(bitmap, sizeof info, &info) || info.bmBitsPixel != 1 || info.bmPlanes != 1)
        return 0;
    // A header followed by a two-entry colour table, the layout of a BITMAPINFO for a 1-bit DIB,
    // so GetDIBits can fill the palette.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } dib{};
    dib.header.biSize = sizeof dib.header;
    dib.header.biWidth = info.bmWidth;
    dib.header.biHeight = -info.bmHeight; // top row first
    dib.header.biPlanes = 1;
    dib.header.biBitCount = 1;
    // DIB rows are padded to 32 bits; a width of 21 gives (21 + 31) / 32 * 4 = 4 bytes.
    const int stride = (info.bmWidth + 31) / 32 * 4;
    std::vector<BYTE> rows(static_cast<size_t>(stride) * info.bmHeight);
    // GetDIBits needs a device context, and the screen's is borrowed only for this call.
    const HDC screen = GetDC(nullptr);
    const int got = GetDIBits(screen, bitmap, 0, info.bmHeight, rows.data(),
                              reinterpret_cast<BITMAPINFO*>(&dib), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // A partial read counts as no bitmap.
    if (got != info.bmHeight) return 0;
    // PBM uses 1 for black, so rows are inverted when palette entry 0 is black. Only the red
    // channel is tested.
    const bool zeroIsBlack = dib.colours[0].rgbRed == 0;
    std::string pbm =
        "P4\n" + std::to_string(info.bmWidth) + " " + std::to_string(info.bmHeight) + "\n";
    // PBM rows are packed to whole bytes only; a width of 21 gives 3 bytes, so the DIB row's
    // fourth, padding byte is skipped.
    const int pbmStride = (info.bmWidth + 7) / 8;
    for (int y = 0; y < info.bmHeight; ++y)
        for (int x = 0; x < pbmStride; ++x) {
            BYTE byte = rows[static_cast<size_t>(y) * stride + x];
            if (zeroIsBlack) byte = static_cast<BYTE>(~byte);
            // Clears the padding bits at the end of the row, which the inversion may have set.
            // Width 21: spare = 24 - 21 = 3, and the mask keeps the top 5 bits.
            const int spare = x == pbmStride - 1 ? pbmStride * 8 - info.bmWidth : 0;
            pbm += static_cast<char>(byte & (0xFF << spare));
        }
    std::ofstream(name, std::ios::binary) << pbm;
    // The width lets callers compare it with the size they expect.
    return info.bmWidth;
}

// The picture's bitmap through GDI.
bool SavePicture(IPictureDisp* disp, const std::string& name) {
    // Returns true only for a bitmap picture whose bitmap SaveBitmap accepts.
    IPicture* picture = nullptr;
    if (FAILED(disp->QueryInterface(IID_IPicture, reinterpret_cast<void**>(&picture))))
        return false;
    SHORT type = 0;
    OLE_HANDLE handle = 0;
    const bool ok = SUCCEEDED(picture->get_Type(&type)) && type == PICTYPE_BITMAP &&
                    SUCCEEDED(picture->get_Handle(&handle));
    // The handle stays the picture's, so it remains usable after this release while the caller
    // still holds disp.
    picture->Release();
    if (!ok) return false;
    // OLE_HANDLE is 32 bits wide and is widened to pointer size before becoming an HBITMAP.
    return SaveBitmap(reinterpret_cast<HBITMAP>(static_cast<uintptr_t>(handle)), name) > 0;
}

// Runs every encode case and every picture case, writing one "case i result" or "picture i result"
// line for each into results.
void EncodeAll(const Library& lib, std::string& results) {
    for (size_t i = 0; i < kEncodeCases.size(); ++i) {
        const std::string out = EncodeFile(i, kEncodeCases[i].extension);
        results += "case " + std::to_string(i) + " " +
                   std::to_string(Encode(lib, kEncodeCases[i], out)) + "\n";
    }
    for (size_t i = 0; i < kPictureCases.size(); ++i) {
        const PictureCase& c = kPictureCases[i];
        const std::string message = ReadFile(MessageFile(c.message));
        // A non-null sentinel, so a failure that leaves the pointer untouched fails the check
        // below.
        IPictureDisp* picture = reinterpret_cast<IPictureDisp*>(1);
        const int32_t result = lib.picture(message.c_str(), &picture, c.sizeMode, c.symbolCount,
                                           c.moduleSize, c.rotate);
        results += "picture " + std::to_string(i) + " " + std::to_string(result) + "\n";
        Check((result == 0) == (picture != nullptr), "picture %zu: a picture exactly on success",
              i);
        if (!picture) continue;
        Check(SavePicture(picture, PictureFile(i)), "picture %zu: a monochrome bitmap through GDI",
              i);
        // The caller held the only reference.
        Check(picture->Release() == 0, "picture %zu: one reference for the caller", i);
    }
}

// Bad input: the documented codes, no crash and no file.
void CheckBadInput(const Library& lib) {
    // Each call gets one faulty argument and its expected code, and the file-writing calls must
    // also leave no target behind.
    const std::string message = ReadFile(MessageFile(0));
    // The same sentinel as in EncodeAll, which 27 and 15 must clear.
    IPictureDisp* picture = reinterpret_cast<IPictureDisp*>(1);
    Check(lib.picture(nullptr, &picture, 0, 1, 2, 0) == 27 && !picture,
          "no message: 27, no picture");
    Check(lib.picture("", &picture, 0, 1, 2, 0) == 27 && !picture, "empty message: 27");
    Check(lib.picture(message.c_str(), nullptr, 0, 1, 2, 0) == 25, "no picture pointer: 25");
    Check(lib.picture("Quillon99\r\nA=1\r\n", &picture, 0, 1, 2, 0) == 15 && !picture,
          "unknown document: 15");
    Check(lib.strA(nullptr, "bad_null.bmp", 0, 1, 1, 0) == 27 && !Exists(L"bad_null.bmp"),
          "no message for a file: 27, no file");
    // Problems with the input or output name give 36, while the extension and module-size cases
    // give 25.
    Check(lib.strA(message.c_str(), nullptr, 0, 1, 1, 0) == 36, "no file name: 36");
    Check(lib.strW(message.c_str(), nullptr, 0, 1, 1, 0) == 36, "no wide file name: 36");
    Check(lib.fileW(nullptr, L"bad_in.bmp", 0, 1, 1, 0) == 36 && !Exists(L"bad_in.bmp"),
          "no input name: 36");
    Check(lib.fileA("missing.txt", "bad_missing.bmp", 0, 1, 1, 0) == 36 &&
              !Exists(L"bad_missing.bmp"),
          "missing input file: 36, no file");
    Check(lib.strA(message.c_str(), "no_such_folder\\x.bmp", 0, 1, 1, 0) == 36,
          "a folder that does not exist: 36");
    Check(lib.strW(message.c_str(), L".", 0, 1, 1, 0) == 36, "a folder as the file: 36");
    Check(lib.strA(message.c_str(), "bad_ext.png", 0, 1, 1, 0) == 25 && !Exists(L"bad_ext.png"),
          "unknown extension: 25, no file");
    Check(lib.strA(message.c_str(), "bad_module.gif", 0, 1, -1, 0) == 25 &&
              !Exists(L"bad_module.gif"),
          "GIF of module size -1: 25, no file");
    // A target that another program holds open without sharing: 25 and the old file stays.
    std::ofstream("held.bmp") << "old";
    // Opened for reading with only read sharing, so the DLL cannot open the target for writing or
    // replace it until CloseHandle.
    const HANDLE held = CreateFileW(L"held.bmp", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const int32_t heldResult = lib.strA(message.c_str(), "held.bmp", 0, 1, 1, 0);
    CloseHandle(held);
    Check(heldResult == 25 && ReadFile("held.bmp") == "old",
          "a file held open: 25 and kept (got %d)", heldResult);

    // More than any symbol holds: 28 and nothing written.
    const std::string huge = ReadFile("message_huge.txt");
    // message_huge.txt has no extension, so the A route is given it as text; the next call passes
    // the same file by name and allows 26 symbols.
    Check(lib.strA(huge.c_str(), "bad_huge.bmp", 0, 1, 1, 0) == 28 && !Exists(L"bad_huge.bmp"),
          "a message that fits no symbol: 28, no file");
    Check(lib.fileA("message_huge.txt", "bad_huge_file.tif", 0, 26, 1, 0) == 28 &&
              !Exists(L"bad_huge_file.tif"),
          "a message file that fits no symbol: 28, no file");
    Check(lib.fileA("message_oversized.txt", "bad_oversized.tif", 0, 26, 1, 0) == 28 &&
              !Exists(L"bad_oversized.tif"),
          "an input file beyond the limit: 28, no file");

    // Names outside ASCII: Cyrillic through both variants, and a wide-only name.
    const wchar_t cyrillic[] = L"\x043A\x043E\x0434.bmp"; // "код.bmp"
    // The wide route must create the file under exactly this name.
    const int32_t wideResult = lib.strW(message.c_str(), cyrillic, 0, 1, 1, 0);
    Check(wideResult == 0 && Exists(cyrillic), "a Cyrillic wide name (%d)", wideResult);
    // Deleted so that the next check proves the A route created the file itself.
    DeleteFileW(cyrillic);
    // These bytes only map to the same Cyrillic name through code page 1251, which main checks is
    // the ANSI code page.
    Check(lib.strA(message.c_str(), "\xEA\xEE\xE4.bmp", 0, 1, 1, 0) == 0 && Exists(cyrillic),
          "the same name in Windows-1251");
    DeleteFileW(cyrillic);
    // Greek letters that Windows-1251 cannot hold; a copy of message 0 is made under this name so
    // both the input and the output names are wide-only.
    const wchar_t greek[] = L"\x03BB\x03CC\x03B3\x03BF\x03C2";
    CopyFileW(Wide(MessageFile(0)).c_str(), greek, FALSE);
    const wchar_t greekOut[] = L"\x03BB.gif";
    Check(lib.fileW(greek, greekOut, 0, 1, 1, 0) == 0 && Exists(greekOut),
          "wide names that Windows-1251 cannot hold");
    DeleteFileW(greek);
    DeleteFileW(greekOut);
}

// OLE refuses a thread that is in COM's multi-threaded apartment: 23, whatever the message.
DWORD WINAPI PictureInMultithreadedApartment(void* parameter) {
    // Thread entry; the parameter is main's Library, read only.
    const auto& lib = *static_cast<const Library*>(parameter);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IPictureDisp* picture = reinterpret_cast<IPictureDisp*>(1);
    const std::string message = ReadFile(MessageFile(0));
    // A valid message and a null one must both give 23, so the OLE failure is reported before the
    // message is looked at.
    const int32_t good = lib.picture(message.c_str(), &picture, 0, 1, 2, 0);
    const int32_t bad = lib.picture(nullptr, &picture, 0, 1, 2, 0);
    CoUninitialize();
    // The thread's exit code carries the result back: 0 when both calls gave 23 and the sentinel
    // was cleared.
    return (good == 23 && bad == 23 && !picture) ? 0 : 1;
}

void CheckOleFailure(const Library& lib) {
    // A thread of its own, so joining the multi-threaded apartment leaves the main thread's COM
    // state alone.
    const HANDLE thread = CreateThread(nullptr, 0, PictureInMultithreadedApartment,
                                       const_cast<Library*>(&lib), 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    // Preset to 1 so that a failed GetExitCodeThread counts as a failure.
    DWORD code = 1;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    Check(code == 0, "23 when OLE cannot be initialised");
    // A caller that initialised OLE itself stays initialised after our calls.
    OleInitialize(nullptr);
    IPictureDisp* picture = nullptr;
    const std::string message = ReadFile(MessageFile(0));
    Check(lib.picture(message.c_str(), &picture, 0, 1, 2, 0) == 0 && picture,
          "picture in an OLE thread");
    if (picture) picture->Release();
    // A second OleInitialize on a thread that is still initialised returns S_FALSE, so this fails
    // if the DLL's calls undid the caller's initialisation.
    Check(OleInitialize(nullptr) == S_FALSE, "the caller's OLE stays initialised");
    // Two calls, one for each successful OleInitialize above, S_FALSE included.
    OleUninitialize();
    OleUninitialize();
}

void CheckPrintExports(const Library& lib) {
    const std::string message = ReadFile(MessageFile(0));
    // PrintCode is called once with a pointer to 1 and once with a null pointer, and the two calls
    // must name different files.
    const uint8_t one = 1;
    VARIANT first, second;
    lib.printCode(&first, message.c_str(), &one);
    lib.printCode(&second, message.c_str(), nullptr);
    Check(first.vt == VT_BSTR && second.vt == VT_BSTR && SysStringLen(first.bstrVal) > 0 &&
              std::wstring(first.bstrVal) != std::wstring(second.bstrVal),
          "PrintCode: two different files");
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, temp);
    // rfind at position 0 is a prefix test: the path must begin with the temporary folder.
    Check(std::wstring(first.bstrVal).rfind(temp, 0) == 0 && Exists(first.bstrVal),
          "PrintCode: in the temporary folder");
    // Copied before DelCode removes it, so the Linux side can compare the image.
    if (Exists(first.bstrVal)) CopyFileW(first.bstrVal, L"print_code.bmp", FALSE);
    // DelCode takes the VARIANT by value, so first still owns its string and its path can be
    // tested afterwards.
    Check(lib.delCode(first) == 0 && !Exists(first.bstrVal), "DelCode removes the file");
    Check(lib.delCode(first) == 0, "DelCode of a missing file: 0");
    // Removes the second file; its result is not checked.
    lib.delCode(second);
    VariantClear(&first);
    VariantClear(&second);
    // Hides the global failed counter for the rest of this function, while Check still updates the
    // global one.
    VARIANT failed;
    lib.printCode(&failed, "Quillon99\r\n", &one);
    // A document it cannot encode still yields a BSTR VARIANT, with an empty string.
    Check(failed.vt == VT_BSTR && SysStringLen(failed.bstrVal) == 0, "PrintCode failure: empty");
    VariantClear(&failed);
    // No check follows: the program going on shows that a null VARIANT pointer did not crash the
    // call.
    lib.printCode(nullptr, message.c_str(), &one);

    // A sentinel that PrintSize must replace with a bitmap of its own.
    HBITMAP bitmap = reinterpret_cast<HBITMAP>(1);
    CreateDirectoryW(L"trace", nullptr);
    const int32_t result = lib.printSize(&bitmap, message.c_str(), 250, 5, L"trace");
    const int width = bitmap ? SaveBitmap(bitmap, "print_size.pbm") : 0;
    // The width must be a whole multiple of the 5 passed in.
    Check(result == 0 && width > 0 && width % 5 == 0, "PrintSize paints a new bitmap (%d)", result);
    // The caller's to delete.
    Check(bitmap && DeleteObject(bitmap), "PrintSize's bitmap belongs to the caller");
    WIN32_FIND_DATAW found;
    // The trace folder passed above must now hold at least one .tmp file.
    const HANDLE search = FindFirstFileW(L"trace\\*.tmp", &found);
    Check(search != INVALID_HANDLE_VALUE, "PrintSize writes its trace file");
    if (search != INVALID_HANDLE_VALUE) FindClose(search);

    // Preset to -1 so that outputs left unwritten fail the checks.
    int32_t size[2] = {-1, -1}, count = -1;
    bitmap = reinterpret_cast<HBITMAP>(1);
    Check(lib.printSizeEx(&bitmap, message.c_str(), 1, 0, 1, 0, size, &count, nullptr) == 28 &&
              count == 1 && size[0] == 0 && !bitmap,
          "PrintSizeEx within one layer: 28, no bitmap");
    // The saved bitmap's width must equal the size reported in size[0].
    Check(lib.printSizeEx(&bitmap, message.c_str(), 1, 31, 1, 0, size, &count, nullptr) == 0 &&
              size[0] >= 19 && bitmap && SaveBitmap(bitmap, "print_size_ex.pbm") == size[0],
          "PrintSizeEx paints the smallest full-range size, one pixel per module");
    if (bitmap) DeleteObject(bitmap);
    // After the DeleteObject above, bitmap may still hold the freed handle; PrintSize must set it
    // to null on failure.
    Check(lib.printSize(&bitmap, "", 250, 5, nullptr) == 30 && !bitmap, "PrintSize of nothing: 30");
    Check(lib.printSize(nullptr, message.c_str(), 250, 5, nullptr) == 25,
          "PrintSize without raster: 25");
}

// Counts the entries in killed other than "." and ".." and the target code.tif; a missing folder
// counts 0.
int CountLeftovers() {
    int count = 0;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(L"killed\\*", &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        const std::wstring name = found.cFileName;
        // Each comparison adds 1 or 0.
        count += name != L"." && name != L".." && name != L"code.tif";
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
}

// Image writes killed midway (a copy of this program writing in a loop, ended by
// TerminateProcess): no name but the target's, once the next write has run.
void CheckKilledWrites(const Library& lib) {
    // The child is this same program, started with "write-loop", and its path is quoted so spaces
    // in it survive.
    CreateDirectoryW(L"killed", nullptr);
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(self) + L"\" write-loop";
    int killed = 0;
    for (int round = 0; round < 20; ++round) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process))
            break;
        // The delay varies between 100 and 299 ms so the kills land at different points of a
        // write. Round 3 waits 100 + 111 = 211 ms, round 6 waits 100 + 222 % 200 = 122 ms.
        Sleep(static_cast<DWORD>(100 + round * 37 % 200));
        // killed counts only the terminations that succeeded; 9 becomes the child's exit code.
        killed += TerminateProcess(process.hProcess, 9) != 0;
        // Waiting for the end frees the child's handles and files before the next round or the
        // count.
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    // Taken before this process writes, so the printed line shows how many names the kills left
    // behind.
    const int leftovers = CountLeftovers();
    const std::string message = ReadFile(MessageFile(0));
    // One complete write to the same target must succeed and leave nothing but code.tif in the
    // folder.
    Check(lib.strA(message.c_str(), "killed\\code.tif", 0, 1, 1, 0) == 0 && CountLeftovers() == 0,
          "killed writes: %d of 20 killed, %d names left before the next write, none after it",
          killed, leftovers);
    // Printed for information only; it is not a check.
    std::printf("killed writes: %d killed, %d left a name until the next write\n", killed,
                leftovers);
}

// The child of CheckKilledWrites: writes a large image again and again until it is killed.
int WriteLoop(const Library& lib) {
    // Message 3 with module size 40 makes each image large, so that writes take long enough to be
    // cut off. The loop never ends, and the process only stops when it is terminated.
    const std::string message = ReadFile(MessageFile(3));
    for (;;) lib.strA(message.c_str(), "killed\\code.tif", 0, 1, 40, 0);
}

} // namespace

int main(int argc, char** argv) {
    // The Windows-1251 name check in CheckBadInput depends on this code page.
    Check(GetACP() == 1251, "the ANSI code page is 1251 (got %u)", GetACP());
    Library lib;
    // Loaded by this exact name, as the callers do.
    lib.module = LoadLibraryA("Lumetra.DLL");
    if (!lib.module) {
        // Ends with a count line in the same form as the normal last line.
        std::printf("Lumetra.DLL does not load (%lu)\n0 passed, 1 failed\n", GetLastError());
        return 1;
    }
    // Every export is bound before the write-loop branch, because the child needs lib.strA too.
    lib.getVersion = Bind<GetVersionFn>(lib.module, "Lumx_GetVersion");
    lib.picture = Bind<PictureFn>(lib.module, "Lumx_EnCode_IPictureDisp");
    lib.errorString = Bind<GetErrorStringWFn>(lib.module, "Lumx_GetErrorString");
    lib.errorStringW = Bind<GetErrorStringWFn>(lib.module, "Lumx_GetErrorStringW");
    lib.errorStringA = Bind<GetErrorStringAFn>(lib.module, "Lumx_GetErrorStringA");
    lib.file = Bind<FileWFn>(lib.module, "Lumx_EnCode_File");
    lib.fileW = Bind<FileWFn>(lib.module, "Lumx_EnCode_FileW");
    lib.fileA = Bind<FileAFn>(lib.module, "Lumx_EnCode_FileA");
    lib.str = Bind<StrWFn>(lib.module, "Lumx_EnCode_Str");
    lib.strW = Bind<StrWFn>(lib.module, "Lumx_EnCode_StrW");
    lib.strA = Bind<StrAFn>(lib.module, "Lumx_EnCode_StrA");
    lib.printCode = Bind<PrintCodeFn>(lib.module, "PrintCode");
    lib.delCode = Bind<DelCodeFn>(lib.module, "DelCode");
    lib.printSize = Bind<PrintSizeFn>(lib.module, "PrintSize");
    lib.printSizeEx = Bind<PrintSizeExFn>(lib.module, "PrintSizeEx");

    // Only the child started by CheckKilledWrites takes this path, and it never returns.
    if (argc == 2 && std::string(argv[1]) == "write-loop") return WriteLoop(lib);
    // CheckKilledWrites runs last because it starts child processes and writes into its own
    // folder; results.txt is written straight after EncodeAll.
    CheckExports(lib);
    CheckTexts(lib);
    std::string results;
    EncodeAll(lib, results);
    std::ofstream("results.txt", std::ios::binary) << results;
    CheckBadInput(lib);
    CheckOleFailure(lib);
    CheckPrintExports(lib);
    CheckKilledWrites(lib);
    FreeLibrary(lib.module);
    std::printf("%d passed, %d failed\n", passed, failed);
    // Exits with 0 only when no check failed.
    return failed == 0 ? 0 : 1;
}

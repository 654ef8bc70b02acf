#ifndef LUMETRA_API_LUMETRA_H
#define LUMETRA_API_LUMETRA_H

/* Lumetra: turns a document message into an Aztec code (ISO/IEC 24778).

   The library (libLumetra.so on Linux, Lumetra.dll on Windows) exports plain C functions; every
   one returns a 32-bit result code, 0 on success (Lumx_GetErrorStringA/W give the text of any
   code). No export throws or crashes on bad input; null pointers, empty texts and out-of-range
   numbers give a result code.

   On Windows the DLL is 32-bit; every export uses the stdcall convention (LUMX_API below) and
   is exported under its plain name and the ordinal listed below; the picture is OLE's own
   IPictureDisp, the print exports take OLE VARIANTs, a bitmap and wide strings (see each one). A
   program loads "Lumetra.DLL" with LoadLibrary and finds the exports with GetProcAddress, by name
   or by ordinal; the DLL needs only system DLLs.

   Texts: 8-bit texts (messages, error texts, the version, the file names of the A variants) are
   Windows-1251 (on Windows: the system's ANSI code page, 1251 on the bank's systems). The message
   is always 8-bit text; it is a header line "Ostrel" (or "Quillon") followed by a document type
   ("13" or "0J"), then key=value lines, each line ended by CR LF. The W variants take UTF-16 file
   names (LumxWideChar: char16_t, on Windows wchar_t). On Linux file names reach the file system as
   UTF-8; on Windows through the wide file functions.

   Every export may be called from any number of threads at once: each call keeps its state to
   itself, and the few things calls share (the scrambling counter, the generator of message IDs
   and unique file names) are atomic. Calls on one picture follow its reference count's rules;
   two calls writing the same file name at once leave one of the two whole files.

   Ordinals of the exports, fixed since the interface's first Windows build (Lumetra.dll has
   them; the names are the same on Linux):
     1 Lumx_GetVersion            6 Lumx_EnCode_File    11 Lumx_EnCode_StrA
     2 Lumx_EnCode_IPictureDisp   7 Lumx_EnCode_FileW   12 PrintCode
     3 Lumx_GetErrorString        8 Lumx_EnCode_FileA   13 DelCode
     4 Lumx_GetErrorStringW       9 Lumx_EnCode_Str     14 PrintSize
     5 Lumx_GetErrorStringA      10 Lumx_EnCode_StrW    15 PrintSizeEx
   Lumx_GetErrorString, Lumx_EnCode_File and Lumx_EnCode_Str are the W variants under a second
   name. */

#include <stdint.h>

#ifdef _WIN32
/* windows.h first: the OLE headers build on it. */
#include <windows.h>

#include <ole2.h>
#include <olectl.h>
#define LUMX_API __stdcall
typedef wchar_t LumxWideChar;
/* Characters of the print exports' trace folder: an OLE wide string (a BSTR will do). */
typedef wchar_t LumxHostChar;
#else
#ifndef __cplusplus
#include <uchar.h>
#endif
#define LUMX_API
typedef char16_t LumxWideChar;
/* Characters of the print exports' paths: UTF-8. */
typedef char LumxHostChar;
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes the library returns (each has its text). */
enum {
    LUMX_OK = 0,
    LUMX_BUFFER_TOO_SMALL = 10, /* "Мал буфер для данных" */
    LUMX_NO_LINE = 13,          /* the message has no line */
    LUMX_UNKNOWN_DOCUMENT = 15, /* the first line names no registered document type */
    LUMX_BAD_PARAMETERS = 25,   /* unknown image extension, image cannot be made */
    LUMX_UNKNOWN_ERROR = 26,    /* unexpected failure inside the library */
    LUMX_INVALID_BUFFER = 27,   /* no message: null or empty */
    LUMX_TOO_MUCH_DATA = 28,    /* the message fits no symbol of the size mode */
    LUMX_NOT_SUPPORTED = 23,    /* Windows: OLE cannot be initialised on the calling thread */
    LUMX_NO_DATA = 30,          /* PrintSize, PrintSizeEx: no usable message */
    LUMX_IO_ERROR = 36          /* output file cannot be created, input file cannot be read */
};

/* Texts: *length receives the text's size in bytes without a terminator (length may be null).
   When bufSize >= *length, all bufSize bytes of buffer are zeroed, the text is copied to the
   start and the result is 0: the terminator is present only when the buffer is larger than the
   text. Otherwise (null buffer included) the buffer is untouched and the result is 10. Ask for
   the length with a null buffer, then call with *length + 1 bytes (+ 2 for UTF-16). */

/* The registered document types: identifier, TAB, title, entries joined by ";" CR LF. */
int32_t LUMX_API Lumx_GetVersion(int32_t bufSize, char* buffer, int32_t* length);
/* The text of a result code; bufSize and *length count bytes (two per UTF-16 character). */
int32_t LUMX_API Lumx_GetErrorStringW(int32_t code, int32_t bufSize, LumxWideChar* buffer,
                                      int32_t* length);
int32_t LUMX_API Lumx_GetErrorString(int32_t code, int32_t bufSize, LumxWideChar* buffer,
                                     int32_t* length);
int32_t LUMX_API Lumx_GetErrorStringA(int32_t code, int32_t bufSize, char* buffer, int32_t* length);

/* The in-memory picture of a symbol, handed to the caller who owns its one reference and
   releases it; the library keeps none. The bitmap is monochrome, one plane, rows top first, each
   row whole 16-bit words, most significant bit leftmost, a dark module 0 bits and a light module
   1 bits, the spare bits at the end of a row 0. */

#ifdef _WIN32
/* OLE's picture object over a monochrome device-dependent bitmap, which the picture owns and
   deletes with its last reference. Release it with picture->lpVtbl->Release(picture) (C) or
   picture->Release() (C++); its bitmap is IPicture::get_Handle of the IPicture interface. */
typedef IPictureDisp LumxPicture;
#else
typedef struct LumxPicture LumxPicture;

/* Both return the new reference count; a null picture gives 0. Release frees the picture when
   the count reaches 0. */
int32_t Lumx_PictureAddRef(LumxPicture* picture);
int32_t Lumx_PictureRelease(LumxPicture* picture);

/* Size in pixels and bytes per row; 0 for a null picture. */
int32_t Lumx_PictureWidth(const LumxPicture* picture);
int32_t Lumx_PictureHeight(const LumxPicture* picture);
int32_t Lumx_PictureStride(const LumxPicture* picture);

/* Height * stride bytes, valid while the caller holds a reference; null for a null picture. */
const uint8_t* Lumx_PictureBits(const LumxPicture* picture);
#endif

/* Parameters of the encoding exports:
   sizeMode    0 automatic, 1-99 error-correction percent, 101-104 compact symbol of 1-4 layers,
               201-232 full-range symbol of 1-32 layers, 300 Aztec rune; others give 28.
   symbolCount symbols of a structured append, 0 taken as 1, limited to 1..26.
   moduleSize  pixels per module: TIFF max(moduleSize, 1); BMP 2, 4 or 8, otherwise 1; GIF
               moduleSize (below 1 gives 25); EMF and WMF draw one unit per module, 0 as vector
               rectangles, otherwise as one bitmap.
   rotate      nonzero turns the symbol 90 degrees clockwise. */

/* Writes the symbol of message to outFile; the extension picks the format (.tif, .tiff, .gif,
   .bmp, .emf, .wmf in any case; any other gives 25 and writes nothing). The file is replaced
   whole or not at all. 36 when outFile cannot be created, before anything is encoded. */
int32_t LUMX_API Lumx_EnCode_StrW(const char* message, const LumxWideChar* outFile,
                                  int32_t sizeMode, int32_t symbolCount, int32_t moduleSize,
                                  int32_t rotate);
int32_t LUMX_API Lumx_EnCode_Str(const char* message, const LumxWideChar* outFile, int32_t sizeMode,
                                 int32_t symbolCount, int32_t moduleSize, int32_t rotate);
int32_t LUMX_API Lumx_EnCode_StrA(const char* message, const char* outFile, int32_t sizeMode,
                                  int32_t symbolCount, int32_t moduleSize, int32_t rotate);

/* As Lumx_EnCode_StrW with the whole content of inFile as the message; 36 when inFile is
   missing, empty or unreadable. */
int32_t LUMX_API Lumx_EnCode_FileW(const LumxWideChar* inFile, const LumxWideChar* outFile,
                                   int32_t sizeMode, int32_t symbolCount, int32_t moduleSize,
                                   int32_t rotate);
int32_t LUMX_API Lumx_EnCode_File(const LumxWideChar* inFile, const LumxWideChar* outFile,
                                  int32_t sizeMode, int32_t symbolCount, int32_t moduleSize,
                                  int32_t rotate);
int32_t LUMX_API Lumx_EnCode_FileA(const char* inFile, const char* outFile, int32_t sizeMode,
                                   int32_t symbolCount, int32_t moduleSize, int32_t rotate);

/* The symbol as a picture (see LumxPicture above). *picture is set to null on every call
   and, on success, to a new picture whose one reference the caller releases with
   Lumx_PictureRelease (on Windows: IPictureDisp::Release). sizeMode 0 is taken as 23, moduleSize
   0 as 1; only the low byte of rotate counts. A null picture pointer gives 25. 23 (no picture
   support) only on Windows, when OLE cannot be initialised on the calling thread (for instance a
   thread already in COM's multi-threaded apartment); it replaces any encoding result. */
int32_t LUMX_API Lumx_EnCode_IPictureDisp(const char* message, LumxPicture** picture,
                                          int32_t sizeMode, int32_t symbolCount, int32_t moduleSize,
                                          int32_t rotate);

/* Exports for report generators that place a barcode on a printed page. Messages are 8-bit
   text as for the other exports. */

/* A caller's 8-bit grey raster that PrintSize and PrintSizeEx paint the symbol into on Linux:
   one byte per pixel, rows top first, each row `width` bytes, 0 for black and 255 for white. The
   caller sets pixels and capacity (bytes there); the painting sets width and height. When the
   symbol needs more than capacity bytes, width and height are still set, nothing is painted and
   the result is 10, so the caller can retry with a larger raster. */
typedef struct LumxRaster {
    uint8_t* pixels;
    int32_t capacity;
    int32_t width;
    int32_t height;
} LumxRaster;

/* Where PrintSize and PrintSizeEx paint. On Windows, where the interface's first hosts passed a
   picture object of their class library whose bitmap the painting sized, the nearest thing a C
   caller has: the address of an HBITMAP, set to null first and on success to a new bitmap of
   moduleSize * width by moduleSize * height pixels (a top-down 1-bit DIB section, palette
   index 0 black and 1 white), dark modules black and everything else white; the caller owns it
   and frees it with DeleteObject. On Linux a LumxRaster. */
#ifdef _WIN32
typedef HBITMAP* LumxPaintTarget;
#else
typedef LumxRaster* LumxPaintTarget;
#endif

#ifdef _WIN32
/* Writes the symbol of message (size chosen automatically, *symbolCount symbols, 1 when null) as
   a BMP of one pixel per module into a new file of the temporary folder (GetTempPath) and sets
   *result to a new BSTR VARIANT with its full path, which the caller clears with VariantClear.
   On any failure *result is the empty BSTR and no file is left behind. */
void LUMX_API PrintCode(VARIANT* result, const char* message, const uint8_t* symbolCount);

/* Deletes the file whose path the VARIANT holds (anything VariantChangeType turns into a BSTR);
   when it cannot go now, it is marked for deletion at the next system start. The result is 0 in
   every case. */
int32_t LUMX_API DelCode(VARIANT path);
#else
/* Writes the symbol of message (size chosen automatically, *symbolCount symbols, 1 when null)
   as a BMP of one pixel per module into a new file of the temporary folder ($TMPDIR or /tmp) and
   puts its path into result (resultSize bytes, terminated). On any failure, a path longer than
   the buffer included, result is the empty string and no file is left behind. The caller
   removes the file with DelCode once it has been used. */
void PrintCode(char* result, int32_t resultSize, const char* message, const uint8_t* symbolCount);

/* Deletes the file at path, when there is one; the result is 0 in every case, also when the
   file cannot be deleted. */
int32_t DelCode(const char* path);
#endif

/* Paints the smallest arrangement of 1 to 8 full-range symbols that holds message, moduleSize
   pixels per module, into target; the symbols grow up to the first size of at least
   maxSize / moduleSize modules. With a non-empty traceFolder (UTF-8; on Windows a wide string)
   naming an existing folder, the bytes put into the symbol are also written to a new .tmp file
   there. Results: 0, 10 (Linux: raster too small), 25 (moduleSize below 1, null target, a bitmap
   that cannot be made), 26, 28 (the message fits no arrangement), 30 (empty message or one that
   is not a registered document). */
int32_t LUMX_API PrintSize(LumxPaintTarget target, const char* message, int32_t maxSize,
                           int32_t moduleSize, const LumxHostChar* traceFolder);

/* Paints with one pixel per module, searching full-range symbols of firstLayers to
   firstLayers + moreLayers layers (at most 32) and firstCount to firstCount + moreCount symbols
   (at most 26); size[0] and size[1] receive the matrix width and height in modules and *count
   the number of symbols (both may be null). Limits outside those ranges give 25; otherwise the
   results are those of PrintSize. */
int32_t LUMX_API PrintSizeEx(LumxPaintTarget target, const char* message, int32_t firstLayers,
                             int32_t moreLayers, int32_t firstCount, int32_t moreCount,
                             int32_t* size, int32_t* count, const LumxHostChar* traceFolder);

#ifdef __cplusplus
}
#endif

#endif

/*
 * Turns the library's result codes into readable texts. The static checks tie each public LUMX_*
 * constant to the ResultCode of the same number, so renumbering one side without the other stops
 * the build. ResultText looks a code up in one fixed table and, for a number the table lacks,
 * builds a fallback text ending in the code's hexadecimal form.
 */
#include "lumetra/api/result_codes.h"

#include "lumetra/api/lumetra.h"
#include "lumetra/core/result_code.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace lumetra {
namespace {

// The public header's constants are the library's result codes, number for number.
static_assert(LUMX_OK == ToInt(ResultCode::kOk));
static_assert(LUMX_BUFFER_TOO_SMALL == ToInt(ResultCode::kBufferTooSmall));
// The names differ from here on, and the checks hold only by number, so LUMX_NO_LINE and
// kIntegrityViolated must both stay 13.
static_assert(LUMX_NO_LINE == ToInt(ResultCode::kIntegrityViolated));
static_assert(LUMX_UNKNOWN_DOCUMENT == ToInt(ResultCode::kUnsupportedDocument));
static_assert(LUMX_NOT_SUPPORTED == ToInt(ResultCode::kNotSupported));
static_assert(LUMX_BAD_PARAMETERS == ToInt(ResultCode::kBadParameters));
static_assert(LUMX_UNKNOWN_ERROR == ToInt(ResultCode::kUnknownError));
static_assert(LUMX_INVALID_BUFFER == ToInt(ResultCode::kInvalidBuffer));
static_assert(LUMX_TOO_MUCH_DATA == ToInt(ResultCode::kTooMuchData));
static_assert(LUMX_NO_DATA == ToInt(ResultCode::kNoData));
static_assert(LUMX_IO_ERROR == ToInt(ResultCode::kIoError));

// A row of kTexts: a result number and its text, which ResultText matches exactly.
struct CodeText {
    int32_t code;
    std::string_view text;
};

// Reading conditions (port, scanner, checksums) keep their texts although this library never
// reports them: callers share the table with the reading side.
constexpr std::array<CodeText, 35> kTexts = {{
    {0, "Нет ошибок"},
    {1, "Ошибка открытия коммуникационного порта"},
    {2, "Ошибка инициализации буфера чтения-записи порта"},
    {3, "Ошибка инициализации сканера"},
    {4, "Данная модель сканера не поддерживается"},
    {5, "Сканер не найден"},
    {6, "Ошибка считывания конфигурации сканера"},
    {7, "Ошибка инициализации приложения"},
    {8, "Приложение уже запущено"},
    {9, "Приложение не запущено"},
    {10, "Мал буфер для данных"},
    {11, "Ошибка при запросе данных"},
    {12, "Данные не прочитаны сканером"},
    {13, "Нарушение целостности данных во время обработки"},
    {14, "Информация не подлежит обработке"},
    {15, "Тип документа не поддерживается"},
    {16, "Формат данных документа не поддерживается"},
    {17, "Данные в штрих-коде были усечены"},
    {18, "Данные в штрих-коде не содержат метки конца"},
    {19, "Не найдена библиотека поддержки документа"},
    {20, "Ошибка библиотеки поддержки документа"},
    {21, "Ошибка обработки поля документа"},
    {22, "Ошибка преобразования поля документа"},
    {23, "Функция не поддерживается"},
    {24, "Функция не реализована"},
    {25, "Некорректные параметры"},
    {26, "Неизвестная ошибка"},
    {27, "Недопустимый буфер данных"},
    {28, "Слишком много данных"},
    {29, "Ошибка контрольной суммы данных"},
    {30, "Нет данных"},
    {31, "Ошибка контрольной суммы заголовка"},
    {32, "Ошибка выделения памяти"},
    {35, "Прервано пользователем"},
    {36, "Ошибка Ввода/Вывода"},
}};

} // namespace

// Searches the 35 rows in order and takes the first match; the table has no rows for 33 and 34, so
// those numbers take the fallback path.
std::string ResultText(int32_t code) {
    const auto known = std::find_if(kTexts.begin(), kTexts.end(),
                                    [code](const CodeText& entry) { return entry.code == code; });
    if (known != kTexts.end()) return std::string(known->text);
    // Eight hex digits cover any 32-bit value, and one more byte holds the terminator.
    char hex[9];
    // Prints the code as its unsigned 32-bit form, in upper case and without leading zeros: 33
    // gives "21", and -1 gives "FFFFFFFF".
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(static_cast<uint32_t>(code)));
    return std::string("Неизвестная ошибка 0x") + hex;
}

} // namespace lumetra

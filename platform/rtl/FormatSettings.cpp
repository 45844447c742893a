#include "platform/rtl/FormatSettings.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace {

// 1899-12-30, day 0 of TDateTime, counted from 1970-01-01.
constexpr Integer kUnixEpochShift = 25569;
// Day numbers of 0001-01-01 and 9999-12-31.
constexpr Integer kFirstDay = -693593;
constexpr Integer kLastDay = 2958465;

WideChar FirstCharOr(const String& text, WideChar fallback) { return text.empty() ? fallback : text.front(); }

std::optional<TFormatSettings>& ProgramSettings()
{
    static std::optional<TFormatSettings> settings;
    return settings;
}

// Civil calendar arithmetic on days since 1970-01-01 (proleptic Gregorian).
Int64 DaysFromCivil(Integer year, Integer month, Integer day)
{
    year -= month <= 2 ? 1 : 0;
    const Integer era = (year >= 0 ? year : year - 399) / 400;
    const Integer yearOfEra = year - era * 400;
    const Integer dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const Integer dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return Int64(era) * 146097 + dayOfEra - 719468;
}

void CivilFromDays(Int64 days, Integer& year, Integer& month, Integer& day)
{
    days += 719468;
    const Int64 era = (days >= 0 ? days : days - 146096) / 146097;
    const Integer dayOfEra = static_cast<Integer>(days - era * 146097);
    const Integer yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const Integer dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const Integer monthIndex = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    year = static_cast<Integer>(yearOfEra + era * 400) + (month <= 2 ? 1 : 0);
}

Word DaysInMonth(Word year, Word month)
{
    static constexpr Word kDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

Word CurrentYear()
{
    Word year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    return year;
}

void AppendNumber(String& out, Integer value, std::size_t minDigits)
{
    String digits;
    do {
        digits.insert(digits.begin(), static_cast<WideChar>(u'0' + value % 10));
        value /= 10;
    } while (value > 0);
    if (digits.size() < minDigits) out.append(minDigits - digits.size(), u'0');
    out += digits;
}

// Length of the run of Letter (either case) starting at I.
std::size_t RunLength(StringView format, std::size_t i, WideChar letter)
{
    std::size_t end = i;
    while (end < format.size() && (format[end] | 0x20) == letter) ++end;
    return end - i;
}

enum class TDateOrder { MDY, DMY, YMD };

// The order of the first day, month or year letter of the short date format.
TDateOrder DateOrderOf(StringView format)
{
    for (WideChar c : format) {
        switch (c | 0x20) {
        case u'd': return TDateOrder::DMY;
        case u'm': return TDateOrder::MDY;
        case u'y': return TDateOrder::YMD;
        default: break;
        }
    }
    return TDateOrder::MDY;
}

struct TDateNumber {
    Integer Value { 0 };
    std::size_t Digits { 0 };
};

// One to four digits at I.
std::optional<TDateNumber> ScanNumber(StringView text, std::size_t& i)
{
    TDateNumber number;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && number.Digits < 4) {
        number.Value = number.Value * 10 + (text[i] - u'0');
        ++number.Digits;
        ++i;
    }
    if (number.Digits == 0) return std::nullopt;
    return number;
}

Integer ExpandTwoDigitYear(Integer year, Word window)
{
    const Integer current = CurrentYear();
    if (window == 0) return year + current / 100 * 100;
    const Integer centuryBase = current - window;
    year += centuryBase / 100 * 100;
    if (year < centuryBase) year += 100;
    return year;
}

} // namespace

TFormatSettings LocaleFormatSettings()
{
    TFormatSettings settings;
    settings.DecimalSeparator = FirstCharOr(UserLocaleDecimalSeparator(), u'.');
    settings.ThousandSeparator = FirstCharOr(UserLocaleThousandSeparator(), u',');
    return settings;
}

TFormatSettings InvariantFormatSettings()
{
    TFormatSettings settings;
    settings.DecimalSeparator = u'.';
    settings.ThousandSeparator = u',';
    settings.DateSeparator = u'/';
    settings.ListSeparator = u',';
    settings.ShortDateFormat = u"mm/dd/yyyy";
    settings.LongDateFormat = u"dd mmmm yyyy";
    settings.CurrencyString = u"\u00A4";
    settings.CurrencyFormat = 0;
    settings.NegCurrFormat = 0;
    return settings;
}

TFormatSettings& FormatSettings()
{
    std::optional<TFormatSettings>& settings = ProgramSettings();
    if (!settings) settings = LocaleFormatSettings();
    return *settings;
}

void ResetFormatSettings() { ProgramSettings() = LocaleFormatSettings(); }

bool IsLeapYear(Word year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool TryEncodeDate(Word year, Word month, Word day, TDateTime& date)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    date = static_cast<TDateTime>(DaysFromCivil(year, month, day) + kUnixEpochShift);
    return true;
}

TDateTime EncodeDate(Word year, Word month, Word day)
{
    TDateTime date = 0;
    if (!TryEncodeDate(year, month, day, date)) throw EConvertError(u"Invalid argument to date encode");
    return date;
}

void DecodeDate(TDateTime date, Word& year, Word& month, Word& day)
{
    year = month = day = 0;
    // The integral part names the day, also for the negative values before day 0.
    if (!(date > kFirstDay - 1.0 && date < kLastDay + 1.0)) return;
    Integer y = 0, m = 0, d = 0;
    CivilFromDays(static_cast<Int64>(std::trunc(date)) - kUnixEpochShift, y, m, d);
    year = static_cast<Word>(y);
    month = static_cast<Word>(m);
    day = static_cast<Word>(d);
}

TDateTime Now()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const TDateTime day = EncodeDate(static_cast<Word>(local.tm_year + 1900), static_cast<Word>(local.tm_mon + 1),
                                     static_cast<Word>(local.tm_mday));
    const double secondsOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + millis / 1000.0;
    return day + secondsOfDay / 86400.0;
}

TDateTime Date() { return std::trunc(Now()); }

String FormatDateTime(StringView format, TDateTime dateTime, const TFormatSettings& settings)
{
    Word year = 0, month = 0, day = 0;
    DecodeDate(dateTime, year, month, day);
    String out;
    std::size_t i = 0;
    while (i < format.size()) {
        const WideChar c = format[i];
        if (c == u'\'' || c == u'"') {
            const std::size_t close = format.find(c, i + 1);
            const std::size_t end = close == StringView::npos ? format.size() : close;
            out.append(format.substr(i + 1, end - i - 1));
            i = close == StringView::npos ? end : end + 1;
            continue;
        }
        const WideChar letter = static_cast<WideChar>(c | 0x20);
        if (letter == u'd' || letter == u'm' || letter == u'y') {
            const std::size_t run = RunLength(format, i, letter);
            if (letter == u'y') {
                if (run <= 2) AppendNumber(out, year % 100, 2);
                else AppendNumber(out, year, 4);
            } else {
                if (run > 2)
                    throw EConvertError(u"Date format token '" + String(format.substr(i, run)) + u"' is not supported");
                AppendNumber(out, letter == u'd' ? day : month, run);
            }
            i += run;
            continue;
        }
        out.push_back(c == u'/' ? settings.DateSeparator : c);
        ++i;
    }
    return out;
}

String FormatDateTime(StringView format, TDateTime dateTime)
{
    return FormatDateTime(format, dateTime, FormatSettings());
}

String DateToStr(TDateTime date, const TFormatSettings& settings)
{
    return FormatDateTime(settings.ShortDateFormat, date, settings);
}

String DateToStr(TDateTime date) { return DateToStr(date, FormatSettings()); }

bool TryStrToDate(StringView text, TDateTime& date, const TFormatSettings& settings)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    std::size_t end = text.size();
    while (end > i && text[end - 1] == u' ') --end;
    text = text.substr(0, end);

    TDateNumber numbers[3];
    std::size_t count = 0;
    while (count < 3) {
        const std::optional<TDateNumber> number = ScanNumber(text, i);
        if (!number) return false;
        numbers[count++] = *number;
        if (i == text.size()) break;
        if (text[i] != settings.DateSeparator) return false;
        ++i;
    }
    if (count < 2 || i != text.size()) return false;

    const TDateOrder order = DateOrderOf(settings.ShortDateFormat);
    TDateNumber year { CurrentYear(), 4 };
    Integer month = 0, day = 0;
    if (count == 2) {
        const bool dayFirst = order == TDateOrder::DMY;
        day = numbers[dayFirst ? 0 : 1].Value;
        month = numbers[dayFirst ? 1 : 0].Value;
    } else if (order == TDateOrder::YMD) {
        year = numbers[0];
        month = numbers[1].Value;
        day = numbers[2].Value;
    } else {
        const bool dayFirst = order == TDateOrder::DMY;
        day = numbers[dayFirst ? 0 : 1].Value;
        month = numbers[dayFirst ? 1 : 0].Value;
        year = numbers[2];
    }
    if (year.Digits <= 2) year.Value = ExpandTwoDigitYear(year.Value, settings.TwoDigitYearCenturyWindow);
    if (month > 12 || day > 31) return false;
    return TryEncodeDate(static_cast<Word>(year.Value), static_cast<Word>(month), static_cast<Word>(day), date);
}

bool TryStrToDate(StringView text, TDateTime& date) { return TryStrToDate(text, date, FormatSettings()); }

TDateTime StrToDate(StringView text, const TFormatSettings& settings)
{
    TDateTime date = 0;
    if (!TryStrToDate(text, date, settings)) throw EConvertError(u"'" + String(text) + u"' is not a valid date");
    return date;
}

TDateTime StrToDate(StringView text) { return StrToDate(text, FormatSettings()); }

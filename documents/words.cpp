/*
 * Spells numbers and dates in Russian words for the cash orders. The digits are padded with zeros
 * on the left to a multiple of three and read in groups of three, from the highest group down.
 * Each group that is not "000" gets its hundreds, tens or teens and units, then its scale word,
 * with the grammatical form chosen by formFor. amount_in_words upper-cases the words and adds the
 * currency word, while number_in_words returns them in lower case and trimmed.
 */
#include "documents/words.h"

#include <array>

namespace zur::documents {

namespace {

using WordTable = std::array<const char*, 10>;

constexpr WordTable kHundreds = {"",         "сто ",      "двести ",  "триста ",    "четыреста ",
                                 "пятьсот ", "шестьсот ", "семьсот ", "восемьсот ", "девятьсот "};
// Indexes 0 and 1 are empty because a tens digit of 1 is spelled from kTeens instead.
constexpr WordTable kTens = {"",
                             "",
                             "двадцать ",
                             "тридцать ",
                             "сорок ",
                             "пятьдесят ",
                             "шестьдесят ",
                             "семьдесят ",
                             "восемьдесят ",
                             "девяносто "};
constexpr WordTable kUnits = {"",      "один ",  "два ",  "три ",    "четыре ",
                              "пять ", "шесть ", "семь ", "восемь ", "девять "};
// Indexed by the units digit once the tens digit is 1, so index 3 is thirteen.
constexpr WordTable kTeens = {"десять ",       "одиннадцать ", "двенадцать ",  "тринадцать ",
                              "четырнадцать ", "пятнадцать ",  "шестнадцать ", "семнадцать ",
                              "восемнадцать ", "девятнадцать "};

// Scale words by group position (2 = thousands .. 4 = milliards) and grammatical form.
enum Form { One, Few, Many };
// Indexed by a group's position counted from the right. Position 1 is the units group, which has
// no scale word, and index 0 is not reached.
constexpr std::array<std::array<const char*, 3>, 5> kScale = {{
    {"", "", ""},
    {"", "", ""},
    {"тысяча ", "тысячи ", "тысяч "},
    {"миллион ", "миллиона ", "миллионов "},
    {"миллиард ", "миллиарда ", "миллиардов "},
}};

// Each form ends in two blanks; the receipt variant drops one of them.
constexpr std::array<const char*, 3> kCurrency = {" СОМ  ", " СОМА  ", " СОМОВ  "};

constexpr std::array<const char*, 12> kMonths = {"Января",   "Февраля", "Марта",  "Апреля",
                                                 "Мая",      "Июня",    "Июля",   "Августа",
                                                 "Сентября", "Октября", "Ноября", "Декабря"};

// The form a counted noun takes after a number ending in `tens` and `units`.
Form formFor(int tens, int units) {
    // Teens always take the Many form. For example, 11 takes Many, 21 takes One, 23 takes Few and
    // 25 takes Many.
    if (tens == 1) {
        return Many;
    }
    if (units == 1) {
        return One;
    }
    return units >= 2 && units <= 4 ? Few : Many;
}

QString groupWords(int hundreds, int tens, int units, int position) {
    QString text = QString::fromUtf8(kHundreds[hundreds]);
    if (tens == 1) {
        text += QString::fromUtf8(kTeens[units]);
    } else {
        text += QString::fromUtf8(kTens[tens]);
        // Thousands are feminine: 1 gives "одна тысяча" and 2 gives "две тысячи".
        if (position == 2 && units == 1) {
            text += QStringLiteral("одна ");
        } else if (position == 2 && units == 2) {
            text += QStringLiteral("две ");
        } else {
            text += QString::fromUtf8(kUnits[units]);
        }
    }
    // Positions from 5 upward, that is numbers of more than twelve digits, get no scale word.
    if (position < static_cast<int>(kScale.size())) {
        text += QString::fromUtf8(kScale[position][formFor(tens, units)]);
    }
    return text;
}

// The words of the decimal digits `padded` (a multiple of three long, not all zeros), lower
// case, each followed by a blank.
QString digitWords(const QString& padded) {
    QString text;
    const int groups = padded.size() / 3;
    for (int g = 0; g < groups; ++g) {
        const QStringView group = QStringView(padded).mid(g * 3, 3);
        // A zero group is skipped together with its scale word. So "1000000" gives "один миллион "
        // with no "тысяч".
        if (group == u"000") {
            continue;
        }
        // For example, "001500" gives "одна тысяча " for position 2 and "пятьсот " for position 1.
        text += groupWords(group[0].digitValue(), group[1].digitValue(), group[2].digitValue(),
                           groups - g);
    }
    return text;
}

// `digits` with zeros before them up to a multiple of three.
QString paddedDigits(const QString& digits) {
    QString text = digits;
    while (text.size() % 3 != 0) {
        text.prepend(QLatin1Char('0'));
    }
    return text;
}

}  // namespace

QString amount_in_words(const QString& digits, WordsVariant variant) {
    if (digits.isEmpty()) {
        return {};
    }
    // All zeros give "Ноль" with no currency word; amount_line adds that word itself.
    if (digits.count(QLatin1Char('0')) == digits.size()) {
        return QStringLiteral("Ноль");
    }
    const QString padded = paddedDigits(digits);
    // For 1500 on a receipt this gives "ОДНА ТЫСЯЧА ПЯТЬСОТ " + " СОМОВ ".
    return digitWords(padded).toUpper() + currency_word(padded, variant);
}

QString number_in_words(qlonglong number) {
    // Zero and negative numbers both read as "ноль".
    if (number <= 0) {
        return QStringLiteral("ноль");
    }
    return digitWords(paddedDigits(QString::number(number))).trimmed();
}

QString currency_word(const QString& digits, WordsVariant variant) {
    // Only the last two digits decide the form. An empty text counts as 0 and takes the Many form.
    const int units = digits.isEmpty() ? 0 : digits.back().digitValue();
    const int tens = digits.size() < 2 ? 0 : digits[digits.size() - 2].digitValue();
    QString word = QString::fromUtf8(kCurrency[formFor(tens, units)]);
    if (variant == WordsVariant::Receipt) {
        word.chop(1);
    }
    return word;
}

// Expects "dd.MM.yyyy". The day keeps at most two characters, and a month outside 1 to 12 leaves
// an empty month name.
QString date_in_words(const QString& date) {
    const qsizetype first = date.indexOf(QLatin1Char('.'));
    const qsizetype second = date.indexOf(QLatin1Char('.'), first + 1);
    const QString day = date.left(first).left(2);
    const int month = date.mid(first + 1, second - first - 1).toInt();
    const QString year = date.mid(second + 1);
    const QString monthName =
        month >= 1 && month <= 12 ? QString::fromUtf8(kMonths[month - 1]) : QString();
    return day + QLatin1Char(' ') + monthName + QLatin1Char(' ') + year + QStringLiteral(" года");
}

}  // namespace zur::documents

/*
 * Turns a double into its 15 significant decimal digits and a point position. It rounds or cuts on
 * those digits as text and writes the result in fixed or float style. fixedText is the core;
 * roundedValue reads its text back as a double and integerDigits measures it, so all three round
 * alike.
 */
#include "platform/db/tsql/number_text.h"

#include <cmath>

namespace zur::tsql {

namespace {

// A number as its significant digits: value = 0.digits x 10^point, sign apart.
struct Digits {
    bool negative = false;
    QString digits;  // no leading or trailing zero; empty for zero
    // Where the point falls among the digits: 123.45 is '12345' with point 3, and 0.0012 is '12'
    // with point -2.
    int point = 0;
};

void dropTrailingZeros(Digits& d) {
    while (d.digits.endsWith(u'0'))
        d.digits.chop(1);
    if (d.digits.isEmpty())
        d.point = 0;
}

Digits digitsOf(double value) {
    Digits d;
    // Zero and non-finite values both come out as zero.
    if (value == 0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    const QString e = QString::number(std::fabs(value), 'e', 14);  // d.dddddddddddddde+XX
    const qsizetype exponentAt = e.indexOf(u'e');
    d.digits = e.left(exponentAt).remove(u'.');
    // The exponent of the d.ddd form is one less than the point, so 1.2345e+02 gives point 3.
    d.point = e.mid(exponentAt + 1).toInt() + 1;
    dropTrailingZeros(d);
    return d;
}

// Keeps the digits up to `decimals` places after the point.
void roundDigits(Digits& d, int decimals, bool truncate) {
    const int keep = d.point + decimals;
    if (keep >= d.digits.size())
        return;
    // Nothing survives when the kept place lies left of the first digit, so 0.004 rounded to two
    // places is 0.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    // Rounding works on the magnitude with the sign apart, so halves go away from zero. A carry
    // through nines adds a digit: 9.995 ('9995', point 1) to two places becomes '1' with point 2,
    // that is 10.
    const bool up = !truncate && d.digits[keep] >= u'5';
    d.digits.truncate(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == u'9')
            d.digits[i--] = u'0';
        if (i < 0) {
            d.digits.prepend(u'1');
            ++d.point;
        } else {
            d.digits[i] = QChar(d.digits[i].unicode() + 1);
        }
    }
    dropTrailingZeros(d);
}

QChar digitAt(const Digits& d, int index) {
    return index >= 0 && index < d.digits.size() ? d.digits[index] : u'0';
}

QString integerPart(const Digits& d) {
    if (d.point <= 0)
        return QStringLiteral("0");
    QString out;
    for (int i = 0; i < d.point; ++i)
        out += digitAt(d, i);
    return out;
}

}  // namespace

QString fixedText(double value, int decimals, bool truncate) {
    Digits d = digitsOf(value);
    roundDigits(d, decimals, truncate);
    // A minus is written only when digits remain, so -0.001 to two places is '0.00', not '-0.00'.
    QString out = d.negative && !d.digits.isEmpty() ? QStringLiteral("-") : QString();
    out += integerPart(d);
    if (decimals > 0) {
        out += u'.';
        for (int i = 0; i < decimals; ++i)
            out += digitAt(d, d.point + i);
    }
    return out;
}

double roundedValue(double value, int decimals, bool truncate) {
    return fixedText(value, decimals, truncate).toDouble();
}

int integerDigits(double value) {
    return int(fixedText(std::fabs(value), 0).size());
}

QString floatText(double value) {
    Digits d = digitsOf(value);
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    // Six significant digits are kept, and a carry can raise the exponent: 999999.5 becomes
    // '1e+006'.
    roundDigits(d, 6 - d.point, false);
    const QString sign = d.negative ? QStringLiteral("-") : QString();
    const int exponent = d.point - 1;
    if (exponent < -4 || exponent >= 6) {
        QString mantissa = d.digits.left(1);
        if (d.digits.size() > 1)
            mantissa += u'.' + d.digits.mid(1);
        return sign + mantissa + (exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+")) +
               QStringLiteral("%1").arg(std::abs(exponent), 3, 10, QChar(u'0'));
    }
    if (d.point <= 0)
        return sign + QStringLiteral("0.") + QString(-d.point, u'0') + d.digits;
    const QString fraction = d.digits.mid(d.point);
    return sign + integerPart(d) + (fraction.isEmpty() ? QString() : u'.' + fraction);
}

QString groupedDigits(const QString& digits, QChar separator) {
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that starts a group of three counted from the right.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

}  // namespace zur::tsql

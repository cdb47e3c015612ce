#include "chart_numbers.h"

#include <QLocale>

namespace fringolab {

void setNumbersOf(QChart& chart, Language language)
{
    // The decimal separator of the language, and no thousands' separator in
    // the tick labels, whatever the system's region.
    const LanguageInfo& info = infoOf(language);
    QLocale locale = info.decimalSeparator == '.' ? QLocale::c()
                                                  : QLocale(QString::fromUtf8(info.code.data(), info.code.size()));
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart.setLocale(locale);
    chart.setLocalizeNumbers(true);
}

} // namespace fringolab

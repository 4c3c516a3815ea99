#pragma once

#include <QString>
#include <QUrl>
#include <QUrlQuery>

// The voluntary donation: the payment service's donation page for our button, and the address
// the exit question names.
namespace Donation {

inline const QString buttonId = QStringLiteral("QUINTARA-OFFICE-10");
inline const QString recipient = QStringLiteral("spenden@quintara-office.example");

inline QUrl pageAddress()
{
    QUrl url(QStringLiteral("https://www.paypal.com/donate"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("hosted_button_id"), buttonId);
    url.setQuery(query);
    return url;
}

} // namespace Donation

/*
 * Fills in QCoreApplication's static identity fields, which need no application object;
 * ARVEN_VERSION must be a string literal.
 */
#include "ApplicationIdentity.h"

#include "ArvenVersion.h"

#include <QCoreApplication>

void SetApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ARVEN"));
    QCoreApplication::setApplicationName(QStringLiteral("ARVEN"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ARVEN_VERSION));
}

/*
 * Cuts a path down to a title: "/opt/KAMPF.v2.exe" gives "Kampf", since the first dot ends it.
 */
#include "app/app_title.h"

namespace app {

QString applicationTitle(const QString& executablePath) {
    QString name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    const qsizetype fullStop = name.indexOf(u'.');
    if (fullStop >= 0) name.truncate(fullStop);
    return name.left(1) + name.mid(1).toLower();
}

}  // namespace app

#include "ui/kit/templates/dialog_font.h"

#include <QFontDatabase>
#include <QHash>

namespace wexftp::ui {

namespace {

const QStringList& templateFaceNames()
{
    static const QStringList names{QStringLiteral("宋体"), QStringLiteral("SimSun")};
    return names;
}

} // namespace

QStringList cjkFallbackFamilies()
{
    // Asking the font database for a missing family is slow (a fontconfig
    // substitution each time) and every window built from a template asks.
    static const QStringList present = [] {
        // The templates are laid out for a 9-point Song face: 12 px high and
        // 6 px average Latin width at 96 dpi, 1.5 px per dialog unit both ways.
        // A Ming face of the same figures comes first; the Hei faces are taller
        // (WenQuanYi Zen Hei 16 px, Noto Sans CJK 17 px) and make every window
        // a third larger.
        static const QStringList candidates{QStringLiteral("SimSun"),
                                            QStringLiteral("NSimSun"),
                                            QStringLiteral("AR PL UMing CN"),
                                            QStringLiteral("WenQuanYi Zen Hei"),
                                            QStringLiteral("Noto Sans CJK SC"),
                                            QStringLiteral("Noto Serif CJK SC"),
                                            QStringLiteral("Source Han Sans SC"),
                                            QStringLiteral("Droid Sans Fallback")};
        QStringList found;
        for (const QString& family : candidates)
            if (QFontDatabase::hasFamily(family)) found << family;
        return found;
    }();
    return present;
}

void installCjkFontFallback()
{
    const QStringList fallback = cjkFallbackFamilies();
    if (fallback.isEmpty()) return;
    for (const QString& face : templateFaceNames())
        if (!QFontDatabase::hasFamily(face)) QFont::insertSubstitutions(face, fallback);
}

QFont dialogFont(const QString& family, int points)
{
    // Every window built from a template asks, mostly for the one template
    // face, and a missing face costs a fontconfig pass per question. The
    // installed families are as fixed as the fallback list above.
    static QHash<QString, QString> chosenFamilies;
    auto found = chosenFamilies.constFind(family);
    if (found == chosenFamilies.constEnd()) {
        QString chosen = family;
        if (!QFontDatabase::hasFamily(family)) {
            const QStringList fallback = cjkFallbackFamilies();
            if (!fallback.isEmpty()) chosen = fallback.front();
        }
        found = chosenFamilies.insert(family, chosen);
    }
    QFont font(*found);
    font.setPointSize(points > 0 ? points : 9);
    return font;
}

} // namespace wexftp::ui

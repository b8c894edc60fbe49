// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "language/translation_choice.h"

#include <QTest>

#include <initializer_list>

using namespace tarrowby;

class TranslationChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesByPreference_data();
    void choosesByPreference();
    void everyTranslationIsOffered();
};

void TranslationChoiceTest::choosesByPreference_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");

    // Turns each row's names into a QStringList in the order given, which is the order of
    // preference.
    const auto row = [](const char* name, std::initializer_list<const char*> uiLanguages,
                        const char* expected) {
        QStringList names;
        for (const char* uiLanguage : uiLanguages)
            names.append(QString::fromLatin1(uiLanguage));
        QTest::newRow(name) << names << QString::fromLatin1(expected);
    };
    // As QLocale::uiLanguages() lists them for the session's LANGUAGE and LANG.
    row("German", {"de-DE", "de-Latn-DE", "de"}, "de");
    row("Austrian German", {"de-AT", "de-Latn-AT"}, "de");
    row("plain C locale", {"C"}, "");
    row("no languages", {}, "");
    // The first language that is English decides, even though German follows: the empty result
    // means no translation.
    row("English first", {"en-GB", "en-Latn-GB", "de", "de-DE"}, "");
    // Languages without a translation are passed over until one with a translation comes up.
    row("untranslated, then French", {"sv-SE", "sv", "fr-FR"}, "fr");
    row("unknown name, then Dutch", {"tlh", "nl-NL"}, "nl");
    row("Brazil", {"pt-BR", "pt-Latn-BR"}, "pt_BR");
    // Portugal's Portuguese takes the one Portuguese translation, pt_BR, while traditional Chinese
    // below does not take zh_CN.
    row("Portugal reads Brazilian", {"pt-PT", "pt-Latn-PT"}, "pt_BR");
    row("simplified Chinese", {"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN");
    row("Singapore, simplified", {"zh-SG", "zh-Hans-SG"}, "zh_CN");
    row("traditional Chinese is not simplified", {"zh-TW", "zh-Hant-TW"}, "");
    row("traditional, then Japanese", {"zh-Hant-HK", "ja-JP"}, "ja");
    row("Arabic of Egypt", {"ar-EG", "ar-Arab-EG"}, "ar");
    row("Ukrainian", {"uk-UA"}, "uk");
}

void TranslationChoiceTest::choosesByPreference()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    QCOMPARE(TranslationFor(uiLanguages), expected);
}

void TranslationChoiceTest::everyTranslationIsOffered()
{
    // Each language the program ships is chosen for a session in that language.
    const QStringList translated = TranslatedLanguages();
    // Fails if a translation is added to or dropped from the list without this count changing.
    QCOMPARE(translated.size(), 12);
    for (const QString& language : translated) {
        // bcp47Name() writes a name such as pt_BR as "pt-BR", the form uiLanguages() uses, so each
        // name must come back from TranslationFor() unchanged.
        const QString uiName = QLocale(language).bcp47Name();
        QCOMPARE(TranslationFor({uiName}), language);
    }
}

QTEST_GUILESS_MAIN(TranslationChoiceTest)
#include "translation_choice_test.moc"

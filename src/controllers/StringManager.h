#pragma once

#include "strings/LVStrings.h"

#include <QString>

#include <memory>

class EventDispatcher;
class LocalStore;

// Holds the current string table, switches it by language code, keeps the choice in the store
// "Lumavo" under "lang" and has the hub (the display root) announce "language changed".
class StringManager {
public:
    static constexpr const char* DANISH = "da";
    static constexpr const char* GERMAN = "de";
    static constexpr const char* ENGLISH = "en";
    static constexpr const char* SPANISH = "es";
    static constexpr const char* FRENCH = "fr";
    static constexpr const char* INDONESIAN = "id";
    static constexpr const char* ITALIAN = "it";
    static constexpr const char* POLISH = "pl";
    static constexpr const char* PORTUGUESE_BRAZIL = "pt";
    static constexpr const char* ROMANIAN = "ro";
    static constexpr const char* SWEDISH = "sv";
    static constexpr const char* RUSSIAN = "ru";
    static constexpr const char* UKRAINIAN = "uk";
    static constexpr const char* KOREAN = "ko";

    static constexpr const char* STORE_NAME = "Lumavo";
    static constexpr const char* LANGUAGE_KEY = "lang";

    explicit StringManager(EventDispatcher* hub);
    ~StringManager();
    StringManager(const StringManager&) = delete;
    StringManager& operator=(const StringManager&) = delete;

    void SetLanguage(const QString& code);
    // The stored code; empty when none was ever chosen.
    QString StoredLanguage() const;

    // None until the first SetLanguage.
    const LVStrings* currentLanguage() const { return table.get(); }
    const QString& currentLanguageID() const { return languageID; }

    // The table for a code; English for a code that no table has.
    static std::unique_ptr<LVStrings> TableFor(const QString& code);

private:
    EventDispatcher* hub;
    std::unique_ptr<LocalStore> store;
    std::unique_ptr<LVStrings> table;
    QString languageID;
};

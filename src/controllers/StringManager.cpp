/*
 * Switches the interface language: a code picks a string table, the table becomes current, the
 * code is saved and the hub is told. The dispatch comes last in SetLanguage, so table, store and
 * ID are already switched when listeners hear of it.
 */
#include "controllers/StringManager.h"

#include "events/LVEvent.h"
#include "platform/EventDispatcher.h"
#include "platform/LocalStore.h"
#include "strings/DA.h"
#include "strings/DE.h"
#include "strings/EN.h"
#include "strings/ES.h"
#include "strings/FR.h"
#include "strings/ID.h"
#include "strings/IT.h"
#include "strings/KO.h"
#include "strings/PL.h"
#include "strings/PT.h"
#include "strings/RO.h"
#include "strings/RU.h"
#include "strings/SV.h"
#include "strings/UK.h"

#include <functional>
#include <map>

StringManager::StringManager(EventDispatcher* hub)
    : hub(hub), store(std::make_unique<LocalStore>(STORE_NAME)) {}

StringManager::~StringManager() = default;

std::unique_ptr<LVStrings> StringManager::TableFor(const QString& code) {
    using Factory = std::function<std::unique_ptr<LVStrings>()>;
    // Holds factories rather than tables, so a language's strings are built when asked for; the
    // map itself is filled once, on the first call.
    static const std::map<QString, Factory> tables = {
        {ENGLISH, [] { return std::make_unique<EN>(); }},
        {DANISH, [] { return std::make_unique<DA>(); }},
        {GERMAN, [] { return std::make_unique<DE>(); }},
        {SPANISH, [] { return std::make_unique<ES>(); }},
        {FRENCH, [] { return std::make_unique<FR>(); }},
        {INDONESIAN, [] { return std::make_unique<ID>(); }},
        {ITALIAN, [] { return std::make_unique<IT>(); }},
        {POLISH, [] { return std::make_unique<PL>(); }},
        {PORTUGUESE_BRAZIL, [] { return std::make_unique<PT>(); }},
        {ROMANIAN, [] { return std::make_unique<RO>(); }},
        {SWEDISH, [] { return std::make_unique<SV>(); }},
        {RUSSIAN, [] { return std::make_unique<RU>(); }},
        {UKRAINIAN, [] { return std::make_unique<UK>(); }},
        {KOREAN, [] { return std::make_unique<KO>(); }},
    };
    auto it = tables.find(code);
    // A code outside the map, say "xx", gets English, so callers never receive null.
    return it != tables.end() ? it->second() : std::make_unique<EN>();
}

QString StringManager::StoredLanguage() const { return store->Value(LANGUAGE_KEY); }

void StringManager::SetLanguage(const QString& code) {
    // Assigning destroys the previous table, so a pointer kept from currentLanguage() must be
    // fetched again after a switch.
    table = TableFor(code);
    // A failed write is reported by the store; the language still applies for this run.
    store->SetValue(LANGUAGE_KEY, code);
    // Keeps the code as given: after "xx" the ID is "xx" although the table is English.
    languageID = code;
    hub->DispatchEvent(LVEvent(LVEvent::LANGUAGE_CHANGED));
}

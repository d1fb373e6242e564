#include "controllers/StringManager.h"

#include "events/LVEvent.h"
#include "models/LumavoState.h"
#include "platform/LocalStore.h"
#include "strings/EN.h"
// TEMPORARY while the tables land
#if __has_include("strings/DA.h")
#include "strings/DA.h"
#define HAVE_DA
#endif
#if __has_include("strings/DE.h")
#include "strings/DE.h"
#define HAVE_DE
#endif
#if __has_include("strings/ES.h")
#include "strings/ES.h"
#define HAVE_ES
#endif
#if __has_include("strings/FR.h")
#include "strings/FR.h"
#define HAVE_FR
#endif
#if __has_include("strings/ID.h")
#include "strings/ID.h"
#define HAVE_ID
#endif
#if __has_include("strings/IT.h")
#include "strings/IT.h"
#define HAVE_IT
#endif
#if __has_include("strings/PL.h")
#include "strings/PL.h"
#define HAVE_PL
#endif
#if __has_include("strings/PT.h")
#include "strings/PT.h"
#define HAVE_PT
#endif
#if __has_include("strings/RO.h")
#include "strings/RO.h"
#define HAVE_RO
#endif
#if __has_include("strings/SV.h")
#include "strings/SV.h"
#define HAVE_SV
#endif
#if __has_include("strings/RU.h")
#include "strings/RU.h"
#define HAVE_RU
#endif
#if __has_include("strings/UK.h")
#include "strings/UK.h"
#define HAVE_UK
#endif
#if __has_include("strings/KO.h")
#include "strings/KO.h"
#define HAVE_KO
#endif

#include <functional>
#include <map>

StringManager::StringManager(LumavoState* lumavoState)
    : lumavoState(lumavoState), store(std::make_unique<LocalStore>(STORE_NAME)) {}

StringManager::~StringManager() = default;

std::unique_ptr<LVStrings> StringManager::TableFor(const QString& code) {
    using Factory = std::function<std::unique_ptr<LVStrings>()>;
    static const std::map<QString, Factory> tables = {
        {ENGLISH, [] { return std::make_unique<EN>(); }},
#ifdef HAVE_DA
        {"da", [] { return std::make_unique<DA>(); }},
#endif
#ifdef HAVE_DE
        {"de", [] { return std::make_unique<DE>(); }},
#endif
#ifdef HAVE_ES
        {"es", [] { return std::make_unique<ES>(); }},
#endif
#ifdef HAVE_FR
        {"fr", [] { return std::make_unique<FR>(); }},
#endif
#ifdef HAVE_ID
        {"id", [] { return std::make_unique<ID>(); }},
#endif
#ifdef HAVE_IT
        {"it", [] { return std::make_unique<IT>(); }},
#endif
#ifdef HAVE_PL
        {"pl", [] { return std::make_unique<PL>(); }},
#endif
#ifdef HAVE_PT
        {"pt", [] { return std::make_unique<PT>(); }},
#endif
#ifdef HAVE_RO
        {"ro", [] { return std::make_unique<RO>(); }},
#endif
#ifdef HAVE_SV
        {"sv", [] { return std::make_unique<SV>(); }},
#endif
#ifdef HAVE_RU
        {"ru", [] { return std::make_unique<RU>(); }},
#endif
#ifdef HAVE_UK
        {"uk", [] { return std::make_unique<UK>(); }},
#endif
#ifdef HAVE_KO
        {"ko", [] { return std::make_unique<KO>(); }},
#endif
    };
    auto it = tables.find(code);
    return it != tables.end() ? it->second() : std::make_unique<EN>();
}

QString StringManager::StoredLanguage() const { return store->Value(LANGUAGE_KEY); }

void StringManager::SetLanguage(const QString& code) {
    table = TableFor(code);
    // A failed write is reported by the store; the language still applies for this run.
    store->SetValue(LANGUAGE_KEY, code);
    languageID = code;
    lumavoState->DispatchEvent(LVEvent(LVEvent::LANGUAGE_CHANGED));
}

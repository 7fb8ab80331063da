#pragma once
// The language table: one record per label key with its Chinese text. English shows the
// key itself. The start-up loads no table, so every label shows its key, which is the text
// authored on its template.
#include <map>
#include <string>
#include <string_view>

namespace warden {

// The languages the lookup tells apart.
enum class SystemLanguage { English = 0, Chinese = 1, ChineseSimplified = 2, ChineseTraditional = 3 };

class RefLanguage {
public:
    std::string Key;
    std::string CN;

    // The text for `key` in the current language: the record's CN for Chinese (simplified
    // or unspecified), its Key otherwise, with every backslash-n turned into a line break.
    // An empty key gives the empty text; an empty result gives the key, and a key with no
    // record also logs "error RefLanguage key:" + key.
    static std::string GetValue(std::string_view key);

    static SystemLanguage CurLang;
    // The loaded records by key (empty: no table loaded).
    static std::map<std::string, RefLanguage, std::less<>> cacheMap;
    static void Add(RefLanguage record);
    static void Clear() { cacheMap.clear(); }
};

}  // namespace warden

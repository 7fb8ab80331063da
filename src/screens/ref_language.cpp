/*
 * Resolves label keys through static state shared by all callers, so a change of CurLang or of the
 * records affects later lookups and not text already handed out.
 */
#include "screens/ref_language.h"

#include "engine/core/log.h"

namespace warden {

SystemLanguage RefLanguage::CurLang = SystemLanguage::English;
std::map<std::string, RefLanguage, std::less<>> RefLanguage::cacheMap;

void RefLanguage::Add(RefLanguage record) {
    // Copied, not moved, so the stored record keeps the Key that GetValue shows for English.
    std::string key = record.Key;
    cacheMap[std::move(key)] = std::move(record);
}

std::string RefLanguage::GetValue(std::string_view key) {
    if (key.empty()) return {};
    auto it = cacheMap.find(key);
    if (it == cacheMap.end()) {
        engine::Log::Warning("error RefLanguage key:" + std::string(key));
        return std::string(key);
    }
    const bool chinese = CurLang == SystemLanguage::Chinese || CurLang == SystemLanguage::ChineseSimplified;
    std::string text = chinese ? it->second.CN : it->second.Key;
    // Two characters become one, so the search resumes just past the new line break.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text.empty() ? std::string(key) : text;
}

}  // namespace warden

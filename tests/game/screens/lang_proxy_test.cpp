// The language lookup and the label component that uses it. No table is loaded at start-up,
// so labels show their keys; a table, when there is one, gives Chinese texts.
#include "../game_test_fixture.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/send.h"
#include "screens/lang_proxy.h"
#include "screens/ref_language.h"

#include <gtest/gtest.h>

namespace warden::testing {
namespace {

class LanguageTest : public GameTest {
protected:
    void TearDown() override {
        warden::RefLanguage::Clear();
        warden::RefLanguage::CurLang = SystemLanguage::English;
        GameTest::TearDown();
    }
    static void LoadTable() {
        warden::RefLanguage::Add({"Collect", "领取"});
        warden::RefLanguage::Add({"Tap\\nto start", "点击\\n开始"});
        warden::RefLanguage::Add({"Untranslated", ""});
    }
};

class RefLanguage : public LanguageTest {};
class LangProxy : public LanguageTest {
protected:
    // A label with a language component, created the way a template creates it.
    static engine::Text* Label(const std::string& text, const std::string& key) {
        engine::GameObject* go = engine::Scene::Current().CreateObject("label");
        go->SetActive(false);
        auto* label = go->AddComponent<engine::Text>();
        label->text = text;
        go->AddComponent<warden::LangProxy>()->key = key;
        go->SetActive(true);
        return label;
    }
};

TEST_F(RefLanguage, LooksUpTheCurrentLanguageAndFallsBackToTheKey) {
    engine::LogCapture cap;
    EXPECT_EQ(warden::RefLanguage::GetValue(""), "");
    EXPECT_TRUE(cap.Entries().empty());
    EXPECT_EQ(warden::RefLanguage::GetValue("Collect"), "Collect");  // no table loaded
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "error RefLanguage key:Collect"));

    LoadTable();
    struct Case {
        SystemLanguage lang;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {SystemLanguage::English, "Collect", "Collect"},
        {SystemLanguage::English, "Tap\\nto start", "Tap\nto start"},
        {SystemLanguage::Chinese, "Collect", "领取"},
        {SystemLanguage::ChineseSimplified, "Tap\\nto start", "点击\n开始"},
        {SystemLanguage::ChineseTraditional, "Collect", "Collect"},
        {SystemLanguage::Chinese, "Untranslated", "Untranslated"},  // empty text: the key
    };
    for (const Case& c : cases) {
        warden::RefLanguage::CurLang = c.lang;
        engine::LogCapture quiet;
        EXPECT_EQ(warden::RefLanguage::GetValue(c.key), c.text) << c.key;
        EXPECT_TRUE(quiet.Entries().empty()) << c.key;
    }
}

TEST_F(LangProxy, LabelsShowTheirKeyAndFollowLanguageChanges) {
    engine::Text* own = Label("Collect", "");
    engine::Text* keyed = Label("placeholder", "Tap\\nto start");
    EXPECT_EQ(own->text, "Collect");
    EXPECT_EQ(keyed->text, "Tap\\nto start");  // no table: the key itself

    LoadTable();
    warden::RefLanguage::CurLang = SystemLanguage::Chinese;
    Send::SendMsg(SendType::LangChange);
    EXPECT_EQ(own->text, "领取");
    EXPECT_EQ(keyed->text, "点击\n开始");
    warden::RefLanguage::CurLang = SystemLanguage::English;
    Send::SendMsg(SendType::LangChange);
    EXPECT_EQ(own->text, "Collect");  // the key, not the Chinese text it showed

    // A destroyed label no longer listens.
    engine::Scene::Current().Destroy(&own->gameObject());
    EXPECT_EQ(Send::CountOf(SendType::LangChange), 1u);
}

}  // namespace
}  // namespace warden::testing

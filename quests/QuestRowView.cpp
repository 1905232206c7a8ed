#include "quests/QuestRowView.h"

#include <string>

#include "quests/Quest.h"

namespace {

constexpr engine::Color kTextLight = engine::Color::White();
constexpr engine::Color kTextMuted{0.78f, 0.88f, 0.97f, 1};
constexpr engine::Color kProgressFill = engine::Color::FromRgb(0x7fd4ff);
constexpr float kButtonX = 220;
constexpr engine::Vec2 kButtonSize{164, 62};
constexpr float kRingX = -242;  // the reward ring of the row picture
constexpr float kTextX = -18;   // the text column, from the ring to the buttons
constexpr float kTextWidth = 300;

template <class T>
T* Place(engine::Node& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
    auto* node = parent.CreateChild<T>(name);
    node->anchoredPosition = position;
    node->sizeDelta = size;
    return node;
}

engine::Text* AddText(engine::Node& parent, const std::string& name, float fontSize, engine::Vec2 position,
                      engine::Vec2 size, engine::Color color, engine::HAlign align = engine::HAlign::Center) {
    auto* text = Place<engine::Text>(parent, name, position, size);
    text->fontSize = fontSize;
    text->color = color;
    text->hAlign = align;
    return text;
}

engine::Image* AddImage(engine::Node& parent, const std::string& name, const std::string& picture,
                        engine::Vec2 position, engine::Vec2 size) {
    auto* image = Place<engine::Image>(parent, name, position, size);
    image->picture = picture;
    image->raycastTarget = false;
    return image;
}

std::string ClaimLabel(TypeQuest type) {
    if (type == TypeQuest::WatchVideo) return "WATCH";
    if (type == TypeQuest::ShareFace) return "SHARE";
    return "CLAIM";
}

void AddReward(Quest& row, const std::string& key) {
    row.imgIcon = AddImage(row, "imgIcon:" + key, row.sIcon[0], {kRingX, 9}, {64, 64});
    row.txtCountReward = AddText(row, "txtCountReward:" + key, 25, {kRingX, -30}, {90, 30}, kTextLight);
    row.txtCountReward->bold = true;
}

void AddTexts(Quest& row, const std::string& key) {
    row.txtTitle = AddText(row, "txtTitle:" + key, 26, {kTextX, 42}, {kTextWidth, 28}, kTextLight, engine::HAlign::Left);
    row.txtTitle->bold = true;
    row.txtTitle->wrap = false;
    // Two lines of 23 (12.5 px or more in the default window) fit between the title and the bar
    // with room for their descenders: the bar sits low in the row, near its frame.
    row.txtInfo = AddText(row, "txtInfo:" + key, 23, {kTextX, -4}, {kTextWidth, 64}, kTextMuted, engine::HAlign::Left);
    row.txtInfo->vAlign = engine::VAlign::Top;
    row.imgProgress = AddImage(row, "imgProgress:" + key, "", {-32, -44}, {262, 8});
    row.imgProgress->color = kProgressFill;
    row.imgProgress->fillAmount = 0;
}

void AddButtons(Quest& row, const std::string& key, TypeQuest type) {
    row.objBtnClaim = Place<engine::Button>(row, "Quest:" + key, {kButtonX, 0}, kButtonSize);
    row.objBtnClaim->picture = "btn_bg_green";
    Quest* q = &row;
    row.objBtnClaim->onClick.AddListener([q] { q->OnClick(); });
    const bool video = type == TypeQuest::WatchVideo;
    engine::Text* label = AddText(*row.objBtnClaim, "txtClaim:" + key, video ? 23 : 27, {video ? 20.0f : 0.0f, 2},
                                  {video ? 110.0f : 146.0f, 40}, kTextLight);
    label->bold = true;
    label->SetText(ClaimLabel(type));
    if (video) AddImage(*row.objBtnClaim, "imgVideo:" + key, "icon_video", {-52, 2}, {36, 36});

    engine::Image* process = AddImage(row, "objBtnProcess:" + key, "btn_bg_grey", {kButtonX, 0}, kButtonSize);
    AddText(*process, "txtProcess:" + key, 18, {0, 2}, {146, 40}, kTextLight)->SetText("IN PROGRESS");
    row.objBtnProcess = process;
    row.objClaimed = AddImage(row, "objClaimed:" + key, "mark_claimed", {kButtonX, 0}, {84, 84});
    for (engine::Node* state : {static_cast<engine::Node*>(row.objBtnClaim), row.objBtnProcess, row.objClaimed})
        state->SetActive(false);
}

}  // namespace

Quest* QuestRowView::Create(engine::Node& parent, TypeQuest type) {
    const std::string key = TypeQuestName(type);
    auto* row = parent.CreateChild<Quest>("rtQuest:" + key);
    row->typeQuest = type;
    row->sizeDelta = kSize;
    AddImage(*row, "imgRow:" + key, "quest_row", {0, 0}, kSize);
    AddReward(*row, key);
    AddTexts(*row, key);
    AddButtons(*row, key, type);
    return row;
}

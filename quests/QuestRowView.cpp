/*
 * Assembles a quest row's pictures, texts and buttons and stores their pointers in the Quest,
 * which later fills and switches them. The row's own texts and bar start empty and the button
 * states start hidden, so a new row shows no state until SetQuest runs. A press on the claim
 * button goes to Quest::OnClick.
 */
#include "quests/QuestRowView.h"

#include <string>

#include "engine/Layout.h"
#include "quests/Quest.h"

namespace {

namespace layout = engine::layout;

constexpr engine::Color kTextLight = engine::Color::White();
constexpr engine::Color kTextMuted{0.78f, 0.88f, 0.97f, 1};
constexpr engine::Color kProgressFill = engine::Color::FromRgb(0x7fd4ff);
constexpr float kButtonX = 220;
constexpr engine::Vec2 kButtonSize{164, 62};
constexpr float kRingX = -242;  // the reward ring of the row picture
constexpr float kTextX = -18;   // the text column, from the ring to the buttons
// Around kTextX this spans -168 to 132, just short of the buttons' left edge at 220 - 82 = 138.
constexpr float kTextWidth = 300;

std::string ClaimLabel(TypeQuest type) {
    if (type == TypeQuest::WatchVideo) return "WATCH";
    if (type == TypeQuest::ShareFace) return "SHARE";
    return "CLAIM";
}

void AddReward(Quest& row, const std::string& key) {
    // A first picture only; UpdateUI picks the icon again by reward type.
    row.imgIcon = layout::AddPicture(row, "imgIcon:" + key, row.sIcon[0], {kRingX, 9}, {64, 64});
    row.txtCountReward = layout::AddText(row, "txtCountReward:" + key, "",
                                         {.size = 25, .color = kTextLight, .bold = true}, {kRingX, -30}, {90, 30});
}

void AddTexts(Quest& row, const std::string& key) {
    row.txtTitle = layout::AddText(row, "txtTitle:" + key, "",
                                   {.size = 26, .color = kTextLight, .bold = true, .align = engine::HAlign::Left},
                                   {kTextX, 42}, {kTextWidth, 28});
    row.txtTitle->SetWrap(false);
    // Two lines of 23 (12.5 px or more in the default window) fit between the title and the bar
    // with room for their descenders: the bar sits low in the row, near its frame.
    row.txtInfo = layout::AddText(row, "txtInfo:" + key, "",
                                  {.size = 23, .color = kTextMuted, .align = engine::HAlign::Left}, {kTextX, -4},
                                  {kTextWidth, 64});
    row.txtInfo->SetVAlign(engine::VAlign::Top);
    row.imgProgress = layout::AddPicture(row, "imgProgress:" + key, "", {-32, -44}, {262, 8});
    row.imgProgress->SetColor(kProgressFill);
    row.imgProgress->SetFillAmount(0);
}

void AddButtons(Quest& row, const std::string& key, TypeQuest type) {
    // The click handler holds this plain pointer, so the row has to live as long as its button can
    // be pressed.
    Quest* q = &row;
    row.objBtnClaim =
        layout::AddButton(row, "Quest:" + key, "btn_bg_green", {kButtonX, 0}, kButtonSize, [q] { q->OnClick(); });
    const bool video = type == TypeQuest::WatchVideo;
    // The video label is narrower and moved right, spanning -35 to 75, to leave room for the icon
    // centred at -52.
    layout::AddText(*row.objBtnClaim, "txtClaim:" + key, ClaimLabel(type),
                    {.size = video ? 23.0f : 27.0f, .color = kTextLight, .bold = true}, {video ? 20.0f : 0.0f, 2},
                    {video ? 110.0f : 146.0f, 40});
    if (video) layout::AddPicture(*row.objBtnClaim, "imgVideo:" + key, "icon_video", {-52, 2}, {36, 36});

    // A plain picture with no click handler, so an unfinished quest cannot be claimed by pressing
    // it.
    engine::Image* process =
        layout::AddPicture(row, "objBtnProcess:" + key, "btn_bg_grey", {kButtonX, 0}, kButtonSize);
    layout::AddText(*process, "txtProcess:" + key, "IN PROGRESS", {.size = 18, .color = kTextLight}, {0, 2},
                    {146, 40});
    row.objBtnProcess = process;
    row.objClaimed = layout::AddPicture(row, "objClaimed:" + key, "mark_claimed", {kButtonX, 0}, {84, 84});
    // The three overlap at kButtonX; UpdateUIButton later shows one of them through ShowOnly.
    for (engine::Node* state : {static_cast<engine::Node*>(row.objBtnClaim), row.objBtnProcess, row.objClaimed})
        state->SetActive(false);
}

}  // namespace

Quest* QuestRowView::Create(engine::Node& parent, TypeQuest type) {
    const std::string key = TypeQuestName(type);
    auto* row = parent.CreateChild<Quest>("rtQuest:" + key);
    // Needed before SetQuest: at a renewal the board's ResetQuest already uses it to build the
    // stored keys.
    row->typeQuest = type;
    row->SetSizeDelta(kSize);
    layout::AddPicture(*row, "imgRow:" + key, "quest_row", {0, 0}, kSize);
    AddReward(*row, key);
    AddTexts(*row, key);
    AddButtons(*row, key, type);
    return row;
}

/*
 * Chooses the business's name to show, writes it on the sign and measures names in UTF-16 units.
 * `ShowOnSign` takes its words from `Shown`, so the sign follows the same rule as other callers.
 */
#include "game/business/billboard/BillBoardName.h"

#include "engine/render/WorldText.h"
#include "game/business/billboard/BillBoardData.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/text/LanMgr.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game::BillBoardName {

namespace {

constexpr std::string_view kSignWords = "前庭车行";

}  // namespace

std::string Shown() {
    // Both tests are needed: a player who renames the business to the default name has a count
    // above 0 and sees that name untranslated.
    const BillBoardData& data = *GameDataMgr::Instance().billBoardData;
    return data.count == 0 && data.billBoardName == BillBoardData{}.billBoardName ? LanMgr::GetStr(kSignWords)
                                                                                  : data.billBoardName;
}

void ShowOnSign() {
    const Ref<WorkSpaceMgr> places = WorkSpaceMgr::Existing();
    // Does nothing while there is no `WorkSpaceMgr`, or when the map lacks the lettering.
    if (!places) return;
    if (const Ref<Node> lettering = places->GetWorkSpace("3DText/Lettering")) {
        if (const Ref<WorldText> sign = lettering->Get<WorldText>()) sign->text = Shown();
    }
}

int Utf16Length(std::string_view text) {
    int units = 0;
    // Only lead bytes count, so the six bytes of "前庭" make 2 units, and a four-byte emoji makes 2
    // as well.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // A continuation byte.
        units += byte >= 0xF0 ? 2 : 1;        // Beyond the basic plane, a surrogate pair.
    }
    return units;
}

}  // namespace game::BillBoardName

#pragma once

/// The car book as the used-car chats reach it. The missions folder defines it beside the book's
/// new-car card, `HandbookUnLookInfo_UICtrl`.
namespace game::CarBook {

/// Opens the new-car card of a catalogue id.
void ShowNewCar(int carId);

}  // namespace game::CarBook

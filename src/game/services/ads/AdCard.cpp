#include "game/services/ads/AdCard.h"

namespace game {

Ref<AdCard> AdCard::Open(Action /*watched*/, Action /*closed*/) {
    // TODO(services): put up the card
    return {};
}

}  // namespace game

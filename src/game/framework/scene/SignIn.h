#pragma once

/// The daily sign-in as the start events reach it. The missions folder defines it.
namespace game::SignIn {

/// Opens the sign-in window.
void Open();

}  // namespace game::SignIn

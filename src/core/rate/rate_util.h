#pragma once

#include <string_view>

/// The player's ways of telling the makers what they think.
namespace RateUtil {

/// Opens the game's page in the store.
void RateGame();
/// Posts a form to the server without waiting for its answer. `star` is left out unless it is above 0.
void Feedback(std::string_view text, int star, std::string_view levelName);
/// Opens a mail to support, with what identifies this installation at its foot.
void SendSupportMail();

}  // namespace RateUtil

#pragma once

#include <string>

namespace Quorvex::Rules {
class Game;
}

/// A game as an XML document: its set-up, its moves and how many of them have been taken back.
namespace Quorvex::Rules::SavedGame {

/// Throws `ApplicationException` if the file cannot be written.
void Save(Game& game, const std::string& fileName);

/// Always starts a new game. False for an unreadable document or an illegal move; a bad FEN throws.
bool Load(Game& game, const std::string& fileName);

} // namespace Quorvex::Rules::SavedGame

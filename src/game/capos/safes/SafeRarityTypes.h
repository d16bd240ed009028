#pragma once

namespace game {

/// The five kinds of safe. Only the first three are ever owned; the numbers are saved with rewards.
enum class SafeRarityTypes { NormalSafe, RareSafe, LegendarySafe, BulletSafe, ClassSafe };

} // namespace game

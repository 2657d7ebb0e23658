/*
 * Serialises a design's effects to and from the effects section through one table. Each entry
 * pairs a key name and an encoding with read and store functions generated from member pointers.
 * Writing and reading both walk that table in order, so the table alone decides which keys exist
 * and the order they are written in. The unlit-segment keys sit outside the table, and their own
 * functions handle them after the table's keys. Whether a key is present is tested by reading it
 * twice with different fallbacks.
 */
#include "settings/EffectsSection.h"

namespace tallymint {

namespace {

enum class Encoding { Integer, Boolean };

/// One key: its name, how it is written, and where it lives in the effects. Colours are
/// written as the signed reading of their 32 bits, as the other sections write them.
struct EffectsKey {
  const char *name;
  Encoding encoding;
  qint32 (*read)(const DesignEffects &effects);
  void (*store)(DesignEffects &effects, qint32 value);
};

// Builds a table entry from two member pointers: first the effect inside DesignEffects, then the
// field inside that effect. Reading casts the field to qint32, so a colour of 0xFF000000 is
// written as -16777216. Storing casts the qint32 back to the field's own type, which restores the
// same bits.
template <auto Effect, auto Field> constexpr EffectsKey key(const char *name, Encoding encoding) {
  return {name, encoding,
          [](const DesignEffects &e) { return static_cast<qint32>((e.*Effect).*Field); },
          [](DesignEffects &e, qint32 value) {
            auto &field = (e.*Effect).*Field;
            field = static_cast<std::remove_cvref_t<decltype(field)>>(value);
          }};
}

using E = DesignEffects;
constexpr Encoding Int = Encoding::Integer;
constexpr Encoding Bool = Encoding::Boolean;

// clang-format off
constexpr EffectsKey EffectsKeys[] = {
  key<&E::shadow,        &DropShadowEffect::enabled>    ("Shadow_Enabled",             Bool),
  key<&E::shadow,        &DropShadowEffect::color>      ("Shadow_Color",               Int),
  key<&E::shadow,        &DropShadowEffect::offsetX>    ("Shadow_OffsetX",             Int),
  key<&E::shadow,        &DropShadowEffect::offsetY>    ("Shadow_OffsetY",             Int),
  key<&E::shadow,        &DropShadowEffect::blur>       ("Shadow_Blur",                Int),
  key<&E::shadow,        &DropShadowEffect::spread>     ("Shadow_Spread",              Int),
  key<&E::glow,          &OuterGlowEffect::enabled>     ("Glow_Enabled",               Bool),
  key<&E::glow,          &OuterGlowEffect::color>       ("Glow_Color",                 Int),
  key<&E::glow,          &OuterGlowEffect::radius>      ("Glow_Radius",                Int),
  key<&E::glow,          &OuterGlowEffect::spread>      ("Glow_Spread",                Int),
  key<&E::secondOutline, &SecondOutlineEffect::enabled> ("SecondOutline_Enabled",      Bool),
  key<&E::secondOutline, &SecondOutlineEffect::color>   ("SecondOutline_Color",        Int),
  key<&E::secondOutline, &SecondOutlineEffect::thickness>("SecondOutline_Thickness",   Int),
  key<&E::innerShadow,   &InnerShadowEffect::enabled>   ("InnerShadow_Enabled",        Bool),
  key<&E::innerShadow,   &InnerShadowEffect::color>     ("InnerShadow_Color",          Int),
  key<&E::innerShadow,   &InnerShadowEffect::offsetX>   ("InnerShadow_OffsetX",        Int),
  key<&E::innerShadow,   &InnerShadowEffect::offsetY>   ("InnerShadow_OffsetY",        Int),
  key<&E::innerShadow,   &InnerShadowEffect::blur>      ("InnerShadow_Blur",           Int),
};
// clang-format on

QString effectsSection() { return QString::fromLatin1(EffectsSection); }

// The unlit segments' keys. Written only by a design that uses them (or into a file that has
// them), so that the section of every design before them keeps its bytes.
const QString GhostEnabledKey = QStringLiteral("Ghost_Enabled");
const QString GhostCharacterKey = QStringLiteral("Ghost_Character");
const QString GhostColorKey = QStringLiteral("Ghost_Color");

// A key counts as present when either read differs from its fallback. An absent key returns each
// fallback unchanged. A key present with an empty value returns an empty string, which differs
// from "-". One read alone could not tell an empty value from a missing key.
bool hasKey(const IniFile &ini, const QString &key) {
  return ini.readString(effectsSection(), key, QString()) != QString() ||
         ini.readString(effectsSection(), key, QStringLiteral("-")) != QStringLiteral("-");
}

void writeGhostKeys(const GhostEffect &ghost, IniFile &ini) {
  // A default ghost writes nothing unless the file already has one of the three keys, so an
  // in-place save updates those keys instead of leaving stale values.
  if (ghost == GhostEffect{} && !hasKey(ini, GhostEnabledKey) && !hasKey(ini, GhostCharacterKey) &&
      !hasKey(ini, GhostColorKey))
    return;
  ini.writeBool(effectsSection(), GhostEnabledKey, ghost.enabled);
  ini.writeString(effectsSection(), GhostCharacterKey, ghost.character);
  ini.writeInteger(effectsSection(), GhostColorKey, qint32(ghost.color));
}

GhostEffect readGhostKeys(const IniFile &ini) {
  GhostEffect ghost;
  ghost.enabled = ini.readBool(effectsSection(), GhostEnabledKey, ghost.enabled);
  ghost.character = ini.readString(effectsSection(), GhostCharacterKey, ghost.character);
  ghost.color = quint32(ini.readInteger(effectsSection(), GhostColorKey, qint32(ghost.color)));
  return ghost;
}

bool hasSection(const IniFile &ini) {
  for (const EffectsKey &k : EffectsKeys)
    if (hasKey(ini, QString::fromLatin1(k.name)))
      return true;
  return false;
}

} // namespace

QStringList effectsKeyNames() {
  QStringList names;
  for (const EffectsKey &k : EffectsKeys)
    names << QString::fromLatin1(k.name);
  names << GhostEnabledKey << GhostCharacterKey << GhostColorKey;
  return names;
}

void writeEffectsSection(const DesignEffects &effects, IniFile &ini) {
  DesignEffects layered = effects;
  // The ghost is cleared in the copy so that a design whose only change is the ghost does not
  // bring in the table's keys; writeGhostKeys decides the ghost keys on their own.
  layered.ghost = {};
  if (layered != DesignEffects{} || hasSection(ini)) {
    for (const EffectsKey &k : EffectsKeys) {
      if (k.encoding == Encoding::Boolean)
        ini.writeBool(effectsSection(), QString::fromLatin1(k.name), k.read(effects) != 0);
      else
        ini.writeInteger(effectsSection(), QString::fromLatin1(k.name), k.read(effects));
    }
  }
  writeGhostKeys(effects.ghost, ini);
}

DesignEffects readEffectsSection(const IniFile &ini) {
  const DesignEffects defaults;
  DesignEffects effects;
  // Each key's fallback is that field's value in a default DesignEffects, so a missing key leaves
  // the default in place.
  for (const EffectsKey &k : EffectsKeys) {
    const QString name = QString::fromLatin1(k.name);
    if (k.encoding == Encoding::Boolean)
      k.store(effects, ini.readBool(effectsSection(), name, k.read(defaults) != 0));
    else
      k.store(effects, ini.readInteger(effectsSection(), name, k.read(defaults)));
  }
  effects.ghost = readGhostKeys(ini);
  return effects;
}

} // namespace tallymint

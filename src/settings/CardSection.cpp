/*
 * Reads and writes the "[Card]" section through one table. Each entry holds a key name, an
 * encoding and two function pointers that convert its DesignCard field to and from qint32. Both
 * writing and reading loop over the table. The fill's "Fill_" keys are handed to the rich-fill
 * functions, with the same section and prefix.
 */
#include "settings/CardSection.h"

#include "settings/FillsSection.h"

namespace tallymint {

namespace {

enum class CardEncoding { Integer, Boolean };

/// One key: its name, how it is written, and the card's field. Colours are written as the
/// signed reading of their 32 bits, as the other sections write them.
struct CardKey {
  const char *name;
  CardEncoding encoding;
  qint32 (*read)(const DesignCard &card);
  void (*store)(DesignCard &card, qint32 value);
};

// Each entry gets its accessors from a pointer to a member. read widens the field to qint32, and
// store casts the value back to the field's type. An ARGB colour 0xFF000000 reads as -16777216 and
// stores back as the same 32 bits.
template <auto Field> constexpr CardKey cardKey(const char *name, CardEncoding encoding) {
  return {name, encoding, [](const DesignCard &c) { return static_cast<qint32>(c.*Field); },
          [](DesignCard &c, qint32 value) {
            c.*Field = static_cast<std::remove_cvref_t<decltype(c.*Field)>>(value);
          }};
}

using Card = DesignCard;
constexpr CardEncoding CardInt = CardEncoding::Integer;
constexpr CardEncoding CardBool = CardEncoding::Boolean;

// clang-format off
constexpr CardKey CardKeys[] = {
  cardKey<&Card::enabled>       ("Enabled",                CardBool),
  cardKey<&Card::fillMode>      ("Fill_GradientTypeIndex", CardInt),
  cardKey<&Card::baseColor>     ("Fill_BaseColor",         CardInt),
  cardKey<&Card::addedColor>    ("Fill_AddColor",          CardInt),
  cardKey<&Card::margin>        ("Margin",                 CardInt),
  cardKey<&Card::cornerRadius>  ("CornerRadius",           CardInt),
  cardKey<&Card::splitThickness>("Split_Thickness",        CardInt),
  cardKey<&Card::splitColor>    ("Split_Color",            CardInt),
  cardKey<&Card::lightEdge>     ("LightEdge",              CardInt),
  cardKey<&Card::shade>         ("Shade",                  CardInt),
};
// clang-format on

/// The prefix of the card fill's gradient and image keys.
constexpr char FillLayer[] = "Fill";

QString cardSection() { return QString::fromLatin1(CardSection); }

bool hasCardSection(const IniFile &ini) {
  for (const CardKey &k : CardKeys) {
    const QString name = QString::fromLatin1(k.name);
    // A missing key hands back whichever default it is given. A key that is present, even with an
    // empty value, differs from at least one of the two distinct defaults.
    if (ini.readString(cardSection(), name, QString()) != QString() ||
        ini.readString(cardSection(), name, QStringLiteral("-")) != QStringLiteral("-"))
      return true;
  }
  // Fill_Kind is not in CardKeys, so it is checked on its own.
  return !ini.readString(cardSection(), QStringLiteral("Fill_Kind"), QString()).isEmpty();
}

} // namespace

QStringList cardKeyNames() {
  QStringList names;
  for (const CardKey &k : CardKeys)
    names << QString::fromLatin1(k.name);
  return names;
}

void writeCardSection(const DesignCard &card, IniFile &ini, const QString &settingsPath) {
  // A default card whose file lacks the section writes nothing, so the file's bytes stay as they
  // were.
  if (card == DesignCard{} && !hasCardSection(ini))
    return;
  for (const CardKey &k : CardKeys) {
    if (k.encoding == CardEncoding::Boolean)
      ini.writeBool(cardSection(), QString::fromLatin1(k.name), k.read(card) != 0);
    else
      ini.writeInteger(cardSection(), QString::fromLatin1(k.name), k.read(card));
  }
  writeRichFillKeys(card.fill, cardSection(), FillLayer, ini, settingsPath);
}

DesignCard readCardSection(const IniFile &ini, const QString &settingsPath) {
  // Each key's fallback is read out of a default-constructed card, so a missing key loads its
  // default.
  const DesignCard defaults;
  DesignCard card;
  for (const CardKey &k : CardKeys) {
    const QString name = QString::fromLatin1(k.name);
    if (k.encoding == CardEncoding::Boolean)
      k.store(card, ini.readBool(cardSection(), name, k.read(defaults) != 0));
    else
      k.store(card, ini.readInteger(cardSection(), name, k.read(defaults)));
  }
  card.fill = readRichFillKeys(cardSection(), FillLayer, ini, settingsPath);
  return card;
}

} // namespace tallymint

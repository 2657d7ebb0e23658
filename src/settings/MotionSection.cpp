/*
 * Maps a design's motion to and from the [Motion] section. One table of key names and member
 * pointers drives both the writer and the loader, so both handle the same keys in the same order.
 * The kind is stored by name and the shine colour as a signed integer.
 */
#include "settings/MotionSection.h"

#include <array>

namespace tallymint {

namespace {

const QString Section = QString::fromLatin1(MotionSection);
const QString KindKey = QStringLiteral("Motion");

/// The section's number keys, in the order they are written.
struct MotionKey {
  const char *name;
  // A pointer to an int member of DesignMotion, so one loop can read or assign every field through
  // its table row.
  int DesignMotion::*member;
};

constexpr std::array<MotionKey, 7> NumberKeys = {{
    {"Frames", &DesignMotion::frames},
    {"Delay", &DesignMotion::delay},
    {"Loop", &DesignMotion::loops},
    {"ShineWidth", &DesignMotion::shineWidth},
    {"ShineAngle", &DesignMotion::shineAngle},
    {"PulseMinimum", &DesignMotion::pulseMinimum},
    {"LightUpHold", &DesignMotion::lightUpHold},
}};
const QString ShineColorKey = QStringLiteral("ShineColor");

} // namespace

void writeMotionToIni(const DesignMotion &motion, IniFile &ini) {
  // A still motion writes nothing unless the file already has a non-empty Motion value; in that
  // case every key is rewritten, so the section stays complete.
  if (!motion.isAnimated() && ini.readString(Section, KindKey, QString()).isEmpty())
    return;
  ini.writeString(Section, KindKey, motionKindName(motion.kind));
  for (const MotionKey &key : NumberKeys)
    ini.writeInteger(Section, QLatin1String(key.name), motion.*key.member);
  // Colours as the file's other colours: the signed reading of the 32 bits.
  ini.writeInteger(Section, ShineColorKey, qint32(motion.shineColor));
}

void loadMotionFromIni(DesignMotion &motion, const IniFile &ini) {
  const DesignMotion defaults;
  // Resetting first means nothing of the previous motion survives into fields the file does not
  // set.
  motion = defaults;
  motion.kind =
      motionKindFromName(ini.readString(Section, KindKey, QString())).value_or(MotionKind::None);
  for (const MotionKey &key : NumberKeys)
    motion.*key.member = ini.readInteger(Section, QLatin1String(key.name), defaults.*key.member);
  // The colour round-trips through the signed reading: 0xFF000000 is written as -16777216 and read
  // back as 0xFF000000.
  motion.shineColor = quint32(ini.readInteger(Section, ShineColorKey, qint32(defaults.shineColor)));
}

} // namespace tallymint

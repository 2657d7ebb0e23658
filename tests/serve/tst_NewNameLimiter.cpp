// How many new names one address may start: the allowance of a minute, a name's visits in
// flight together taking one, a name that was not new given back, and the minute passing.
// The clock is the test's, so a minute passes at once.

#include "serve/NewNameLimiter.h"

#include <QTest>

using tallymint::serve::NewNameLimiter;
using Answer = NewNameLimiter::Answer;
using namespace std::chrono_literals;

class TestNewNameLimiter : public QObject {
  Q_OBJECT
private slots:
  void anAddressGetsItsAllowanceAMinute() {
    NewNameLimiter limiter(3);
    const auto start = NewNameLimiter::Clock::now();
    for (const char *name : {"a", "b", "c"})
      QCOMPARE(limiter.reserve("10.0.0.1", name, start), Answer::Reserved);
    QCOMPARE(limiter.reserve("10.0.0.1", "d", start + 1s), Answer::Refused);
    // Another address has its own.
    QCOMPARE(limiter.reserve("10.0.0.2", "d", start + 1s), Answer::Reserved);
    // One minute after the first three, they no longer count.
    QCOMPARE(limiter.reserve("10.0.0.1", "d", start + 59s), Answer::Refused);
    QCOMPARE(limiter.reserve("10.0.0.1", "d", start + 60s), Answer::Reserved);
  }

  void aNamesFirstVisitsTakeOneAndANameNotNewIsGivenBack() {
    NewNameLimiter limiter(2);
    const auto now = NewNameLimiter::Clock::now();
    QCOMPARE(limiter.reserve("a", "home", now), Answer::Reserved);
    QCOMPARE(limiter.reserve("a", "home", now), Answer::Known);
    QCOMPARE(limiter.reserve("a", "old", now), Answer::Reserved);
    QCOMPARE(limiter.reserve("a", "third", now), Answer::Refused);
    limiter.release("a", "old"); // it had been counted before: not new
    QCOMPARE(limiter.reserve("a", "third", now), Answer::Reserved);
    QCOMPARE(limiter.reserve("a", "home", now), Answer::Known);
  }

  void noNewNamesAtAllWithAZeroLimit() {
    NewNameLimiter limiter(0);
    QCOMPARE(limiter.reserve("a", "x"), Answer::Refused);
  }
};

QTEST_APPLESS_MAIN(TestNewNameLimiter)
#include "tst_NewNameLimiter.moc"

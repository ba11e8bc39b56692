// Loaded into a Qt program with LD_PRELOAD for the start-up measurement: when
// the program's first window has been painted, prints the wall-clock time in
// microseconds, the peak memory so far in kilobytes and the processor time
// spent so far (user and system) in microseconds, then ends the program.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

void report() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto microseconds = [](const timeval& time) { return time.tv_sec * 1000000LL + time.tv_usec; };
    std::printf("first_paint_us %lld peak_kb %ld cpu_us %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
                usage.ru_maxrss, microseconds(usage.ru_utime) + microseconds(usage.ru_stime));
    std::fflush(stdout);
    QCoreApplication::quit();
}

class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // A window paints its controls right after itself, in the same
            // pass; the zero timer runs once that pass is done.
            QTimer::singleShot(0, report);
        }
        return false;
    }

private:
    bool seen_ = false;
};

void watchForFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)

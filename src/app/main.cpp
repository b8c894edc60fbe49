#include "countdown/countdown_ticker.h"
#include "countdown/system_clock.h"
#include "main_window/placeholder_window.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    using namespace tarrowby;
    QApplication app(argc, argv);
    SystemClock clock;
    SignatureFileWriter writer;
    CountdownTicker ticker(clock, writer);
    SettingsStore store(NativeSettingsLocation(), clock);
    EventRecord record;
    record.SettingsSection = SettingsSectionFor(QString::fromLocal8Bit(argv[0]));
    store.LoadSettings(record);
    store.ApplyFirstRunDefaults(record);
    PlaceholderWindow window;
    ticker.Tick(record, window);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, [&] { ticker.Tick(record, window); });
    timer.start(1000);
    window.showMinimized();
    return app.exec();
}

// Usage: start_window_probe [text]
// A Qt window of the program's size, shown the way the program shows its window and ending by
// itself after its first paint: empty; with "text", it draws one line of the chart's Chinese
// text (its heading) in the chart's font, which is the least any window showing the chart's
// characters pays for the system's fonts, and the start-up benchmark's baseline.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstring>

#include "ChartFont.h"
#include "Probe.h"

namespace {

class Window final : public QWidget {
 public:
  explicit Window(bool withText) : withText_(withText) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (withText_) {
      QPainter painter(this);
      painter.setFont(chartFont());
      painter.drawText(20, 20, QStringLiteral("民國115年 坐丙向壬 九運"));
    }
    QuitAfterThisPaint();
  }

 private:
  bool withText_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Window window(argc > 1 && std::strcmp(argv[1], "text") == 0);
  window.setWindowTitle(QStringLiteral("挨星"));
  window.resize(474, 558);
  window.show();
  return ReportPeakMemory(QApplication::exec());
}

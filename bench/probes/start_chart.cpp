// The program's start as main() does it, ending by itself once the first chart has been shown.
#include <QApplication>

#include "ChartImage.h"
#include "DeferredIconStyle.h"
#include "Probe.h"
#include "mainform.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  DeferredIconStyle::install();
  TForm1 Form1;
  ChartImage* p2 = Form1.findChild<ChartImage*>(QStringLiteral("p2"));
  if (p2 == nullptr) return 1;
  // The redraw runs first on this signal; the picture is shown when the paint returns.
  QObject::connect(p2, &ChartImage::aboutToPaint, &app, QuitAfterThisPaint);
  Form1.show();
  return ReportPeakMemory(QApplication::exec());
}

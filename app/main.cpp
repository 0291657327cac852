#include <QApplication>

#include "mainform.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}

#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "PlanCanvas.h"
#include "WindowModel.h"

// The plan view of the open case: its floor plan under the chart (PlanCanvas), with the plan's
// own settings above it: a plan added from a PNG or JPEG file (or dropped here), the way the
// palaces are cut out of it and the bearing the image's up points to. Every change is a change
// of the case, saved with it and undone as any other.
class PlanPane final : public QWidget {
  Q_OBJECT

 public:
  explicit PlanPane(WindowModel& model, QWidget* parent = nullptr);

  PlanCanvas& canvas() noexcept { return canvas_; }
  // Lays the plan in `path` under the case, covering the whole image, cast from its middle,
  // north up, by sectors; a file that is no plan changes nothing and says why, naming it.
  // Returns whether it was laid.
  bool addPlanFile(const QString& path);

 protected:
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void retranslate();
  void showModel();
  void choosePlanFile();
  void changePlacement(const loshu::PlanPlacement& placement);

  WindowModel& model_;
  QPushButton add_;
  QLabel methodLabel_;
  QComboBox method_;
  QLabel upLabel_;
  QDoubleSpinBox upBearing_;
  PlanCanvas canvas_;
};

#include "CaseDocument.h"

#include <QFileInfo>
#include <utility>

#include "CaseFile.h"

QString CaseDocument::name() const {
  if (case_ && !case_->client.isEmpty()) return case_->client;
  if (!path_.isEmpty()) return QFileInfo(path_).completeBaseName();
  return tr("新案例");
}

QString CaseDocument::title() const {
  if (!case_) return tr("挨星");
  return tr("%1 — 挨星 [*]").arg(name());
}

void CaseDocument::start(ClientCase clientCase, const QString& path) {
  case_ = std::move(clientCase);
  path_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
  modified_ = false;
  emit changed();
}

QString CaseDocument::saveAs(const QString& path) {
  if (!case_) return tr("no case is open");
  if (const auto failure = writeCaseFile(*case_, path)) return failure->message();
  path_ = QFileInfo(path).absoluteFilePath();
  modified_ = false;
  emit changed();
  return {};
}

void CaseDocument::change(const ClientCase& clientCase) {
  if (!case_ || *case_ == clientCase) return;
  case_ = clientCase;
  modified_ = true;
  emit changed();
}

void CaseDocument::setModified(bool modified) {
  if (!case_ || modified_ == modified) return;
  modified_ = modified;
  emit changed();
}

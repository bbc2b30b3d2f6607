#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <memory>

#include "platform/desktop/page_painter.h"

namespace dialisis {

// A document's pages, one under another. Only those in sight are painted.
class PagesView : public QAbstractScrollArea {
 public:
  // Zooms that follow the size of the window. Any other is a percentage of the paper's size.
  static constexpr int kWholePage = -1;
  static constexpr int kPageWidth = -2;

  explicit PagesView(std::shared_ptr<const Document> document);

  int pageCount() const { return static_cast<int>(document_->pages.size()); }
  // From 0.
  int page() const { return page_; }
  void showPage(int page);
  void setZoom(int zoom);
  // The percentage that the zoom comes to.
  int percentage() const;
  // The texts of the page in sight, line by line, as a screen reader reads them.
  QString pageText() const;

  QSize sizeHint() const override { return {1180, 900}; }

  // Called when page() may have changed.
  std::function<void()> pageChanged = [] {};

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  double pixelsPerMillimetre() const;
  QSize pageSize() const;
  // From the top of one page to the top of the next.
  int pitch() const;
  void arrange();

  std::shared_ptr<const Document> document_;
  PagePainter painter_;
  int zoom_ = kPageWidth;
  int page_ = 0;
};

}  // namespace dialisis

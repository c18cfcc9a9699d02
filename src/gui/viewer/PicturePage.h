#pragma once
// The viewer's picture page: the file is decoded on a worker at the size it is shown, the newest
// request wins, and a picture that cannot be read leaves the page as it was.

#include "core/common/Job.h"

#include <QImage>
#include <QWidget>

#include <list>
#include <memory>

namespace varnelle {

class PicturePage : public QWidget
{
    Q_OBJECT
public:
    explicit PicturePage(QWidget *parent = nullptr);
    ~PicturePage() override;

    /// Decodes the file for the current size (again on every resize).
    void showFile(const QString &path);
    void clear();
    const QImage &picture() const { return m_picture; }
    bool isLoading() const { return !m_jobs.empty(); }

Q_SIGNALS:
    /// A decode ended (shown, failed or dropped as stale).
    void loaded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void decode();

    QString m_path;
    QImage m_picture;
    quint64 m_generation = 0;
    std::list<std::unique_ptr<Job<QImage>>> m_jobs;  // a stale one runs out and is dropped
};

} // namespace varnelle

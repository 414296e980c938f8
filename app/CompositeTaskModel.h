#pragma once

#include "model/CompositeJob.h"

#include <QCoreApplication>
#include <QAbstractTableModel>

#include <functional>

// The tasks of a job as an editable table: the inputs in the first columns, the results
// (recomputed on every change) after them. Cells are read with the program's number reader; a
// value that cannot be read is refused, with a message naming the task and the column.
class CompositeTaskModel : public QAbstractTableModel {
    Q_DECLARE_TR_FUNCTIONS(CompositeTaskModel)

public:
    explicit CompositeTaskModel(CompositeJob& job, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const CompositeResult& result() const { return m_result; }

    // Edits of the job as a whole; each recomputes and updates the views.
    void setDurationIndex(int index);
    void insertTask(int row, const CompositeTask& task);
    void removeTask(int row);
    void moveTask(int from, int to);
    void replaceTask(int row, const CompositeTask& task);
    // The job was replaced from outside (a file was read).
    void reload();

    // A refused cell's message; the table's editor may still be closing, so show it later.
    std::function<void(const QString& message)> onRefused;
    // After every recomputation.
    std::function<void()> onResultChanged;
    // Whether the equation's cut-offs are applied, as the assessment says.
    std::function<bool()> cutOffs;

private:
    void recompute();
    CompositeResult computed() const;
    QString taskTitle(int row) const;

    CompositeJob& m_job;
    CompositeResult m_result;
};

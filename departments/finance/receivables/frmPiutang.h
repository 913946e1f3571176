#pragma once
// The receivables router (route "\printvb\Piutang"): the guarantor invoice
// listings, letters and receipts, the company receivable cards and balance
// recaps, the payment lists and the receivable transactions, by its action
// table.
#include <QByteArray>
#include <QString>

class frmPiutang {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray Piutang(const QString& QueryText);
};

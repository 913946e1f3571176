#pragma once
// The queue-ticket routers of the registration desk and the two tickets they
// print, composed line by line on the drawing printer: the walk-in ticket
// (route "\printvb\cetak-antrian") and the online-reservation ticket (route
// "\printvb\cetak-antrian-online"). Each route knows one action, "cetak",
// whose value is the number of copies and whose second pair names the queue
// entry (antrianpasienregistrasi_t.norec); the online route's third pair is
// the reservation number printed on the ticket.
#include <QByteArray>
#include <QString>

class frmCetakAntrian {
public:
    // The reply bodies for the URL-decoded query text of one request.
    static QByteArray CetakAntrian(const QString& QueryText);
    static QByteArray CetakAntrianOnline(const QString& QueryText);

    // jumlahCetak copies of the entry's ticket, each a job of its own on the
    // printer of "CetakAntrian" (else the drawing printer's current one).
    // An entry that does not exist, a failing query or fewer than one copy
    // print nothing; the call is delivered once a ticket went out.
    static void PrintQueueTicket(QString& norec, short& jumlahCetak);
    // The same, with the reservation number printed as given.
    static void PrintOnlineQueueTicket(QString& norec, short& jumlahCetak, QString& noReservasi);
};

#pragma once
// The patient photo: a JPEG chosen on the workstation is stored in the
// patient's row (pasien_m.foto) and a copy of what was stored is left in
// tmp_tarnels.jpg at the drive root, where the desk's card printer picks it up.
#include <QString>

class frmFoto {
public:
    // Stores the photo of patient strNoRM (pasien_m.id); strUrl and view are
    // not read. Returns "DONE" when the photo was stored and copied, an empty
    // text otherwise; the call's outcome then says "Foto tidak disimpan", or
    // "Foto disimpan; salinan foto tidak ditulis" when the row holds the new
    // photo and only its copy could not take the copy's name.
    static QString LoadForm(QString& strNoRM, QString& strUrl, QString& view);
};

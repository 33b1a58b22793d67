// uFrmAjudaLink_teste.h - the desktop's browser in the help-links tests: the addresses it was asked to open.
#pragma once
#include <QObject>
#include <QStringList>
#include <QUrl>

class NavegadorDeTeste : public QObject {
    Q_OBJECT
public:
    QStringList abertos;
public slots:
    void Abrir(const QUrl& url) { abertos << url.toString(); }
};

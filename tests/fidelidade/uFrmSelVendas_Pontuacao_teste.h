// uFrmSelVendas_Pontuacao_teste.h - the desktop's browser in the loyalty tests: the addresses it was asked to open.
#pragma once
#include <QObject>
#include <QStringList>
#include <QUrl>

class NavegadorFidelidade : public QObject {
    Q_OBJECT
public:
    QStringList abertos;
public slots:
    void Abrir(const QUrl& url) { abertos << url.toString(QUrl::FullyEncoded); }
};

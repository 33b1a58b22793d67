// UFrmVenda_CadCliente_Resumido_teste.h - the desktop's browser in the quick registration's tests: the addresses
// it was asked to open.
#pragma once
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

class NavegadorCadCliente : public QObject {
    Q_OBJECT
public:
    std::vector<std::string> abertos;
public slots:
    void Abrir(const QUrl& url) { abertos.push_back(url.toString().toStdString()); }
};

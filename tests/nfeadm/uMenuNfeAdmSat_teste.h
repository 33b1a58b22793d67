// uMenuNfeAdmSat_teste.h - the files the desktop was asked to open, for the SAT tests.
#pragma once
#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

class DesktopNfeAdm : public QObject {
    Q_OBJECT
public:
    DesktopNfeAdm() { QDesktopServices::setUrlHandler("file", this, "Abrir"); }
    ~DesktopNfeAdm() override { QDesktopServices::unsetUrlHandler("file"); }
    std::vector<std::string> abertos;
public slots:
    void Abrir(const QUrl& u) { abertos.push_back(u.toLocalFile().toStdString()); }
};

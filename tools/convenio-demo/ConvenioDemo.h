// ConvenioDemo.h - the demonstration plug-in of the pharmacy benefit program (the one whose plug-in takes requests
// in its folder's "Env" and answers in "Rec"): every pre-authorisation typed is found and grants the demo
// medicine at the program's price, every sale is approved with its receipt and every day closing is concluded.
// Nothing is charged anywhere. The request and answer layouts are those of the tests' stand-in.
#pragma once
#include "fakes/PluginEPharmaFalso.h"
#include "plataforma/sistema/Relogio.h"
#include <string>
#include <vector>

class ConvenioDemo {
public:
    // The plug-in's folder, a Windows path of the work root ("C:\e-PharmaPlugin"); Env and Rec are made.
    explicit ConvenioDemo(const std::string& pPasta);

    // The items every query grants: the demo medicine at its full price and at the price the holder pays.
    static std::vector<PluginEPharmaFalso::TItem> ItensDaDemo();

    // One look at the folder: each request found is taken and answered.
    void Atender();
    // The requests taken so far, as "function sequence" (the walk's log).
    std::vector<std::string> Atendidos() const;

private:
    RelogioDeTeste m_relogio;
    PluginEPharmaFalso m_plugin;
};

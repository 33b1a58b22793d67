// ControlesDeTeste.h - the full closing's controls laid out on a window of their own, as the screen makes them,
// for the tests of the steps that work on them without the screen.
#pragma once
#include "core/bibliotecaControles.h"
#include "fechamento/uFecharVendaAbrir.h"
#include "fechamento/uFecharVendaControles.h"
#include "plataforma/vcl/Forms.h"
#include <memory>
#include <string>

namespace ControlesDeTeste {

// The controls of c made and shown on the window, the campaign grid over pCampanhas; the grid lets its model go
// before the window takes the controls with it.
struct TJanelaDosControles {
    TForm janela{nullptr};
    fechamento::TFecharVendaControles& c;
    std::unique_ptr<TDataSetModel> modelo;

    TJanelaDosControles(fechamento::TFecharVendaControles& pControles, TDataSet& pCampanhas) : c(pControles)
    {
        c.pnlForm = core::Controle_NaTela<TPanel>(&janela, 0, 0, fechamento::cFecharVenda_Largura, 600);
        c.pnlCaption = core::Controle_NaTela<TPanel>(&janela, 0, 0, fechamento::cFecharVenda_Largura, 20);
        c.lblPnlCaption = core::Controle_NaTela<TLabel>(c.pnlCaption, 0, 0, 200, 16);
        fechamento::FecharVenda_Montar(c);
        modelo = fechamento::FecharVenda_DescontoMontar(c, pCampanhas);
        janela.Show();
    }
    ~TJanelaDosControles() { c.DBGrid1->Modelo(nullptr); }
};

// The screen's entry points doing nothing (a condition and a customer always taken): a test overrides the ones
// it watches.
struct TEntradasSemEfeito : fechamento::TFecharVendaEntradasDaTela {
    void CodVendedorExit(TObject*) override {}
    bool ClienteResolver(TObject*) override { return true; }
    bool CondicaoSelecionar(TObject*, const std::string&) override { return true; }
    void Totais_Recalcular() override {}
    void Troco_Calcular() override {}
    void Condicao_PreencherUnica() override {}
    void AcrecDesc_LabelAtualizar() override {}
    void Cliente_CampoHabilitar(bool) override {}
    void DescontoHabilitarPelaLoja(bool) override {}
    void DescontoHabilitar(bool) override {}
};

} // namespace ControlesDeTeste

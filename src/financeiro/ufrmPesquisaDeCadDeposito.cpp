// ufrmPesquisaDeCadDeposito.cpp
#include "financeiro/ufrmPesquisaDeCadDeposito.h"
#include "financeiro/uDepositoBancario.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"

namespace financeiro {

// Runs a search over the stored bank deposits: the chosen key and the typed text go to
// TDepositoRegras, and the rows it returns are copied into an in-memory table shown in the grid.
// The constructor lays out the window and creates that table, so the later methods can rely on its
// fields. The grid's current row is the selection, and PedidoEscolhido reads the deposit number
// from it.
TfrmPesquisaDeCadDeposito* frmPesquisaDeCadDeposito = nullptr;

TfrmPesquisaDeCadDeposito::TfrmPesquisaDeCadDeposito(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmPesquisaDeCadDeposito",
                         .Titulo = "Pesquisa de cadastro de depósito",
                         .Largura = 620,
                         .Altura = 400,
                         .AlturaPesquisa = 50,
                         .Chaves = {{"Pedido", 10}, {"Nª Envelope", 70}},
                         .ChaveInicial = dcEnvelope,
                         .RotuloChaves = "Chave de procura:",
                         .RotuloTexto = "Valor a ser procurado:",
                         .NomeChaves = "cbOpcoes",
                         .Colunas = {{"Pedido", "Pedido", 90},
                                     {"Loja", "Loja", 40},
                                     {"Data", "Data", 80},
                                     {"Historico", "Nª Envelope", 250},
                                     {"Valor", "Valor", 90},
                                     {"Qt", "Qt", 40}},
                         .Ok = "OK",
                         .Cancelar = "Cancelar"})
{
    cdsCadDepositos.Name("cdsCadDepositos");
    // The field names must match those in Colunas above and those written in DepositoPesquisar,
    // since all three are tied together by text alone.
    cdsCadDepositos.CriarComCampos({{"Pedido", ftString, 10},
                                    {"Loja", ftString, 2},
                                    {"Data", ftDate},
                                    {"Historico", ftString, 90},
                                    {"Valor", ftCurrency},
                                    {"Qt", ftInteger}});
    cdsCadDepositos.FieldByName("Data").DisplayFormat("dd/mm/yyyy");
    cdsCadDepositos.FieldByName("Valor").DisplayFormat(",0.00");
    cdsCadDepositos.EmptyDataSet();

    OnShow = [this](TObject* s) { FormShow(s); };
    AoPesquisar = [this] { DepositoPesquisar(); };
    // Ctrl+Delete never deletes a listed row.
    auto teclaDoComponente = DBGrid1->OnKeyDown;
    // The grid's own handler is captured by value before being replaced, so other keys still reach
    // it; zeroing the key stops Ctrl+Delete from going further.
    DBGrid1->OnKeyDown = [teclaDoComponente](TObject* s, Word& k, TShiftState sh) {
        if (k == VK_DELETE && sh.Contains(ssCtrl)) {
            k = 0;
            return;
        }
        if (teclaDoComponente)
            teclaDoComponente(s, k, sh);
    };
}

TfrmPesquisaDeCadDeposito::~TfrmPesquisaDeCadDeposito()
{
    if (frmPesquisaDeCadDeposito == this)
        frmPesquisaDeCadDeposito = nullptr;
}

void TfrmPesquisaDeCadDeposito::FormShow(TObject*)
{
    AplicarMoldura();
    FocarTexto();
}

bool TfrmPesquisaDeCadDeposito::DepositoPesquisar()
{
    FecharAviso();
    std::vector<TDepositoLinha> linhas;
    // The callback empties the table before asking for rows, so results never pile up from one
    // search to the next. When the rules refuse or fail, it returns false and Listou is not
    // called.
    const bool ok = Lista.Preencher([&](TDataSet& ds) {
        auto& cds = static_cast<TClientDataSet&>(ds);
        cds.EmptyDataSet();
        if (!TDepositoRegras().DepositoPesquisar(Chave(), edPesquisa->Text(), linhas))
            return false;
        for (const TDepositoLinha& l : linhas) {
            cds.Append();
            cds.FieldByName("Pedido").AsString(l.Pedido);
            cds.FieldByName("Loja").AsString(l.Loja);
            cds.FieldByName("Data").AsDateTime(l.Data);
            cds.FieldByName("Historico").AsString(l.Historico);
            cds.FieldByName("Valor").AsCurrency(l.Valor);
            cds.FieldByName("Qt").AsInteger(l.Qt);
            cds.Post();
        }
        cds.First();
        return true;
    });
    if (ok)
        Listou(false);
    return ok;
}

std::string TfrmPesquisaDeCadDeposito::PedidoEscolhido()
{
    // Reading a field needs an open table with a current row, so both cases are tested first and
    // give an empty number.
    if (!cdsCadDepositos.Active() || cdsCadDepositos.IsEmpty())
        return "";
    return Trim(cdsCadDepositos.FieldByName("Pedido").AsString());
}

} // namespace financeiro

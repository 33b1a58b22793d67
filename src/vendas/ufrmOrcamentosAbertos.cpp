// ufrmOrcamentosAbertos.cpp
#include "vendas/ufrmOrcamentosAbertos.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <cmath>

namespace vendas {

// Lists one day's type "1" orders in a modal dialog and hands the picked number back to the
// caller. OrcamentosAbertos_Escolher drives it: it makes the form if needed, calls Abrir to run
// the query, shows the dialog, then reads the number that Escolher kept in FPedido. The form
// outlives each use, so Abrir has to come before every showing, to clear the last choice and
// refresh the rows.
TfrmOrcamentosAbertos* frmOrcamentosAbertos = nullptr;

TfrmOrcamentosAbertos::TfrmOrcamentosAbertos(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmOrcamentosAbertos", .Titulo = "Orçamentos", .Largura = 740, .Altura = 420,
                         .Moldura = false,
                         .Colunas = {{"PEDIDO", "Pedido", 86, true}, {"DATA", "Data", 86, true},
                                     {"NOME", "Cliente", 250, true}, {"OBS", "OBS", 200, true},
                                     {"BRUTO", "Valor", 94, true}},
                         .Ordenar = false, .Cancelar = ""})
{
    QOrcamentos.Name("QOrcamentos");
    // The inner join leaves out an order whose CODFORN has no CLIE01 row; the highest number comes
    // first.
    QOrcamentos.SQL("select p.PEDIDO, p.DATA, p.BRUTO, p.OBS, c.NOME\r\n"
                    "from PEDI01 p, CLIE01 c\r\n"
                    "where (p.CODFORN = c.CODCLIE) and (p.DATA = :data) and (p.TIPO = '1')\r\n"
                    "order by p.PEDIDO desc");
    if (shell::DMMaster)
        QOrcamentos.Connection(&shell::DMMaster->IBServer);
    lblTitulo = core::Controle_NaTela<TLabel>(this, 0, 0, 740, 24);
    lblTitulo->Name("lblTitulo");
    lblTitulo->Caption("Orçamentos");
    lblTitulo->Align(alTop);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [](TObject*) { Screen->Cursor(crDefault); };
    AoEscolher = [this] { Escolher(); };
    DBGrid1->OnKeyPress = [this](TObject*, Char& k) {
        if (k == VK_ESCAPE) {
            k = core::TECLA_NULA;
            ModalResult(mrCancel);
        }
    };
}

TfrmOrcamentosAbertos::~TfrmOrcamentosAbertos()
{
    if (frmOrcamentosAbertos == this)
        frmOrcamentosAbertos = nullptr;
}

void TfrmOrcamentosAbertos::FormShow(TObject*)
{
    const bool obs = core::TextoCopia(shell::vEmpresa, 1, 3) == "JQG";
    const int i = core::DBGrid_IndiceColuna(DBGrid1, "OBS");
    if (i >= 0)
        DBGrid1->Columns().Items(i)->Visible(obs);
}

bool TfrmOrcamentosAbertos::Abrir(TDateTime pData)
{
    // The list is detached while the query closes and reopens, and Religar runs whether or not it
    // opened.
    Lista.Desligar();
    QOrcamentos.Close();
    // Without this a choice from an earlier use could pass for a new one.
    FPedido.clear();
    if (!QOrcamentos.Connection() && shell::DMMaster)
        QOrcamentos.Connection(&shell::DMMaster->IBServer);
    // The time part is cut because DATA is compared by equality: 45000.75 is sought as 45000.
    // Without a connection the && stops before Sql_Abrir.
    const bool abriu = QOrcamentos.Connection() &&
                       core::Sql_Abrir(QOrcamentos, QOrcamentos.SQL(), {{"data", TValor::Data(std::trunc(pData))}}, true);
    Lista.Religar();
    return abriu;
}

void TfrmOrcamentosAbertos::Escolher()
{
    // On an empty list the choice does nothing and the dialog stays open.
    if (!QOrcamentos.Active() || QOrcamentos.IsEmpty())
        return;
    FPedido = QOrcamentos.FieldByName("PEDIDO").AsString();
    ModalResult(mrOk);
}

TOrcamentoEscolha OrcamentosAbertos_Escolher(TForm* pChamador, const std::string& pUltimo, std::string& pPedido)
{
    core::Form_CriarSeNil(frmOrcamentosAbertos, 3);
    if (!frmOrcamentosAbertos)
        return TOrcamentoEscolha::Nenhum;
    TfrmOrcamentosAbertos& f = *frmOrcamentosAbertos;
    if (!f.Abrir(shell::vDataHoje))
        return TOrcamentoEscolha::Nenhum;
    if (core::MostraModal(pChamador, &f, false) == mrCancel)
        return TOrcamentoEscolha::Nenhum;
    // Covers a closing that is neither mrCancel nor a row taken through Escolher.
    if (f.Pedido().empty())
        return TOrcamentoEscolha::Nenhum;
    // pPedido stays as it came in here; only Novo writes it.
    if (f.Pedido() == pUltimo) {
        core::Msg_InformacaoForm(pChamador, "Orçamento já está em transação", core::cCaixaPadrao);
        return TOrcamentoEscolha::JaCarregado;
    }
    pPedido = f.Pedido();
    return TOrcamentoEscolha::Novo;
}

} // namespace vendas

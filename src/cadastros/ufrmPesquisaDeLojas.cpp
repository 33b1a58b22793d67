// ufrmPesquisaDeLojas.cpp
#include "cadastros/ufrmPesquisaDeLojas.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"

namespace cadastros {

TfrmPesquisaDeLojas* frmPesquisaDeLojas = nullptr;

std::string PesquisaDeLojas_Sql(bool pPorCodigo, const std::string& pTexto, core::TSqlParametros& pParametros)
{
    std::string sql = "select l.codloja, l.descloja, l.Cnpj, l.ativa, uf.uf\r\n"
                      "from loja01 l\r\n"
                      "     left join cad_uf uf on (uf.uf_cod_ibge=l.cod_uf)\r\n"
                      "where 1 = 1\r\n";
    if (pPorCodigo)
        sql += "  and (" + Sql_IgualTexto("L.codloja", "CODLOJA", pTexto, pParametros) + ")\r\n";
    else
        sql += "  and (" + Sql_LikeCondicao("upper(L.descloja)", "DESCLOJA", UpperCase(pTexto), "", "%", pParametros) +
               ")\r\n";
    return sql + "order by L.codloja, L.descloja";
}

TfrmPesquisaDeLojas::TfrmPesquisaDeLojas(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmPesquisaDeLojas");
    Caption("Pesquisa de Lojas");
    Position(poScreenCenter);
    LOJA01.Name("LOJA01");

    Moldura.Montar(this, {.Largura = 360, .Altura = 360});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    Navegador.Montar(pnlBotoes, 6, 6, LOJA01);
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 264, 3, 90, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("Cancelar");
    btnCancelar->Cancel(true);
    pnlProcura = core::Controle_NaTela<TPanel>(pnlForm, 0, 25, 360, 40);
    pnlProcura->Name("pnlProcura");
    pnlProcura->Caption("");
    pnlProcura->Align(alTop);
    core::Controle_NaTela<TLabel>(pnlProcura, 6, 12, 84, 16)->Caption("Procurar por:");
    Procura = core::Controle_NaTela<TEdit>(pnlProcura, 92, 8, 260, 24);
    Procura->Name("Procura");
    Procura->CharCase(ecUpperCase);

    pnlGrid = Moldura.CriarConteudo("pnlGrid");
    DBGrid1 = new TDBGrid(pnlGrid);
    DBGrid1->Parent(pnlGrid);
    DBGrid1->Name("DBGrid1");
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    core::DBGrid_AdicionaColuna(DBGrid1, "CODLOJA", "Código", 50, false);
    core::DBGrid_AdicionaColuna(DBGrid1, "DESCLOJA", "Nome", 185, false);
    core::DBGrid_AdicionaColuna(DBGrid1, "ATIVA", "Ativo", 40, false);
    m_modelo = std::make_unique<TDataSetModel>(&LOJA01);
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    Procura->OnKeyPress = [this](TObject* s, Char& k) { ProcuraKeyPress(s, k); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    core::DBGrid_TeclasDeEscolha(DBGrid1, [this](TObject*) { Escolher(); });
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

TfrmPesquisaDeLojas::~TfrmPesquisaDeLojas()
{
    DBGrid1->Modelo(nullptr);
    if (frmPesquisaDeLojas == this)
        frmPesquisaDeLojas = nullptr;
}

void TfrmPesquisaDeLojas::FormCreate(TObject*)
{
    core::AlinhaObjetos({DBGrid1}, alClient);
    for (TPanel* p : {pnlProcura, pnlBotoes})
        p->BevelOuter(bvNone);
    core::FormataTituloGrid(DBGrid1);
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
}

void TfrmPesquisaDeLojas::FormShow(TObject*)
{
    Moldura.Aplicar({}, {btnCancelar});
    // No store has the code -1: the list starts empty.
    Pesquisar(true, "-1");
    if (Procura->CanFocus())
        Procura->SetFocus();
}

bool TfrmPesquisaDeLojas::Pesquisar(bool pPorCodigo, const std::string& pTexto)
{
    vcodloja.clear();
    vdescloja.clear();
    vUf.clear();
    vCnpj.clear();
    vAtiva.clear();
    core::TCursorEspera espera;
    DBGrid1->Modelo(nullptr);
    if (!LOJA01.Connection() && shell::DMMaster)
        LOJA01.Connection(&shell::DMMaster->IBServer);
    core::TSqlParametros p;
    const bool abriu = LOJA01.Connection() && core::Sql_Abrir(LOJA01, PesquisaDeLojas_Sql(pPorCodigo, pTexto, p), p, true);
    DBGrid1->Modelo(m_modelo.get());
    return abriu && !LOJA01.IsEmpty();
}

void TfrmPesquisaDeLojas::Publicar()
{
    if (!LOJA01.Active() || LOJA01.IsEmpty())
        return;
    vcodloja = LOJA01.FieldByName("CODLOJA").AsString();
    vdescloja = LOJA01.FieldByName("DESCLOJA").AsString();
    vUf = LOJA01.FieldByName("UF").AsString();
    vCnpj = LOJA01.FieldByName("CNPJ").AsString();
    vAtiva = LOJA01.FieldByName("ATIVA").AsString();
}

void TfrmPesquisaDeLojas::SetCodloja(const std::string& pCodLoja)
{
    Pesquisar(true, pCodLoja);
    Publicar();
}

void TfrmPesquisaDeLojas::ProcuraKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (Pesquisar(false, UpperCase(Procura->Text()))) {
        if (DBGrid1->CanFocus())
            DBGrid1->SetFocus();
    } else if (Procura->CanFocus()) {
        Procura->SetFocus();
    }
}

void TfrmPesquisaDeLojas::Escolher()
{
    if (!LOJA01.Active() || LOJA01.IsEmpty()) {
        if (Procura->CanFocus())
            Procura->SetFocus();
        return;
    }
    Publicar();
    ModalResult(mrOk);
}

void TfrmPesquisaDeLojas::DBGrid1DblClick(TObject*)
{
    Escolher();
}

void TfrmPesquisaDeLojas::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

} // namespace cadastros

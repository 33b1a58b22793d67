// uFrmBuscaCFOP.cpp
#include "cadastros/uFrmBuscaCFOP.h"
#include "cadastros/Multiselecao.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmMasterCadGerais.h"

namespace cadastros {

TFrmBuscaCFOP* FrmBuscaCFOP = nullptr;

void BuscaCFOP_Acrescentar(TDataSet& pLista, TDataSet& pCfop)
{
    {
        for (pCfop.First(); !pCfop.Eof(); pCfop.Next()) {
            // The name is the four-digit code, a blank and the description.
            const std::string descricao = core::TextoCopia(pCfop.FieldByName("NomeCfop").AsString(), 6, 1000);
            const std::string codigo = pCfop.FieldByName("CodCfop").AsString();
            if (pLista.Locate("Descricao", TValor(descricao))) {
                pLista.Edit();
            } else {
                pLista.Append();
                pLista.FieldByName("Checar").AsBoolean(false);
                pLista.FieldByName("Descricao").AsString(descricao);
            }
            const std::string antes = pLista.FieldByName("lkCodigo").AsString();
            pLista.FieldByName("Codigo").AsString(pLista.FieldByName("Codigo").AsString() +
                                                  (antes.empty() ? "" : ", ") + core::Sql_Texto(codigo));
            pLista.FieldByName("lkCodigo").AsString(antes + (antes.empty() ? "" : ", ") + codigo);
            pLista.FieldByName("lk_Checar").AsString(pLista.FieldByName("Checar").AsBoolean() ? "X" : "");
            pLista.Post();
        }
    }
    pLista.First();
}

void BuscaCFOP_Preencher(TDataSet& pLista, const std::vector<TFrmBuscaCFOP_DentroEstado>& pDentro,
                         const std::string& pTipo)
{
    pLista.First();
    while (!pLista.IsEmpty())
        pLista.Delete();
    if (!shell::DmMasterCadGerais)
        return;
    for (TFrmBuscaCFOP_DentroEstado d : pDentro) {
        TVirtualTable cfop;
        shell::DmMasterCadGerais->PreencheTableCfopDeFiltro(cfop, d == cParaDentro, pTipo);
        BuscaCFOP_Acrescentar(pLista, cfop);
    }
}

TCfopSelecao BuscaCFOP_Resultado(TDataSet& pLista)
{
    TCfopSelecao r;
    std::string primeiro;
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        if (!pLista.FieldByName("Checar").AsBoolean())
            continue;
        const bool primeiraLinha = r.Selecao.empty();
        if (primeiraLinha)
            primeiro = pLista.FieldByName("lkCodigo").AsString() + " " + pLista.FieldByName("Descricao").AsString();
        r.Selecao += (primeiraLinha ? "" : ", ") + pLista.FieldByName("Codigo").AsString();
        r.TipoDetalhe += (primeiraLinha ? "" : ", ") + Multiselecao_NomeDetalhe(pLista.FieldByName("Descricao").AsString());
        core::TDynamicStringArray codigos;
        core::ArraySeparaTexto(codigos, ", ", pLista.FieldByName("lkCodigo").AsString());
        for (const std::string& c : codigos)
            if (!Trim(c).empty())
                r.Codigos.push_back(Trim(c));
    }
    pLista.First();
    r.Tipo = r.Codigos.size() > 1 ? "VÁRIOS" : r.Codigos.empty() ? "" : primeiro;
    return r;
}

std::string BuscaCFOP_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                               core::TSqlParametros& pParametros)
{
    return Sql_CondicaoLista(pCampo, "CFOP", {pCodigos.begin(), pCodigos.end()}, pParametros);
}

TFrmBuscaCFOP::TFrmBuscaCFOP(TComponent* AOwner) : TForm(AOwner), vDentroEstado{cParaDentro, cParaFora}
{
    Name("FrmBuscaCFOP");
    Caption("CFOP");
    Position(poScreenCenter);
    cdsCfopList01.Name("cdsCfopList01");
    cdsCfopList01.CriarComCampos({{"Checar", ftBoolean},
                                  {"lk_Checar", ftString, 1},
                                  {"lkCodigo", ftString, 200},
                                  {"Codigo", ftString, 400},
                                  {"Descricao", ftString, 100}});
    cdsCfopList01.FieldByName("lkCodigo").DisplayLabel("CFOP's");
    cdsCfopList01.BeforePost = [](TDataSet& ds) {
        ds.FieldByName("lk_Checar").AsString(ds.FieldByName("Checar").AsBoolean() ? "X" : "");
    };

    Moldura.Montar(this, {.Largura = 460, .Altura = 420, .DentroDaTela = true, .NomeBotoes = "Panel2"});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, Panel2) = Moldura.Partes();
    btnOk = core::Controle_NaTela<TBitBtn>(Panel2, 266, 3, 90, 31);
    btnOk->Name("btnOk");
    btnOk->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TBitBtn>(Panel2, 364, 3, 90, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);
    btnCancelar->ModalResult(mrCancel);

    pnlGrid = Moldura.CriarConteudo("pnlGrid");
    DBGrid1 = new TDBGrid(pnlGrid);
    DBGrid1->Parent(pnlGrid);
    DBGrid1->Name("DBGrid1");
    DBGrid1->ReadOnly(true);
    DBGrid1->Align(alClient);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"lk_Checar", "  ", 16}, {"lkCodigo", "CFOP's", 104}, {"Descricao", "Descrição", 290}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, false);
    m_modelo = std::make_unique<TDataSetModel>(&cdsCfopList01);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };
    cbMarcarTodas = core::Controle_NaTela<TCheckBox>(pnlGrid, 14, 3, 14, 14);
    cbMarcarTodas->Name("cbMarcarTodas");
    cbMarcarTodas->Caption("");
    core::FormataTituloGrid(DBGrid1);
    cbMarcarTodas->Color(DBGrid1->FixedColor());
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOk, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }

    OnShow = [this](TObject* s) { FormShow(s); };
    auto alternar = [this] { Multiselecao_AlternarNaGrade(cdsCfopList01, *cbMarcarTodas, vMarcandoTodas); };
    DBGrid1->OnDblClick = [alternar](TObject*) { alternar(); };
    DBGrid1->OnKeyPress = [alternar](TObject*, Char& k) {
        if (k == ' ') {
            k = core::TECLA_NULA;
            alternar();
        }
    };
    core::DBGrid_TeclasDeEscolha(DBGrid1, nullptr);
    // Without the focus the row that was current stays marked in bold.
    DBGrid1->OnExit = [this](TObject*) {
        vcdsForn01_Locate = cdsCfopList01.IsEmpty() ? "" : cdsCfopList01.FieldByName("Codigo").AsString();
        DBGrid1->Repaint();
    };
    DBGrid1->OnEnter = [this](TObject*) { vcdsForn01_Locate.clear(); };
    cbMarcarTodas->OnClick = [this](TObject*) {
        if (!vMarcandoTodas)
            Multiselecao_MarcarTodasNaGrade(cdsCfopList01, *cbMarcarTodas, *DBGrid1, m_modelo.get());
    };
    btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
}

TFrmBuscaCFOP::~TFrmBuscaCFOP()
{
    cdsCfopList01.BeforePost = nullptr;
    DBGrid1->Modelo(nullptr);
    if (FrmBuscaCFOP == this)
        FrmBuscaCFOP = nullptr;
}

void TFrmBuscaCFOP::FormShow(TObject*)
{
    Moldura.Aplicar({}, {btnCancelar, btnOk});
    Preencher();
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TFrmBuscaCFOP::Preencher()
{
    DBGrid1->Modelo(nullptr);
    BuscaCFOP_Preencher(cdsCfopList01, vDentroEstado, vPedi01Tipo);
    DBGrid1->Modelo(m_modelo.get());
}

void TFrmBuscaCFOP::btnOkClick(TObject*)
{
    const int linha = cdsCfopList01.RecNo();
    DBGrid1->Modelo(nullptr);
    TCfopSelecao r = BuscaCFOP_Resultado(cdsCfopList01);
    if (linha > 0)
        cdsCfopList01.RecNo(linha);
    DBGrid1->Modelo(m_modelo.get());
    if (r.Codigos.empty()) {
        core::Msg_InformacaoForm(this, "Não existe registro nessa consulta!", core::cCaixaPadrao);
        return;
    }
    m_selecao = std::move(r);
    ModalResult(mrOk);
}

bool BuscaCFOP_Escolher(TForm* pChamador, const std::string& pPedi01Tipo, TCfopSelecao& pSelecao)
{
    return core::Form_MostrarModalELiberar<TFrmBuscaCFOP>(
               FrmBuscaCFOP, pChamador, core::TModalComo::SobreChamadorSombra,
               [&](TFrmBuscaCFOP& f) {
                   f.vDentroEstado = {cParaDentro, cParaFora};
                   f.setPedi01Tipo(pPedi01Tipo);
                   return true;
               },
               [&](TFrmBuscaCFOP& f) {
                   pSelecao = {f.EscreveSelecao(), f.Tipo(), f.TipoDetalhe(), f.Codigos()};
               }) == mrOk;
}

} // namespace cadastros

// uBibliotecaImagens.cpp
#include "core/uBibliotecaImagens.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"

namespace core {

TBibliotecaImagens* BibliotecaImagens = nullptr;

namespace {

TPanel* PainelDeCor(TBibliotecaImagens* dono, const std::string& nome, TColor fundo, TColor fonte)
{
    auto* p = new TPanel(dono);
    p->Name(nome);
    p->Caption("");
    p->ParentBackground(false);
    p->Color(fundo);
    p->Font().Color(fonte);
    p->Visible(false);
    return p;
}

const char* const cTextoObjetoInvalido = "Objeto inválido para essa função!";

void ObjetoInvalido()
{
    Msg_Informacao(cTextoObjetoInvalido, 500, 220);
}

} // namespace

TBibliotecaImagens::TBibliotecaImagens(TComponent* AOwner) : TForm(AOwner)
{
    Name("BibliotecaImagens");
    PnlCor_CampoObrigatorio = PainelDeCor(this, "PnlCor_CampoObrigatorio", RGB(255, 255, 91), clWindowText);
    PnlCor_CampoNormal = PainelDeCor(this, "PnlCor_CampoNormal", clWindow, clWindowText);
    PnlCor_CampoConsulta = PainelDeCor(this, "PnlCor_CampoConsulta", RGB(204, 241, 255), clBlack);
    PnlCor_Title = PainelDeCor(this, "PnlCor_Title", RGB(61, 113, 171), clWhite);
    PnlCor_TitleSel = PainelDeCor(this, "PnlCor_TitleSel", RGB(51, 96, 145), clWhite);
    PnlCor_PedidoDeCompra_Pendente = PainelDeCor(this, "PnlCor_PedidoDeCompra_Pendente", RGB(255, 0, 0), clWindowText);
    PnlCor_PedidoDeCompra_Parcial = PainelDeCor(this, "PnlCor_PedidoDeCompra_Parcial", RGB(0, 128, 0), clWindowText);
    PnlCor_PedidoDeCompra_Atendido = PainelDeCor(this, "PnlCor_PedidoDeCompra_Atendido", RGB(0, 0, 255), clWindowText);
}

TBibliotecaImagens::~TBibliotecaImagens()
{
    if (BibliotecaImagens == this)
        BibliotecaImagens = nullptr;
}

TPanel* TBibliotecaImagens::PainelDoPapel(const std::string& pPapel) const
{
    const struct { const char* papel; TPanel* painel; } papeis[] = {
        {"CampoObrigatorio", PnlCor_CampoObrigatorio},
        {"CampoNormal", PnlCor_CampoNormal},
        {"CampoConsulta", PnlCor_CampoConsulta},
        {"Titulo", PnlCor_Title},
        {"TituloSel", PnlCor_TitleSel},
        {"PedidoDeCompraPendente", PnlCor_PedidoDeCompra_Pendente},
        {"PedidoDeCompraParcial", PnlCor_PedidoDeCompra_Parcial},
        {"PedidoDeCompraAtendido", PnlCor_PedidoDeCompra_Atendido},
    };
    for (const auto& p : papeis)
        if (SameText(pPapel, p.papel))
            return p.painel;
    return nullptr;
}

// ---------------------------------------------------------------- placement

namespace {

bool AlinhavelNaLinha(TControl* c)
{
    return dynamic_cast<TSpeedButton*>(c) || dynamic_cast<TBitBtn*>(c) || dynamic_cast<TPanel*>(c) ||
           dynamic_cast<TBevel*>(c) || dynamic_cast<TImage*>(c) || dynamic_cast<TCurrencyEdit*>(c) ||
           dynamic_cast<TDBText*>(c);
}

bool AlinhavelNaColuna(TControl* c)
{
    return dynamic_cast<TPanel*>(c) || dynamic_cast<TGroupBox*>(c) || dynamic_cast<TSpeedButton*>(c) ||
           dynamic_cast<TBitBtn*>(c) || dynamic_cast<TBevel*>(c) || dynamic_cast<TImage*>(c);
}

} // namespace

void TBibliotecaImagens::AlinhaProxObjLeft(TControl* pObjAnterior, TControl* pObjProximo)
{
    int esquerda = 1;
    if (AlinhavelNaLinha(pObjAnterior))
        esquerda = pObjAnterior->Left() + (pObjAnterior->Visible() ? pObjAnterior->Width() + 1 : 0);
    else
        Msg_Erro("Erro na função \"AlinhaProxObjLeft(ObjAnterior,X)\",\r\nObjeto não programado!", 500, 220);
    if (!AlinhavelNaLinha(pObjProximo)) {
        Msg_Erro("Erro na função \"AlinhaProxObjLeft(X,ObjProximo)\",\r\nObjeto não programado!", 500, 220);
        return;
    }
    pObjProximo->Left(esquerda);
}

void TBibliotecaImagens::AlinhaProxObjLeftA(const std::vector<TControl*>& pObjList)
{
    for (size_t i = 1; i < pObjList.size(); ++i)
        AlinhaProxObjLeft(pObjList[i - 1], pObjList[i]);
}

void TBibliotecaImagens::AlinhaProxObjRight(const std::vector<TControl*>& pObjList)
{
    if (pObjList.empty())
        return;
    // Any other vertical code keeps the top.
    constexpr int manterTopo = -1;
    Obj_AlinharNoPai(pObjList[0], cAlinhar_Fim, manterTopo);
    for (size_t i = 1; i < pObjList.size(); ++i)
        Obj_AlinharAoObj(pObjList[i - 1], pObjList[i], cAlinhar_Inicio, manterTopo);
}

void TBibliotecaImagens::AlinhaProxObjTop(TControl* pObjAnterior, TControl* pObjProximo)
{
    int topo = 1;
    if (AlinhavelNaColuna(pObjAnterior))
        topo = pObjAnterior->Top() + (pObjAnterior->Visible() ? pObjAnterior->Height() : 0);
    else
        Msg_Erro("Erro na função \"AlinhaProxObjTop(ObjAnterior,X)\",\r\nObjeto não programado!", 500, 220);
    if (!AlinhavelNaColuna(pObjProximo)) {
        Msg_Erro("Erro na função \"AlinhaProxObjTop(X,ObjProximo)\",\r\nObjeto não programado!", 500, 220);
        return;
    }
    pObjProximo->Top(topo);
}

void TBibliotecaImagens::MarcaDaguaPrincipal(TForm*)
{
}

// ---------------------------------------------------------------- colour roles

TColor CorDoPainel(TPanel* pPainel, bool pFonte)
{
    if (!pPainel)
        return 0;
    return pFonte ? pPainel->Font().Color() : pPainel->Color();
}

TColor CorDoPapel(const std::string& pPapel, bool pFonte)
{
    if (!BibliotecaImagens)
        return 0;
    return CorDoPainel(BibliotecaImagens->PainelDoPapel(pPapel), pFonte);
}

TColor CorFundoPapel(const std::string& pPapel) { return CorDoPapel(pPapel, false); }

TColor CorFontePapel(const std::string& pPapel) { return CorDoPapel(pPapel, true); }

void AplicaPapelPainel(TControl* pControle, const std::string& pPapel)
{
    if (!pControle)
        return;
    if (auto* p = dynamic_cast<TPanel*>(pControle))
        p->ParentBackground(false);
    pControle->ParentColor(false);
    pControle->Font().Color(CorFontePapel(pPapel));
    pControle->Color(CorFundoPapel(pPapel));
}

namespace {

// Fields that show the role's background as well as its font colour. A radio group is no group box here:
// only the data-aware one is coloured, and by its font.
bool PintaFundoDoPapel(TControl* c)
{
    if (dynamic_cast<TRadioGroup*>(c))
        return false;
    return dynamic_cast<TLabel*>(c) || dynamic_cast<TEdit*>(c) || dynamic_cast<TSpinEdit*>(c) ||
           dynamic_cast<TMemo*>(c) || dynamic_cast<TComboBox*>(c) || dynamic_cast<TGroupBox*>(c);
}

bool PintaFonteDoPapel(TControl* c)
{
    return dynamic_cast<TDateTimePicker*>(c) || dynamic_cast<TCheckBox*>(c) || dynamic_cast<TRadioButton*>(c) ||
           dynamic_cast<TDBRadioGroup*>(c);
}

// The input fields whose state EstadoCampo sets: plain labels and group boxes are not among them.
bool CampoDeEntrada(TControl* c)
{
    return dynamic_cast<TEdit*>(c) || dynamic_cast<TDateTimePicker*>(c) || dynamic_cast<TSpinEdit*>(c) ||
           dynamic_cast<TMemo*>(c) || dynamic_cast<TComboBox*>(c) || dynamic_cast<TCheckBox*>(c) ||
           dynamic_cast<TRadioButton*>(c) || dynamic_cast<TDBRadioGroup*>(c) || dynamic_cast<TDBText*>(c);
}

} // namespace

void AplicaPapelNoControle(TControl* pControle, const std::string& pPapel)
{
    if (PintaFundoDoPapel(pControle)) {
        pControle->Font().Color(CorFontePapel(pPapel));
        pControle->Color(CorFundoPapel(pPapel));
    } else if (PintaFonteDoPapel(pControle)) {
        pControle->Font().Color(CorFontePapel(pPapel));
    } else {
        ObjetoInvalido();
    }
}

void FormataTituloGrid(TDBGrid* pGrid)
{
    if (!pGrid)
        return;
    pGrid->TitleFont().Color(CorFontePapel("Titulo"));
    TFontStyles estilo = pGrid->TitleFont().Style();
    estilo << fsBold;
    pGrid->TitleFont().Style(estilo);
    pGrid->DrawingStyle(gdsClassic);
    pGrid->FixedColor(CorFundoPapel("Titulo"));
}

void FormataTituloGrids(const std::vector<TDBGrid*>& pGrids)
{
    for (TDBGrid* g : pGrids)
        FormataTituloGrid(g);
}

void FormataTituloPainel(TControl* pControle) { AplicaPapelPainel(pControle, "Titulo"); }

void FormataTituloPaineis(const std::vector<TControl*>& pControles)
{
    for (TControl* c : pControles)
        FormataTituloPainel(c);
}

void FormataListView(TListView*)
{
}

// ---------------------------------------------------------------- field state

std::string PapelDoEstado(bool pHabilitado, int pObrigatorio)
{
    if (!pHabilitado)
        return "CampoConsulta";
    return pObrigatorio == 1 ? "CampoObrigatorio" : "CampoNormal";
}

void EstadoCampo(TControl* pControle, bool pHabilitado, int pObrigatorio)
{
    if (!CampoDeEntrada(pControle)) {
        ObjetoInvalido();
        return;
    }
    pControle->Enabled(pHabilitado);
    AplicaPapelNoControle(pControle, PapelDoEstado(pHabilitado, pObrigatorio));
}

void EstadoCampoNoPainelAjusta(TPanel* pPainel, TControl* pControle, bool pHabilitado, bool pAjustar,
                               int pObrigatorio)
{
    if (!pPainel || !pControle)
        return;
    // The field itself stays enabled: its panel locks it.
    pPainel->Enabled(pHabilitado);
    if (pAjustar) {
        pPainel->BevelOuter(bvNone);
        DefineEsquerda(pControle, 0);
        DefineLargura(pControle, pPainel->Width());
    }
    AplicaPapelNoControle(pControle, PapelDoEstado(pHabilitado, pObrigatorio));
}

void EstadoCampoNoPainel(TPanel* pPainel, TControl* pControle, bool pHabilitado, int pObrigatorio)
{
    EstadoCampoNoPainelAjusta(pPainel, pControle, pHabilitado, false, pObrigatorio);
}

void EstadoCamposNoPainel(TPanel* pPainel, const std::vector<TControl*>& pControles, bool pHabilitado,
                          int pObrigatorio)
{
    if (pPainel)
        pPainel->Enabled(pHabilitado);
    const std::string papel = PapelDoEstado(pHabilitado, pObrigatorio);
    for (TControl* c : pControles)
        AplicaPapelNoControle(c, papel);
}

bool CampoDoControle(TControl* pControle, std::string& pCampo)
{
    const bool aceito = dynamic_cast<TDBLookupComboBox*>(pControle) || dynamic_cast<TDBComboBox*>(pControle) ||
                        dynamic_cast<TDBCheckBox*>(pControle) || dynamic_cast<TDBRadioGroup*>(pControle) ||
                        dynamic_cast<TDBText*>(pControle) || dynamic_cast<TDBEdit*>(pControle) ||
                        dynamic_cast<TDBMemo*>(pControle) || dynamic_cast<TDBDateEdit*>(pControle);
    if (!aceito) {
        ObjetoInvalido();
        return false;
    }
    pCampo = DbObj_DataField(pControle);
    return true;
}

bool CampoObrigatorioPeloBanco(TControl* pControle, bool& pObrigatorio)
{
    std::string campo;
    if (!CampoDoControle(pControle, campo))
        return false;
    pObrigatorio = false;
    if (Trim(campo).empty())
        return true;
    TDataSource* fonte = DbObj_DataSource(pControle);
    TDataSet* dados = fonte ? fonte->DataSet() : nullptr;
    // A field the dataset lacks is no reason to stop a screen from colouring its other fields.
    TField* f = dados ? dados->FindField(Trim(campo)) : nullptr;
    pObrigatorio = f && f->Required();
    return true;
}

void EstadoCampoPeloBanco(TControl* pControle, bool pHabilitado)
{
    bool obrigatorio = false;
    if (CampoObrigatorioPeloBanco(pControle, obrigatorio))
        EstadoCampo(pControle, pHabilitado, obrigatorio ? 1 : 0);
}

void EstadoCamposPeloBanco(const std::vector<TControl*>& pControles, bool pHabilitado)
{
    for (TControl* c : pControles)
        EstadoCampoPeloBanco(c, pHabilitado);
}

void EstadoCampoNoPainelPeloBanco(TPanel* pPainel, TControl* pControle, bool pHabilitado, bool pAjustar)
{
    bool obrigatorio = false;
    if (CampoObrigatorioPeloBanco(pControle, obrigatorio))
        EstadoCampoNoPainelAjusta(pPainel, pControle, pHabilitado, pAjustar, obrigatorio ? 1 : 0);
}

void EstadoCamposNoPainelPeloBanco(TPanel* pPainel, const std::vector<TControl*>& pControles, bool pHabilitado)
{
    if (pPainel)
        pPainel->Enabled(pHabilitado);
    for (TControl* c : pControles) {
        bool obrigatorio = false;
        if (!CampoObrigatorioPeloBanco(c, obrigatorio))
            continue;
        if (dynamic_cast<TDBCheckBox*>(c) || dynamic_cast<TDBRadioGroup*>(c))
            c->Enabled(pHabilitado);
        else
            AplicaPapelNoControle(c, PapelDoEstado(pHabilitado, obrigatorio ? 1 : 0));
    }
}

void BotoesPlanos(const std::vector<TSpeedButton*>& pBotoes, bool pPlano)
{
    for (TSpeedButton* b : pBotoes)
        if (b)
            b->Flat(pPlano);
}

// ---------------------------------------------------------------- photos and logos

void CarregaLogoLoja()
{
}

bool FotoNoControle(TDataSet&, const std::string&, TImage*, bool, bool)
{
    return false;
}

} // namespace core

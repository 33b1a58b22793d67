// LayoutRelatorio.cpp
#include "relatorios/LayoutRelatorio.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include <memory>

namespace relatorios {

void Relatorio_LinhasAlternadas(TQuickRep& pRelatorio, TQRCustomBand& pDetalhe,
                                std::initializer_list<TQRCustomBand*> pRecomeco)
{
    struct TAlternancia {
        int pagina = -1;
        bool cinza = false;
    };
    auto e = std::make_shared<TAlternancia>();
    const auto recomecar = [e] {
        e->pagina = -1;
        e->cinza = false;
    };
    const auto antesDoRelatorio = pRelatorio.BeforePrint;
    pRelatorio.BeforePrint = [recomecar, antesDoRelatorio](TQuickRep* r, bool& imprimir) {
        recomecar();
        if (antesDoRelatorio)
            antesDoRelatorio(r, imprimir);
    };
    for (TQRCustomBand* b : pRecomeco) {
        const auto antes = b->BeforePrint;
        b->BeforePrint = [recomecar, antes](TQRCustomBand* s, bool& imprimir) {
            if (antes)
                antes(s, imprimir);
            recomecar();
        };
    }
    const auto antes = pDetalhe.BeforePrint;
    pDetalhe.BeforePrint = [e, antes](TQRCustomBand* s, bool& imprimir) {
        if (antes)
            antes(s, imprimir);
        if (!imprimir)
            return;
        const int pagina = s->Parent() ? s->Parent()->PageCount() : 0;
        if (pagina != e->pagina && e->pagina != -1)
            e->cinza = false;
        e->pagina = pagina;
        s->Color(e->cinza ? RGB(0xF3, 0xF3, 0xF3) : clWhite);
        e->cinza = !e->cinza;
    };
}

TQRBand* Relatorio_Banda(TQuickRep* pRelatorio, TQRBandType pTipo, int pAltura)
{
    auto* b = new TQRBand(pRelatorio, pTipo);
    b->Height(pAltura);
    return b;
}

TQRLabel* Relatorio_Rotulo(TComponent* pDono, TQRCustomBand* pBanda, int pX, int pY, const std::string& pTexto,
                           int pLargura, TAlignment pAlinhamento, int pFonte, bool pNegrito)
{
    TQRLabel* l = core::QuickRep_Rotulo(pDono, pBanda, pX, pY, pTexto, pLargura, pAlinhamento);
    l->Font().Size(pFonte);
    if (pNegrito)
        l->Font().Style(fsBold);
    return l;
}

TQRMemo* Relatorio_Memo(TComponent* pDono, TQRCustomBand* pBanda, int pX, int pY, int pLargura, int pAltura,
                        TAlignment pAlinhamento, int pFonte)
{
    auto* m = new TQRMemo(pDono);
    m->Parent(pBanda);
    m->SetBounds(pX, pY, pLargura, pAltura);
    m->Font().Size(pFonte);
    m->Alignment(pAlinhamento);
    m->WordWrap(false);
    m->AutoStretch(true);
    return m;
}

TQRDBText* Relatorio_Campo(TComponent* pDono, TQRCustomBand* pBanda, TDataSet* pDados, int pX, int pLargura,
                           const char* pCampo, int pFonte, TAlignment pAlinhamento)
{
    TQRDBText* t = core::QuickRep_Campo(pDono, pBanda, pDados, pX, pLargura, pCampo, pAlinhamento);
    t->Font().Size(pFonte);
    return t;
}

TQRGroup* Relatorio_Grupo(TQuickRep* pRelatorio, const std::string& pExpressao, int pAltura)
{
    auto* g = new TQRGroup(pRelatorio);
    g->Expression(pExpressao);
    g->Height(pAltura);
    return g;
}

TQRDBText* Relatorio_CampoValor(TComponent* pDono, TQRCustomBand* pBanda, TDataSet* pDados, int pX, int pLargura,
                                const char* pCampo, int pFonte)
{
    TQRDBText* t = Relatorio_Campo(pDono, pBanda, pDados, pX, pLargura, pCampo, pFonte, taRightJustify);
    const std::string nome = pCampo;
    t->OnPrint = [pDados, nome](TObject*, std::string& v) {
        if (pDados->Active() && !(pDados->Eof() && pDados->Bof()))
            v = core::FormataCurrCasas(2, pDados->FieldByName(nome).AsCurrency(), true);
    };
    return t;
}

TQRExpr* Relatorio_Soma(TComponent* pDono, TQRCustomBand* pBanda, TDataSet* pDados, int pX, int pLargura,
                        const char* pCampo, int pFonte)
{
    auto* e = new TQRExpr(pDono);
    e->Parent(pBanda);
    e->Expression(std::string("SUM(") + pCampo + ")");
    e->AutoSize(false);
    e->SetBounds(pX, 4, pLargura, 14);
    e->Alignment(taRightJustify);
    e->Font().Size(pFonte);
    e->Font().Style(fsBold);
    const std::string nome = pCampo;
    e->OnPrint = [pDados, nome](TObject*, std::string& v) {
        v = core::FormataCurrCasas(2, pDados->Active() ? pDados->Agregado("SUM", nome).AsCurrency() : Currency(), true);
    };
    return e;
}

} // namespace relatorios

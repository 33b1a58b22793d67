// bibliotecaRelatorios.cpp
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaMensagens.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/LojaParametros.h"
#include "estado/Parametros.h"
#include "plataforma/relatorios/CodigoBarras.h"

namespace core {

std::function<TQRPreviewController*()> Relatorio_ControladorDaPrevia;
std::function<std::string(const std::string& pPorta)> ImpTexto_Porta;
std::function<void(const std::string& pTexto, bool pPreview, bool pNoDriver)> ImpTexto_Pagina;

namespace {

// What every preview of the system opens with; the rest of the settings stay as they are.
void AplicarPreviaPadrao(TQRPreviewSettings& s)
{
    s.DefaultSaveType = stPDF;
    s.InitialZoom = qrZoomToWidth;
    s.InitialState = wsMaximized;
    s.ShowThumbnails = false;
    s.ShowSearch = false;
}

TQRCustomLabel* TextoAlinhavel(TObject* o)
{
    if (auto* l = dynamic_cast<TQRLabel*>(o))
        return l;
    if (auto* t = dynamic_cast<TQRDBText*>(o))
        return t;
    if (auto* e = dynamic_cast<TQRExpr*>(o))
        return e;
    return nullptr;
}

// The installations whose text receipts print through the printer driver.
bool ImprimeNoDriver()
{
    for (const char* perfil : {"QOV", "QOX", "ZUV", "QWK", "WXQ"})
        if (estado::Empresa_Perfil(perfil))
            return true;
    return estado::empresa.vEmpresa.rfind("YAVRIN", 0) == 0;
}

} // namespace

void QuickRep_ConfigurarPreview(TQuickRep& pRelatorio, bool pUsarControlador)
{
    TQRPreviewController* controlador =
        pUsarControlador && Relatorio_ControladorDaPrevia ? Relatorio_ControladorDaPrevia() : nullptr;
    if (controlador) {
        TQRPreviewSettings s;
        AplicarPreviaPadrao(s);
        s.ShowMinimize = false;
        controlador->Settings() = s;
        pRelatorio.PreviewController(controlador);
        pRelatorio.PreviewSettings().DefaultSaveType = stPDF;
        return;
    }
    pRelatorio.PreviewController(nullptr);
    TQRPreviewSettings& s = pRelatorio.PreviewSettings();
    AplicarPreviaPadrao(s);
    s.Left = 0;
    s.Top = 20;
}

void QuickRep_VisualizarModal(TQuickRep& pRelatorio)
{
    QuickRep_ConfigurarPreview(pRelatorio, true);
    pRelatorio.PreviewModal();
}

void QuickRep_VisualizarComposto(TQRCompositeReport& pComposto, TQuickRep& pRelatorio)
{
    QuickRep_ConfigurarPreview(pRelatorio, false);
    pComposto.PreviewSettings() = pRelatorio.PreviewSettings();
    pComposto.PreviewModal();
}

void QuickRep_CodBarra39(const std::string& pTexto, TQRImage& pImagem)
{
    pImagem.Picture().Assign(CodigoBarras_Code39(pTexto, pImagem.Width(), pImagem.Height()));
}

void QuickRep_ShapeLarguraDaBanda(TQRCustomBand& pBanda, TQRShape& pShape)
{
    pShape.Left(0);
    pShape.Width(pBanda.Width());
}

TQRLabel* QuickRep_Rotulo(TComponent* pDono, TQRCustomBand* pBanda, int pX, int pY, const std::string& pTexto,
                          int pLargura, TAlignment pAlinhamento)
{
    auto* l = new TQRLabel(pDono);
    l->Parent(pBanda);
    l->Left(pX);
    l->Top(pY);
    l->Caption(pTexto);
    if (pLargura > 0) {
        l->AutoSize(false);
        l->Width(pLargura);
    }
    l->Alignment(pAlinhamento);
    return l;
}

TQRDBText* QuickRep_Campo(TComponent* pDono, TQRCustomBand* pBanda, TDataSet* pDados, int pX, int pLargura,
                          const char* pCampo, TAlignment pAlinhamento)
{
    auto* t = new TQRDBText(pDono);
    t->Parent(pBanda);
    t->DataSet(pDados);
    t->DataField(pCampo);
    t->Left(pX);
    t->Top(2);
    t->AutoSize(false);
    t->Width(pLargura);
    t->Alignment(pAlinhamento);
    return t;
}

void QrAlinhaProxObjTop(TObject* pObjAnterior, TObject* pObjProximo)
{
    int topo = 1;
    if (TQRCustomLabel* anterior = TextoAlinhavel(pObjAnterior))
        topo = anterior->Top() + (anterior->Enabled() ? anterior->Height() : 0);
    else
        Msg_Erro("Erro na função \"QrAlinhaProxObjTop(ObjAnterior,X)\",\r\nObjeto não programado!", cCaixaPadrao);
    if (TQRCustomLabel* proximo = TextoAlinhavel(pObjProximo))
        proximo->Top(topo);
    else
        Msg_Erro("Erro na função \"QrAlinhaProxObjTop(X,ObjProximo)\",\r\nObjeto não programado!", cCaixaPadrao);
}

void ImpTexto_CabecalhoLoja(const std::string& pLoja, std::string& pTexto)
{
    // A code that is no store reads the empty element 0.
    const size_t s = size_t(estado::Loja_Indice(pLoja));
    const bool perfilLoja = estado::Empresa_Perfil("QOV") || estado::Empresa_Perfil("VQX");
    std::string linha;
    if (!estado::parametros.vPar_NomeFantasia.empty())
        linha = estado::parametros.vPar_NomeFantasia + (perfilLoja ? "-Loja:" + estado::estacao.vCfg_LOJA : "");
    else if (!perfilLoja)
        linha = estado::empresa.vEmpresa + "-Loja:" + estado::estacao.vCfg_LOJA;
    else
        linha = estado::loja.vLoja01_DESCLOJA[s];

    std::string fone;
    if (!estado::loja.vLoja01_TELEFONE[s].empty())
        fone = "\r\nFone: " + FormataTelefone(estado::loja.vLoja01_TELEFONE[s], false);

    std::string endereco;
    if (!estado::loja.vLoja01_ENDERECO[s].empty()) {
        endereco = "\r\n" + estado::loja.vLoja01_ENDERECO[s];
        if (!estado::loja.vLoja01_NUMERO[s].empty())
            endereco += " Nro." + estado::loja.vLoja01_NUMERO[s];
        const std::string& bairro = estado::loja.vLoja01_BAIRRO[s];
        const std::string& cep = estado::loja.vLoja01_CEP[s];
        const bool cidadeUf = !estado::loja.vLoja01_CIDADE[s].empty() && !estado::loja.vLoja01_UF[s].empty();
        if (!bairro.empty() || !cep.empty() || cidadeUf) {
            endereco += "\r\n";
            if (!bairro.empty())
                endereco += bairro + " ";
            if (!cep.empty())
                endereco += "Cep " + FormataCep(cep);
            if (cidadeUf)
                endereco += " " + estado::loja.vLoja01_CIDADE[s] + "-" + estado::loja.vLoja01_UF[s];
        }
    }
    pTexto = linha + fone + endereco;
}

void ImpTexto_Imprimir(const std::string& pTexto, bool pPreview, int pCopias)
{
    std::string texto;
    for (int i = 0; i < pCopias; ++i)
        texto += (i > 0 ? "\r\n" : "") + pTexto;

    if (estado::Empresa_Perfil("VQX")) {
        if (ImpTexto_Porta)
            ArquivoTexto_Salvar(ImpTexto_Porta(estado::estacao.vCfg_Porta_ImpressoraLocal), texto, false);
        return;
    }
    if (ImpTexto_Pagina)
        ImpTexto_Pagina(texto, pPreview, ImprimeNoDriver());
}

} // namespace core

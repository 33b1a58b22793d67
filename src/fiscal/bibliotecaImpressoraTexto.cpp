// bibliotecaImpressoraTexto.cpp
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace fiscal {

TFBibliotecaImpressoraTexto* FBibliotecaImpressoraTexto = nullptr;

TFBibliotecaImpressoraTexto::TFBibliotecaImpressoraTexto(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaImpressoraTexto");
    Caption("Impressão");
    SetBounds(0, 0, 640, 480);
    Position(poScreenCenter);

    Notebook1 = new TNotebook(this);
    Notebook1->Parent(this);
    Notebook1->Pages().Add("TextDOS");
    Notebook1->Pages().Add("TextWin");

    pnlBotoes = new TPanel(Notebook1->Page(0));
    pnlBotoes->Parent(Notebook1->Page(0));
    pnlBotoes->Align(alBottom);
    pnlBotoes->Height(41);
    pnlBotoes->Caption("");
    btnImprimirExtrato = new TButton(pnlBotoes);
    btnImprimirExtrato->Parent(pnlBotoes);
    btnImprimirExtrato->Name("btnImprimirExtrato");
    btnImprimirExtrato->Caption("&Imprimir");
    btnImprimirExtrato->SetBounds(8, 8, 90, 25);
    btnImprimirExtrato->OnClick = [this](TObject* s) { btnImprimirExtratoClick(s); };

    MemoTexto = new TMemo(Notebook1->Page(0));
    MemoTexto->Parent(Notebook1->Page(0));
    MemoTexto->Name("MemoTexto");
    MemoTexto->ReadOnly(true);
    MemoTexto->WordWrap(false);
    MemoTexto->ScrollBars(ssBoth);
    MemoTexto->Font().Name("Courier New");

    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->Page().TopMargin = 10;
    QuickRep1->Page().BottomMargin = 10;
    TitleBand1 = new TQRBand(QuickRep1, rbTitle);
    TitleBand1->Name("TitleBand1");
    TitleBand1->Height(20);
    QRMemoTexto = new TQRMemo(this);
    QRMemoTexto->Name("QRMemoTexto");
    QRMemoTexto->Parent(TitleBand1);
    QRMemoTexto->SetBounds(0, 0, QuickRep1->LarguraUtil(), 17);
    QRMemoTexto->AutoStretch(true);
    QRMemoTexto->WordWrap(false);
    QRMemoTexto->Font().Name("Courier New");
    QRMemoTexto->Font().Size(10);

    OnCreate = [this](TObject* s) { FormCreate(s); };
}

TFBibliotecaImpressoraTexto::~TFBibliotecaImpressoraTexto()
{
    if (FBibliotecaImpressoraTexto == this)
        FBibliotecaImpressoraTexto = nullptr;
}

void TFBibliotecaImpressoraTexto::FormCreate(TObject*)
{
    Notebook1->Align(alClient);
    Notebook1->PageIndex(0);
    MemoTexto->Align(alClient);
}

void TFBibliotecaImpressoraTexto::btnImprimirExtratoClick(TObject*)
{
    const std::string porta = ImpressoraTexto_Porta(shell::vCfg_Porta_ImpressoraLocal);
    const std::string bytes = Utf8ParaCp1252(MemoTexto->Lines().Text());
    {
        QFile f(QString::fromStdString(CaminhoReal(porta)));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception("Erro ao abrir a porta \"" + shell::vCfg_Porta_ImpressoraLocal + "\": " +
                            f.errorString().toStdString());
        const bool escrito = f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && f.flush();
        if (!escrito)
            throw Exception("Erro ao gravar na porta \"" + shell::vCfg_Porta_ImpressoraLocal + "\": " +
                            f.errorString().toStdString());
    }
    Close();
}

std::string ImpressoraTexto_Porta(const std::string& pPorta)
{
    std::string nome = pPorta;
    if (!nome.empty() && nome.back() == ':')
        nome.pop_back();
    if (nome.empty() || nome.find_first_of("\\/:") != std::string::npos)
        return pPorta;
    const std::string pasta = shell::vPastaRaiz + "\\Portas";
    core::Pasta_Criar(pasta, true, false, 5);
    return pasta + "\\" + nome;
}



namespace {

constexpr const char* kCrLf = "\r\n";
// The system's line at the foot of every receipt.
constexpr const char* kRodapeSistema = "Mervan - Sistema de Gestão Comercial";

std::string Etiquetar(const std::string& pAbre, const std::string& pTexto, const std::string& pFecha, bool pPad)
{
    const bool jaEmBloco = pTexto.rfind("<N>", 0) == 0 || pTexto.rfind("<e>", 0) == 0 ||
                           pTexto.rfind("<c>", 0) == 0 || pTexto.rfind("<ad>", 0) == 0 ||
                           pTexto.rfind("<ce>", 0) == 0;
    if (!pPad || jaEmBloco || (pAbre != "<N>" && pAbre != "<e>" && pAbre != "<c>"))
        return pAbre + pTexto + pFecha;
    return pAbre + "   " + pTexto + "   " + pFecha;
}

std::string HoraTexto(TDateTime pMomento)
{
    const THoraPartes h = DecodeTime(pMomento);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
    return buf;
}

} // namespace

bool ImpTexto_UsaTags()
{
    return shell::vCfg_NFePrint_Drive != 0 || !shell::vCfg_NFCePrint_Windows.empty();
}

std::string ImpTexto_Negrito(const std::string& pTexto, bool pPad)
{
    return ImpTexto_UsaTags() ? Etiquetar("<N>", pTexto, "</N>", pPad) : pTexto;
}

std::string ImpTexto_Expandido(const std::string& pTexto)
{
    return ImpTexto_UsaTags() ? Etiquetar("<e>", pTexto, "</e>", false) : pTexto;
}

std::string ImpTexto_Centralizar(const std::string& pTexto, int pLargura)
{
    const int largura = std::max(pLargura, 1);
    if (core::TextoTamanho(pTexto) > largura) {
        std::string r, resto = pTexto;
        while (!resto.empty()) {
            std::string peca = core::TextoCopia(resto, 1, largura);
            const size_t branco = peca.rfind(' ');
            if (branco != std::string::npos)
                peca.resize(branco + 1);
            if (!r.empty())
                r += kCrLf;
            r += ImpTexto_Centralizar(peca, largura);
            resto = Trim(resto.substr(peca.size()));
        }
        return r;
    }
    const bool estacaoEcf = !shell::vCfg_NFCe && !shell::vCfg_SAT && shell::vCfg_POSSUI_IF != "N";
    if (!NFCePrint_ImpressoraWindows().empty() || estacaoEcf)
        return core::CentralizaTexto(pTexto, largura);
    return "<ce>" + pTexto + "</ce>";
}

std::string ImpTexto_QuebrarLinhas(const std::string& pTexto, int pLargura)
{
    std::string r = core::QuebraTextoJustificado(pTexto, pLargura);
    if (r.size() >= 2 && r.compare(r.size() - 2, 2, kCrLf) == 0)
        r.resize(r.size() - 2);
    return r;
}

std::string ImpTexto_Tracejado(int pLargura)
{
    return core::RepeteTexto("-", pLargura);
}

void ImpTexto_Cabecalho(TForm* pForm, const std::string& pLoja, const std::string& pTitulo, std::string& pTexto,
                        bool pSemLoja, bool pLinhaApos, int pLargura, const std::string& pSubTitulo)
{
    std::string r;
    if (NFCePrint_ImpressoraWindows().empty()) {
        r = "</zera>";
        if (!shell::vCfg_NFeGeral_LogoMarca.empty())
            r += "</ce><bmp>" + shell::vCfg_NFeGeral_LogoMarca + "</bmp>" + kCrLf;
    }
    const std::string nome = shell::vEmpresa.empty() ? std::string() : shell::vPar_NomeFantasia;
    r += ImpTexto_Negrito(ImpTexto_Centralizar(nome, pLargura), false) + kCrLf;
    if (!pSemLoja) {
        const size_t s = size_t(shell::Loja_Indice(pLoja));
        for (const std::string& linha :
             {core::FormataTelefone(shell::vLoja01_TELEFONE[s], false), shell::vLoja01_RAZAO_SOCIAL[s],
              shell::vLoja01_CIDADE[s] + " " + shell::vLoja01_UF[s],
              "CNPJ:" + core::FormataCnpj(shell::vLoja01_CNPJ[s]) + " IE:" + shell::vLoja01_INSCR[s]})
            r += ImpTexto_Centralizar(linha, pLargura) + kCrLf;
    }
    const TDateTime agora = Now();
    r += ImpTexto_Centralizar("Data:" + core::Data_Texto(agora) + " Hora:" + HoraTexto(agora), pLargura) + kCrLf;
    r += ImpTexto_Tracejado(pLargura);
    if (!pTitulo.empty() || !pSubTitulo.empty()) {
        r += kCrLf;
        const int expandido = NFCePrint_ColunasExpandido(pForm, pLargura);
        r += ImpTexto_Expandido(ImpTexto_Negrito(ImpTexto_Centralizar(pTitulo, expandido), false)) + kCrLf;
        if (!Trim(pSubTitulo).empty())
            r += ImpTexto_Negrito(ImpTexto_Centralizar(pSubTitulo, pLargura), false) + kCrLf;
        r += ImpTexto_Tracejado(pLargura);
        if (pLinhaApos)
            r += kCrLf;
    }
    pTexto = r;
}

std::string ImpTexto_Rodape(int pLargura, bool pLinhaApos)
{
    std::string r = ImpTexto_Tracejado(pLargura) + kCrLf + ImpTexto_Centralizar(kRodapeSistema, pLargura) + kCrLf +
                    ImpTexto_Centralizar("Versao " + shell::vModoPrograma + shell::vVersao, pLargura);
    if (pLinhaApos)
        r += kCrLf;
    if (!NFCePrint_ImpressoraWindows().empty())
        r += kCrLf;
    return r;
}

std::string ImpTexto_CodBarraDoPedido(const std::string& pPedido, int pLargura, bool pQuebra)
{
    if (!shell::vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido)
        return "";
    std::string r;
    if (NFCePrint_ImpressoraWindows().empty()) {
        if (shell::vCfg_NFePrint_Drive == 0)
            return "";
        r = ImpTexto_Centralizar("</ce> <code39>" + pPedido + "</code39> </ae>", pLargura) +
            ImpTexto_Centralizar("<ce>" + pPedido + "</ce>", pLargura);
    } else
        r = ImpTexto_Centralizar(pPedido, pLargura);
    if (pQuebra)
        r += kCrLf;
    return r;
}

std::string NFCePrint_ImpressoraWindows()
{
    if (!shell::vCfg_NFCePrint_Windows.empty())
        return shell::vCfg_NFCePrint_Windows;
    if (shell::vCfg_NFePrint_Drive != 0)
        return "";
    return core::Impressora_Padrao();
}

int NFCePrint_Colunas(TForm*, int pPadrao)
{
    if (!ImpTexto_UsaTags())
        return pPadrao;
    if (!NFCePrint_ImpressoraWindows().empty())
        return shell::vCfg_NFePrint_Drive != 0 ? 40 : 90;
    return 48;
}

int NFCePrint_ColunasExpandido(TForm* pForm, int pPadrao)
{
    if (!ImpTexto_UsaTags())
        return pPadrao;
    if (!NFCePrint_ImpressoraWindows().empty())
        return shell::vCfg_NFePrint_Drive != 0 ? 31 : 78;
    return NFCePrint_Colunas(pForm, pPadrao) / 2;
}

int NFCePrint_ColunasCondensado(TForm* pForm, int pPadrao)
{
    if (!ImpTexto_UsaTags())
        return pPadrao;
    const int condensado = int(NFCePrint_Colunas(pForm, pPadrao) / 0.75);
    if (!NFCePrint_ImpressoraWindows().empty() && shell::vCfg_NFePrint_Drive != 0)
        return shell::vCfg_NFePrint_Drive == 3 ? condensado - 2 : condensado;
    return condensado - 7;
}

bool NFCePrint_Imprimir(TForm* pForm, const std::string&, const std::vector<std::string>& pLinhas, int pTentativas,
                        bool, int pCopias)
{
    if (pCopias <= 0)
        return false;
    int tentativas = pTentativas;
    for (;;) {
        try {
            for (int c = 0; c < pCopias; ++c)
                ImpressoraRecibo_Atual().Imprimir(pLinhas);
            return true;
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            if (--tentativas >= 1) {
                Sleep(1000);
                continue;
            }
            if (!core::Msg_Confirmacao(pForm,
                                       core::Erro_Traduzir(e.Message()) +
                                           "\r\nRemova o cabo USB da impressora e reconecte novamente,\r\n\r\n"
                                           "Deseja tentar imprimir novamente?",
                                       core::cCaixaMedia))
                return false;
            tentativas = 1;
        }
    }
}

bool NFCePrint_ImprimirLista(TForm* pForm, const std::string& pLoja, const std::vector<std::string>& pLinhas,
                             int pCopias)
{
    return NFCePrint_Imprimir(pForm, pLoja, pLinhas, 3, false, pCopias);
}

} // namespace fiscal

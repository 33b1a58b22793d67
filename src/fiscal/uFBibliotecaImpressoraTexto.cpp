// uFBibliotecaImpressoraTexto.cpp
#include "fiscal/uFBibliotecaImpressoraTexto.h"
#include "core/bibliotecaDisco.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uPastasSistema.h"
#include <QFile>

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

} // namespace fiscal

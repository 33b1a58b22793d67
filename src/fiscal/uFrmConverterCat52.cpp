// uFrmConverterCat52.cpp
#include "fiscal/uFrmConverterCat52.h"
#include "core/bibliotecaControles.h"
#include "fiscal/uCat52VivaNota.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>

namespace fiscal {

TFrmConverterCat52* FrmConverterCat52 = nullptr;

std::string ConverterCat52_LinhaLog(TDateTime pMomento, const std::string& pTexto)
{
    const THoraPartes h = DecodeTime(pMomento);
    auto dois = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return "[" + dois(h.hora) + ":" + dois(h.minuto) + ":" + dois(h.segundo) + "] - " + pTexto;
}

TFrmConverterCat52::TFrmConverterCat52(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmConverterCat52");
    Caption("Converter Cat52 para Viva Nota (MA)");
    BorderStyle(bsSingle);
    Position(poScreenCenter);
    Moldura.Montar(this, {.Largura = 640, .Altura = 420, .Arrasta = false});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlRodape) = Moldura.Partes();
    lblPnlCaption->Caption(Caption());
    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");
    pnlConteudo->ShowCaption(false);

    lblFaltaConverter = core::Controle_NaTela<TLabel>(pnlConteudo, 8, 4, 200, 17);
    lblFaltaConverter->Name("lblFaltaConverter");
    lblFaltaConverter->Caption("Falta Converter");
    FileListBox1 = core::Controle_NaTela<TFileListBox>(pnlConteudo, 8, 22, 200, 250);
    FileListBox1->Name("FileListBox1");
    Memo1 = core::Controle_NaTela<TMemo>(pnlConteudo, 216, 4, 400, 210);
    Memo1->Name("Memo1");
    Memo1->ReadOnly(true);
    pnlProgresso = core::Controle_NaTela<TPanel>(pnlConteudo, 216, 220, 400, 52);
    pnlProgresso->Name("pnlProgresso");
    pnlProgresso->ShowCaption(false);
    lblTitulo = core::Controle_NaTela<TLabel>(pnlProgresso, 4, 4, 390, 17);
    lblTitulo->Name("lblTitulo");
    Gauge1 = core::Controle_NaTela<TGauge>(pnlProgresso, 4, 24, 390, 20);
    Gauge1->Name("Gauge1");

    pnlBotton = core::Controle_NaTela<TPanel>(pnlConteudo, 8, 280, 608, 56);
    pnlBotton->Name("pnlBotton");
    pnlBotton->ShowCaption(false);
    const auto rotulo = [this](int esquerda, int topo, int largura, const char* nome, const char* texto) {
        return core::Controle_RotuloNomeado(pnlBotton, nome, texto, esquerda, topo, largura);
    };
    lblOrigem = rotulo(4, 6, 60, "lblOrigem", "Origem");
    lblPastaOrigem = rotulo(68, 6, 530, "lblPastaOrigem", "");
    lblDestino = rotulo(4, 30, 60, "lblDestino", "Destino");
    lblPastaDestino = rotulo(68, 30, 530, "lblPastaDestino", "");

    btnOK = core::Controle_NaTela<TSpeedButton>(pnlRodape, 420, 3, 100, 31);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TSpeedButton>(pnlRodape, 526, 3, 100, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");

    KeyPreview(true);
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_ESCAPE && btnCancelar->Enabled()) {
            Key = 0;
            Close();
        }
    };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

TFrmConverterCat52::~TFrmConverterCat52()
{
    if (FrmConverterCat52 == this)
        FrmConverterCat52 = nullptr;
}

void TFrmConverterCat52::FormCreate(TObject*)
{
    m_origem = "C:\\Mervan\\Cat52";
    m_destino = "C:\\Mervan\\Dief";
    for (const std::string& p : {m_origem, m_destino})
        QDir().mkpath(QString::fromStdString(CaminhoReal(p)));
    lblPastaOrigem->Caption(m_origem);
    lblPastaDestino->Caption(m_destino);
    FileListBox1->Mask("*.*");
    FileListBox1->Directory(m_origem);
    if (FileListBox1->Items().Count() > 0)
        FileListBox1->ItemIndex(0);
    Memo1->Lines().Clear();
    Ocupado(false, 0);
}

void TFrmConverterCat52::Log(const std::string& pTexto)
{
    Memo1->Lines().Add(ConverterCat52_LinhaLog(Relogio::Atual().Agora(), pTexto));
}

void TFrmConverterCat52::Ocupado(bool pOcupado, int pArquivos)
{
    pnlBotton->Enabled(!pOcupado);
    btnOK->Enabled(!pOcupado);
    btnCancelar->Enabled(!pOcupado);
    if (pOcupado) {
        Gauge1->MaxValue(3 * pArquivos);
        Gauge1->Progress(0);
        lblTitulo->Caption("");
    }
    pnlProgresso->Visible(pOcupado);
}

void TFrmConverterCat52::btnOKClick(TObject*)
{
    FileListBox1->Update();
    Ocupado(true, FileListBox1->Items().Count());
    try {
        Cat52_ConverterPasta(
            m_origem, m_destino,
            [this](const std::string& nome) {
                lblTitulo->Caption("Lendo arquivo Cat52 \"" + nome + "\"");
                Gauge1->Progress(Gauge1->Progress() + 1);
                Application->ProcessMessages();
            },
            [this](const std::string& texto) { Log(texto); });
    } catch (const std::exception& e) {
        Log(e.what());
    }
    FileListBox1->Update();
    if (FileListBox1->Items().Count() > 0)
        FileListBox1->ItemIndex(0);
    Ocupado(false, 0);
}

void TFrmConverterCat52::btnCancelarClick(TObject*)
{
    Close();
}

} // namespace fiscal

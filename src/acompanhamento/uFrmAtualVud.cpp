// uFrmAtualVud.cpp
#include "acompanhamento/uFrmAtualVud.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/Relogio.h"
#include <QCoreApplication>

namespace acompanhamento {

TFrmAtualVud* FrmAtualVud = nullptr;
TFrmMiniProgresso* FrmMiniProgresso = nullptr;
std::atomic<bool> TPortaoDownload::vTimerEPharmaTimer_Processando{false};

void NaTelaPrincipal(std::function<void()> pChamada)
{
    if (!core::Interface_ForaDaThread()) {
        pChamada();
        return;
    }
    if (QCoreApplication::closingDown())
        return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(pChamada), Qt::QueuedConnection);
}

bool TPortaoDownload::Ocupado_Tomar()
{
    bool livre = false;
    return vTimerEPharmaTimer_Processando.compare_exchange_strong(livre, true);
}

void TPortaoDownload::Ocupado_Liberar() { vTimerEPharmaTimer_Processando = false; }

bool TPortaoDownload::Checar(const std::function<void()>&) { return false; }

TFrmAtualVud::TFrmAtualVud(TComponent* AOwner) : TForm(AOwner) { Name("FrmAtualVud"); }

TFrmAtualVud::~TFrmAtualVud()
{
    if (FrmAtualVud == this)
        FrmAtualVud = nullptr;
}

void TFrmAtualVud::AddLog(const std::string&, bool) {}
void TFrmAtualVud::Memo2_Adicionar(const std::string&) {}
void TFrmAtualVud::InicializarBarrasdePrograsso(bool, const std::string&, int, int) {}
void TFrmAtualVud::HabilitarTimerS(bool) {}
void TFrmAtualVud::NFeDistribuicaoDFe_Checar(TObject*) {}
void TFrmAtualVud::FormCreate(TObject*) {}
void TFrmAtualVud::FormClose(TObject*, TCloseAction&) {}
void TFrmAtualVud::FormDestroy(TObject*) {}
void TFrmAtualVud::TimerEnviarTimer(TObject*) {}
void TFrmAtualVud::Timer_ePharmaTimer(TObject*) {}
void TFrmAtualVud::BtnMinimizarParaBandeijaClick(TObject*) {}
void TFrmAtualVud::SpeedButton5Click(TObject*) {}
void TFrmAtualVud::SpeedButton10Click(TObject*) {}
void TFrmAtualVud::SpeedButton8Click(TObject*) {}
void TFrmAtualVud::SpeedButton9Click(TObject*) {}
void TFrmAtualVud::MostrarTela1Click(TObject*) {}
void TFrmAtualVud::ApplicationEvents1Exception(TObject*, const std::exception&) {}
void TFrmAtualVud::ConfigReceberArquivos_Ler() {}
void TFrmAtualVud::ConfigReceberArquivos_Mostrar() {}
void TFrmAtualVud::ConfigReceberArquivos_Gravar() {}
bool TFrmAtualVud::Intervalo_Validar() { return true; }
void TFrmAtualVud::TimerCadastroProd01Zerar() {}
void TFrmAtualVud::TimerCadastroProd01Incrementar() {}
void TFrmAtualVud::IconTrayCreate() {}
void TFrmAtualVud::IconTrayDestroy() {}
void TFrmAtualVud::EncerrarSessao() {}

TFrmMiniProgresso::TFrmMiniProgresso(TComponent* AOwner) : TForm(AOwner) { Name("FrmMiniProgresso"); }

TFrmMiniProgresso::~TFrmMiniProgresso()
{
    if (FrmMiniProgresso == this)
        FrmMiniProgresso = nullptr;
}

std::string Progresso_Legenda(const std::string& pTitulo, int, int) { return pTitulo; }
std::string Log_Linha(TDateTime, const std::string& pTexto) { return pTexto; }

} // namespace acompanhamento

#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QStringList>
#include <QLabel>
#include <algorithm>
#include <memory>

namespace {
struct BotaoDaCaixa {
    int id;
    const char* legenda;
};

std::vector<BotaoDaCaixa> BotoesDe(int flags)
{
    switch (flags & 0xF) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancelar"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Anular"}, {IDRETRY, "&Repetir"}, {IDIGNORE, "&Ignorar"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Sim"}, {IDNO, "&Não"}, {IDCANCEL, "Cancelar"}};
    case MB_YESNO: return {{IDYES, "&Sim"}, {IDNO, "&Não"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Repetir"}, {IDCANCEL, "Cancelar"}};
    default: return {{IDOK, "OK"}};
    }
}
} // namespace

TCaixaDeMensagem::TCaixaDeMensagem(TComponent* AOwner, const std::string& texto, const std::string& titulo, int flags)
    : TForm(AOwner), m_texto(texto), m_titulo(titulo), m_flags(flags)
{
    BorderStyle(bsDialog);
    Position(poScreenCenter);
    Caption(titulo);
    pnlBotoes = new TPanel(this);
    pnlBotoes->Align(alBottom);
    pnlBotoes->Height(41);
    pnlBotoes->BevelOuter(bvNone);
    lblTexto = new TLabel(this);
    lblTexto->ShowAccelChar(false);
    lblTexto->WordWrap(true);
    lblTexto->AutoSize(false);
    lblTexto->Layout(tlCenter);
    lblTexto->Caption(texto);

    const auto botoes = BotoesDe(flags);
    const int largura = std::clamp(QFontMetrics(lblTexto->Widget()->font()).horizontalAdvance(QString::fromStdString(texto)) + 40,
                                   int(botoes.size()) * 81 + 20, 480);
    ClientWidth(largura);
    lblTexto->SetBounds(16, 12, largura - 32, 10);
    const int altura = std::max(20, static_cast<QLabel*>(lblTexto->Widget())->heightForWidth(largura - 32));
    lblTexto->Height(altura);
    ClientHeight(altura + 24 + pnlBotoes->Height());

    const int padrao = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
    int x = largura - int(botoes.size()) * 81 - 4;
    for (size_t i = 0; i < botoes.size(); ++i) {
        auto* b = new TButton(pnlBotoes);
        b->Caption(botoes[i].legenda);
        b->ModalResult(botoes[i].id);
        b->SetBounds(x, 8, 75, 25);
        b->Default(int(i) == padrao);
        b->Cancel(botoes[i].id == IDCANCEL || botoes.size() == 1);
        x += 81;
        Botoes.push_back(b);
    }
    if (size_t(padrao) < Botoes.size())
        ActiveControl(Botoes[size_t(padrao)]);
}

std::vector<int> TCaixaDeMensagem::Respostas() const
{
    std::vector<int> r;
    for (auto* b : Botoes)
        r.push_back(b->ModalResult());
    return r;
}

void TCaixaDeMensagem::Responder(int id)
{
    for (auto* b : Botoes)
        if (b->ModalResult() == id) {
            ModalTeste::Clicar(*b);
            return;
        }
    throw EModalTeste("A caixa \"" + m_texto + "\" não tem o botão da resposta " + std::to_string(id));
}

int MessageBox(const std::string& texto, const std::string& titulo, int flags)
{
    std::unique_ptr<TCaixaDeMensagem> caixa(NovoForm<TCaixaDeMensagem>(nullptr, texto, titulo, flags));
    return caixa->ShowModal();
}

void ShowMessage(const std::string& texto)
{
    MessageBox(texto, Application->Title(), MB_OK);
}

TCaixaDeEntrada::TCaixaDeEntrada(TComponent* AOwner, const std::string& titulo, const std::string& prompt,
                                 const std::string& valor)
    : TForm(AOwner), m_titulo(titulo), m_prompt(prompt), m_valor(valor)
{
    BorderStyle(bsDialog);
    Position(poScreenCenter);
    Caption(titulo);
    ClientWidth(340);
    ClientHeight(110);
    lblPrompt = new TLabel(this);
    lblPrompt->Parent(this);
    lblPrompt->ShowAccelChar(false);
    lblPrompt->SetBounds(12, 12, 316, 18);
    lblPrompt->Caption(prompt);
    edtValor = new TEdit(this);
    edtValor->Parent(this);
    edtValor->SetBounds(12, 36, 316, 24);
    edtValor->Text(valor);
    btnOK = new TButton(this);
    btnOK->Parent(this);
    btnOK->Caption("OK");
    btnOK->ModalResult(mrOk);
    btnOK->Default(true);
    btnOK->SetBounds(172, 74, 75, 25);
    btnCancelar = new TButton(this);
    btnCancelar->Parent(this);
    btnCancelar->Caption("Cancelar");
    btnCancelar->ModalResult(mrCancel);
    btnCancelar->Cancel(true);
    btnCancelar->SetBounds(253, 74, 75, 25);
    ActiveControl(edtValor);
}

void TCaixaDeEntrada::Responder(const std::string& texto)
{
    edtValor->Text(texto);
    ModalTeste::Clicar(*btnOK);
}

void TCaixaDeEntrada::Cancelar()
{
    ModalTeste::Clicar(*btnCancelar);
}

bool InputQuery(const std::string& ACaption, const std::string& APrompt, std::string& Value)
{
    std::unique_ptr<TCaixaDeEntrada> caixa(NovoForm<TCaixaDeEntrada>(nullptr, ACaption, APrompt, Value));
    if (caixa->ShowModal() != mrOk)
        return false;
    Value = caixa->edtValor->Text();
    return true;
}

std::string TOpenDialog::FiltroDoToolkit(const std::string& filtro)
{
    const QStringList partes = QString::fromStdString(filtro).split(u'|');
    QStringList r;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString padroes = partes[i + 1];
        padroes.replace(u';', u' ');
        const QString entre = QStringLiteral("(") + padroes.trimmed() + QStringLiteral(")");
        // A description that already shows its patterns ("Arquivo PDF (*.pdf)") keeps them once.
        r << (partes[i].trimmed().endsWith(entre) ? partes[i].trimmed() : partes[i] + QStringLiteral(" ") + entre);
    }
    return r.join(QStringLiteral(";;")).toStdString();
}

namespace {
// Under the test hook the registered action plays the user of a system dialog.
void RespostaDeTeste(TComponent& dialogo)
{
    ModalTeste::AnotarMostrado(dialogo.ClassName());
    ModalTeste::Acao acao;
    if (!ModalTeste::Proxima(typeid(dialogo), acao))
        throw EModalTeste("O diálogo " + dialogo.ClassName() + " foi exibido sem ação registrada no teste");
    acao(dialogo);
}
} // namespace

namespace {

// The real folder a dialog opens in for a Windows folder of the program (see TOpenDialog::PastaInicial).
std::string PastaDoDialogo(const std::string& pasta)
{
    const QString raiz = QString::fromStdString(RaizMervan());
    // The program keeps Windows paths; the toolkit's dialog sees the real ones.
    QString real = QDir::cleanPath(QString::fromStdString(CaminhoReal(pasta)));
    if (pasta.empty() || QDir::isRelativePath(real) || real == QDir::currentPath())
        real = raiz;
    QString p = real;
    while (!QFileInfo(p).isDir()) {
        const QString acima = QFileInfo(p).path();
        if (acima == p)
            break;
        p = acima;
    }
    // Never above the work root for a folder under it.
    if (!QFileInfo(p).isDir() || (real.startsWith(raiz + "/") && p != raiz && !p.startsWith(raiz + "/")))
        p = raiz;
    return p.toStdString();
}

} // namespace

std::string TOpenDialog::PastaInicial() const
{
    std::string pasta = m_pasta;
    const size_t barra = m_arquivo.find_last_of("\\/");
    if (pasta.empty() && barra != std::string::npos)
        pasta = m_arquivo.substr(0, barra + 1);
    return PastaDoDialogo(pasta);
}

std::unique_ptr<QFileDialog> TOpenDialog::DialogoDoToolkit(QWidget* pai) const
{
    const QStringList filtros =
        QString::fromStdString(FiltroDoToolkit(m_filtro)).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    auto d = std::make_unique<QFileDialog>(pai, QString::fromStdString(m_titulo),
                                           QString::fromStdString(PastaInicial()));
    d->setNameFilters(filtros);
    if (m_indice >= 1 && m_indice <= filtros.size())
        d->selectNameFilter(filtros[m_indice - 1]);
    d->setAcceptMode(Salvar() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d->setFileMode(Salvar() ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!(m_opcoes & ofOverwritePrompt))
        d->setOption(QFileDialog::DontConfirmOverwrite, true);
    // A name typed without an extension gets the default one, as the system's dialog does.
    if (!m_extensao.empty())
        d->setDefaultSuffix(QString::fromStdString(m_extensao));
    const size_t barra = m_arquivo.find_last_of("\\/");
    const std::string nome = barra == std::string::npos ? m_arquivo : m_arquivo.substr(barra + 1);
    if (!nome.empty())
        d->selectFile(QString::fromStdString(nome));
    return d;
}

bool TOpenDialog::Execute()
{
    m_confirmado = false;
    if (ModalTeste::Ativo()) {
        RespostaDeTeste(*this);
        return m_confirmado;
    }
    const std::unique_ptr<QFileDialog> d =
        DialogoDoToolkit(Screen->ActiveForm() ? Screen->ActiveForm()->Widget() : nullptr);
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
        return false;
    m_arquivo = CaminhoWindows(d->selectedFiles().first().toStdString());
    m_indice = int(d->nameFilters().indexOf(d->selectedNameFilter())) + 1;
    return true;
}

bool TFolderDialog::Execute()
{
    m_confirmado = false;
    if (ModalTeste::Ativo()) {
        RespostaDeTeste(*this);
        return m_confirmado;
    }
    QWidget* pai = Screen->ActiveForm() ? Screen->ActiveForm()->Widget() : nullptr;
    QFileDialog::Options op = QFileDialog::ShowDirsOnly;
    QFileDialog d(pai, QString::fromStdString(m_titulo), QString::fromStdString(PastaDoDialogo(m_pasta)));
    d.setFileMode(QFileDialog::Directory);
    d.setOptions(op);
    // A read-only view has no new-folder button.
    if (!m_novaPasta)
        d.setOption(QFileDialog::ReadOnly, true);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return false;
    m_pasta = CaminhoWindows(d.selectedFiles().first().toStdString());
    return true;
}

void Beep()
{
    QApplication::beep();
}

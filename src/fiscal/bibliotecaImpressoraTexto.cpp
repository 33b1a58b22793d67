// bibliotecaImpressoraTexto.cpp
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/bibliotecaNFCeRGFortes.h"
#include "core/bibliotecaFormsDialogs.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/dfe/Danfe.h"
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
#include "plataforma/windows/Registro.h"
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

// Builds receipt text with inline layout tags and sends it to the station's receipt printer,
// either directly through its port or as a Windows print job. The form is a separate, simpler
// path: it shows plain text in a memo and writes it to a local port. The receipt functions share
// no object; they read the station settings in shell, and the name given by
// NFCePrint_ImpressoraWindows decides between the two routes, an empty one meaning the direct
// route. Text helpers and print functions must see the same settings, because tags and widths are
// chosen while the text is built, before any printer is opened. On the direct route a print
// configures the printer, waits until it is idle, activates it, sends the jobs and deactivates it.
TFBibliotecaImpressoraTexto* FBibliotecaImpressoraTexto = nullptr;

// Builds the whole form in code. Controls get their owner in the constructor call and their visual
// parent separately, so a new control needs both steps. The second notebook page is added but
// receives no control here; the report with its memo belongs to the form itself.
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
    // The lambda keeps the raw this pointer, which is sound because the button is owned, through
    // its panel, by this form's own notebook page.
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
    // The memo starts 17 high inside a band of 20 and relies on stretching to take longer texts.
    // Wrapping stays off so that the lines keep the columns they were laid out with in the
    // fixed-width font.
    QRMemoTexto->AutoStretch(true);
    QRMemoTexto->WordWrap(false);
    QRMemoTexto->Font().Name("Courier New");
    QRMemoTexto->Font().Size(10);

    OnCreate = [this](TObject* s) { FormCreate(s); };
}

// The global is cleared only when it points to this instance, so destroying a second form leaves
// the registered one reachable.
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

// Converts the memo to the single-byte Windows code page and writes it to the port in one go. A
// failed open or write throws before Close is reached, so the form stays open with its text and
// the user can try again.
void TFBibliotecaImpressoraTexto::btnImprimirExtratoClick(TObject*)
{
    const std::string porta = ImpressoraTexto_Porta(shell::vCfg_Porta_ImpressoraLocal);
    const std::string bytes = Utf8ParaCp1252(MemoTexto->Lines().Text());
    {
        // The inner block ends the life of the file object, and so closes the port, before the
        // form closes. Truncate means that when the port resolves to an ordinary file, each print
        // replaces the previous one.
        QFile f(QString::fromStdString(CaminhoReal(porta)));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception("Erro ao abrir a porta \"" + shell::vCfg_Porta_ImpressoraLocal + "\": " +
                            f.errorString().toStdString());
        // A short write counts as a failure, and flush is included because buffered data may be
        // refused only when it is pushed out.
        const bool escrito = f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && f.flush();
        if (!escrito)
            throw Exception("Erro ao gravar na porta \"" + shell::vCfg_Porta_ImpressoraLocal + "\": " +
                            f.errorString().toStdString());
    }
    Close();
}

// Maps a bare device name to a file in the Portas folder under the root folder: "LPT1:" loses its
// colon and becomes root\Portas\LPT1. Names that still hold a slash, backslash or inner colon,
// such as "C:\saida.txt", come back exactly as given, as do an empty name and a lone ":". The
// folder is requested on each mapped call, so callers need not prepare it.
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

// Two digits per part give eight characters, for example 09:05:03, which fit the 16-byte buffer
// with the terminator.
std::string HoraTexto(TDateTime pMomento)
{
    const THoraPartes h = DecodeTime(pMomento);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
    return buf;
}

} // namespace

std::string RodapeSistema()
{
    return "Mervan - Sistema de Gestão Comercial";
}

// Wraps the text in a tag pair. With pPad, the bold, expanded and condensed tags also get three
// blanks on each side, so "Total" in bold becomes "<N>   Total   </N>". Text that already starts
// with one of the listed tags is not padded, which keeps nested tags from adding blanks twice.
std::string ImpTexto_TagAplicar(const std::string& pAbre, const std::string& pTexto, const std::string& pFecha,
                                bool pPad)
{
    const bool jaEmBloco = pTexto.rfind("<N>", 0) == 0 || pTexto.rfind("<e>", 0) == 0 ||
                           pTexto.rfind("<c>", 0) == 0 || pTexto.rfind("<ad>", 0) == 0 ||
                           pTexto.rfind("<ce>", 0) == 0;
    if (!pPad || jaEmBloco || (pAbre != "<N>" && pAbre != "<e>" && pAbre != "<c>"))
        return pAbre + pTexto + pFecha;
    return pAbre + "   " + pTexto + "   " + pFecha;
}

// Tags are used when a receipt printer model is set or a Windows printer is named in the settings.
// A station that merely falls back to the system's default printer gets plain text, since neither
// setting is filled.
bool ImpTexto_UsaTags()
{
    return shell::vCfg_NFePrint_Drive != 0 || !shell::vCfg_NFCePrint_Windows.empty();
}

std::string ImpTexto_Negrito(const std::string& pTexto, bool pPad)
{
    return ImpTexto_UsaTags() ? ImpTexto_TagAplicar("<N>", pTexto, "</N>", pPad) : pTexto;
}

std::string ImpTexto_Expandido(const std::string& pTexto)
{
    return ImpTexto_UsaTags() ? ImpTexto_TagAplicar("<e>", pTexto, "</e>", false) : pTexto;
}

std::string ImpTexto_Condensado(const std::string& pTexto)
{
    return ImpTexto_UsaTags() ? ImpTexto_TagAplicar("<c>", pTexto, "</c>", false) : pTexto;
}

// Centres a text in pLargura columns, breaking it into several lines when it is too long. A width
// below 1 is raised to 1, so each pass of the loop takes at least one character and the loop ends.
std::string ImpTexto_Centralizar(const std::string& pTexto, int pLargura)
{
    const int largura = std::max(pLargura, 1);
    if (core::TextoTamanho(pTexto) > largura) {
        std::string r, resto = pTexto;
        while (!resto.empty()) {
            // The piece is cut back to just after its last blank so that words stay whole. With
            // width 8, "aaa bbb ccc" gives "aaa bbb " and then "ccc". A piece without a blank is
            // cut hard at the width.
            std::string peca = core::TextoCopia(resto, 1, largura);
            const size_t branco = peca.rfind(' ');
            if (branco != std::string::npos)
                peca.resize(branco + 1);
            if (!r.empty())
                r += kCrLf;
            r += ImpTexto_Centralizar(peca, largura);
            // The offset is the byte size of the piece, while TextoCopia and TextoTamanho work
            // with the text's own measure. Trim drops the blanks at the break, so the next line
            // does not begin with them.
            resto = Trim(resto.substr(peca.size()));
        }
        return r;
    }
    // A station with NFC-e and SAT both off and a fiscal printer setting other than "N" cannot
    // rely on the tag. Like the Windows route, it gets the centring as real blanks; the others
    // leave it to the printer through the ce tag.
    const bool estacaoEcf = !shell::vCfg_NFCe && !shell::vCfg_SAT && shell::vCfg_POSSUI_IF != "N";
    if (!NFCePrint_ImpressoraWindows().empty() || estacaoEcf)
        return core::CentralizaTexto(pTexto, largura);
    return "<ce>" + pTexto + "</ce>";
}

// Removes one trailing line break from the wrapped text, so the result ends like the other line
// builders and the caller adds its own break.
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

// Replaces pTexto with the complete heading: optional reset and logo, trade name, store data, date
// and time, a rule, then the titles with a second rule. The text ends without a line break unless
// pLinhaApos is set, and that flag has effect only when there is a title or subtitle.
void ImpTexto_Cabecalho(TForm* pForm, const std::string& pLoja, const std::string& pTitulo, std::string& pTexto,
                        bool pSemLoja, bool pLinhaApos, int pLargura, const std::string& pSubTitulo)
{
    std::string r;
    // The reset and bitmap tags are commands for the directly driven printer, so the Windows route
    // leaves them out.
    if (NFCePrint_ImpressoraWindows().empty()) {
        r = "</zera>";
        if (!shell::vCfg_NFeGeral_LogoMarca.empty())
            r += "</ce><bmp>" + shell::vCfg_NFeGeral_LogoMarca + "</bmp>" + kCrLf;
    }
    // Without a company the name is empty, yet its line is still written, so the heading keeps the
    // same number of lines.
    const std::string nome = shell::vEmpresa.empty() ? std::string() : shell::vPar_NomeFantasia;
    // Centring runs before the bold tag is added; the other way round the tag's characters would
    // count towards the width and could force a line break.
    r += ImpTexto_Negrito(ImpTexto_Centralizar(nome, pLargura), false) + kCrLf;
    if (!pSemLoja) {
        const size_t s = size_t(shell::Loja_Indice(pLoja));
        for (const std::string& linha :
             {core::FormataTelefone(shell::vLoja01_TELEFONE[s], false), shell::vLoja01_RAZAO_SOCIAL[s],
              shell::vLoja01_CIDADE[s] + " " + shell::vLoja01_UF[s],
              "CNPJ:" + core::FormataCnpj(shell::vLoja01_CNPJ[s]) + " IE:" + shell::vLoja01_INSCR[s]})
            r += ImpTexto_Centralizar(linha, pLargura) + kCrLf;
    }
    // The moment is read once, so date and time on the receipt belong together even when midnight
    // passes between the two conversions.
    const TDateTime agora = Now();
    r += ImpTexto_Centralizar("Data:" + core::Data_Texto(agora) + " Hora:" + HoraTexto(agora), pLargura) + kCrLf;
    r += ImpTexto_Tracejado(pLargura);
    if (!pTitulo.empty() || !pSubTitulo.empty()) {
        r += kCrLf;
        // Expanded characters are wider, so the title is centred in the smaller expanded column
        // count: 24 instead of 48 on a directly driven printer.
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

// Appends to pLinhas and leaves its existing lines alone. With a fiscal printer setting other than
// "N" it adds just the centred title and a line with one blank, and the subtitle is not used.
// Otherwise the full heading goes in as a single element that contains its own line breaks.
void ImpTexto_CabecalhoRecibo(TForm* pForm, const std::string& pTitulo, const std::string& pSubTitulo, int pLargura,
                              std::vector<std::string>& pLinhas)
{
    if (shell::vCfg_POSSUI_IF != "N") {
        pLinhas.push_back(core::CentralizaTexto(pTitulo, pLargura));
        pLinhas.push_back(" ");
        return;
    }
    std::string texto;
    ImpTexto_Cabecalho(pForm, shell::vCfg_LOJA, pTitulo, texto, false, false, pLargura, pSubTitulo);
    pLinhas.push_back(texto);
}

// Rule, system name and version. The Windows route gets one more line break at the end,
// independent of pLinhaApos, so both together end the text with two.
std::string ImpTexto_Rodape(int pLargura, bool pLinhaApos)
{
    std::string r = ImpTexto_Tracejado(pLargura) + kCrLf + ImpTexto_Centralizar(RodapeSistema(), pLargura) + kCrLf +
                    ImpTexto_Centralizar("Versao " + shell::vModoPrograma + shell::vVersao, pLargura);
    if (pLinhaApos)
        r += kCrLf;
    if (!NFCePrint_ImpressoraWindows().empty())
        r += kCrLf;
    return r;
}

// Gives the order number as a Code 39 barcode followed by readable digits on the direct route, and
// as digits alone on the Windows route. The result is empty when the store parameter is off or no
// printer at all is available.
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

// The switch between the two print routes. A Windows printer named in the settings wins even when
// a receipt model is set; a model alone gives an empty name, meaning direct printing; with
// neither, the system's default printer is used. An empty result with model 0 therefore means that
// there is no printer.
std::string NFCePrint_ImpressoraWindows()
{
    if (!shell::vCfg_NFCePrint_Windows.empty())
        return shell::vCfg_NFCePrint_Windows;
    if (shell::vCfg_NFePrint_Drive != 0)
        return "";
    return core::Impressora_Padrao();
}

// Columns of normal text: the caller's own width without tags, 40 for a roll on the Windows route,
// 90 for a page printer, 48 on the direct route. Text must be laid out with the same settings it
// is later printed with.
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

// Condensed text fits a third more columns, less a reserve. Direct printing gives 48 / 0.75 = 64,
// less 7 = 57. A roll on the Windows route gives 40 / 0.75 = 53 after truncation, or 51 for model
// 3; a page printer gives 120 less 7 = 113.
int NFCePrint_ColunasCondensado(TForm* pForm, int pPadrao)
{
    if (!ImpTexto_UsaTags())
        return pPadrao;
    const int condensado = int(NFCePrint_Colunas(pForm, pPadrao) / 0.75);
    if (!NFCePrint_ImpressoraWindows().empty() && shell::vCfg_NFePrint_Drive != 0)
        return shell::vCfg_NFePrint_Drive == 3 ? condensado - 2 : condensado;
    return condensado - 7;
}

// ---------------------------------------------------------------- receipt printing

namespace {

// Company profiles of the receipt printer's branches.
constexpr const char* kPerfilLinhasEntreCupons = "KVQ";
constexpr const char* kPerfilItensEmVariasLinhas = "QOX";

// A port of the station as the printer layer opens it: a network printer as it is; a bare device name (the
// automatic "USB:<maker>" as "USB") through the local text printer's port rule.
std::string PortaDoRecibo(const std::string& pPorta)
{
    if (UpperCase(pPorta).rfind("TCP:", 0) == 0)
        return pPorta;
    std::string porta = pPorta;
    // The rest of the automatic name must go first: its colon would make ImpressoraTexto_Porta
    // hand the name back unmapped.
    if (UpperCase(porta).rfind("USB:", 0) == 0)
        porta = "USB";
    return ImpressoraTexto_Porta(porta);
}

// The wait panel open at the moment.
bool AguardeAberto()
{
    return core::frmAguarde && core::frmAguarde->Visible();
}

// A printer whose name opens a save dialog takes keyboard and mouse for the print.
class TEntradaParaImpressora {
public:
    explicit TEntradaParaImpressora(const std::string& pImpressora)
        : m_liberar(UpperCase(pImpressora.substr(0, 5)) == "DOPDF"), m_antes(core::vEntradaBloqueada)
    {
        if (m_liberar)
            core::Entrada_Bloquear(false);
    }
    ~TEntradaParaImpressora()
    {
        if (m_liberar)
            core::Entrada_Bloquear(m_antes);
    }

private:
    bool m_liberar, m_antes;
};

} // namespace

// Maps the model number of the settings to the printer layer's model. Number 0 also tells the user
// that no printer is selected; it and any unknown number give the plain text model.
TACBrPosPrinterModelo NFCePrint_Modelo(TForm*)
{
    switch (shell::vCfg_NFePrint_Drive) {
    case 1: return ppEscDaruma;
    case 2: return ppEscBematech;
    case 3: return ppEscPosEpson;
    case 4: return ppEscDiebold;
    case 5: return ppEscVox;
    case 6: return ppEscGPrinter;
    case 0: core::Msg_Informacao("Impressora não foi implementada ou não selecionada!", core::cCaixaPadrao); break;
    default: break;
    }
    return ppTexto;
}

double NFCePrint_MargemSuperior() { return shell::vCfg_NFCePrint_Windows_MargemSuperior; }
double NFCePrint_MargemInferior() { return shell::vCfg_NFCePrint_Windows_MargemInferior; }
double NFCePrint_MargemDireita() { return shell::vCfg_NFCePrint_Windows_MargemDireita; }
double NFCePrint_MargemEsquerda() { return shell::vCfg_NFCePrint_Windows_MargemEsquerda; }

// Fills the printer's configuration from the station settings. With model 0 it returns at once and
// leaves the object's defaults, which also avoids the message of NFCePrint_Modelo. Callers that
// want other values must set them afterwards, as the DANFE print does.
void NFCePrint_Configurar(TForm* pForm, TACBrPosPrinter& pPosPrinter)
{
    if (shell::vCfg_NFePrint_Drive == 0)
        return;
    TPosPrinterConfig& c = pPosPrinter.Config;
    c.Modelo = NFCePrint_Modelo(pForm);
    c.IntervaloMs = 100;
    c.Porta = PortaDoRecibo(shell::vCfg_NFePrint_DevicePorta);
    c.Baud = shell::vCfg_NFePrint_DeviceBaud;
    c.IgnorarTags = false;
    c.TraduzirTags = true;
    c.Colunas = NFCePrint_Colunas(pForm, 48);
    // The clamp keeps the cast inside the enumeration: a negative setting becomes 0 and one that
    // is too high becomes pc1252.
    c.PaginaDeCodigo = TACBrPosPaginaCodigo(std::clamp(shell::vCfg_NFePrint_PaginaDeCodigo, 0, int(pc1252)));
    c.ControlePorta = c.Modelo != ppEscDaruma;
    // The two branches have opposite defaults: for the listed profiles one model gets 4 lines and
    // the others 0, while elsewhere one model gets 0 and the others 4.
    if (shell::Empresa_Perfil(kPerfilLinhasEntreCupons))
        c.LinhasEntreCupons = c.Modelo == ppEscPosEpson ? 4 : 0;
    else
        c.LinhasEntreCupons = c.Modelo == ppEscBematech ? 0 : 4;
    c.LinhasBuffer = 400;
    c.CortaPapel = true;
    c.GavetaSinalInvertido = true;
    c.PastaPdf = Registro_EstacaoTexto("NFePrint_PastaPdf", "");
}

// Adds a partial cut after the first line that names one of the two card systems, so the card
// slip's parts can be torn apart. The line two further down must have text, which keeps the cut
// from falling where nothing follows. One cut is made at most.
void NFCePrint_CorteParcialTef(std::vector<std::string>& pLista)
{
    // The line two further down must exist before the last line.
    for (size_t i = 0; i + 3 < pLista.size(); ++i) {
        const std::string linha = UpperCase(Trim(pLista[i]));
        if ((linha.find("CAPPTA CARTOES") != std::string::npos || linha.find("(SITEF)") != std::string::npos) &&
            !Trim(pLista[i + 2]).empty()) {
            pLista[i] += "</pular_linhas></corte_parcial>";
            return;
        }
    }
}

// Reads the status until it is empty or pLeituras is used up, and returns the last one read.
// Failures and non-empty readings draw on the same count: with 3, one failure and two busy
// readings end it. A failure on the last reading is thrown with a translated message. The Windows
// route has no such status and gets a blank one.
TPosPrinterStatus NFCePrint_StatusLer(TACBrPosPrinter& pPosPrinter, int pLeituras)
{
    if (!NFCePrint_ImpressoraWindows().empty())
        return {};
    TPosPrinterStatus status;
    for (int restantes = pLeituras;;) {
        try {
            status = pPosPrinter.LerStatusImpressora(2);
        } catch (const std::exception& e) {
            if (--restantes > 0) {
                Relogio::Atual().Dormir(500);
                continue;
            }
            throw Exception(core::Erro_Traduzir(e.what()));
        }
        if (status.Vazio() || --restantes <= 0)
            return status;
        Relogio::Atual().Dormir(50);
    }
}

// Polls while the printer reports that it is printing and shows a dot for each elapsed second.
// After more than 10 whole seconds it stops waiting and lets the caller print anyway. The wait
// panel is hidden at the end only when this function showed it and it was not open before.
void NFCePrint_AguardarImpressao(TACBrPosPrinter& pPosPrinter)
{
    const bool aberto = AguardeAberto();
    const TDateTime inicio = Relogio::Atual().Agora();
    bool mostrou = false;
    while (NFCePrint_StatusLer(pPosPrinter, 3).Imprimindo) {
        // The time difference is in days, hence 86400. The small addition keeps a full second that
        // floating point stores as 4.9999999 from being cut to 4.
        const int segundos = int((Relogio::Atual().Agora() - inicio) * 86400.0 + 1e-6);
        if (segundos > 10) {
            core::Aguarde_Mensagem("Está demorando em concluir a impressão,\r\nverificação do status será ignorado.");
            Relogio::Atual().Dormir(3000);
            mostrou = true;
            break;
        }
        core::Aguarde_Mensagem("Impressora está imprimindo" + std::string(size_t(segundos), '.'));
        mostrou = true;
        Relogio::Atual().Dormir(100);
    }
    if (mostrou && !aberto)
        core::Aguarde_Exibir(false);
}

// Appends the feed lines and the cut to the caller's own list, so a list must not be passed twice;
// NFCePrint_Imprimir makes a new copy for each attempt.
void NFCePrint_ImprimirCopias(std::vector<std::string>& pLista, int pCopias, TACBrPosPrinter& pPosPrinter)
{
    pLista.insert(pLista.end(), {"", "", "", "", "</corte>"});
    for (int c = 0; c < pCopias; ++c) {
        // One job per copy: the reset, the stored logo, then the list in blocks of 100 lines.
        std::vector<std::string> trabalho{"</zera>"};
        if (!pLista.empty())
            trabalho.push_back("</ce></logo></ae>");
        // Blocks count list elements, not printed lines: 250 elements plus the 5 added above make
        // blocks of 100, 100 and 55. An element may hold many lines of its own.
        for (size_t i = 0; i < pLista.size(); i += 100) {
            // Empty lines at the start of a block are kept: writers put them there as spacing.
            std::string bloco;
            for (size_t j = i; j < std::min(pLista.size(), i + 100); ++j)
                bloco += (j > i ? kCrLf : "") + pLista[j];
            trabalho.push_back(bloco);
        }
        pPosPrinter.Imprimir(trabalho);
    }
}

// The store is the caller's: every store of the station prints on the station's one receipt printer.
bool NFCePrint_Imprimir(TForm* pForm, const std::string& /*pLoja*/, const std::vector<std::string>& pLinhas,
                        int pTentativas, bool pCorteTef, int pCopias)
{
    // Zero or fewer copies is reported as not printed, before any printer is touched.
    if (pCopias <= 0)
        return false;
    if (!NFCePrint_ImpressoraWindows().empty())
        return NFCePrint_ImprimirWindows(pForm, pLinhas, pCopias);
    // With pTentativas 3 the first two failures retry silently after a second and the third asks
    // the user. A yes sets the count to 1, so from then on each failure asks again. A retry sends
    // all copies anew, including those that had already come out.
    for (int tentativas = pTentativas;;) {
        TACBrPosPrinter pos;
        NFCePrint_Configurar(pForm, pos);
        std::vector<std::string> lista = pLinhas;
        if (pCorteTef)
            NFCePrint_CorteParcialTef(lista);
        try {
            NFCePrint_AguardarImpressao(pos);
            pos.Ativar();
            NFCePrint_ImprimirCopias(lista, pCopias, pos);
            pos.Desativar();
            Relogio::Atual().Dormir(1000);
            return true;
        } catch (const EAbort&) {
            pos.Desativar();
            throw;
        } catch (const std::exception& e) {
            pos.Desativar();
            if (--tentativas >= 1) {
                Relogio::Atual().Dormir(1000);
                continue;
            }
            if (!core::Msg_Confirmacao(pForm,
                                       core::Erro_Traduzir(e.what()) +
                                           "\r\nRemova o cabo USB da impressora e reconecte novamente,\r\n\r\n"
                                           "Deseja tentar imprimir novamente?",
                                       core::cCaixaMedia)) {
                Relogio::Atual().Dormir(1000);
                return false;
            }
            tentativas = 1;
        }
    }
}

bool NFCePrint_ImprimirLista(TForm* pForm, const std::string& pLoja, const std::vector<std::string>& pLinhas,
                             int pCopias)
{
    return NFCePrint_Imprimir(pForm, pLoja, pLinhas, 3, false, pCopias);
}

// Sends the whole text as one list element, so the block splitting of the copies does not divide
// it.
bool NFCePrint_ImprimirTexto(TForm* pForm, const std::string& pLoja, const std::string& pTexto, int pCopias)
{
    return NFCePrint_ImprimirLista(pForm, pLoja, {pTexto}, pCopias);
}

// Prints through the report form. There are no retries: a refusal is shown to the user and gives
// false, while EAbort passes through to the caller.
bool NFCePrint_ImprimirWindows(TForm* pForm, const std::vector<std::string>& pLinhas, int pCopias)
{
    const std::string impressora = NFCePrint_ImpressoraWindows();
    if (impressora.empty()) {
        core::Msg_ErroForm(pForm, "Não foi possível enviar para impressora no Windows!", core::cCaixaPadrao);
        return false;
    }
    TFBliotecaNFCeRGFortes f;
    // Declared outside the try, so keyboard and mouse are still free while an error message is
    // shown, and the lock returns when the function ends.
    TEntradaParaImpressora entrada(impressora);
    f.Rolo80mm = shell::vCfg_NFePrint_Drive != 0;
    f.setTexto(TFBliotecaNFCeRGFortes::setTextoMegritarAll(pLinhas));
    try {
        f.Print(false, pCopias);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // A printer of the system that refuses the job is told, never taken for printed.
        core::Msg_ErroForm(pForm, core::Erro_Traduzir(e.what()), core::cCaixaPadrao);
        return false;
    }
    return true;
}

// Loads the document and checks that it is an NFC-e. Earlier documents are cleared first, so a
// failed load cannot leave an old one to be printed, and unreadable text ends in the same message
// as an empty selection. Callers can use element 0 after true.
bool NFCePrint_CarregarXml(TForm* pForm, nfe::TACBrNFe& pACBrNFe, const std::string& pXml)
{
    pACBrNFe.NotasFiscais.Clear();
    try {
        pACBrNFe.NotasFiscais.LoadFromString(pXml);
    } catch (const Exception&) {
    }  // a text that is no document loads none
    if (pACBrNFe.NotasFiscais.Count() == 0) {
        core::Msg_InformacaoForm(pForm, "Nenhuma nota fiscal de consumidor foi selecionada!", core::cCaixaPadrao);
        return false;
    }
    if (pACBrNFe.NotasFiscais[0].NFe.ide.modelo != dfe::moNFCe) {
        core::Msg_InformacaoForm(pForm, "Nota Fiscal não é do tipo NFC-e!", core::cCaixaPadrao);
        return false;
    }
    return true;
}

std::unique_ptr<nfe::TAcbr_NFe> NFCePrint_ComponentesCriar() { return std::make_unique<nfe::TAcbr_NFe>(nullptr); }

void NFCePrint_ComponentesLiberar(std::unique_ptr<nfe::TAcbr_NFe>& pComponentes) { pComponentes.reset(); }

bool NFCePrint_ImprimirDanfe(TForm* pForm, const std::string& pLoja, const std::string& pXml, Currency pTroco)
{
    return NFCePrint_ImprimirDanfeTentar(pForm, pLoja, pXml, 3, pTroco);
}

bool NFCePrint_ImprimirDanfeTentar(TForm* pForm, const std::string& pLoja, const std::string& pXml,
                                   int pTentativas, Currency pTroco)
{
    const std::string impressora = NFCePrint_ImpressoraWindows();
    // Document, printer and layout objects are built anew for each attempt, so nothing of a failed
    // one is carried over. With pTentativas 3 there are three prints at most, and the last failure
    // is shown to the user.
    for (int tentativas = pTentativas;;) {
        nfe::TACBrNFe acbr;
        if (!NFCePrint_CarregarXml(pForm, acbr, pXml))
            return false;
        dfe::TNFe& nota = acbr.NotasFiscais[0].NFe;
        // Negative change is treated as none. Zero goes into the document as a value but into the
        // layout as an empty text.
        const Currency troco = pTroco > Currency() ? pTroco : Currency();
        nota.pag.vTroco = troco;
        TACBrPosPrinter pos;
        NFCePrint_Configurar(pForm, pos);
        // These must follow NFCePrint_Configurar, which would otherwise set the interval back to
        // 100.
        pos.Config.BlocoBytes = 512;
        pos.Config.IntervaloMs = 20;
        // The roll's DANFCe of the NF-e layer; on a page printer its A4 form.
        nfe::TACBrNFeDANFE danfe(shell::vCfg_NFePrint_Drive != 0 ? "DanfeNFCeForte" : "DanfeNFCeA4");
        danfe.Sistema = RodapeSistema();
        danfe.vTroco = troco > Currency() ? troco.Formatar(2) : "";
        danfe.MostraPreview = false;
        danfe.Impressora = impressora;
        danfe.ImprimeQRCodeLateral = !impressora.empty();
        if (!impressora.empty() && nfe::FBibliotecaACBrNFe && nfe::FBibliotecaACBrNFe->NF_LogomarcaPreparar(pLoja)) {
            danfe.Logo = nfe::vLogomarcaDanfe;
            danfe.ImprimeLogoLateral = FileExists(danfe.Logo);
        }
        // The configured margins apply to a roll printed through Windows; the A4 form and direct
        // printing do not receive them.
        if (shell::vCfg_NFePrint_Drive != 0 && !impressora.empty()) {
            danfe.MargemSuperior = NFCePrint_MargemSuperior();
            danfe.MargemInferior = NFCePrint_MargemInferior();
            danfe.MargemDireita = NFCePrint_MargemDireita();
            danfe.MargemEsquerda = NFCePrint_MargemEsquerda();
        }
        if (impressora.empty())
            NFCePrint_AguardarImpressao(pos);
        try {
            if (!impressora.empty()) {
                TEntradaParaImpressora entrada(impressora);
                danfe.ImprimirDANFE(nota);
            } else {
                dfe::TDanfeOpcoes op;
                op.Sistema = danfe.Sistema;
                op.Troco = danfe.vTroco;
                std::vector<std::string> linhas;
                if (!shell::vCfg_NFeGeral_LogoMarca.empty())
                    linhas.push_back("</zera></ce><bmp>" + shell::vCfg_NFeGeral_LogoMarca + "</bmp></ae>");
                // The lines are laid out for the column count set in the printer's configuration,
                // so configuring has to come before this step.
                for (const std::string& l : dfe::Danfce_Linhas(nota, op, pos.Config.Colunas))
                    linhas.push_back(l);
                linhas.insert(linhas.end(), {"", "", "", "", "</corte>"});
                pos.Ativar();
                pos.Imprimir(linhas);
                pos.Desativar();
                Relogio::Atual().Dormir(1000);
            }
            return true;
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            pos.Desativar();
            if (--tentativas > 0) {
                Relogio::Atual().Dormir(1000);
                continue;
            }
            core::Msg_ErroForm(pForm, core::Erro_Traduzir(e.what()), core::cCaixaPadrao);
            return false;
        }
    }
}

void NFCePrint_AbrirGavetaPosPrinter(TForm*, TACBrPosPrinter& pPosPrinter)
{
    if (shell::vCfg_POSSUI_GAVETA)
        pPosPrinter.AbrirGaveta(1);
}

// Acts on the direct route alone, and with a drawer configured. It creates its own printer object,
// so it must not be called while another one holds the port.
void NFCePrint_AbrirGaveta(TForm* pForm, const std::string&)
{
    // Without a drawer there is nothing to open, and nothing to wait for.
    if (shell::vCfg_NFePrint_Drive == 0 || !NFCePrint_ImpressoraWindows().empty() || !shell::vCfg_POSSUI_GAVETA)
        return;
    TACBrPosPrinter pos;
    NFCePrint_Configurar(pForm, pos);
    NFCePrint_AbrirGavetaPosPrinter(pForm, pos);
    pos.Desativar();
    Relogio::Atual().Dormir(1000);
}

} // namespace fiscal

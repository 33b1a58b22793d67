// ufrmVendasFidelidadeRecibo.cpp
#include "fidelidade/ufrmVendasFidelidadeRecibo.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "estado/Sessao.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"

namespace fidelidade {

namespace {

// Turns the values of a loyalty redemption into a receipt to sign, as a report preview or as lines
// of text for the station's printer. The form keeps the input in its edits, LblCartFidelidade and
// vCliente, which must be filled before Imprimir runs. Imprimir gathers them through Recibo,
// formats them with FidelidadeRecibo_Textos and picks the road. The text road builds a header, has
// a FidelidadeRecibo_Linhas function append the body and sends the list to print. The report road
// fills QuickRep1, laid out once in the constructor. Profile codes change the wording, the
// currency marks and the store's name.
constexpr int kAssinatura = 26;

// Index of the station's store in the shell's store lists. A number past the end of the city list
// falls back to entry 0, and so does a negative one, because the cast to size_t turns it into a
// huge value.
size_t LojaDaEstacao()
{
    const size_t loja = size_t(shell::vCfg_LojaNum);
    return loja < shell::vLoja01_CIDADE.size() ? loja : 0;
}

std::string Cidade()
{
    return shell::vLoja01_CIDADE.at(LojaDaEstacao());
}

// One list entry per printed line.
void Acrescentar(std::vector<std::string>& pLinhas, std::string pTexto)
{
    // Cuts at each CR LF pair, and a blank line inside the text stays as an empty entry:
    // "a\r\n\r\nb" gives "a", "" and "b". A pair at the very end adds no extra entry, and an empty
    // text adds nothing. A lone CR or LF does not split.
    for (size_t i = 0; (i = pTexto.find("\r\n")) != std::string::npos;) {
        pLinhas.push_back(pTexto.substr(0, i));
        pTexto.erase(0, i + 2);
    }
    if (!pTexto.empty())
        pLinhas.push_back(pTexto);
}

// Adds three entries for each legend, in the order given: a centred rule of kAssinatura
// underscores, the legend centred below it and a blank line before the next signer.
void Assinaturas(std::vector<std::string>& pLinhas, const std::vector<std::string>& pLegendas, int pLargura)
{
    for (const std::string& legenda : pLegendas) {
        pLinhas.push_back(core::CentralizaTexto(std::string(kAssinatura, '_'), pLargura));
        pLinhas.push_back(core::CentralizaTexto(legenda, pLargura));
        pLinhas.push_back("");
    }
}

void Separador(std::vector<std::string>& pLinhas, int pLargura)
{
    pLinhas.push_back(core::RepeteTexto("-", pLargura));
    pLinhas.push_back("");
}

// "R$ " in front unless the profile prints points.
std::string Valor(Currency pValor, bool pComMoeda)
{
    return (pComMoeda ? "R$ " : "") + pValor.Formatar(2, true);
}

} // namespace

std::string FidelidadeRecibo_Cliente(const std::string& pCodClie, const std::string& pNome)
{
    return core::TextoCopia(pCodClie + " " + pNome, 1, 30);
}

TFidelidadeReciboTextos FidelidadeRecibo_Textos(const TFidelidadeRecibo& pRecibo)
{
    TFidelidadeReciboTextos t;
    // The purchase value carries "R$ " under every profile; only the bonus values can lose it. The
    // mark is added before the padding, so it counts towards the width: a text of 8 characters
    // gets 4 blanks here to reach 12.
    t.VlVndPorBonus = core::CompletaEspacosEsquerda(Valor(pRecibo.VlVndPorBonus, true), 12);
    // WQY counts its bonuses in points, so both bonus values print without the currency mark. QOX
    // drops it from the total alone, which its discount receipt calls "pontos".
    t.VlPorBonus = core::CompletaEspacosEsquerda(Valor(pRecibo.VlPorBonus, !shell::Empresa_Perfil("WQY")), 9);
    t.QtDosBonus = core::CompletaEspacosEsquerda(Currency(pRecibo.QtDosBonus).Formatar(0, true), 3);
    t.VlDosBonus = core::CompletaEspacosEsquerda(
        Valor(pRecibo.VlDosBonus, !shell::Empresa_Perfil("WQY") && !shell::Empresa_Perfil("QOX")), 9);
    return t;
}

std::string FidelidadeRecibo_NomeDaLoja()
{
    // This profile's fixed name wins before the store list is looked at, so the station's store
    // number plays no part in it.
    if (shell::Empresa_Perfil("ZUV"))
        return "Bolinto e Cia";
    return shell::vLoja01_RAZAO_SOCIAL.at(LojaDaEstacao());
}

std::string FidelidadeRecibo_LocalEData(TDateTime pDataHoje)
{
    // The month's name is Portuguese whatever the station's locale.
    return Cidade() + ", " + core::Data_Extenso(pDataHoje);
}

// The values arrive already formatted and padded by FidelidadeRecibo_Textos, with the currency
// mark inside where the profile wants one, so none is written here. Unlike the text receipt, the
// wording is the same for all profiles.
std::string FidelidadeRecibo_DeclaracaoRelatorio(const TFidelidadeReciboTextos& pTextos)
{
    return "        Declaro estar participando da campanha promocional\n\r" + FidelidadeRecibo_NomeDaLoja() +
           " onde cada " + pTextos.VlVndPorBonus + " em compras dá direito " + "\n\r" + "de " + pTextos.VlPorBonus +
           " em descontos. Recebendo assim " + pTextos.QtDosBonus + " cartão(ões)" + "\n\r" +
           "perfazendo o valor de " + pTextos.VlDosBonus + " em descontos.";
}

std::vector<std::string> FidelidadeRecibo_LinhasPremio(const TFidelidadeRecibo& pRecibo,
                                                       const TFidelidadeReciboTextos& pTextos,
                                                       std::vector<std::string> pCabecalho, int pLargura)
{
    // The header was passed by value, so its entries are moved into the result and the body is
    // appended behind them; the caller hands over its list with std::move and must not use it
    // afterwards.
    std::vector<std::string> l = std::move(pCabecalho);
    const std::string loja = FidelidadeRecibo_NomeDaLoja();
    // WQY speaks of points to redeem, every other profile of cards and discounts. The wording has
    // to match the currency marks chosen in FidelidadeRecibo_Textos, so a new profile that works
    // in points needs a change in both places.
    const std::string declaracao =
        shell::Empresa_Perfil("WQY")
            ? "     Declaro estar participando da campanha promocional" + loja + " onde a cada " +
                  pTextos.VlVndPorBonus + " em compras dará direito a " + pTextos.VlPorBonus +
                  " ponto(s) para resgate. Recebendo assim " + pTextos.QtDosBonus + " bônus perfazendo " +
                  pTextos.VlDosBonus + " ponto(s) para resgate."
            : "     Declaro estar participando da campanha promocional" + loja + " onde cada " +
                  pTextos.VlVndPorBonus + " em compras dá direito de " + pTextos.VlPorBonus +
                  " em descontos. Recebendo assim " + pTextos.QtDosBonus + " cartão(ões) perfazendo o valor de " +
                  pTextos.VlDosBonus + " em descontos.";
    // The wrapped declaration comes back as one string; Acrescentar turns it into separate
    // entries, since the list holds one entry per printed line.
    Acrescentar(l, core::QuebraTextoJustificado(declaracao, pLargura));
    l.push_back("");
    l.push_back("Cartão fidelidade: " + pRecibo.Cartao);
    l.push_back("");
    l.push_back("     " + FidelidadeRecibo_LocalEData(shell::vDataHoje));
    l.push_back("");
    l.push_back("");
    // The prize receipt names the customer and the logged-in user under the rules. The discount
    // receipt prints general titles there, as its function is given only the formatted values.
    Assinaturas(l, {pRecibo.Cliente, "Gerente", "Operador " + shell::vNomeUsr}, pLargura);
    Separador(l, pLargura);
    l.push_back("Versão " + shell::vModoPrograma + shell::vVersao);
    return l;
}

std::vector<std::string> FidelidadeRecibo_LinhasDesconto(const TFidelidadeReciboTextos& pTextos,
                                                         std::vector<std::string> pCabecalho, int pLargura)
{
    std::vector<std::string> l = std::move(pCabecalho);
    if (shell::Empresa_Perfil("QOX")) {
        l.push_back("Declaro estar participando da campanha promocional onde resgatei " + pTextos.VlDosBonus +
                    " pontos.");
    } else {
        // These lines are broken by hand and do not follow pLargura. With a value of 9 characters,
        // the padded minimum, the second line has 28 + 9 + 4 = 41 characters, the same as the
        // first; a longer value makes it longer.
        l.push_back("  Declaro estar participando da campanha ");
        l.push_back("  promocional  onde  recebi " + pTextos.VlDosBonus + " em ");
        l.push_back("  descontos.");
    }
    l.push_back("");
    l.push_back("  " + FidelidadeRecibo_LocalEData(shell::vDataHoje));
    l.push_back("");
    l.push_back("");
    Assinaturas(l, {"Cliente", "Gerente", "Operador de Caixa"}, pLargura);
    Separador(l, pLargura);
    l.push_back(fiscal::ImpTexto_Rodape(pLargura, false));
    return l;
}

bool FidelidadeRecibo_ImprimirTexto(TForm* pForm, const TFidelidadeRecibo& pRecibo, bool pPremio)
{
    fiscal::BibliotecaEcf()->Ecf_RG_Ini();
    const int largura = fiscal::NFCePrint_Colunas(pForm, 48);
    // Either flag is enough to choose the electronic document's header and its printing road
    // below. The fiscal-printer setting is looked at only when both are off.
    const bool documentoEletronico = shell::vCfg_NFCe || shell::vCfg_SAT;
    const std::string titulo = "Recibo de entrega";
    const std::string subtitulo = pPremio ? "de cartão vale Presentes" : "desconto por bônus";
    std::vector<std::string> cabecalho;
    if (documentoEletronico) {
        std::string texto;
        fiscal::ImpTexto_Cabecalho(pForm, shell::vCfg_LOJA, titulo, texto, false, false, largura, subtitulo);
        // The ready-made header goes in as a single entry, while the other branch builds its
        // header line by line.
        cabecalho.push_back(texto);
    } else {
        cabecalho.push_back(shell::vEmpresa);
        cabecalho.push_back("Loja " + shell::vCfg_LOJA);
        cabecalho.push_back("");
        cabecalho.push_back(core::CentralizaTexto(UpperCase(titulo), largura));
        cabecalho.push_back(core::CentralizaTexto(UpperCase(subtitulo), largura));
    }
    cabecalho.push_back("");
    const TFidelidadeReciboTextos textos = FidelidadeRecibo_Textos(pRecibo);
    // Only the chosen branch of the conditional runs, so the header is moved exactly once.
    const std::vector<std::string> linhas =
        pPremio ? FidelidadeRecibo_LinhasPremio(pRecibo, textos, std::move(cabecalho), largura)
                : FidelidadeRecibo_LinhasDesconto(textos, std::move(cabecalho), largura);
    if (documentoEletronico)
        return fiscal::NFCePrint_Imprimir(pForm, shell::vCfg_LOJA, linhas, 3, false, 1);
    // A station with neither receipt printer nor fiscal printer prints no receipt.
    if (shell::vCfg_POSSUI_IF != "S")
        return true;
    return fiscal::Ecf_RelatorioGerencialImprimir(pForm, linhas, 1);
}

// ---- The screen.

namespace {

TQRLabel* RotuloRel(TQRBand* pBanda, int pTopo, int pAltura, TAlignment pAlinhamento)
{
    auto* l = new TQRLabel(pBanda);
    l->Parent(pBanda);
    l->SetBounds(20, pTopo, 680, pAltura);
    // A label that sized itself to its text would leave nothing to align within; the fixed width
    // of 680 is what makes the right-justified date reach the margin.
    l->AutoSize(false);
    l->Alignment(pAlinhamento);
    return l;
}

TQRShape* LinhaRel(TQRBand* pBanda, int pEsquerda, int pTopo)
{
    auto* s = new TQRShape(pBanda);
    s->Parent(pBanda);
    s->Shape(qrsHorLine);
    s->SetBounds(pEsquerda, pTopo, 200, 2);
    return s;
}

// Takes the same left edge and width of 200 as LinhaRel, so a centred caption sits in the middle
// of the signature rule above it. Change the two widths together.
TQRLabel* LegendaRel(TQRBand* pBanda, int pEsquerda, int pTopo)
{
    auto* l = new TQRLabel(pBanda);
    l->Parent(pBanda);
    l->SetBounds(pEsquerda, pTopo, 200, 18);
    l->AutoSize(false);
    l->Alignment(taCenter);
    return l;
}

// Builds a label with its edit 20 units below, both 120 wide. The constructor places four of them
// 132 apart, from 8 to 404, so a gap of 12 remains and the last ends at 524 within the panel's
// 540.
TCurrencyEdit* CampoDeValor(TWinControl* pPai, const char* pNome, const char* pLegenda, int pEsquerda, int pCasas)
{
    auto* r = core::Controle_NaTela<TLabel>(pPai, pEsquerda, 24, 120, 18);
    r->Caption(pLegenda);
    auto* e = core::Controle_Caixa<TCurrencyEdit>(pPai, pNome, pEsquerda, 44, 120, 24, true);
    e->DecimalPlaces(pCasas);
    return e;
}

} // namespace

TfrmVendasFidelidadeRecibo::TfrmVendasFidelidadeRecibo(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVendasFidelidadeRecibo");
    Caption("Premiação por Fidelidade - Recibo");
    Position(poScreenCenter);
    ClientWidth(540);
    ClientHeight(170);

    LblCartFidelidade = core::Controle_NaTela<TLabel>(this, 8, 8, 300, 18);
    LblCartFidelidade->Name("LblCartFidelidade");
    pnlFidelidade = core::Controle_NaTela<TPanel>(this, 0, 30, 540, 90);
    pnlFidelidade->Name("pnlFidelidade");
    pnlFidelidade->Caption("");
    auto* titulo = core::Controle_NaTela<TLabel>(pnlFidelidade, 8, 4, 300, 18);
    titulo->Caption("Programa de fidelizaçâo");
    edVl_VndPorBonus = CampoDeValor(pnlFidelidade, "edVl_VndPorBonus", "Venda min. por bonus", 8, 2);
    edVl_por_Bonus = CampoDeValor(pnlFidelidade, "edVl_por_Bonus", "Valor por bonus", 140, 2);
    edQt_dos_Bonus = CampoDeValor(pnlFidelidade, "edQt_dos_Bonus", "Qt. bonus", 272, 0);
    edVl_dos_Bonus = CampoDeValor(pnlFidelidade, "edVl_dos_Bonus", "Valor do bonus", 404, 2);

    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 130, 540, 40);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    btnOK = core::Controle_NaTela<TBitBtn>(pnlBotoes, 340, 6, 90, 28);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 440, 6, 90, 28);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };

    // The form owns the report, the report owns the band and the band owns its items, so the VCL
    // ownership chain frees them and the destructor has nothing to do. The whole receipt stands on
    // this one title band.
    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->Page().Orientation = poPortrait;
    TitleBand1 = new TQRBand(QuickRep1, rbTitle);
    TitleBand1->Parent(QuickRep1);
    TitleBand1->Height(760);
    QRImage1 = new TQRImage(TitleBand1);
    QRImage1->Parent(TitleBand1);
    QRImage1->SetBounds(300, 0, 120, 80);
    auto* tituloRel = new TQRMemo(TitleBand1);
    tituloRel->Parent(TitleBand1);
    tituloRel->SetBounds(20, 90, 680, 72);
    tituloRel->Alignment(taCenter);
    tituloRel->Font().Style({fsBold});
    tituloRel->Lines().Text("Recibo de entrega \r de \rcartão vale Presentes");
    QRMemoTitulo = tituloRel;
    QRMemoDeclaracao = new TQRMemo(TitleBand1);
    QRMemoDeclaracao->Parent(TitleBand1);
    QRMemoDeclaracao->SetBounds(20, 190, 680, 140);
    // The declaration's length varies with the values and the store's name, so the memo wraps and
    // may grow. At its set height it ends at 330, which leaves 20 before the place and date line
    // at 350.
    QRMemoDeclaracao->AutoStretch(true);
    QRMemoDeclaracao->WordWrap(true);
    QRLblLocalData = RotuloRel(TitleBand1, 350, 20, taRightJustify);
    QRLblCartao = RotuloRel(TitleBand1, 390, 20, taLeftJustify);
    // Three rules of 200 with gaps of 40 fill the span from 20 to 700, the same margins as the
    // 680-wide labels above. Their captions start 6 below.
    QRShapeCliente = LinhaRel(TitleBand1, 20, 500);
    QRShapeGerente = LinhaRel(TitleBand1, 260, 500);
    QRShapeOperador = LinhaRel(TitleBand1, 500, 500);
    QRLblCliente = LegendaRel(TitleBand1, 20, 506);
    QRLblGerente = LegendaRel(TitleBand1, 260, 506);
    QRLblGerente->Caption("Gerente");
    QRLblOperador = LegendaRel(TitleBand1, 500, 506);
}

TfrmVendasFidelidadeRecibo::~TfrmVendasFidelidadeRecibo() = default;

// Takes a snapshot of the form's fields, the single source for both the report and the text
// receipts. The customer is cut to 30 characters again because vCliente is a public field that may
// hold any length.
TFidelidadeRecibo TfrmVendasFidelidadeRecibo::Recibo() const
{
    TFidelidadeRecibo r;
    r.Cliente = core::TextoCopia(vCliente, 1, 30);
    // The label's caption is data as well as display: it is printed behind "Cartão fidelidade: ",
    // so a prefix added to the caption would show up on the receipt.
    r.Cartao = LblCartFidelidade->Caption();
    r.VlVndPorBonus = edVl_VndPorBonus->Value();
    r.VlPorBonus = edVl_por_Bonus->Value();
    r.QtDosBonus = edQt_dos_Bonus->AsInteger();
    r.VlDosBonus = edVl_dos_Bonus->Value();
    return r;
}

void TfrmVendasFidelidadeRecibo::RelatorioPreparar()
{
    const TFidelidadeRecibo r = Recibo();
    QRMemoDeclaracao->Lines().Text(FidelidadeRecibo_DeclaracaoRelatorio(FidelidadeRecibo_Textos(r)));
    QRLblLocalData->Caption(FidelidadeRecibo_LocalEData(shell::vDataHoje));
    QRLblCartao->Caption("Cartão fidelidade: " + r.Cartao);
    QRLblCliente->Caption(r.Cliente);
    QRLblOperador->Caption("Operador " + shell::vNomeUsr);
    // The picture of the layout only for its own profile; the store's logo, when it can be had, for every one.
    QRImage1->Enabled(shell::Empresa_Perfil("ZUV"));
    std::string logo;
    // The order of the tests matters: the logo is asked for only when the database has the photo
    // table flag set, and FileExists needs the path that the call before it puts in logo. If one
    // test fails, the image keeps the state set by the profile just above.
    if (estado::sessao.vDbTemCad_Foto && core::Loja01_LogomarcaArquivo(nullptr, logo, shell::vCfg_LOJA) &&
        FileExists(logo)) {
        QRImage1->Picture().LoadFromFile(logo);
        QRImage1->Enabled(true);
    }
}

// The per-product setting is tested first, so it gives the discount text even when
// vCfg_NFePrint_Drive is 0. The report road returns true once the preview call is over, whatever
// the user did in it.
bool TfrmVendasFidelidadeRecibo::Imprimir(TForm* pChamadoPeloForm)
{
    const TFidelidadeRecibo r = Recibo();
    const TFidelidadeReciboTextos t = FidelidadeRecibo_Textos(r);
    // These public copies are filled before the road is chosen, so they are set on every path. The
    // text road does not read them; it formats the receipt again itself.
    vVl_VndPorBonus = t.VlVndPorBonus;
    vVl_Por_Bonus = t.VlPorBonus;
    vQt_Dos_Bonus = t.QtDosBonus;
    vVl_Dos_Bonus = t.VlDosBonus;
    if (shell::vPar_Fidelidade_BonusPorProduto)
        return FidelidadeRecibo_ImprimirTexto(pChamadoPeloForm, r, false);
    if (shell::vCfg_NFePrint_Drive == 0) {
        RelatorioPreparar();
        core::QuickRep_VisualizarModal(*QuickRep1);
        return true;
    }
    return FidelidadeRecibo_ImprimirTexto(pChamadoPeloForm, r, true);
}

void TfrmVendasFidelidadeRecibo::btnOKClick(TObject*)
{
    // Printing leaves the form open; btnCancelarClick is the handler that closes it.
    Imprimir(this);
}

void TfrmVendasFidelidadeRecibo::btnCancelarClick(TObject*)
{
    Close();
}

} // namespace fidelidade

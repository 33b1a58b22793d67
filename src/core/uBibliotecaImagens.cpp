// uBibliotecaImagens.cpp
#include "core/uBibliotecaImagens.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaImagem.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "estado/ConfiguracaoEstacao.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/windows/Pastas.h"
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cctype>

namespace core {

// The shared repository of pictures and colours. The constructor does not set it, the destructor
// clears it, and the free functions below test it, so screens can call them while there is none.
TBibliotecaImagens* BibliotecaImagens = nullptr;

namespace {

// Makes an invisible panel that serves as a named store for two colours: its own colour is the
// background of a role, its font colour the text. CorDoPainel reads them back.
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

// Indexed by the ordinal of TDovrNameImagem, so entries must keep the order of the enumeration.
// Too many names do not compile; too few leave null pointers at the end, which std::string cannot
// take. The spelling matters as well: PaginaDe, Inativa and MarcaDe read the prefixes and
// suffixes.
const char* const cNomesImagens[cTotalImagens] = {
    "NOVO", "ALTERAR", "AlterarInativo", "EXCLUIR", "ExcluirInativo", "SALVAR", "SalvarInativo", "CANCELAR",
    "PESQUISAR", "PesquisarLupa", "Pesquisar3Pont", "Pesquisar3PontPAtivo", "Pesquisar3PontPInativo", "IMPRIMIR",
    "ImprimirInativo", "ImprimirVerificar", "ImprimirConfig", "SAIR", "ITENS", "Lote", "LoteInativo",
    "MarcarAulaAtivo", "MarcarAulaInativo", "REL_OK", "REL_CANCELAR", "FiltroConsAdd", "FiltroConsLimpar",
    "PARCELA", "FECHAR_VENDA", "FECHAR_DEVOLUCAO", "FECHAR_VENDA_CANC_ITEM", "DescontoPercParaValor",
    "DescontoPercParaValorInativo", "DescontoPercParaValor2", "GERAPEDIDO", "REPLICARPEDIDO", "Transporte", "NF",
    "NFe", "NFeInativo", "NFe_CartaCorrecao", "NFe_InutilizarNumero", "NFe_Descartar", "NFe_DescartarInativo",
    "NFe_Resolver", "Atualizar", "Sat_Atualizar", "MDFeEncerramento", "XmlImport", "XmlImportInativo",
    "XmlDownload", "XmlDownloadInativo", "CONSULTARCONTAS", "CUSTO", "PAGA01_PAGAR", "Paga01_PagarInativo",
    "Rece01_Receber", "Rece01_ReceberInativo", "ITEM_ADICIONAR", "Item_AdicionarInativo", "ITEM_EXCLUIR",
    "ITEM_GRAVAR", "ITEM_CANCELAR", "ITEM_DEVOLVER", "ITEM_ETIQUETA", "ITEM_CARREGAPEDIDO", "PNL_BARRAMENU",
    "LOGOTIPO", "LOGOTIPO_MARCADAGUA", "MARCADOR_V", "btErro", "btErroInativo", "btAdvertencia",
    "btAvertenciaInativo", "btAlteraData", "btAlteraDataInativo", "MENU_CLIENTES", "MENU_PRODUTOS",
    "MENU_FRENTECAIXA", "MENU_PEDIDOVENDA", "MENU_CONSULTAPRODUTO", "MENU_ConsultaProdutoInativo",
    "MENU_CALENDARIO", "MENU_SOBRE", "BtnParametroSistema", "PNL_BARRA", "CHAVE_SENHA", "LoginSenhaInt", "EXCEL",
    "ArqCSV", "QrCode", "PinPad", "Upload", "UploadInativo", "Download", "DownloadInativo", "WhatsApp",
    "WhatsAppInativo", "EMail", "EMailInativo", "EMail_P", "Pdf", "FarmaciaImg", "TelefoneImg", "ABRIR_ARQUIVO",
    "ArquivoGravar", "LogGravar", "CodBarra", "CodBarraInativo", "C_PESSOA", "C_PessoaInativo", "C_FIDELIDADE",
    "GiverConsultarSaldo", "CEP", "CartaoConcilia", "CartaoConciliaInativo", "TefLogoStone", "TefLogoSiCredi",
    "TefLogoSiPag", "TefLogoCielo", "TefLogoRede", "GerarBoleto", "BaixarBoletoAutomatico", "Boleto", "Banco001",
    "Banco004", "Banco033", "Banco070", "Banco077", "Banco104", "Banco237", "Banco341", "Banco399", "Banco422",
    "Banco748", "Banco756", "BancoCL",
};

int Ordinal(TDovrNameImagem n) { return static_cast<int>(n); }

// Guards the name table and the catalogue against values cast from a number outside the
// enumeration.
bool NoCatalogo(TDovrNameImagem n) { return Ordinal(n) >= 0 && Ordinal(n) < cTotalImagens; }

// The tab page of the design each picture sits on, by use.
enum Pagina { pgGeral, pgBancos, pgDisco, pgCadastro, pgAutoEscola, pgFinanceiro, pgRelatorios, pgItens, pgTotal };

// Same order as Pagina, because CriarImagens makes the sheets from this list and then picks them
// by the enumeration value. A new page goes in both, before pgTotal.
const char* const cPaginas[pgTotal] = {"tsGeral", "tsBancos", "tsDisco", "tsBotoesCadastro", "tsAutoEscola",
                                       "tsFinanceiro", "tsRelatoriosPesquisas", "tsItensDocumentos"};

// Sorts a picture by name and by ranges of the enumeration; the first rule that matches wins.
// Moving a value in the enumeration can therefore change its page, and with it the colour and, for
// banks, the control name.
Pagina PaginaDe(TDovrNameImagem n)
{
    using N = TDovrNameImagem;
    const std::string nome = NomeDaImagem(n);
    if (Ordinal(n) <= Ordinal(N::SAIR))
        return pgCadastro;
    if (n == N::MarcarAulaAtivo || n == N::MarcarAulaInativo)
        return pgAutoEscola;
    if (nome.rfind("Banco", 0) == 0 && n != N::BaixarBoletoAutomatico)
        return pgBancos;
    if ((Ordinal(n) >= Ordinal(N::REL_OK) && Ordinal(n) <= Ordinal(N::FiltroConsLimpar)) || n == N::EXCEL ||
        n == N::ArqCSV || n == N::Pdf)
        return pgRelatorios;
    // Has to come before the pgItens rule: PAGA01_PAGAR, for example, lies below
    // ITEM_CARREGAPEDIDO and would be taken for an item picture.
    if ((Ordinal(n) >= Ordinal(N::CONSULTARCONTAS) && Ordinal(n) <= Ordinal(N::Rece01_ReceberInativo)) ||
        (Ordinal(n) >= Ordinal(N::CartaoConcilia) && Ordinal(n) <= Ordinal(N::Boleto)))
        return pgFinanceiro;
    // Takes whatever is left up to ITEM_CARREGAPEDIDO, such as ITENS, Lote, Transporte and the NFe
    // pictures, after the rules above have picked out their own.
    if (Ordinal(n) <= Ordinal(N::ITEM_CARREGAPEDIDO))
        return pgItens;
    if ((Ordinal(n) >= Ordinal(N::ABRIR_ARQUIVO) && Ordinal(n) <= Ordinal(N::LogGravar)) ||
        (Ordinal(n) >= Ordinal(N::Upload) && Ordinal(n) <= Ordinal(N::DownloadInativo)))
        return pgDisco;
    return pgGeral;
}

// The control names the screens know; the others follow the picture's name.
std::string NomeDoControle(TDovrNameImagem n)
{
    using N = TDovrNameImagem;
    switch (n) {
    case N::NOVO: return "img_btn_Novo";
    case N::SALVAR: return "img_btn_Gravar";
    case N::SAIR: return "img_btn_Sair";
    case N::PNL_BARRAMENU: return "img_pnl_barramenuprincipal";
    case N::LOGOTIPO: return "img_pnl_logotipo";
    case N::LOGOTIPO_MARCADAGUA: return "img_pnl_logotipo_MarcaDagua";
    default: break;
    }
    const std::string nome = NomeDaImagem(n);
    // Bank pictures have no underscore after the prefix: Banco001 becomes "ImgBanco001", while
    // EXCEL becomes "img_EXCEL".
    return PaginaDe(n) == pgBancos ? "Img" + nome : "img_" + nome;
}

// Matches the stem, wherever it stands in the name. "Pesquisar3PontPAtivo" does not contain it and
// keeps its page colour.
bool Inativa(const std::string& nome) { return ContemTexto(nome, "Inativ"); }

// The short mark a glyph carries: a few well-known signs, otherwise the first letters of the name without
// its group prefix and its state suffix.
QString MarcaDe(TDovrNameImagem n)
{
    using N = TDovrNameImagem;
    // Fixed signs come first, and the inactive picture shares the sign of its active one where
    // both are listed; the grey colour tells them apart.
    switch (n) {
    case N::NOVO: return "+";
    case N::EXCLUIR: case N::ExcluirInativo: case N::ITEM_EXCLUIR: return "-";
    case N::CANCELAR: case N::REL_CANCELAR: case N::ITEM_CANCELAR: case N::btErro: case N::btErroInativo: return "X";
    case N::REL_OK: case N::SALVAR: case N::SalvarInativo: case N::ITEM_GRAVAR: return "OK";
    case N::PESQUISAR: case N::PesquisarLupa: return "?";
    case N::Pesquisar3Pont: case N::Pesquisar3PontPAtivo: case N::Pesquisar3PontPInativo: return "...";
    case N::SAIR: return "<";
    case N::btAdvertencia: case N::btAvertenciaInativo: return "!";
    case N::DescontoPercParaValor: case N::DescontoPercParaValorInativo: case N::DescontoPercParaValor2: return "%";
    case N::MARCADOR_V: return "V";
    case N::CHAVE_SENHA: case N::LoginSenhaInt: return "***";
    case N::ITEM_ADICIONAR: case N::Item_AdicionarInativo: return "+";
    default: break;
    }
    std::string nome = NomeDaImagem(n);
    // One prefix at most is cut, and only when something remains after it. "NFe_CartaCorrecao"
    // becomes "CartaCorrecao", while plain "NFe" has no underscore and stays whole.
    for (const char* prefixo : {"MENU_", "ITEM_", "Item_", "NFe_", "TefLogo", "bt", "C_", "Sat_"})
        if (nome.rfind(prefixo, 0) == 0 && nome.size() > std::string(prefixo).size()) {
            nome = nome.substr(std::string(prefixo).size());
            break;
        }
    // Longer endings are tried before the shorter ones they contain. "WhatsAppInativo" loses
    // "Inativo" and ends as "WH", the same mark as "WhatsApp".
    for (const char* sufixo : {"PInativo", "PAtivo", "Inativo", "Ativo"})
        if (const size_t p = nome.rfind(sufixo); p != std::string::npos && p > 0 && p + std::string(sufixo).size() == nome.size()) {
            nome.erase(p);
            break;
        }
    QString marca;
    // Takes the first two letters or digits in upper case and skips underscores: "C_PESSOA" has
    // lost its "C_" above and gives "PE". The cast to unsigned char keeps isalnum and toupper
    // within their valid range.
    for (char c : nome)
        if (std::isalnum(static_cast<unsigned char>(c)) && marca.size() < 2)
            marca += QChar(std::toupper(static_cast<unsigned char>(c)));
    return marca;
}

// The page decides the colour of a glyph, so pictures of one use look alike; pgGeral falls to the
// default.
QColor CorDaPagina(Pagina p)
{
    switch (p) {
    case pgCadastro: return QColor(61, 113, 171);
    case pgBancos: return QColor(0, 102, 153);
    case pgDisco: return QColor(90, 90, 150);
    case pgAutoEscola: return QColor(200, 120, 0);
    case pgFinanceiro: return QColor(0, 128, 64);
    case pgRelatorios: return QColor(120, 60, 140);
    case pgItens: return QColor(180, 70, 40);
    default: return QColor(70, 110, 120);
    }
}

// Used both for whole inactive pictures and for the disabled half of a double glyph, so the two
// look the same.
const QColor cCinzaInativo(160, 160, 160);

// A rounded square of the colour with the mark in white, on a clear background.
QImage Glifo(int lado, const QColor& cor, const QString& marca)
{
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents; without this fill the corners outside the rounded
    // square would show leftovers.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawRoundedRect(QRectF(1, 1, lado - 2, lado - 2), lado / 5.0, lado / 5.0);
    QFont f;
    f.setBold(true);
    // Longer marks get smaller letters so that they fit. With a side of 20 the sizes are 10, 8 and
    // 6 pixels for one, two and three or more characters; a bank code on a side of 32 gets 9.
    f.setPixelSize(std::max(6, marca.size() > 2 ? lado * 3 / 10 : marca.size() == 2 ? lado * 2 / 5 : lado / 2));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(img.rect(), Qt::AlignCenter, marca);
    return img;
}

QImage FaixaGradiente(int largura, int altura, const QColor& topo, const QColor& base)
{
    QImage img(largura, altura, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, altura);
    g.setColorAt(0, topo);
    g.setColorAt(1, base);
    // The gradient covers the whole rectangle, so this image needs no fill beforehand.
    p.fillRect(img.rect(), g);
    return img;
}

QImage Logotipo(int largura, int altura, const QColor& cor, int alfa)
{
    QImage img(largura, altura, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QColor c = cor;
    c.setAlpha(alfa);
    p.setPen(QPen(c, std::max(2, altura / 20)));
    p.setBrush(Qt::NoBrush);
    // The ring takes 80 percent of the height and starts 10 percent in from the left and top; the
    // letter is centred in the same square.
    p.drawEllipse(QRectF(altura * 0.1, altura * 0.1, altura * 0.8, altura * 0.8));
    QFont f;
    f.setBold(true);
    f.setPixelSize(std::max(6, altura / 2));
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRectF(altura * 0.1, altura * 0.1, altura * 0.8, altura * 0.8), Qt::AlignCenter, "Q");
    // Only a wide logo has room for the word beside the ring. At 180 by 60 it is drawn from x = 60
    // on; the 120 by 120 watermark shows the ring alone.
    if (largura > altura * 2) {
        f.setPixelSize(std::max(6, altura / 3));
        p.setFont(f);
        p.drawText(QRectF(altura, 0, largura - altura, altura), Qt::AlignVCenter | Qt::AlignLeft, "Quintorra");
    }
    return img;
}

QImage ImagemNaoDisponivel()
{
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(QColor(236, 236, 236));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 170, 170), 2));
    // Pulled in from the edges so that the frame, 2 pixels thick, stays whole inside the image.
    p.drawRect(img.rect().adjusted(1, 1, -2, -2));
    p.drawLine(50, 30, 110, 70);
    p.drawLine(110, 30, 50, 70);
    QFont f;
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(110, 110, 110));
    p.drawText(QRect(0, 78, 160, 36), Qt::AlignCenter, QString::fromUtf8("Imagem não\ndisponível"));
    return img;
}

// Each catalogue picture, drawn once when the repository is made.
QImage DesenharImagem(TDovrNameImagem n)
{
    using N = TDovrNameImagem;
    const std::string nome = NomeDaImagem(n);
    const Pagina pagina = PaginaDe(n);
    // Bars, logos and glyphs of a special size are finished here and skip the page colour and the
    // double glyph below.
    switch (n) {
    case N::PNL_BARRAMENU: return FaixaGradiente(800, 44, QColor(61, 113, 171), QColor(33, 64, 100));
    case N::PNL_BARRA: return FaixaGradiente(800, 30, QColor(240, 240, 240), QColor(200, 208, 216));
    case N::LOGOTIPO: return Logotipo(180, 60, QColor(61, 113, 171), 255);
    case N::LOGOTIPO_MARCADAGUA: return Logotipo(120, 120, QColor(61, 113, 171), 40);
    case N::LoginSenhaInt: return Glifo(64, QColor(61, 113, 171), MarcaDe(n));
    case N::MARCADOR_V: return Glifo(16, QColor(0, 128, 0), MarcaDe(n));
    default: break;
    }
    if (pagina == pgBancos) {
        // Drops the five letters of "Banco", so "Banco001" shows "001" and "BancoCL" shows "CL".
        // PaginaDe puts only names with that prefix on this page, so the position is valid.
        const QString codigo = QString::fromStdString(nome.substr(5));
        return Glifo(32, CorDaPagina(pagina), codigo);
    }
    const QColor cor = Inativa(nome) ? cCinzaInativo : CorDaPagina(pagina);
    const QImage glifo = Glifo(20, cor, MarcaDe(n));
    // The same test sets the glyph count in ImageDinamico. Drawing and count must agree, or a
    // button would cut a single picture in half or show both halves at once.
    if (!ImagemDeDoisGlifos(n))
        return glifo;
    // Enabled look on the left, disabled on the right.
    QImage dois(glifo.width() * 2, glifo.height(), QImage::Format_ARGB32_Premultiplied);
    dois.fill(Qt::transparent);
    QPainter p(&dois);
    p.drawImage(0, 0, glifo);
    p.drawImage(glifo.width(), 0, Glifo(20, cCinzaInativo, MarcaDe(n)));
    return dois;
}

const char* const cTextoObjetoInvalido = "Objeto inválido para essa função!";

// The common answer to a control of a type that a function does not handle. It only informs; the
// caller decides whether to go on.
void ObjetoInvalido()
{
    Msg_Informacao(cTextoObjetoInvalido, cCaixaPadrao);
}

} // namespace

// Builds the colour panels and pictures in code. The panel colours are the single source of the
// roles that CorDoPapel hands out, so changing one here changes every control coloured by that
// role afterwards.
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
    CriarImagens();
}

// Makes the sheets first, then a picture control for each catalogue value. Sheets and catalogue
// are both reached by ordinal later, so the order of creation has to follow the two enumerations.
void TBibliotecaImagens::CriarImagens()
{
    auto* paginas = new TPageControl(this);
    paginas->Name("pgImagens");
    std::vector<TTabSheet*> folhas;
    for (const char* nome : cPaginas) {
        auto* folha = new TTabSheet(paginas);
        folha->Name(nome);
        folhas.push_back(folha);
    }
    auto nova = [&](TWinControl* pai, const std::string& nome, const QImage& figura) {
        auto* i = new TImage(pai);
        i->Name(nome);
        // The control gets the size of its drawing; MarcaDaguaLadrilhar later uses that size as
        // the step between tiles.
        i->SetBounds(0, 0, figura.width(), figura.height());
        i->Picture().Assign(figura);
        return i;
    };
    Img_ImagemNaoDisponivel = nova(folhas[pgGeral], "Img_ImagemNaoDisponivel", ImagemNaoDisponivel());
    Img_ImagemNaoDisponivel->Proportional(true);
    img_Lojalogotipo = nova(folhas[pgGeral], "img_Lojalogotipo", QImage());
    // The empty image above left the control with no size, so it gets a fixed frame for the logo
    // that CarregaLogoLoja loads.
    img_Lojalogotipo->SetBounds(0, 0, 150, 80);
    // Visibility doubles as the sign that a store logo is loaded: CarregaLogoLoja sets it and
    // LogoLojaNoRelatorio reads it.
    img_Lojalogotipo->Visible(false);
    m_catalogo.resize(cTotalImagens, nullptr);
    for (int i = 0; i < cTotalImagens; ++i) {
        const auto n = static_cast<TDovrNameImagem>(i);
        // The position in the vector is the ordinal of the picture, which ImagemDoCatalogo relies
        // on.
        m_catalogo[size_t(i)] = nova(folhas[PaginaDe(n)], NomeDoControle(n), DesenharImagem(n));
    }
    // A second pointer to a catalogue control, not a copy; it can be taken only after the loop has
    // filled the catalogue.
    img_pnl_logotipo_MarcaDagua = m_catalogo[size_t(Ordinal(TDovrNameImagem::LOGOTIPO_MARCADAGUA))];
}

TBibliotecaImagens::~TBibliotecaImagens()
{
    // Cleared only when it points here, so destroying another instance does not take the shared
    // one away.
    if (BibliotecaImagens == this)
        BibliotecaImagens = nullptr;
}

// Looks a role up by name without regard to case. An unknown role gives nullptr, which CorDoPainel
// turns into colour 0.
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

// The types accepted in a horizontal row. A null pointer fails every cast, so it is reported as an
// unsupported object and never dereferenced.
bool AlinhavelNaLinha(TControl* c)
{
    return dynamic_cast<TSpeedButton*>(c) || dynamic_cast<TBitBtn*>(c) || dynamic_cast<TPanel*>(c) ||
           dynamic_cast<TBevel*>(c) || dynamic_cast<TImage*>(c) || dynamic_cast<TCurrencyEdit*>(c) ||
           dynamic_cast<TDBText*>(c);
}

// The types accepted in a column: group boxes come in, currency edits and data texts are left out.
bool AlinhavelNaColuna(TControl* c)
{
    return dynamic_cast<TPanel*>(c) || dynamic_cast<TGroupBox*>(c) || dynamic_cast<TSpeedButton*>(c) ||
           dynamic_cast<TBitBtn*>(c) || dynamic_cast<TBevel*>(c) || dynamic_cast<TImage*>(c);
}

} // namespace

void TBibliotecaImagens::AlinhaProxObjLeft(TControl* pObjAnterior, TControl* pObjProximo)
{
    int esquerda = 1;
    // A hidden object gives its place to the next one. With Left 10 and Width 75, the next starts
    // at 86 when the object is visible and at 10 when it is hidden.
    if (AlinhavelNaLinha(pObjAnterior))
        esquerda = pObjAnterior->Left() + (pObjAnterior->Visible() ? pObjAnterior->Width() + 1 : 0);
    else
        Msg_Erro("Erro na função \"AlinhaProxObjLeft(ObjAnterior,X)\",\r\nObjeto não programado!", cCaixaPadrao);
    // An unsupported earlier object still lets the next one move, to position 1; an unsupported
    // next object is not moved at all.
    if (!AlinhavelNaLinha(pObjProximo)) {
        Msg_Erro("Erro na função \"AlinhaProxObjLeft(X,ObjProximo)\",\r\nObjeto não programado!", cCaixaPadrao);
        return;
    }
    pObjProximo->Left(esquerda);
}

void TBibliotecaImagens::AlinhaProxObjLeftA(const std::vector<TControl*>& pObjList)
{
    // Runs from first to last because each step reads the position the step before has just set. A
    // list with fewer than two objects changes nothing.
    for (size_t i = 1; i < pObjList.size(); ++i)
        AlinhaProxObjLeft(pObjList[i - 1], pObjList[i]);
}

void TBibliotecaImagens::AlinhaProxObjRight(const std::vector<TControl*>& pObjList)
{
    if (pObjList.empty())
        return;
    // Any other vertical code keeps the top.
    constexpr int manterTopo = -1;
    // The first object is lined up with the end of its parent, then each other one with the start
    // of the object before it, so the list must be worked through in order.
    Obj_AlinharNoPai(pObjList[0], cAlinhar_Fim, manterTopo);
    for (size_t i = 1; i < pObjList.size(); ++i)
        Obj_AlinharAoObj(pObjList[i - 1], pObjList[i], cAlinhar_Inicio, manterTopo);
}

void TBibliotecaImagens::AlinhaProxObjTop(TControl* pObjAnterior, TControl* pObjProximo)
{
    int topo = 1;
    // Unlike the horizontal version, no pixel is left between: Top 40 and Height 25 put the next
    // object at 65, or at 40 when the first is hidden.
    if (AlinhavelNaColuna(pObjAnterior))
        topo = pObjAnterior->Top() + (pObjAnterior->Visible() ? pObjAnterior->Height() : 0);
    else
        Msg_Erro("Erro na função \"AlinhaProxObjTop(ObjAnterior,X)\",\r\nObjeto não programado!", cCaixaPadrao);
    if (!AlinhavelNaColuna(pObjProximo)) {
        Msg_Erro("Erro na função \"AlinhaProxObjTop(X,ObjProximo)\",\r\nObjeto não programado!", cCaixaPadrao);
        return;
    }
    pObjProximo->Top(topo);
}

void TBibliotecaImagens::MarcaDaguaPrincipal(TForm* pForm)
{
    // Draws through the form's paint handler, so it has an effect only when called from there.
    MarcaDaguaLadrilhar(pForm, img_pnl_logotipo_MarcaDagua);
}

// ---------------------------------------------------------------- catalogue

std::string NomeDaImagem(TDovrNameImagem pNomeImagem)
{
    // A value outside the catalogue gives "" and not a read past the table.
    return NoCatalogo(pNomeImagem) ? cNomesImagens[Ordinal(pNomeImagem)] : "";
}

bool ImagemDeDoisGlifos(TDovrNameImagem pNomeImagem)
{
    using N = TDovrNameImagem;
    // The pictures drawn with an enabled and a disabled half. DesenharImagem and ImageDinamico
    // both ask here, so a change in this list alters the drawing and the glyph count together.
    switch (pNomeImagem) {
    case N::SAIR: case N::REL_CANCELAR: case N::FiltroConsAdd: case N::FiltroConsLimpar:
    case N::DescontoPercParaValor2: case N::ITEM_DEVOLVER: case N::ITEM_ETIQUETA: case N::ITEM_CARREGAPEDIDO:
    case N::BtnParametroSistema: case N::TelefoneImg:
        return true;
    default:
        return false;
    }
}

TImage* TBibliotecaImagens::ImagemDoCatalogo(TDovrNameImagem pNomeImagem) const
{
    return NoCatalogo(pNomeImagem) ? m_catalogo[size_t(Ordinal(pNomeImagem))] : nullptr;
}

// Returns the bitmap inside the catalogue control, which stays with the repository and must not be
// freed by the caller. As a side effect it sets vBotaoNumGlyphs for this picture.
TBitmap* TBibliotecaImagens::ImageDinamico(TDovrNameImagem pNomeImagem)
{
    TImage* i = ImagemDoCatalogo(pNomeImagem);
    // Set on every call, also to 1 for a value outside the catalogue, so no count from an earlier
    // picture remains. It holds only until the next call and has to be read straight away.
    vBotaoNumGlyphs = ImagemDeDoisGlifos(pNomeImagem) ? 2 : 1;
    return i ? &i->Picture().Bitmap() : nullptr;
}

TBitmap* TBibliotecaImagens::ImageBancoLogo(const std::string& pBanco)
{
    using N = TDovrNameImagem;
    const struct { const char* codigo; N imagem; } bancos[] = {
        {"001", N::Banco001}, {"004", N::Banco004}, {"033", N::Banco033}, {"070", N::Banco070},
        {"077", N::Banco077}, {"104", N::Banco104}, {"237", N::Banco237}, {"341", N::Banco341},
        {"399", N::Banco399}, {"422", N::Banco422}, {"748", N::Banco748}, {"756", N::Banco756},
        {"CL", N::BancoCL},
    };
    // The code is compared as text, so "1" does not find "001". An unknown bank gets the watermark
    // logo.
    for (const auto& b : bancos)
        if (pBanco == b.codigo)
            return ImageDinamico(b.imagem);
    return ImageDinamico(N::LOGOTIPO_MARCADAGUA);
}

void TBibliotecaImagens::ImageDinamicoIconeTBitBtn(TBitBtn* pBotao, TDovrNameImagem pNomeImagem)
{
    if (!pBotao)
        return;
    // The glyph comes first because ImageDinamico also sets the count that the next line uses.
    pBotao->Glyph().Grafico(ImageDinamico(pNomeImagem));
    pBotao->NumGlyphs(vBotaoNumGlyphs);
}

void TBibliotecaImagens::ImageDinamicoIconeTSpeedButton(TSpeedButton* pBotao, TDovrNameImagem pNomeImagem)
{
    if (!pBotao)
        return;
    // Same order as for TBitBtn: fetching the picture sets the count read below.
    pBotao->Glyph().Grafico(ImageDinamico(pNomeImagem));
    pBotao->NumGlyphs(vBotaoNumGlyphs);
}

void TBibliotecaImagens::ImageDinamicoTImage(TImage* pImage, TDovrNameImagem pNomeImagem)
{
    // A null image is skipped before ImageDinamico runs, so vBotaoNumGlyphs does not change in
    // that case.
    if (pImage)
        pImage->Picture().Grafico(ImageDinamico(pNomeImagem));
}

void TBibliotecaImagens::ImageDinamicoTImageA(const std::vector<TImage*>& pImages, TDovrNameImagem pNomeImagem)
{
    for (TImage* i : pImages)
        ImageDinamicoTImage(i, pNomeImagem);
}

void IconeBotao(TSpeedButton* pBotao, TDovrNameImagem pNomeImagem)
{
    // Without a repository the button simply keeps the icon it has.
    if (BibliotecaImagens)
        BibliotecaImagens->ImageDinamicoIconeTSpeedButton(pBotao, pNomeImagem);
}

void IconeBotoes(const std::vector<TSpeedButton*>& pBotoes, TDovrNameImagem pNomeImagem)
{
    for (TSpeedButton* b : pBotoes)
        IconeBotao(b, pNomeImagem);
}

// ---------------------------------------------------------------- colour roles

TColor CorDoPainel(TPanel* pPainel, bool pFonte)
{
    // 0 is black in VCL colours, so an unknown role or a missing repository paints black and
    // raises nothing.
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

// Colours any kind of control without checking its type, unlike AplicaPapelNoControle, which shows
// a message for types it does not know.
void AplicaPapelPainel(TControl* pControle, const std::string& pPapel)
{
    if (!pControle)
        return;
    if (auto* p = dynamic_cast<TPanel*>(pControle))
        p->ParentBackground(false);
    // The control stops following its parent before it gets the role's colours.
    pControle->ParentColor(false);
    pControle->Font().Color(CorFontePapel(pPapel));
    pControle->Color(CorFundoPapel(pPapel));
}

namespace {

// Fields that show the role's background as well as its font colour. A radio group is no group box here:
// only the data-aware one is coloured, and by its font.
bool PintaFundoDoPapel(TControl* c)
{
    // Refused before the list below is tried, so that a radio group goes on to PintaFonteDoPapel.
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
    // The background group is tried first, then the font-only group. A null control matches
    // neither and ends in the message, so the pointer is not used.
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
    // The style is read, extended and written back, so a title that is already italic, say,
    // becomes bold as well and does not lose it.
    TFontStyles estilo = pGrid->TitleFont().Style();
    estilo << fsBold;
    pGrid->TitleFont().Style(estilo);
    // A VCL grid drawn in the themed style ignores FixedColor; the classic style makes the title
    // colour below show.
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
    // Being disabled outranks being mandatory: false with 1 still gives "CampoConsulta". Among
    // enabled fields only exactly 1 means mandatory; any other number gives "CampoNormal".
    if (!pHabilitado)
        return "CampoConsulta";
    return pObrigatorio == 1 ? "CampoObrigatorio" : "CampoNormal";
}

void EstadoCampo(TControl* pControle, bool pHabilitado, int pObrigatorio)
{
    // Checked before anything is changed, so a refused control keeps its enabled state and the
    // user sees a single message.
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
        // The border goes first, then the field is moved to the left edge and made as wide as the
        // panel, so it fills the panel completely.
        pPainel->BevelOuter(bvNone);
        DefineEsquerda(pControle, 0);
        DefineLargura(pControle, pPainel->Width());
    }
    AplicaPapelNoControle(pControle, PapelDoEstado(pHabilitado, pObrigatorio));
}

void EstadoCampoNoPainel(TPanel* pPainel, TControl* pControle, bool pHabilitado, int pObrigatorio)
{
    // The same work without moving or resizing the field.
    EstadoCampoNoPainelAjusta(pPainel, pControle, pHabilitado, false, pObrigatorio);
}

void EstadoCamposNoPainel(TPanel* pPainel, const std::vector<TControl*>& pControles, bool pHabilitado,
                          int pObrigatorio)
{
    // The panel is optional here: without one the fields still get their colours, but nothing is
    // locked.
    if (pPainel)
        pPainel->Enabled(pHabilitado);
    // One role serves the whole list, since all the fields share the same state.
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
    // Returns false after the message and leaves pCampo untouched. True says only that the type is
    // data-aware; the field name may still be blank.
    if (!aceito) {
        ObjetoInvalido();
        return false;
    }
    pCampo = DbObj_DataField(pControle);
    return true;
}

// Gives two answers: the result tells whether the control can be judged at all, and pObrigatorio
// whether its field is required. Callers must not use pObrigatorio when the result is false.
bool CampoObrigatorioPeloBanco(TControl* pControle, bool& pObrigatorio)
{
    std::string campo;
    if (!CampoDoControle(pControle, campo))
        return false;
    // Set before the early exits, so a control without a field name, source, dataset or matching
    // field counts as optional.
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
    // A control of another type has already caused a message in CampoDoControle and keeps its
    // state and colours.
    if (CampoObrigatorioPeloBanco(pControle, obrigatorio))
        EstadoCampo(pControle, pHabilitado, obrigatorio ? 1 : 0);
}

void EstadoCamposPeloBanco(const std::vector<TControl*>& pControles, bool pHabilitado)
{
    // Each control is handled by itself, so one that is refused does not stop those after it.
    for (TControl* c : pControles)
        EstadoCampoPeloBanco(c, pHabilitado);
}

void EstadoCampoNoPainelPeloBanco(TPanel* pPainel, TControl* pControle, bool pHabilitado, bool pAjustar)
{
    bool obrigatorio = false;
    // The field is judged before the panel is touched, so a refused control leaves the panel as it
    // was.
    if (CampoObrigatorioPeloBanco(pControle, obrigatorio))
        EstadoCampoNoPainelAjusta(pPainel, pControle, pHabilitado, pAjustar, obrigatorio ? 1 : 0);
}

void EstadoCamposNoPainelPeloBanco(TPanel* pPainel, const std::vector<TControl*>& pControles, bool pHabilitado)
{
    // Unlike the version for one field, the panel is switched first, whether or not the controls
    // in the list are accepted.
    if (pPainel)
        pPainel->Enabled(pHabilitado);
    for (TControl* c : pControles) {
        bool obrigatorio = false;
        if (!CampoObrigatorioPeloBanco(c, obrigatorio))
            continue;
        // Check boxes and radio groups are enabled or disabled themselves and keep their colours;
        // the other fields rely on the panel for the lock and only show the role.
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

// ---------------------------------------------------------------- pictures, photos and logos

bool LimpaImagem(TImage* pImage)
{
    // A null image is accepted, and the answer is true in either case.
    if (pImage)
        pImage->Picture().Clear();
    return true;
}

bool ImagemCarregarArquivo(TImage* pImage, const std::string& pArquivo)
{
    // A missing file gives false without a message; only a file that exists and cannot be loaded
    // is reported to the user.
    if (!pImage || !FileExists(pArquivo))
        return false;
    try {
        // The given path is a Windows path; CaminhoReal turns it into the one used on this system.
        pImage->Picture().LoadFromFile(CaminhoReal(pArquivo));
        return true;
    } catch (const std::exception&) {
        Msg_Erro("Erro ao abrir o arguivo \"" + pArquivo + "\"!", cCaixaPadrao);
        return false;
    }
}

namespace {

const char* const cTextoSemFoto = "Não foi encontrado foto para esse cadastro!";

// The photo field of the current record when it holds something; nullptr otherwise.
TField* CampoDaFoto(TDataSet& ds, const std::string& campo)
{
    // A closed dataset is ruled out before it is asked whether it is empty. A missing field and a
    // null one both lead to nullptr as well, so callers have one case to handle.
    if (!ds.Active() || ds.IsEmpty())
        return nullptr;
    TField* f = ds.FindField(campo);
    return f && !f->IsNull() ? f : nullptr;
}

// The record's photo, or the image-not-available picture when its bytes are no JPEG.
void MostrarFoto(TField& campo, TImage* pImage)
{
    TJPEGImage jpeg;
    try {
        jpeg.LoadFromBytes(campo.AsBytes());
        pImage->Picture().Grafico(&jpeg);
    } catch (const std::exception&) {
        // The old picture is replaced in both branches, so the photo of an earlier record cannot
        // stay on screen under this one.
        if (BibliotecaImagens)
            pImage->Picture().Assign(BibliotecaImagens->Img_ImagemNaoDisponivel->Picture());
        else
            pImage->Picture().Clear();
    }
}

} // namespace

bool FotoDaQuery(TDataSet& pQuery, const std::string& pCampo, std::unique_ptr<TJPEGImage>& pFoto, bool pAvisar)
{
    if (TField* f = CampoDaFoto(pQuery, pCampo)) {
        auto jpeg = std::make_unique<TJPEGImage>();
        try {
            jpeg->LoadFromBytes(f->AsBytes());
            // The caller's pointer changes only once the new photo has been decoded; after a
            // failure it still holds what it had.
            pFoto = std::move(jpeg);
            return true;
        } catch (const std::exception&) {
        }
    }
    // A missing photo and unreadable bytes both arrive here and get the same message.
    if (pAvisar)
        Msg_Erro(cTextoSemFoto, cCaixaPadrao);
    return false;
}

bool FotoNoControle(TDataSet& pDataSet, const std::string& pCampo, TImage* pImage, bool pSubstituto, bool pAvisar)
{
    if (!pImage)
        return false;
    // Hidden at the start and shown again only when there is something to see, so no earlier photo
    // remains visible.
    pImage->Visible(false);
    TField* f = CampoDaFoto(pDataSet, pCampo);
    if (!f) {
        if (pAvisar)
            Msg_Erro(cTextoSemFoto, cCaixaPadrao);
        if (pSubstituto && BibliotecaImagens) {
            pImage->Picture().Assign(BibliotecaImagens->Img_ImagemNaoDisponivel->Picture());
            pImage->Visible(true);
        }
        // False even when the substitute is showing: the result speaks of the record, not of the
        // image. A photo with unreadable bytes counts as present and gives true.
        return false;
    }
    MostrarFoto(*f, pImage);
    pImage->Visible(true);
    return true;
}

bool FotoDaVirtualTable(TDataSet& pTabela, const std::string& pCampo, TImage* pImage, bool pAjustar, bool pAvisar)
{
    // An unreadable photo keeps its record: the placeholder shows instead.
    if (!FotoNoControle(pTabela, pCampo, pImage, false, pAvisar))
        return false;
    // Done after loading, with the control's present width and height as the target size.
    if (pAjustar)
        ImagemAjustarAoTamanho(pImage, pImage->Width(), pImage->Height());
    return true;
}

bool FotoNoQRImage(TDataSet& pTabela, const std::string& pCampo, TQRImage* pImagem, bool pAjustar, bool pAvisar)
{
    if (!pImagem)
        return true;
    // Checked in advance, so a record without a photo empties the report image and brings up no
    // message, even with pAvisar set.
    if (!CampoDaFoto(pTabela, pCampo)) {
        pImagem->Picture().Clear();
        return true;
    }
    // A control without owner, living only in this call, lets the report use the loading and
    // fitting written for TImage. It takes the report image's size first, because the fitting
    // works from its width and height.
    TImage temporaria(nullptr);
    temporaria.SetBounds(0, 0, pImagem->Width(), pImagem->Height());
    FotoDaVirtualTable(pTabela, pCampo, &temporaria, pAjustar, pAvisar);
    pImagem->Picture().Assign(temporaria.Picture());
    return true;
}

void CarregaLogoLoja()
{
    if (!BibliotecaImagens)
        return;
    TImage* logo = BibliotecaImagens->img_Lojalogotipo;
    logo->Proportional(true);
    // Found means a picture came: the loader also answers true for a store without a logo.
    LimpaImagem(logo);
    // The loader runs first and the picture is tested only if it succeeded. The logo is cleared
    // beforehand, so an old one cannot pass the test for a store that has none.
    logo->Visible(Loja01_LogomarcaCarregar(nullptr, logo, estado::estacao.vCfg_LOJA) && !logo->Picture().Empty());
}

void LogoLojaNoRelatorio(TQRImage* pImagem)
{
    if (!pImagem)
        return;
    TImage* logo = BibliotecaImagens ? BibliotecaImagens->img_Lojalogotipo : nullptr;
    const bool temLogo = logo && logo->Visible();
    // Without a logo the report image is disabled and its picture left alone; with one it is
    // enabled again.
    pImagem->Enabled(temLogo);
    if (!temLogo)
        return;
    pImagem->Picture().Assign(logo->Picture());
    // Comes after the assignment, so that the adjustment works on the new picture.
    AjustaQRImage(*pImagem);
}

void MarcaDaguaLadrilhar(TForm* pForm, TImage* pImage)
{
    if (!pForm || !pImage)
        return;
    pImage->Transparent(true);
    if (TGraphic* g = pImage->Picture().Grafico())
        g->Transparent(true);
    int w = 0, h = 0, fw = 0, fh = 0;
    // Each call stores a size in its second argument; if any of the four fails, nothing is drawn.
    if (!ObjetoLargura(pImage, w) || !ObjetoAltura(pImage, h) || !ObjetoLargura(pForm, fw) || !ObjetoAltura(pForm, fh))
        return;
    // A control without size would never cover the form.
    QPainter* p = pForm->PintorDoOnPaint();
    // Zero sizes are stopped here, before the divisions below. The painter belongs to the form and
    // is only borrowed.
    if (w <= 0 || h <= 0 || !p || pImage->Picture().Empty())
        return;
    const QImage& figura = pImage->Picture().Graphic();
    // The bounds are inclusive, so a part tile at the right and bottom is covered too. A form 800
    // wide with tiles of 120 gets 800 / 120 = 6, that is columns 0 to 6, reaching 840.
    for (int i = 0; i <= fw / w; ++i)
        for (int j = 0; j <= fh / h; ++j)
            p->drawImage(QPoint(i * w, j * h), figura);
}

} // namespace core

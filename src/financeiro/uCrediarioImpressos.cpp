// uCrediarioImpressos.cpp
#include "financeiro/uCrediarioImpressos.h"
#include "core/Biblioteca.Microsoft.Word.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaExtenso.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "estado/LojaParametros.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"

namespace financeiro {

namespace {

// Left-aligned in the width: cut at the right, padded with blanks.
std::string Esquerda(const std::string& pTexto, int pLargura)
{
    return core::CompletaEspacos(pTexto, "D", pLargura);
}

// Right-aligned in the width: the right-most characters, padded on the left.
std::string Direita(const std::string& pTexto, int pLargura)
{
    return core::CompletaCaractere(pTexto, "E", " ", pLargura);
}

// Money stays in Currency up to the text; rates, prices and quantities times prices, which are
// doubles, go through the overload below.
std::string Valor2(Currency pValor)
{
    return core::FormataCurrCasas(2, pValor, true);
}

std::string Valor2(double pValor)
{
    return core::FormataFloatCasas(2, pValor, true);
}

} // namespace

int Crediario_LarguraRecibo(TForm* pForm)
{
    return fiscal::NFCePrint_Colunas(pForm, 48);
}

// The fixed columns add up to 34 characters (10 + 5 + 11 + 8), whatever the paper width. Titles,
// instalments and the total all pass through here, which is what keeps them aligned.
std::string Crediario_LinhaSaldo(const std::string& pPedido, const std::string& pParcela, const std::string& pData,
                                 const std::string& pValor)
{
    const std::string valor = " " + pValor;
    // A ten-character date becomes twelve with its two blanks, and Direita keeps the last eleven,
    // so the leading blank is the one dropped. An amount of seven characters fills its column
    // exactly with its blank; one of eight makes the row 35 characters long.
    return Esquerda(pPedido, 10) + Esquerda(" " + pParcela, 5) + Direita(" " + pData + " ", 11) +
           (core::TextoTamanho(valor) > 8 ? valor : Direita(valor, 8));
}

// The customer's data and the column titles are written on the first pass of the loop and the
// total on the last. With a single instalment both happen in the same pass; with none, the receipt
// has only its heading and footer.
std::vector<std::string> Crediario_LinhasSaldoEmAberto(TForm* pForm, const std::string& pNome, const std::string& pCpf,
                                                       const std::vector<TCrediarioParcela>& pPendentes, int pLargura)
{
    std::vector<std::string> l;
    fiscal::ImpTexto_CabecalhoRecibo(pForm, "CREDIARIO", "PARCELAS EM ABERTO", pLargura, l);
    // The rule follows the paper width, unlike the rows, which keep their own fixed width.
    const std::string separador = core::RepeteTexto("-", pLargura);
    Currency total;
    for (size_t i = 0; i < pPendentes.size(); ++i) {
        const TCrediarioParcela& p = pPendentes[i];
        if (i == 0) {
            l.push_back("Cliente       : " + pNome);
            l.push_back("CPF           : " + core::FormataCpf(pCpf));
            l.push_back("");
            l.push_back(separador);
            l.push_back(Crediario_LinhaSaldo("Pedido", "Parc.", "Dta.Venc.", "Valor"));
            l.push_back(separador);
        }
        l.push_back(Crediario_LinhaSaldo(p.Pedido, p.Parcela, core::Data_Texto(p.Dta_Venci),
                                         core::FormataCurrCasas(2, p.Vl_Devi)));
        total += p.Vl_Devi;
        // Written as i + 1 because size() is unsigned and subtracting from it would wrap at zero.
        if (i + 1 == pPendentes.size()) {
            l.push_back(separador);
            l.push_back(Crediario_LinhaSaldo("", "", "Total", core::FormataCurrCasas(2, total)));
        }
    }
    l.push_back(fiscal::ImpTexto_Rodape(pLargura, true));
    return l;
}

// The amount printed is pTotal as the caller summed it; the VlParc of pVenda is not read here.
std::vector<std::string> Crediario_LinhasCupom(TForm* pForm, const TCrediarioVenda& pVenda, Currency pTotal,
                                               int pLargura)
{
    std::vector<std::string> l;
    fiscal::ImpTexto_CabecalhoRecibo(pForm, "CREDIARIO", "", pLargura, l);
    l.push_back("Cliente       : " + pVenda.Nome);
    l.push_back("CPF           : " + core::FormataCpf(pVenda.Cpf));
    l.push_back("");
    l.push_back("Pedido        : " + pVenda.Pedido);
    l.push_back("Data Compra   : " + core::Data_Texto(pVenda.Data));
    l.push_back("");
    // The blanks go on the left, so a six-character amount gets four in front of it and ends at
    // the tenth column.
    l.push_back("Valor         : " + core::CompletaEspacos(Valor2(pTotal), "E", 10));
    l.insert(l.end(), 3, "");
    l.push_back("Assinatura:_______________");
    l.insert(l.end(), 2, "");
    l.push_back("__________________________");
    l.push_back("      Nome Atendente");
    l.push_back("");
    l.push_back(fiscal::ImpTexto_Rodape(pLargura, true));
    return l;
}

bool Crediario_ImprimirRecibo(TForm* pForm, const std::vector<std::string>& pLinhas)
{
    if (shell::vCfg_NFCe || shell::vCfg_SAT)
        return fiscal::NFCePrint_Imprimir(pForm, shell::vCfg_LOJA, pLinhas, 3, false, 1);
    return fiscal::Ecf_RelatorioGerencialImprimir(pForm, pLinhas, 1);
}

// The empty text leaves the instructions box of the carnet blank, with no mention of interest.
std::string Crediario_InstrucaoCarne(double pTaxa)
{
    if (pTaxa <= 0)
        return "";
    return "Após o vencimento será acrescentado " + Valor2(pTaxa) + "% de juros ao mês.";
}

// Builds only the list of tag and text pairs; nothing is replaced in a document here. Order
// matters, because the item tags are first turned into numbered tags and only later pairs give
// those numbered tags their values.
core::TDynamicStringArray Crediario_TagsContrato(const TCrediarioVenda& pVenda, Currency pCreditoAberto,
                                           const std::vector<TCrediarioItem>& pItens,
                                           const std::vector<TCrediarioParcela>& pParcelas)
{
    using core::Word_AdicionaTag;
    core::TDynamicStringArray t;
    core::Word_AdicionaTagsLoja(t, shell::vCfg_LOJA);
    Word_AdicionaTag(t, "<Pedi01.Pedido>", pVenda.Pedido);
    Word_AdicionaTag(t, "<Pedi01.Loja>", pVenda.Loja);
    Word_AdicionaTag(t, "<Pedi01.Data>", core::Data_Texto(pVenda.Data));
    Word_AdicionaTag(t, "<Clie01.Nome>", pVenda.Nome);
    Word_AdicionaTag(t, "<Clie01.Limite>", Valor2(pVenda.Limite));
    Word_AdicionaTag(t, "<Clie01.Rece01Pend>", Valor2(pCreditoAberto));
    // Can go negative: a limit of 500 with 800 still open gives -300.
    Word_AdicionaTag(t, "<Clie01.LimiteDisponivel>", Valor2(pVenda.Limite - pCreditoAberto));
    Word_AdicionaTag(t, "<Clie01.Cpf>", pVenda.Cpf);
    Word_AdicionaTag(t, "<Clie01.Ident>", pVenda.RG);
    // District and CEP join the line only when they are not blank, so no stray blank or lone CEP
    // label is printed; city and UF are always added. Street, district Centro, city Santos and SP
    // give the street followed by Centro Santos-SP. The same parts also go out below as separate
    // tags.
    std::string endereco = pVenda.Ende;
    if (!Trim(pVenda.Bairro).empty())
        endereco += " " + pVenda.Bairro;
    endereco += " " + pVenda.Cidade + "-" + pVenda.UF;
    if (!Trim(pVenda.Cep).empty())
        endereco += " CEP " + core::FormataCep(pVenda.Cep);
    Word_AdicionaTag(t, "<Clie01.Endereco>", endereco);
    Word_AdicionaTag(t, "<Clie01.CEP>", pVenda.Cep);
    Word_AdicionaTag(t, "<Clie01.Ende>", pVenda.Ende);
    Word_AdicionaTag(t, "<Clie01.Bairro>", pVenda.Bairro);
    Word_AdicionaTag(t, "<Clie01.Cida>", pVenda.Cidade);
    Word_AdicionaTag(t, "<Clie01.UF>", pVenda.UF);
    Word_AdicionaTag(t, "<Pedi01.Liquido>", Valor2(pVenda.VlVenda));
    Word_AdicionaTag(t, "<Pedi01.LiquidoExtenso>", core::ValorPorExtenso(true, pVenda.VlVenda));
    Word_AdicionaTag(t, "<Rece01.SumVlCredito>", Valor2(pVenda.VlParc));
    Word_AdicionaTag(t, "<Rece01.SumVlCreditoExtenso>", core::ValorPorExtenso(true, pVenda.VlParc));

    // The single line of each item tag grows into one numbered line per sold item.
    std::vector<const TCrediarioItem*> itens;
    // Holds pointers into pItens, which stay valid because the list is only used during this call.
    // The numbering below counts the kept items, so skipped kinds leave no gaps.
    for (const TCrediarioItem& i : pItens)
        if (i.Tipo == "1")
            itens.push_back(&i);
    // The position in this array is the index used when the values are filled in below, so a tag
    // cannot be moved here without changing that loop too.
    const char* const tagsItem[] = {"<Movi01List.Prod01.Codigo>",         "<Movi01List.Prod01.Descr>",
                                    "<Movi01List.Prod01.CodigoComDescr>", "<Movi01List.Qtdade>",
                                    "<Movi01List.Preco>",                 "<Movi01List.PrecoTotal>"};
    // Puts the index before the closing bracket: <Movi01List.Qtdade> with 1 becomes
    // <Movi01List.Qtdade1>. Keeping the bracket at the end stops the tag of item 1 from matching
    // the beginning of the tag of item 10.
    const auto numerada = [](const std::string& pTag, size_t pIndice) {
        return pTag.substr(0, pTag.size() - 1) + std::to_string(pIndice) + ">";
    };
    // Each pass turns the plain tag into a numbered one followed by a line break and the plain tag
    // again, which the next pass then finds. With three items the tag grows to number 0 plus the
    // tag, then number 1 plus the tag, and finally number 2 alone, since the last pass adds no
    // further line.
    for (size_t i = 0; i < itens.size(); ++i)
        for (const char* tag : tagsItem)
            Word_AdicionaTag(t, tag, numerada(tag, i) + (i + 1 < itens.size() ? "\r" + std::string(tag) : ""));
    // The values come in a second loop, after all the numbered tags have been produced; a value
    // placed earlier in the list would look for a tag that is not in the text yet.
    double somaTotal = 0;
    for (size_t i = 0; i < itens.size(); ++i) {
        const TCrediarioItem& it = *itens[i];
        // Product code and number are joined with no separator, in this tag and in the one
        // combined with the description.
        const std::string codigo = it.CodProd + it.Numero;
        // Cut or padded to 45 characters, so a short description carries trailing blanks into the
        // contract.
        const std::string descr = Esquerda(Trim(it.Descr), 45);
        const double precoTotal = it.Preco * it.Qtdade;
        // Adds the line totals as computed, before they are formatted to two decimals.
        somaTotal += precoTotal;
        Word_AdicionaTag(t, numerada(tagsItem[0], i), codigo);
        Word_AdicionaTag(t, numerada(tagsItem[1], i), descr);
        Word_AdicionaTag(t, numerada(tagsItem[2], i), codigo + " " + descr);
        Word_AdicionaTag(t, numerada(tagsItem[3], i), core::FloatParaTexto(it.Qtdade));
        Word_AdicionaTag(t, numerada(tagsItem[4], i), Valor2(it.Preco));
        Word_AdicionaTag(t, numerada(tagsItem[5], i), Valor2(precoTotal));
    }
    Word_AdicionaTag(t, std::string("<Movi01.SumPrecoTotal") + ">", Valor2(somaTotal));

    // The instalments need no numbered tags: each column is one text with a line break between
    // values. All four are built in the same loop, so the nth line of each belongs to the same
    // instalment. Instalments 001 and 002 give 001, a break and 002; an empty list replaces the
    // tags with empty text.
    std::string pedidos, parcelas, vencimentos, valores;
    for (size_t i = 0; i < pParcelas.size(); ++i) {
        const std::string quebra = i ? "\r" : "";
        pedidos += quebra + pParcelas[i].Pedido;
        parcelas += quebra + pParcelas[i].Parcela;
        vencimentos += quebra + core::Data_Texto(pParcelas[i].Dta_Venci);
        valores += quebra + Valor2(pParcelas[i].Vl_Devi);
    }
    Word_AdicionaTag(t, "<Rece01List.Pedido>", pedidos);
    Word_AdicionaTag(t, "<Rece01List.Parcela>", parcelas);
    Word_AdicionaTag(t, "<Rece01List.Dta_Venci>", vencimentos);
    Word_AdicionaTag(t, "<Rece01List.Vl_Devi>", valores);

    // Passing through an integer drops leading zeros, so store 01 is looked up as 1; a blank or
    // non-numeric store falls back to 1.
    const int loja = estado::Loja_Indice(std::to_string(StrToIntDef(Trim(pVenda.Loja), 1)));
    Word_AdicionaTag(t, "<Loja01.Fantasia>", shell::vPar_NomeFantasia);
    Word_AdicionaTag(t, "<Loja01.Cidade>", estado::loja.vLoja01_CIDADE[loja]);
    Word_AdicionaTag(t, "<Loja01.UF>", estado::loja.vLoja01_UF[loja]);
    Word_AdicionaTag(t, "<Tipo_doc.Taxa>", Valor2(pVenda.Taxa));
    return t;
}

// ---- carnet

TQrCarneCrediario::TQrCarneCrediario(TComponent* AOwner) : TQuickRep(AOwner)
{
    // The form is laid out once. Labels whose text changes with each instalment are kept in
    // members, while fixed captions are created and not kept. The controls get the report as
    // owner, and nothing here deletes them.
    Name("QrCarne");
    ReportTitle("Carnê");
    Page().Width = 215.9;
    Page().Length = 279.4;
    Page().Orientation = poPortrait;
    Page().TopMargin = Page().BottomMargin = Page().LeftMargin = Page().RightMargin = 10;
    PrinterSettings().Copies = 1;
    DetailBand1 = new TQRBand(this, rbDetail);
    DetailBand1->Name("DetailBand1");
    DetailBand1->Height(320);
    // AutoSize is off so that a caption filled in later keeps the width given here instead of
    // running into the next column.
    const auto rotulo = [this](int x, int y, int w, const std::string& texto, int tamanho = 8, bool negrito = false) {
        auto* l = new TQRLabel(this);
        l->Parent(DetailBand1);
        l->SetBounds(x, y, w, 17);
        l->AutoSize(false);
        l->Caption(texto);
        l->Font().Size(tamanho);
        if (negrito)
            l->Font().Style(fsBold);
        return l;
    };
    const auto caixa = [this](int x, int y, int w, int h) {
        auto* s = new TQRShape(this);
        s->Parent(DetailBand1);
        s->SetBounds(x, y, w, h);
        s->Shape(qrsRectangle);
    };

    // The stub, on the left.
    qrlReciboTitulo = rotulo(4, 8, 190, "RECIBO DO SACADO", 9, true);
    rotulo(4, 40, 70, "Contrato:");
    qrlReciboContrato = rotulo(76, 40, 120, "");
    rotulo(4, 64, 70, "Vencimento:");
    qrlReciboVencimento = rotulo(76, 64, 120, "");
    rotulo(4, 88, 70, "Parcela:");
    qrlReciboParcela = rotulo(76, 88, 120, "");
    rotulo(4, 112, 70, "Valor:");
    qrlReciboValor = rotulo(76, 112, 120, "");
    rotulo(4, 160, 190, "Data pagto");
    rotulo(4, 180, 190, "_____/_____/_________");
    rotulo(4, 240, 190, "_____________________________");

    // The stub's fields end at 196 and the main part starts at 215, so the dotted line at 205
    // falls in the gap between them.
    auto* divisa = new TQRShape(this);
    divisa->Parent(DetailBand1);
    divisa->SetBounds(205, 0, 1, 300);
    divisa->Shape(qrsVertLine);
    divisa->Pen().Style(psDot);

    // The main part.
    const int x = 215, w = 520;
    qrlFantasia = rotulo(x, 4, w, "", 12, true);
    // The boxes are stacked edge to edge: 28 + 36 = 64, 64 + 36 = 100, 100 + 36 = 136, 136 + 56 =
    // 192 and 192 + 36 = 228. The bars start at 238 and end at 294, inside the band height of 320.
    // Changing one height means moving everything under it.
    caixa(x, 28, w, 36);
    rotulo(x + 4, 30, 300, "Local de pagamento", 7);
    rotulo(x + 4, 45, 300, "Pagável no estabelecimento da compra");
    // The right-hand column starts at 599 and is 130 wide, so it ends at 729, just inside the box
    // edge at 735.
    rotulo(x + 384, 30, 130, "Vencimento", 7);
    qrlVencimento = rotulo(x + 384, 45, 130, "");
    caixa(x, 64, w, 36);
    rotulo(x + 4, 66, 300, "Cedente", 7);
    qrlCedente = rotulo(x + 4, 81, 370, "");
    rotulo(x + 384, 66, 130, "Valor do documento", 7);
    qrlValor = rotulo(x + 384, 81, 130, "");
    caixa(x, 100, w, 36);
    rotulo(x + 4, 102, 120, "Contrato", 7);
    qrlContrato = rotulo(x + 4, 117, 120, "");
    rotulo(x + 130, 102, 120, "Data de emissão", 7);
    qrlEmissao = rotulo(x + 130, 117, 120, "");
    rotulo(x + 384, 102, 130, "Parcela", 7);
    qrlParcela = rotulo(x + 384, 117, 130, "");
    caixa(x, 136, w, 56);
    rotulo(x + 4, 138, 300, "Instruções", 7);
    qrlInstrucoes = rotulo(x + 4, 153, w - 8, "");
    caixa(x, 192, w, 36);
    rotulo(x + 4, 194, 300, "Sacado", 7);
    qrlSacado = rotulo(x + 4, 209, w - 8, "");
    qrImgCodBarra = new TQRImage(this);
    qrImgCodBarra->Parent(DetailBand1);
    // White around the bars, as the readers need; 388 pixels make two a module for the 13 characters of order
    // and instalment, so every bar keeps its width.
    qrImgCodBarra->SetBounds(x + 30, 238, 388, 56);
    DetailBand1->BeforePrint = [this](TQRCustomBand* s, bool& p) { DetailBand1BeforePrint(s, p); };
}

// Must run before printing. The dataset is kept by pointer and has to stay alive and open until
// the report is done; the sale is copied, so the caller may change or drop its own.
void TQrCarneCrediario::Preparar(TDataSet* pParcelas, const TCrediarioVenda& pVenda)
{
    DataSet(pParcelas);
    m_venda = pVenda;
}

void TQrCarneCrediario::DetailBand1BeforePrint(TQRCustomBand*, bool& PrintBand)
{
    TDataSet* d = DataSet();
    // Without a dataset or without rows the band is suppressed, so no blank payment form comes out
    // and no field is read.
    PrintBand = d && !d->IsEmpty();
    if (!PrintBand)
        return;
    // These four values change with each row; the emission date, the rate and the customer come
    // from the sale given to Preparar and are the same on every form.
    const std::string pedido = d->FieldByName("Pedido").AsString();
    const std::string parcela = d->FieldByName("Parcela").AsString();
    const std::string vencimento = core::Data_Texto(d->FieldByName("Dta_Venci").AsDateTime());
    const std::string valor = Valor2(d->FieldByName("Vl_Devi").AsCurrency());
    // The stub and the main part are filled from the same local texts, so the two halves of a form
    // cannot disagree.
    qrlReciboContrato->Caption(pedido);
    qrlReciboVencimento->Caption(vencimento);
    qrlReciboParcela->Caption(parcela);
    qrlReciboValor->Caption(valor);
    qrlFantasia->Caption(shell::vPar_NomeFantasia);
    qrlVencimento->Caption(vencimento);
    qrlCedente->Caption(shell::vPar_NomeFantasia);
    qrlValor->Caption(valor);
    qrlContrato->Caption(pedido);
    qrlEmissao->Caption(core::Data_Texto(m_venda.Data));
    qrlParcela->Caption(parcela);
    qrlInstrucoes->Caption(Crediario_InstrucaoCarne(m_venda.Taxa));
    qrlSacado->Caption(m_venda.Nome);
    // The settlement screen's order box reads the order and the instalment back from these bars.
    core::QuickRep_CodBarra39(pedido + parcela, *qrImgCodBarra);
}

} // namespace financeiro

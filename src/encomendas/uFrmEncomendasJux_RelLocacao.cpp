// uFrmEncomendasJux_RelLocacao.cpp
#include "encomendas/uFrmEncomendasJux_RelLocacao.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uSessao.h"
#include <functional>

namespace encomendas {

// Prints the rental contract and the delivery inspection term of one order. The form's constructor
// lays out the reports once, with labels that read the queries only while printing; AbrirDados
// then opens the order, its items and its instalments, adds them up and fills the captions that
// are fixed per order. The contract is four reports joined in a composite, and the term is a
// report of its own over the same item query. The two functions at the end create the form through
// this pointer, run one print and release it, so the pointer is null between prints.
TFrmEncomendasJux_RelLocacao* FrmEncomendasJux_RelLocacao = nullptr;

namespace {

// The inner joins mean an order whose store, seller, client, city or state has no match returns no
// row, and AbrirDados then treats it as not found. Each "--" line needs its \n, or the rest of the
// statement would become part of the comment. Valor is gross less discount: 1050 with a discount
// of 100 gives 950.
const char* const cSqlPedi01 =
    "select p.Pedido, p.Data, p.Dta_Proc, p.Dta_Producao,\n"
    "       p.Entr_QtDiaria, p.Bruto, p.Desconto, (p.Bruto-p.Desconto) AS Valor,\n"
    "       -- Dados de Entrega\n"
    "       p.entr_endereco, p.entr_contato, p.entr_fone,\n"
    "       p.entr_km, p.entr_taxa_entrega,\n"
    "       -- Loja\n"
    "       p.loja,\n"
    "       l.descloja as lkLoja01_DescLoja, l.razao_social as lkLoja01_Razao_Social, l.CNPJ as lkLoja01_CNPJ,\n"
    "       l.ENDERECO||' '||l.NUMERO as lkLoja01_ENDERECO,\n"
    "       l.TELEFONE as lkLoja01_TELEFONE,\n"
    "       l.Email as lkLoja01_Email,\n"
    "       -- Cliente\n"
    "       c.CodClie as lkClie01_CodClie, c.Nome   as lkClie01_Nome  ,\n"
    "       c.Ident   as lkClie01_Ident  , c.Cpf    as lkClie01_Cpf   ,\n"
    "       c.Inscr   as lkClie01_Inscr  , c.CGC    as lkClie01_Cgc   ,\n"
    "       c.Ende    as lkClie01_Ende   , c.Bairro as lkClie01_Bairro, c.Cep   as lkClie01_CEP,\n"
    "       c.TELE    as lkClie01_TELE   , c.TELE2  as lkClie01_TELE2 , c.TELE3 as lkClie01_TELE3,  c.FAX as lkClie01_FAX,\n"
    "       cc.nome_municipio as lkClie01_Cidade, cu.uf as lkClie01_UF,\n"
    "       -- Vendedor\n"
    "       v.nomevend as lkVend01_NomeVend,\n"
    "       --\n"
    "       p.Obsp1\n"
    "from Pedi01 p\n"
    "     inner join Loja01 l      on p.loja     = l.codloja\n"
    "     inner join Vend01 v      on p.vendedor = v.vendedor\n"
    "     inner join Clie01 c      on p.CodForn  = c.CodClie\n"
    "     inner join Cad_Cidade cc on c.Cod_Cida =cc.Municipio_Cod_Ibge\n"
    "     inner join Cad_Uf     cu on c.Cod_Uf   =cu.Uf_Cod_Ibge\n"
    "where (1=1) \n"
    "/*Filtro*/\n"
    "order by Pedido";

// Only movement types 'B' and '1' reach the reports. Both line totals are computed by the
// database, and preco_bruto is the column the reports print under the deposit heading "Caução".
const char* const cSqlMovi01 = "select m.Pedido, m.dta_ped, m.codprod, m.numero,\n"
                               "       pr.descr as lkProd01_Descr,\n"
                               "       m.qtdade, m.preco, (m.qtdade*m.preco) as PrecoTotal,\n"
                               "       m.preco_bruto, (m.qtdade*m.preco_bruto) as Preco_BrutoTotal\n"
                               "from movi01 m      \n"
                               "     inner join prod01 pr on m.codprod=pr.codprod\n"
                               "where (m.tipo in ('B', '1')) \n"
                               "/*Filtro*/\n"
                               "order by m.Pedido, m.codprod, m.numero";

// Among the amounts selected, vl_devi_lig is the one printed per instalment and added up by Somar.
// The order by parcela is the order of the lines on the contract.
const char* const cSqlRece01 = "select t.descricao as lkTipo_DocDescricao,\n"
                               "       r.pedido, r.parcela, r.tipodoc, r.data, r.dta_venci, r.dta_pagto,\n"
                               "       r.vl_devi, r.vl_desc, r.vl_acresc, r.vl_devi_lig, r.vl_pago\n"
                               "from Rece01 r\n"
                               "     inner join tipo_doc t on t.codigo = r.tipodoc\n"
                               "where (1=1) \n"
                               "/*Filtro*/\n"
                               "order by r.Pedido, r.parcela";

// pTirar is a set of single characters, not a sequence to look for: "12.345/6-7" with "./- " gives
// "1234567". The comparison goes byte by byte, so the set should hold ASCII characters only.
std::string SemCaracteres(std::string s, const std::string& pTirar)
{
    std::string r;
    for (char c : s)
        if (pTirar.find(c) == std::string::npos)
            r += c;
    return r;
}

std::string Valor(Currency v) { return core::FormataCurrCasas(2, v, true); }

std::string Filtro(const std::string& pSql, const std::string& pAlias)
{
    // The order travels as a bound value in place of the quoted text.
    const std::string marca = "/*Filtro*/";
    // Works on a copy, so the base text keeps its marker for the next order. With alias "p" the
    // marker becomes " and (p.pedido=:PEDIDO)", which is why each query has a where (1=1) before
    // it. A query without the marker makes replace throw out_of_range, as find then returns npos.
    std::string s = pSql;
    s.replace(s.find(marca), marca.size(), " and (" + pAlias + ".pedido=:PEDIDO)");
    return s;
}

// A label whose text is read when it prints.
TQRLabel* Rotulo(TQRCustomBand* pBanda, int pLeft, int pTop, const std::string& pTexto,
                 std::function<std::string()> pValor = {})
{
    // The band is both owner and parent: it frees the label and prints it, with the position
    // counted from the band's corner.
    auto* l = new TQRLabel(pBanda);
    l->Parent(pBanda);
    l->Left(pLeft);
    l->Top(pTop);
    l->Caption(pTexto);
    l->AutoStretch(true);
    // Text and function are captured by copy because the label prints long after this call has
    // ended. A label without a function keeps its Caption, and that is how the Preencher methods
    // can set it later.
    if (pValor)
        l->OnPrint = [pTexto, pValor](TObject*, std::string& v) { v = pTexto + pValor(); };
    return l;
}

// The report owns the band, so callers keep the pointer only while they place labels on it.
TQRBand* Banda(TQuickRep* pRel, TQRBandType pTipo, int pAltura)
{
    auto* b = new TQRBand(pRel, pTipo);
    b->Parent(pRel);
    b->Height(pAltura);
    return b;
}

TQuickRep* Relatorio(TComponent* pDono, const std::string& pTitulo)
{
    auto* r = new TQuickRep(pDono);
    r->ReportTitle(pTitulo);
    // Letter-size portrait pages.
    r->Page().Width = 215.9;
    r->Page().Length = 279.4;
    r->Page().Orientation = poPortrait;
    return r;
}

} // namespace

// The company number wins whenever something is left after the punctuation is removed. A field
// holding only mask characters, such as "../-", strips to nothing and the CPF is used instead.
std::string RelLocacao_CnpjCpf(const std::string& pCgc, const std::string& pCpf)
{
    const std::string cnpj = SemCaracteres(pCgc, "./- ");
    return core::FormataCnpjCpf(!cnpj.empty() ? cnpj : SemCaracteres(pCpf, ".- "));
}

// Uses the same test as RelLocacao_CnpjCpf, so the two lines of the contract agree on company or
// person. The company's registration loses its punctuation; the identity number is returned as
// stored.
std::string RelLocacao_InscrRG(const std::string& pCgc, const std::string& pInscr, const std::string& pIdent)
{
    if (!SemCaracteres(pCgc, "./- ").empty())
        return SemCaracteres(pInscr, "./\\- ");
    return pIdent;
}

std::string RelLocacao_Telefones(const std::string& pTele, const std::string& pTele2, const std::string& pTele3,
                                 const std::string& pFax)
{
    std::string r;
    // Blank numbers are skipped and the separator is added only when something precedes it. A
    // first phone A and a fax B, with the other two empty, give "A  /  Fax: B", and a fax alone
    // gives "Fax: B" with no leading slash.
    const auto juntar = [&r](const std::string& pPrefixo, const std::string& pFone) {
        if (Trim(pFone).empty())
            return;
        if (!r.empty())
            r += "  /  ";
        r += pPrefixo + core::FormataTelefone(pFone, false);
    };
    juntar("", pTele);
    juntar("", pTele2);
    juntar("", pTele3);
    juntar("Fax: ", pFax);
    return r;
}

std::string RelLocacao_Vencimento(TDateTime pVenci, TDateTime pPagto)
{
    // Zero is the empty TDateTime, which is what a null date field yields, so it stands for an
    // instalment not yet paid. A paid one shows the payment date in capitals in place of its due
    // date.
    if (pPagto == 0)
        return core::Data_Texto(pVenci);
    return UpperCase("Pagamento efetuado em: " + core::Data_Texto(pPagto));
}

// The line breaks are set by hand and the amount is padded to 13 places, so changed wording needs
// its lines broken again to fit the page and the space above item 8.
std::string RelLocacao_TextoCaucao(Currency pCaucao)
{
    return "Como garantia da devolução dos  produtos locados em  perfeito estado e uso,  fica ajustado  que a\r\n"
           "Locadora emitirá em prol da Locadora o equivalente a R$ " +
           core::CompletaEspacosEsquerda(Valor(pCaucao), 13) +
           ", a  título de cheque caução,\r\n"
           "que será devolvido no estabelecimento da Locadora um dia após a devolução dos bens locados,\r\n"
           "mediante a troca por outro título de igual valor, ou retido até a reposição dos bens devolvidos\r\n"
           "em desacordo com o que foi entregue (danificados ou faltantes), cujo valor a Locatária pagará\r\n"
           "conforme a tabela de preços da Locadora.";
}

// The dates arrive already formatted as text, and everything comes from the arguments, so the form
// need not exist.
std::string RelLocacao_TermoDeclara(const std::string& pPedido, const std::string& pDtaProc,
                                    const std::string& pDtaProducao)
{
    return "Referido termo integra ao instrumento principal denominado contrato de locação sob o nº (" +
           core::CompletaEspacosEsquerda(pPedido, 10) + ").\r\n" + pDtaProc + "-" + pDtaProducao +
           "., onde as partes abaixo identificadas ou representadas por seus prepostos,\r\n"
           "declaram o recebimento em perfeito estado de uso dos seguintes bens:";
}

// The order number falls in the middle of a sentence, padded to 10 places, and the underscores are
// the blanks for signing. The label that shows this text is the last in its band, so added lines
// push nothing aside but need room in the band's 420.
std::string RelLocacao_DeclaroQueConferi(const std::string& pPedido)
{
    return "Eu_____________________________________________, declaro que conferi e atestei o perfeito estado de\r\n"
           "todo o material citado neste contrato de n." +
           core::CompletaEspacosEsquerda(pPedido, 10) +
           "  e me responsabilizo em  devolve-lo  conforme\r\n"
           "recebido, me comprometendo a fazer o pagamento de possíveis quebras e  faltas no ato da devolução.\r\n"
           " \r\n"
           "Assinaturas:\r\n"
           "Responsável por separar o material:____________________________________\r\n \r\n"
           "Motorista (entrega no cliente):________________________________________\r\n \r\n"
           "Motorista (entrega devolução):_________________________________________\r\n \r\n"
           "Conferente loja (Devolução de cliente):________________________________\r\n \r\n"
           "Estoquista:____________________________________________________________";
}

// The layouts need no data, only the form itself, so they are built before any query exists.
// FormCreate is called directly as the last step and loads the query texts that AbrirDados depends
// on.
TFrmEncomendasJux_RelLocacao::TFrmEncomendasJux_RelLocacao(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmEncomendasJux_RelLocacao");
    QRCompositeReportContrato = new TQRCompositeReport(this);
    QRCompositeReportContrato->ReportTitle("CONTRATO DE LOCAÇÃO");
    // Runs when the composite is prepared, not here, so the four report pointers it reads have
    // been set by MontarContrato by then.
    QRCompositeReportContrato->OnAddReports = [this](TObject* s) { QRCompositeReportContratoAddReports(s); };
    MontarContrato();
    MontarVistoria();
    FormCreate(this);
}

void TFrmEncomendasJux_RelLocacao::FormCreate(TObject*)
{
    // Base texts, still with the filter marker; AbrirDados derives the filtered statement from
    // them each time and does not write it back.
    vQryInicial_QryPedi01 = cSqlPedi01;
    vQryInicial_QryMovi01 = cSqlMovi01;
    vQryInicial_QryRece01 = cSqlRece01;
}

void TFrmEncomendasJux_RelLocacao::QRCompositeReportContratoAddReports(TObject*)
{
    // The order of this list is the order of the printed pages: parties, goods, payment, clauses.
    // The inspection term stays out, as it is printed by itself.
    for (TQuickRep* r : {QuickRep1, QuickRep2, QuickRep3, QuickRep4})
        QRCompositeReportContrato->Reports().Add(r);
}

TFrmEncomendasJux_RelLocacao::~TFrmEncomendasJux_RelLocacao()
{
    // Cleared only if it still points to this object. Release may destroy a form later than the
    // call, and by then the pointer could belong to a newer one.
    if (FrmEncomendasJux_RelLocacao == this)
        FrmEncomendasJux_RelLocacao = nullptr;
}

// Returns true only with a connection, three open queries and an existing order. The reports
// should be printed only after that, since their labels read these queries directly.
bool TFrmEncomendasJux_RelLocacao::AbrirDados(const std::string& pPedido)
{
    // The connection provider is itself optional and is tested before being called; without it the
    // result is the same as having no connection.
    TIBCConnection* banco = core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
    if (!banco)
        return false;
    const core::TSqlParametros par{{"PEDIDO", pPedido}};
    // New query objects for each order, replacing those of the previous one, so the reports have
    // to be pointed at them again further down.
    QryPedi01 = std::make_unique<TIBCQuery>(*banco);
    QryMovi01 = std::make_unique<TIBCQuery>(*banco);
    QryRece01 = std::make_unique<TIBCQuery>(*banco);
    // Evaluation stops at the first query that fails, so the later ones may remain closed.
    if (!core::Sql_Abrir(*QryPedi01, Filtro(vQryInicial_QryPedi01, "p"), par, true) ||
        !core::Sql_Abrir(*QryMovi01, Filtro(vQryInicial_QryMovi01, "m"), par, true) ||
        !core::Sql_Abrir(*QryRece01, Filtro(vQryInicial_QryRece01, "r"), par, true))
        return false;
    // An order that is not there would print an empty contract.
    if (QryPedi01->IsEmpty())
        return false;
    // The first and fourth reports get no dataset: their labels read the single row of QryPedi01.
    // The item query serves both the contract and the term.
    QuickRep2->DataSet(QryMovi01.get());
    QuickRep3->DataSet(QryRece01.get());
    QuickRepVistoria->DataSet(QryMovi01.get());
    // Has to come before PreencherContrato, which writes the deposit total into the text of clause
    // 7.
    Somar();
    PreencherContrato();
    PreencherTermo();
    return true;
}

void TFrmEncomendasJux_RelLocacao::PreencherContrato()
{
    QRLblNr->Caption("Nº " + Pedi01Texto("PEDIDO"));
    // The date comes from the session and the time from the clock. Cutting the first 11 characters
    // removes a ten-character date and the space after it, leaving the time; a change in that text
    // format would need another offset.
    QRLbl_Emitido->Caption("Emitido em " + core::Data_Texto(shell::vDataHoje) + " as " +
                           core::Data_TextoComHora(Now()).substr(11));
    QRLblPeriodo->Caption("de " + Pedi01Data("DTA_PROC") + " até " + Pedi01Data("DTA_PRODUCAO"));
    // The deposit stated in the clause is the sum of quantity times preco_bruto over the items,
    // the same figure printed in the "T.Caução" total.
    QRLbl7_Texto->Caption(RelLocacao_TextoCaucao(vSomaPrecoBrutoTotal));
    QRLbl10_Data->Caption(Pedi01Texto("LKCLIE01_CIDADE") + ", " + core::Data_Extenso(shell::vDataHoje));
}

void TFrmEncomendasJux_RelLocacao::PreencherTermo()
{
    // The Montar methods leave these captions empty, so they are filled for each order once its
    // data is open.
    QRLbl_TermVistoriaDeclara->Caption(
        RelLocacao_TermoDeclara(Pedi01Texto("PEDIDO"), Pedi01Data("DTA_PROC"), Pedi01Data("DTA_PRODUCAO")));
    QuickRepVistoria_DeclaroQueConferi->Caption(RelLocacao_DeclaroQueConferi(Pedi01Texto("PEDIDO")));
}

void TFrmEncomendasJux_RelLocacao::Somar()
{
    // Reset first, so a second order opened on the same form does not add to the first. Items of
    // 10 at 2.00 and 5 at 4.00 give a quantity of 15 and a total of 40.00.
    vSomaQtdade = vSomaPrecoTotal = vSomaPrecoBrutoTotal = vSomaParcelas = Currency();
    for (QryMovi01->First(); !QryMovi01->Eof(); QryMovi01->Next()) {
        vSomaQtdade += QryMovi01->FieldByName("QTDADE").AsCurrency();
        vSomaPrecoTotal += QryMovi01->FieldByName("PRECOTOTAL").AsCurrency();
        vSomaPrecoBrutoTotal += QryMovi01->FieldByName("PRECO_BRUTOTOTAL").AsCurrency();
    }
    // Back to the first row, because the walk has left the query at its end and the report reads
    // the same object. The instalment query is rewound below for the same reason.
    QryMovi01->First();
    for (QryRece01->First(); !QryRece01->Eof(); QryRece01->Next())
        vSomaParcelas += QryRece01->FieldByName("VL_DEVI_LIG").AsCurrency();
    QryRece01->First();
}

bool TFrmEncomendasJux_RelLocacao::ImprimirContrato(const std::string& pPedido)
{
    // A missing connection, a query that fails and an unknown order all end in the same message
    // and a false result.
    if (!AbrirDados(pPedido)) {
        core::Msg_Erro(cRelLocacao_MsgSemDados, core::cCaixaPadrao);
        return false;
    }
    QRCompositeReportContrato->PrinterSettings().Copies = 1;
    core::QuickRep_VisualizarComposto(*QRCompositeReportContrato, *QuickRep1);
    return true;
}

bool TFrmEncomendasJux_RelLocacao::ImprimirTermoDeVistoriaDeEntrega(const std::string& pPedido, bool pPreview)
{
    if (!AbrirDados(pPedido)) {
        core::Msg_Erro(cRelLocacao_MsgSemDados, core::cCaixaPadrao);
        return false;
    }
    // Both ways print the same prepared report; pPreview only decides whether it is shown first or
    // goes straight to the printer.
    if (pPreview)
        core::QuickRep_VisualizarModal(*QuickRepVistoria);
    else
        QuickRepVistoria->Print();
    return true;
}

// Gives empty text while no order has been opened, so a label can call it at any time. The field
// name must be a column of cSqlPedi01.
std::string TFrmEncomendasJux_RelLocacao::Pedi01Texto(const char* pCampo) const
{
    return QryPedi01 ? QryPedi01->FieldByName(pCampo).AsString() : std::string();
}

// Zero before an order is opened, as with the empty text of Pedi01Texto.
Currency TFrmEncomendasJux_RelLocacao::Pedi01Valor(const char* pCampo) const
{
    return QryPedi01 ? QryPedi01->FieldByName(pCampo).AsCurrency() : Currency();
}

std::string TFrmEncomendasJux_RelLocacao::Pedi01Data(const char* pCampo) const
{
    return QryPedi01 ? core::Data_Texto(QryPedi01->FieldByName(pCampo).AsDateTime()) : std::string();
}

// Shared by the contract's goods table and the term. The product and quantity columns are fixed;
// the amounts follow in the order of the list, which the caller must match to its headings.
void TFrmEncomendasJux_RelLocacao::ItensDetalhe(TQRBand* pBanda, std::initializer_list<const char*> pValores)
{
    // The query is reached through this at print time, so the label follows the current row and
    // whichever query object AbrirDados created last.
    Rotulo(pBanda, 0, 0, "", [this] {
        return QryMovi01->FieldByName("CODPROD").AsString() + " " + QryMovi01->FieldByName("NUMERO").AsString() + " " +
               QryMovi01->FieldByName("LKPROD01_DESCR").AsString();
    });
    Rotulo(pBanda, 380, 0, "", [this] { return core::FormataPelasCasas(QryMovi01->FieldByName("QTDADE").AsFloat()); });
    // Amounts start at 430 and step by 70, so four fields land at 430, 500, 570 and 640, the
    // positions the headings use.
    int x = 430;
    for (const char* campo : pValores) {
        // Captures the pointer itself, which outlives the call because the callers pass string
        // literals; the list holding it does not, so it must not be captured by reference.
        Rotulo(pBanda, x, 0, "", [this, campo] { return Valor(QryMovi01->FieldByName(campo).AsCurrency()); });
        x += 70;
    }
}

void TFrmEncomendasJux_RelLocacao::MontarContrato()
{
    // These two helpers are local, so the label functions below take them by copy; a reference
    // would dangle once this method returns.
    const auto p = [this](const char* c) { return Pedi01Texto(c); };
    const auto pm = [this](const char* c) { return Pedi01Valor(c); };

    // The parties, the place and time.
    QuickRep1 = Relatorio(this, "CabDadosLocatario");
    TQRBand* b = Banda(QuickRep1, rbTitle, 700);
    Rotulo(b, 250, 0, "CONTRATO DE LOCAÇÃO")->Font().Style({fsBold});
    // Labels kept in a member and given no function are the ones PreencherContrato fills in for
    // each order.
    QRLblNr = Rotulo(b, 600, 0, "Nº ");
    QRLbl_Emitido = Rotulo(b, 0, 20, "Emitido em ");
    Rotulo(b, 0, 40, "Periodo : ");
    QRLblPeriodo = Rotulo(b, 70, 40, "");
    Rotulo(b, 400, 40, "Vendedor : ", [p] { return p("LKVEND01_NOMEVEND"); });
    Rotulo(b, 0, 70, "1.LOCADOR:")->Font().Style({fsBold});
    Rotulo(b, 10, 88, "", [p] { return p("LKLOJA01_DESCLOJA") + "  " + p("LKLOJA01_RAZAO_SOCIAL"); });
    Rotulo(b, 10, 106, "Endereço   : ", [p] { return p("LKLOJA01_ENDERECO"); });
    Rotulo(b, 10, 124, "CGC / CNPJ : ", [p] { return p("LKLOJA01_CNPJ"); });
    Rotulo(b, 10, 142, "Fone       : ", [p] { return core::FormataTelefone(p("LKLOJA01_TELEFONE"), false); });
    Rotulo(b, 0, 170, "2.LOCATARIO(a):")->Font().Style({fsBold});
    Rotulo(b, 10, 188, "Cliente  : ", [p] { return p("LKCLIE01_CODCLIE") + " " + p("LKCLIE01_NOME"); });
    // Both client documents go through the company-or-person choice, so this line and the next
    // always describe the same kind of client.
    Rotulo(b, 10, 206, "CPF/CNPJ : ", [p] { return RelLocacao_CnpjCpf(p("LKCLIE01_CGC"), p("LKCLIE01_CPF")); });
    Rotulo(b, 10, 224, "RG / IE  : ",
           [p] { return RelLocacao_InscrRG(p("LKCLIE01_CGC"), p("LKCLIE01_INSCR"), p("LKCLIE01_IDENT")); });
    Rotulo(b, 10, 242, "Endereço : ", [p] { return p("LKCLIE01_ENDE"); });
    Rotulo(b, 10, 260, "Telefone : ", [p] {
        return RelLocacao_Telefones(p("LKCLIE01_TELE"), p("LKCLIE01_TELE2"), p("LKCLIE01_TELE3"), p("LKCLIE01_FAX"));
    });
    Rotulo(b, 450, 188, "Bairro  : ", [p] { return p("LKCLIE01_BAIRRO"); });
    Rotulo(b, 450, 206, "Cidade  : ", [p] { return p("LKCLIE01_CIDADE"); });
    Rotulo(b, 450, 224, "UF      : ", [p] { return p("LKCLIE01_UF"); });
    Rotulo(b, 450, 242, "CEP     : ", [p] { return p("LKCLIE01_CEP"); });
    Rotulo(b, 0, 290, "3.LOCAL E HORÁRIO:")->Font().Style({fsBold});
    Rotulo(b, 10, 308, "Endereço : ", [p] { return p("ENTR_ENDERECO"); });
    Rotulo(b, 10, 326, "Contato  : ", [p] { return p("ENTR_CONTATO"); });
    Rotulo(b, 10, 344, "Telefone : ", [p] { return core::FormataTelefone(p("ENTR_FONE"), false); });
    // Fixed text with blanks to be filled in by hand. It has four lines and the next label starts
    // 90 lower, so more lines would need that label moved.
    QRLbl4_Texto = Rotulo(b, 0, 380,
           "4. O(a) LOCATARIO(a) autoriza a receber os bens no local de entrega:\r\n"
           "Nome: ______________________________________ Estado civil: ______________ Profissão: ______________\r\n"
           "CPF: ____________________ Endereço: ___________________________________________________________\r\n"
           "Bairro: ____________________ Cidade: ____________________ Telefone de contato: ________________");
    QRLbl4_Atencao = Rotulo(b, 0, 470,
           "ATENÇÃO: TODO O MATERIAL DEVERÁ SER DEVOLVIDO LIMPO, EXCETO TOALHAS, MESAS E CADEIRAS, SOB PENA DE\r\n"
           "COBRANÇA DE TAXA DE 30% SOBRE O VALOR DA LOCAÇÃO.");

    // The rented goods.
    QuickRep2 = Relatorio(this, "DescricaoDosBens");
    // The headings sit in a column header band, which is printed again on each page when the items
    // run over.
    b = Banda(QuickRep2, rbColumnHeader, 40);
    Rotulo(b, 0, 0, "5.DESCRIÇÃO DOS BENS LOCADOS:")->Font().Style({fsBold});
    Rotulo(b, 0, 20, "Produto");
    Rotulo(b, 380, 20, "Qtd");
    Rotulo(b, 430, 20, "Pc. Un");
    Rotulo(b, 500, 20, "Caução");
    Rotulo(b, 570, 20, "Total");
    Rotulo(b, 640, 20, "T.Caução");
    // The field order follows the headings above: unit price at 430, deposit at 500, total at 570
    // and total deposit at 640.
    ItensDetalhe(Banda(QuickRep2, rbDetail, 18), {"PRECO", "PRECO_BRUTO", "PRECOTOTAL", "PRECO_BRUTOTOTAL"});
    b = Banda(QuickRep2, rbSummary, 170);
    Rotulo(b, 300, 0, "Total :");
    // These totals stand under their columns at the same left positions and come from Somar, so
    // they are read at print time but not accumulated by the report.
    Rotulo(b, 380, 0, "", [this] { return core::CurrParaTexto(vSomaQtdade); });
    Rotulo(b, 570, 0, "", [this] { return Valor(vSomaPrecoTotal); });
    Rotulo(b, 640, 0, "", [this] { return Valor(vSomaPrecoBrutoTotal); });
    Rotulo(b, 0, 22, "Obs: ", [p] { return p("OBSP1"); });
    Rotulo(b, 400, 40, "Qtde Itens .....: ", [this] { return core::CurrParaTexto(vSomaQtdade); });
    Rotulo(b, 400, 58, "Total Prod. ....: ", [this] { return Valor(vSomaPrecoTotal); });
    Rotulo(b, 400, 76, "Qt. diárias ....: ", [p] { return p("ENTR_QTDIARIA"); });
    // The gross value of the order includes the delivery fee, so the fee is taken out here and
    // shown on its own line. With a gross of 1050, a fee of 50 and a discount of 100, the lines
    // read 1000, 100, 50 and 950, and 1000 - 100 + 50 gives the net.
    Rotulo(b, 400, 94, "Total Bruto ....: ", [pm] { return Valor(pm("BRUTO") - pm("ENTR_TAXA_ENTREGA")); });
    Rotulo(b, 400, 112, "Desconto .......: ", [pm] { return Valor(pm("DESCONTO")); });
    Rotulo(b, 400, 130, "Taxa de Entregas: ", [pm] { return Valor(pm("ENTR_TAXA_ENTREGA")); });
    Rotulo(b, 400, 148, "Total Liq. .....: ", [pm] { return Valor(pm("VALOR")); });

    // The payment.
    QuickRep3 = Relatorio(this, "DoPreco");
    b = Banda(QuickRep3, rbColumnHeader, 60);
    Rotulo(b, 0, 0, "6.Do preço da locação:")->Font().Style({fsBold});
    QRLbl6_Texto = Rotulo(b, 0, 20, "6.1. Fica avençado o pagamento do valor total na seguinte forma:");
    Rotulo(b, 0, 40, "Parc.");
    Rotulo(b, 60, 40, "Tipo de documento");
    Rotulo(b, 330, 40, "Valor");
    Rotulo(b, 430, 40, "Vencimento");
    b = Banda(QuickRep3, rbDetail, 18);
    // Reads the instalment query directly, without the null test of Pedi01Texto, so this report
    // can print only after AbrirDados has succeeded.
    const auto r = [this](const char* c) { return QryRece01->FieldByName(c).AsString(); };
    Rotulo(b, 0, 0, "", [r] { return r("PARCELA"); });
    Rotulo(b, 60, 0, "", [r] { return r("LKTIPO_DOCDESCRICAO"); });
    Rotulo(b, 330, 0, "", [this] { return Valor(QryRece01->FieldByName("VL_DEVI_LIG").AsCurrency()); });
    // The column headed "Vencimento" shows the payment notice instead of a due date once the
    // instalment is paid.
    Rotulo(b, 430, 0, "", [this] {
        return RelLocacao_Vencimento(QryRece01->FieldByName("DTA_VENCI").AsDateTime(),
                                     QryRece01->FieldByName("DTA_PAGTO").AsDateTime());
    });
    b = Banda(QuickRep3, rbSummary, 20);
    // The label starts left of the value column because its own text precedes the figure.
    Rotulo(b, 260, 0, "Total : ", [this] { return Valor(vSomaParcelas); });

    // The clauses, on a page of their own.
    QuickRep4 = Relatorio(this, "Clausulas");
    b = Banda(QuickRep4, rbTitle, 730);
    Rotulo(b, 0, 0, "7.Do Cheque Caução")->Font().Style({fsBold});
    // Empty until PreencherContrato writes the deposit text; it has the space from 18 to 140
    // before the next heading.
    QRLbl7_Texto = Rotulo(b, 0, 18, "");
    Rotulo(b, 0, 140, "8.Das obrigações da locatária:")->Font().Style({fsBold});
    // The clauses cite others by number: 8.6 points to item 6, whose heading is in the third
    // report, and 9.1 to item 3 in the first. Renumbering a heading means changing these texts as
    // well.
    QRLbl8_Texto = Rotulo(b, 0, 158,
           "8.1. Manter os bens locados em bom estado de conservação e uso até a sua devolução;\r\n"
           "8.2. Estar presente, ou enviar preposto, na entrega, para conferir os bens e assinar o seu recebimento;\r\n"
           "8.3. Devolver os bens no máximo 36 horas após o evento; caindo em domingo, a devolução passa para a\r\n"
           "     segunda-feira seguinte, às 09:00;\r\n"
           "8.4. Dar livre acesso ao pessoal da Locadora para a retirada dos bens;\r\n"
           "8.5. Pagar os bens faltantes ou danificados em até 48 horas, sob pena de apresentação do cheque caução;\r\n"
           "8.6. Pagar os valores na forma do item 6.");
    Rotulo(b, 0, 290, "9. Das obrigações da Locadora:")->Font().Style({fsBold});
    QRLbl9_Texto = Rotulo(b, 0, 308,
           "9.1. Entregar os bens em bom estado na data, hora e local combinados no item 3;\r\n"
           "9.2. Retirar os bens no prazo combinado;\r\n"
           "9.3. Apresentar os títulos nas datas de seus vencimentos.");
    Rotulo(b, 0, 370, "10. Disposições Gerais:")->Font().Style({fsBold});
    // The longest block of the page, with 222 units before the place and date line at 610. Lines
    // added here use up that room before they reach the signatures.
    QRLbl10_Texto = Rotulo(b, 0, 388,
           "10.1. Os termos de vistoria de entrega e de devolução integram este contrato;\r\n"
           "10.2. O cancelamento se fará por escrito com no mínimo 15 dias de antecedência da entrega; depois disso\r\n"
           "      a primeira parcela fica retida pela Locadora;\r\n"
           "10.3. No cancelamento em tempo, 90% da primeira parcela serão devolvidos no mesmo prazo;\r\n"
           "10.4. As obrigações deste contrato passam aos herdeiros e sucessores das partes;\r\n"
           "10.5. É vedada a sublocação dos bens ou o seu uso em outro local ou evento;\r\n"
           "10.6. O descumprimento de qualquer cláusula dá à outra parte o direito de rescindir este contrato;\r\n"
           "10.7. Os endereços das partes são os deste contrato, onde receberão os avisos;\r\n"
           "10.8. A tolerância com um atraso ou falta não altera as cláusulas deste contrato;\r\n"
           "10.9. Este contrato vale a partir da sua assinatura; as partes elegem o foro da comarca de São Paulo.\r\n"
           "E por estarem assim justas e contratadas, as partes assinam este contrato em três vias de igual teor,\r\n"
           "na presença de duas testemunhas.");
    QRLbl10_Data = Rotulo(b, 0, 610, "");
    // Two signature lines side by side with the names just beneath, the client on the left and the
    // store on the right.
    Rotulo(b, 0, 680, "________________________________");
    Rotulo(b, 400, 680, "________________________________");
    Rotulo(b, 0, 698, "", [p] { return p("LKCLIE01_NOME"); });
    Rotulo(b, 400, 698, "", [p] { return p("LKLOJA01_DESCLOJA"); });
}

// Builds the term from the same queries and helpers as the contract, so one AbrirDados serves
// both, but with its own column order and totals.
void TFrmEncomendasJux_RelLocacao::MontarVistoria()
{
    const auto p = [this](const char* c) { return Pedi01Texto(c); };
    const auto pm = [this](const char* c) { return Pedi01Valor(c); };
    QuickRepVistoria = Relatorio(this, "Termo de Vistoria de Entrega");
    TQRBand* b = Banda(QuickRepVistoria, rbTitle, 100);
    Rotulo(b, 200, 0, "Termo de Vistoria de Entrega")->Font().Style({fsBold});
    Rotulo(b, 0, 24, "Razão      : ", [p] { return p("LKLOJA01_DESCLOJA") + "  " + p("LKLOJA01_RAZAO_SOCIAL"); });
    Rotulo(b, 0, 42, "Endereço   : ", [p] { return p("LKLOJA01_ENDERECO"); });
    Rotulo(b, 0, 60, "CGC / CNPJ : ", [p] { return p("LKLOJA01_CNPJ"); });
    Rotulo(b, 0, 78, "Fone       : ", [p] { return core::FormataTelefone(p("LKLOJA01_TELEFONE"), false); });
    b = Banda(QuickRepVistoria, rbColumnHeader, 170);
    // Filled by PreencherTermo with three lines of text, for which the client data below leaves 62
    // units.
    QRLbl_TermVistoriaDeclara = Rotulo(b, 0, 0, "");
    Rotulo(b, 0, 62, "Cliente  : ", [p] { return p("LKCLIE01_CODCLIE") + " " + p("LKCLIE01_NOME"); });
    // This line and the next print the stored columns unformatted, without the company-or-person
    // choice made on the contract.
    Rotulo(b, 0, 80, "CPF      : ", [p] { return p("LKCLIE01_CPF"); });
    Rotulo(b, 0, 98, "RG       : ", [p] { return p("LKCLIE01_IDENT"); });
    Rotulo(b, 0, 116, "Endereço : ", [p] { return p("LKCLIE01_ENDE"); });
    Rotulo(b, 0, 134, "Telefone : ", [p] { return p("LKCLIE01_TELE"); });
    Rotulo(b, 450, 62, "Bairro  : ", [p] { return p("LKCLIE01_BAIRRO"); });
    Rotulo(b, 450, 80, "Cidade  : ", [p] { return p("LKCLIE01_CIDADE"); });
    Rotulo(b, 450, 98, "UF      : ", [p] { return p("LKCLIE01_UF"); });
    Rotulo(b, 450, 116, "CEP     : ", [p] { return p("LKCLIE01_CEP"); });
    // Each heading starts where the widths before it end: 0, 380, 430, 500, 570 and 640. These
    // must agree with the positions in ItensDetalhe, so a width cannot change here alone.
    int x = 0;
    for (const auto& [titulo, largura] : std::initializer_list<std::pair<const char*, int>>{
             {"Produto", 380}, {"Qtd", 50}, {"Caução", 70}, {"T.Caução", 70}, {"Preço", 70}, {"T.Preço", 70}}) {
        Rotulo(b, x, 152, titulo);
        x += largura;
    }
    // Here the deposit columns come before the price columns, the reverse of how the contract
    // groups them, and the headings above follow that order.
    ItensDetalhe(Banda(QuickRepVistoria, rbDetail, 18), {"PRECO_BRUTO", "PRECO_BRUTOTOTAL", "PRECO", "PRECOTOTAL"});
    b = Banda(QuickRepVistoria, rbSummary, 420);
    Rotulo(b, 380, 0, "", [this] { return core::CurrParaTexto(vSomaQtdade); });
    // The totals stand under "T.Caução" at 500 and, on the next line, "T.Preço" at 640.
    Rotulo(b, 500, 0, "", [this] { return Valor(vSomaPrecoBrutoTotal); });
    Rotulo(b, 640, 0, "", [this] { return Valor(vSomaPrecoTotal); });
    Rotulo(b, 400, 22, "Qtde Itens      : ", [this] { return core::CurrParaTexto(vSomaQtdade); });
    // Unlike the contract, the gross is printed with the delivery fee still in it. For a gross of
    // 1050, a discount of 100 and a fee of 50, the net is 950, and the fee line below only tells
    // how much of the gross it was.
    Rotulo(b, 400, 40, "Total Prod.     : ", [pm] { return Valor(pm("BRUTO")); });
    Rotulo(b, 400, 58, "Desconto        : ", [pm] { return Valor(pm("DESCONTO")); });
    Rotulo(b, 400, 76, "Total Liq.      : ", [pm] { return Valor(pm("VALOR")); });
    Rotulo(b, 400, 94, "Taxa de Entregas: ", [pm] { return Valor(pm("ENTR_TAXA_ENTREGA")); });
    QuickRepVistoria_DeclaroQueConferi = Rotulo(b, 0, 120, "");
}

namespace {

// Common frame for both prints: it makes sure the form exists, runs the action on it and releases
// it. The result is the action's own, or false if the form could not be created.
template <class Acao>
bool RelLocacao_Executar(Acao&& pAcao)
{
    core::Form_CriarSeNil(FrmEncomendasJux_RelLocacao, 3);
    if (!FrmEncomendasJux_RelLocacao)
        return false;
    // The destructor runs on every way out, an exception included, and after the action's result
    // is known. A preview therefore has to be over when the action returns, since its report
    // belongs to the form.
    struct Liberar {
        ~Liberar()
        {
            FrmEncomendasJux_RelLocacao->Release();
            // Cleared at once, so that the next print creates a new form instead of reusing one
            // already released.
            FrmEncomendasJux_RelLocacao = nullptr;
        }
    } liberar;
    return pAcao(*FrmEncomendasJux_RelLocacao);
}

} // namespace

// Returns false when the data could not be opened, after the user has been told. Capturing by
// reference is enough because the action finishes before this function returns.
bool Locacao_ImprimirContrato(const std::string& pPedido)
{
    return RelLocacao_Executar([&](TFrmEncomendasJux_RelLocacao& f) { return f.ImprimirContrato(pPedido); });
}

// Same frame and same results as the contract, with pPreview passed through to choose between
// preview and direct printing.
bool Locacao_ImprimirTermoDeVistoria(const std::string& pPedido, bool pPreview)
{
    return RelLocacao_Executar(
        [&](TFrmEncomendasJux_RelLocacao& f) { return f.ImprimirTermoDeVistoriaDeEntrega(pPedido, pPreview); });
}

} // namespace encomendas
